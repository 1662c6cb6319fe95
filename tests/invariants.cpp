// SPDX-License-Identifier: MIT
#include "invariants.h"

#include <algorithm>
#include <set>
#include <utility>

#include "board/levels.h"
#include "play/check.h"

namespace puzzle::testing {

std::vector<std::string> brokenRules(const Form& form) {
  std::vector<std::string> broken;
  const auto fail = [&](std::string what) { broken.push_back(std::move(what)); };

  // 1. Exactly one level item carries the mark.
  if (std::count(form.checked.begin(), form.checked.end(), true) != 1) {
    fail("not exactly one check mark");
    return broken;
  }
  const LevelRow& l = kLevelRows[static_cast<std::size_t>(currentLevel(form))];
  const GridRow& g = row(l.grid);
  const bool solved = form.lblhits.text == kReadyText;

  // 2. Shown are exactly the level's tiles; the rest wait hidden at Top 200.
  // 7. Shown tiles are enabled, or all disabled when solved.
  std::set<std::pair<float, float>> taken;
  for (int f = 0; f < kFerries; ++f)
    for (int i = 0; i < kTilesPerSet; ++i) {
      const Tile& t = form.tile(ferryAt(f), i);
      const auto name = [&] { return std::string(kFerryRows[static_cast<std::size_t>(f)].code) + " " + std::to_string(i); };
      const bool ofLevel = ferryAt(f) == l.ferry && g.contains(i);
      if (t.visible != ofLevel) fail(name() + (ofLevel ? " hidden" : " shown"));
      if (!t.visible && t.top != kParkTop) fail(name() + " hidden off Top 200");
      if (t.visible && t.enabled == solved) fail(name() + (solved ? " enabled when solved" : " disabled in play"));
      if (t.visible && !taken.insert({t.left, t.top}).second) fail(name() + " shares its place");
    }

  // 3. Every shown tile on a cell of the grid or (the spare tile only) in
  // the spare cell; the hole is the one place left.
  for (int i = 0; i < kTilesPerSet; ++i) {
    const Tile& t = form.tile(l.ferry, i);
    if (!t.visible) continue;
    const bool inSpareCell = t.left == kSpareLeft && t.top == g.bottomTop();
    if (!g.hasCellAt(t.left, t.top) && !(inSpareCell && i == g.sparetile()))
      fail("tile " + std::to_string(i) + " off the level's places");
  }
  const bool holeInSpareCell = form.holeleft == kSpareLeft && form.holetop == g.bottomTop();
  if (!g.hasCellAt(form.holeleft, form.holetop) && !holeInSpareCell) fail("hole off the level's places");
  if (taken.count({form.holeleft, form.holetop})) fail("a tile stands in the hole");

  // 4. The spare tile is out exactly while the hole is on the board.
  const Tile& spare = form.tile(l.ferry, g.sparetile());
  const bool spareHome = spare.left == kLastColumnLeft && spare.top == g.bottomTop();
  const bool spareOut = spare.left == kSpareLeft && spare.top == g.bottomTop();
  if (!(spareHome || spareOut)) fail("spare tile neither out nor home");
  if (spareHome != holeInSpareCell) fail("spare tile home without the hole in the spare cell");

  // 5. The hole's coordinates; never column 0 on 6x5 (covered by 3, stated again).
  if (l.grid == Grid::g6x5 && form.holeleft == kBoardLeft) fail("hole in column 0 on 6x5");

  // 6. moved is a flag; hits is the count at home, full only when all are.
  if (form.moved != 0 && form.moved != 1) fail("moved is " + std::to_string(form.moved));
  int home = 0;
  for (int i = 0; i < kTilesPerSet; ++i) home += atHome(form.tile(l.ferry, i), i);
  if (form.hits != home) fail("hits " + std::to_string(form.hits) + " but " + std::to_string(home) + " at home");
  if (form.hits > g.fullCount()) fail("hits above the full count");
  if (solved != (form.hits == g.fullCount())) fail("Ready! shown at a count other than the full count");
  if (!solved && form.lblhits.text != " " + std::to_string(form.hits)) fail("lblhits reads '" + form.lblhits.text + "'");
  if (form.lblright.visible == solved) fail("Right places shown when solved, or hidden in play");
  for (const LineShape& line : form.line2)
    if (line.visible == solved) fail("grid line shown when solved, or hidden in play");
  return broken;
}

}  // namespace puzzle::testing
