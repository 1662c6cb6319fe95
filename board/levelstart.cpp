// SPDX-License-Identifier: MIT
#include "board/levelstart.h"

#include "board/gridlines.h"
#include "board/levels.h"

namespace puzzle {

namespace {
// No shuffle draws tile 34 (it is the spare tile or outside the level), so
// the first draw of every shuffle is accepted.
constexpr std::int16_t kLastmovedAtStart = 34;
}  // namespace

void nollaus(Form& form) {
  form.checked.fill(false);
  form.lblright.visible = true;
  for (int i = 0; i < kTilesPerSet; ++i)
    for (int f = 0; f < kFerries; ++f) {
      Tile& t = form.tile(ferryAt(f), i);
      t.left = kParkLeft;
      t.top = kParkTop;
      t.visible = false;
    }
}

void startLevel(Form& form, RandomSequence& sequence, int level) {
  const LevelRow& l = kLevelRows[static_cast<std::size_t>(level)];
  const GridRow& g = row(l.grid);
  nollaus(form);
  form.checked[static_cast<std::size_t>(level)] = true;

  for (int r = g.firstRow; r <= g.lastRow; ++r)
    for (int c = g.firstColumn; c <= g.lastColumn; ++c) form.tile(l.ferry, tileIndex(r, c)).top = cellTop(r);
  // Every row of a grid column gets its Left, so tiles outside a 7x3 or 7x4
  // level wait hidden at their home column's Left and Top 200.
  for (int c = g.firstColumn; c <= g.lastColumn; ++c)
    for (int r = 0; r < kRows; ++r) form.tile(l.ferry, tileIndex(r, c)).left = cellLeft(c);
  form.tile(l.ferry, g.sparetile()).left = kSpareLeft;

  form.lastmoved = kLastmovedAtStart;
  form.holeleft = kLastColumnLeft;
  form.holetop = g.bottomTop();
  l.shuffle(form, sequence);

  for (int r = g.firstRow; r <= g.lastRow; ++r)
    for (int c = g.firstColumn; c <= g.lastColumn; ++c) {
      Tile& t = form.tile(l.ferry, tileIndex(r, c));
      t.visible = true;
      t.enabled = true;
    }
  viivat(form);
  l.counter(form);
  l.check(form);
}

void menugame_Click(Form& form, RandomSequence& sequence) {
  // Each item is tested on its own; the started level's reset clears the
  // marks before it marks its own item again, so later tests find none.
  for (int i = 0; i < kLevels; ++i)
    if (form.checked[static_cast<std::size_t>(i)]) kLevelRows[static_cast<std::size_t>(i)].start(form, sequence);
}

void menusiljaserenade7x3_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::sere, Grid::g7x3)); }
void menusiljaserenade7x4_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::sere, Grid::g7x4)); }
void menusiljaserenade7x5_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::sere, Grid::g7x5)); }
void menunordlandia7x3_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::nord, Grid::g7x3)); }
void menunordlandia7x4_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::nord, Grid::g7x4)); }
void menunordlandia7x5_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::nord, Grid::g7x5)); }
void menubirkaprincess7x3_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::birk, Grid::g7x3)); }
void menubirkaprincess7x4_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::birk, Grid::g7x4)); }
void menubirkaprincess7x5_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::birk, Grid::g7x5)); }
void menumariella7x3_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::mari, Grid::g7x3)); }
void menumariella7x4_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::mari, Grid::g7x4)); }
void menumariella7x5_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::mari, Grid::g7x5)); }
void menusiljafestival6x5_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::fest, Grid::g6x5)); }
void menusiljafestival7x5_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::fest, Grid::g7x5)); }
void menucinderella7x5_Click(Form& f, RandomSequence& r) { startLevel(f, r, levelIndex(Ferry::cind, Grid::g7x5)); }

}  // namespace puzzle
