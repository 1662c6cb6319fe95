// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/levels.h"
#include "fixture.h"

namespace puzzle {
namespace {

using testing::boardOf;

// Tests the count of tiles at home and what the form does with it. The first test lays out boards
// from rows of tile numbers, where a dot is the hole and whatever follows the last bar stands in
// the spare cell, and expects both hits and the label text. The second runs a counter on a
// shuffled board and compares whole forms. The last sets hits by hand, so no board has to earn the
// count.
TEST(Counter, CountsOnlyTheLevelsTilesAtHome) {
  struct Case {
    const char* name;
    Ferry ferry;
    Grid grid;
    std::vector<std::string> rows;
    int hits;
  };
  // The expected hits are the full count less the tiles away from home. 7x3 has 21 tiles: with 27
  // out that leaves 20, and with 7 and 8 swapped but 27 in its corner it leaves 19.
  const Case cases[] = {
      // Tile 34 waits at (670, 200), at its home Left: it never counts.
      {"7x3 spare out", Ferry::mari, Grid::g7x3,
       {" 7  8  9 10 11 12 13 |", "14 15 16 17 18 19 20 |", "21 22 23 24 25 26  . | 27"}, 20},
      {"7x3 two swapped", Ferry::mari, Grid::g7x3,
       {" 8  7  9 10 11 12 13 |", "14 15 16 17 18 19 20 |", "21 22 23 24 25 26 27 | ."}, 19},
      {"7x5 spare out", Ferry::sere, Grid::g7x5,
       {" 0  1  2  3  4  5  6 |", " 7  8  9 10 11 12 13 |", "14 15 16 17 18 19 20 |", "21 22 23 24 25 26 27 |",
        "28 29 30 31 32 33  . | 34"},
       34},
      // Column 0 is parked at (600, 200) and never counts.
      {"6x5 spare out", Ferry::fest, Grid::g6x5,
       {" 1  2  3  4  5  6 |", " 8  9 10 11 12 13 |", "15 16 17 18 19 20 |", "22 23 24 25 26 27 |",
        "29 30 31 32 33  . | 34"},
       29},
  };
  for (const Case& c : cases) {
    const Form form = boardOf(levelIndex(c.ferry, c.grid), c.rows);
    EXPECT_EQ(form.hits, c.hits) << c.name;
    EXPECT_EQ(form.lblhits.text, " " + std::to_string(c.hits)) << c.name;
  }
}

TEST(Counter, ChangesNothingButHits) {
  Form form;
  Pcg32Sequence seq;
  menubirkaprincess7x4_Click(form, seq);
  Form before = form;
  form.hits = -1;
  osumalaskuribirk(form);
  // Taking over the new count leaves hits out of the comparison, so a write to another field
  // shows.
  before.hits = form.hits;
  EXPECT_EQ(form, before);
}

// The check after the counter, at counts around the full count of each grid.
TEST(Check, ShowsTheCountAndLocksTheBoardAtTheFullCount) {
  struct Case {
    Grid grid;
    int full;
    std::vector<Ferry> locked;  // every ferry with a level of this grid
  };
  const Case cases[] = {
      {Grid::g7x3, 21, {Ferry::sere, Ferry::nord, Ferry::birk, Ferry::mari}},
      {Grid::g7x4, 28, {Ferry::sere, Ferry::nord, Ferry::birk, Ferry::mari}},
      {Grid::g7x5, 35, {Ferry::sere, Ferry::nord, Ferry::birk, Ferry::mari, Ferry::fest, Ferry::cind}},
      {Grid::g6x5, 30, {Ferry::fest}},
  };
  for (const Case& c : cases) {
    const std::string name = gridName(c.grid);
    Form start;
    Pcg32Sequence seq;
    menumariella7x4_Click(start, seq);  // any level: the check reads only hits

    // One below the full count must still leave the board in play: on 7x3, 20 gives the text " 20"
    // and locks nothing.
    for (int hits : {0, c.full - 1}) {
      Form form = start;
      form.hits = static_cast<std::int16_t>(hits);
      checkSolved(form, c.grid);
      Form expected = start;
      expected.hits = form.hits;
      expected.lblhits.text = " " + std::to_string(hits);
      EXPECT_EQ(form, expected) << name << " at " << hits;  // only the text changes
    }

    Form form = start;
    form.hits = static_cast<std::int16_t>(c.full);
    checkSolved(form, c.grid);
    EXPECT_EQ(form.lblhits.text, "Ready!") << name;
    EXPECT_FALSE(form.lblright.visible) << name;
    for (const LineShape& l : form.line2) EXPECT_FALSE(l.visible) << name;
    for (int f = 0; f < kFerries; ++f) {
      // Locking goes by grid, not by the level in play: at 30 on 6x5 only fest is locked, so the
      // tiles of mari, started above, must stay enabled.
      const bool locked = std::find(c.locked.begin(), c.locked.end(), ferryAt(f)) != c.locked.end();
      for (int i = 0; i < kTilesPerSet; ++i) {
        EXPECT_EQ(form.tile(ferryAt(f), i).enabled, !locked) << name << " ferry " << f << " tile " << i;
        EXPECT_EQ(form.tile(ferryAt(f), i).visible, start.tile(ferryAt(f), i).visible);
      }
    }
  }
}

}  // namespace
}  // namespace puzzle
