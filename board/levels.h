// SPDX-License-Identifier: MIT
// The fifteen levels in menu order, each a ferry's tileset on one grid with
// the routines its start runs. Captions and item names derive from the rows.
#pragma once

#include <array>
#include <string>

#include "board/form.h"
#include "board/levelstart.h"
#include "board/random.h"
#include "board/shuffle.h"
#include "board/tables.h"
#include "play/check.h"
#include "play/counter.h"

namespace puzzle {

struct LevelRow {
  Ferry ferry;
  Grid grid;
  void (*start)(Form&, RandomSequence&);    // the level item's click handler
  void (*shuffle)(Form&, RandomSequence&);  // the 6x5 level runs its ferry's 7x5 shuffle
  void (*counter)(Form&);
  void (*check)(Form&);
};

inline constexpr std::array<LevelRow, kLevels> kLevelRows{{
    {Ferry::sere, Grid::g7x3, menusiljaserenade7x3_Click, sekoita7x3sere, osumalaskurisere, tarkista7x3},
    {Ferry::sere, Grid::g7x4, menusiljaserenade7x4_Click, sekoita7x4sere, osumalaskurisere, tarkista7x4},
    {Ferry::sere, Grid::g7x5, menusiljaserenade7x5_Click, sekoita7x5sere, osumalaskurisere, tarkista7x5},
    {Ferry::nord, Grid::g7x3, menunordlandia7x3_Click, sekoita7x3nord, osumalaskurinord, tarkista7x3},
    {Ferry::nord, Grid::g7x4, menunordlandia7x4_Click, sekoita7x4nord, osumalaskurinord, tarkista7x4},
    {Ferry::nord, Grid::g7x5, menunordlandia7x5_Click, sekoita7x5nord, osumalaskurinord, tarkista7x5},
    {Ferry::birk, Grid::g7x3, menubirkaprincess7x3_Click, sekoita7x3birk, osumalaskuribirk, tarkista7x3},
    {Ferry::birk, Grid::g7x4, menubirkaprincess7x4_Click, sekoita7x4birk, osumalaskuribirk, tarkista7x4},
    {Ferry::birk, Grid::g7x5, menubirkaprincess7x5_Click, sekoita7x5birk, osumalaskuribirk, tarkista7x5},
    {Ferry::mari, Grid::g7x3, menumariella7x3_Click, sekoita7x3mari, osumalaskurimari, tarkista7x3},
    {Ferry::mari, Grid::g7x4, menumariella7x4_Click, sekoita7x4mari, osumalaskurimari, tarkista7x4},
    {Ferry::mari, Grid::g7x5, menumariella7x5_Click, sekoita7x5mari, osumalaskurimari, tarkista7x5},
    {Ferry::fest, Grid::g6x5, menusiljafestival6x5_Click, sekoita7x5fest, osumalaskurifest, tarkista6x5},
    {Ferry::fest, Grid::g7x5, menusiljafestival7x5_Click, sekoita7x5fest, osumalaskurifest, tarkista7x5},
    {Ferry::cind, Grid::g7x5, menucinderella7x5_Click, sekoita7x5cind, osumalaskuricind, tarkista7x5},
}};

// The menu position of a level; in a constant expression, a compile error
// where the ferry has no level of that grid.
constexpr int levelIndex(Ferry f, Grid g) {
  for (int i = 0; i < kLevels; ++i)
    if (kLevelRows[static_cast<std::size_t>(i)].ferry == f && kLevelRows[static_cast<std::size_t>(i)].grid == g)
      return i;
  throw "no such level";
}

constexpr bool ferryHasLevel(Ferry f, Grid g) {
  for (const LevelRow& l : kLevelRows)
    if (l.ferry == f && l.grid == g) return true;
  return false;
}

// "Silja Serenade 7 x 3"
std::string levelCaption(int level);
// "menusiljaserenade7x3"
std::string levelItemName(int level);

}  // namespace puzzle
