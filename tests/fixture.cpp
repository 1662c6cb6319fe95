// SPDX-License-Identifier: MIT
#include "fixture.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include "board/levels.h"

namespace puzzle::testing {

// The level must have been started, since its grid and ferry come from the form. Tiles are written
// as they are read, so a throw leaves the form partly changed. The hit count is not touched.
void placeTiles(Form& form, const std::vector<std::string>& rows) {
  const LevelRow& l = kLevelRows[static_cast<std::size_t>(currentLevel(form))];
  const GridRow& g = row(l.grid);
  if (static_cast<int>(rows.size()) != g.rows()) throw std::invalid_argument("one line per grid row");
  std::set<int> placed;
  int holes = 0;
  const auto put = [&](const std::string& token, int left, int top) {
    if (token == ".") {
      form.holeleft = static_cast<std::int16_t>(left);
      form.holetop = static_cast<std::int16_t>(top);
      ++holes;
      return;
    }
    const int i = std::stoi(token);
    // Refuses a tile outside the level's grid, such as 6 on 7x3, and one named twice.
    if (!g.contains(i) || !placed.insert(i).second) throw std::invalid_argument("bad tile " + token);
    form.tile(l.ferry, i).left = static_cast<float>(left);
    form.tile(l.ferry, i).top = static_cast<float>(top);
  };
  for (int r = 0; r < g.rows(); ++r) {
    const std::string& line = rows[static_cast<std::size_t>(r)];
    // Without a bar, find gives npos and substr takes the whole line as board cells.
    const std::size_t bar = line.find('|');
    std::istringstream board(line.substr(0, bar));
    const int top = cellTop(g.firstRow + r);
    std::string token;
    for (int c = g.firstColumn; c <= g.lastColumn; ++c) {
      if (!(board >> token)) throw std::invalid_argument("short row: " + line);
      put(token, cellLeft(c), top);
    }
    std::istringstream spare(bar == std::string::npos ? std::string() : line.substr(bar + 1));
    if (spare >> token) put(token, kSpareLeft, top);
  }
  // As duplicates were refused above, the right count proves that each tile of the level was
  // placed once.
  if (holes != 1 || static_cast<int>(placed.size()) != g.fullCount()) throw std::invalid_argument("not a full board");
}

Form boardOf(int level, const std::vector<std::string>& rows) {
  Form form;
  Pcg32Sequence sequence;
  startLevel(form, sequence, level);
  placeTiles(form, rows);
  const LevelRow& l = kLevelRows[static_cast<std::size_t>(level)];
  // The count still belongs to the shuffled board that placeTiles overwrote, so it is taken anew
  // before the check.
  l.counter(form);
  l.check(form);
  return form;
}

}  // namespace puzzle::testing
