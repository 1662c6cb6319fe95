// SPDX-License-Identifier: MIT
// The tables against the game's documented values, written out by hand here
// so that a slip in a table or in what is derived from it shows.
#include <gtest/gtest.h>

#include <set>

#include "board/levels.h"

namespace puzzle {
namespace {

// Compares the constant tables, and the values computed from them, with numbers written out by
// hand. It goes from the home cells of the tiles to the grids, the shuffle ranges, the levels and
// the ferries, and ends with the state of a newly made form. The expected numbers are literals on
// purpose: taken from the same constants, they would change along with a slip and hide it.
TEST(Homes, EveryTileHasItsCellOnTheSevenByFiveLattice) {
  const int lefts[] = {70, 170, 270, 370, 470, 570, 670};
  const int tops[] = {135, 235, 335, 435, 535};
  for (int i = 0; i < kTilesPerSet; ++i) {
    // Indices run along the rows, seven to a row: tile 16 is in column 16 % 7 = 2 and row 16 / 7 =
    // 2, so its home is (270, 335).
    EXPECT_EQ(homeLeft(i), lefts[i % 7]) << i;
    EXPECT_EQ(homeTop(i), tops[i / 7]) << i;
  }
  EXPECT_EQ(homeLeft(27), 670);
  EXPECT_EQ(homeTop(27), 435);
  EXPECT_EQ(homeLeft(34), 670);
  EXPECT_EQ(homeTop(34), 535);
}

// What one grid should give. The set of tiles includes the spare tile, so its size equals
// fullCount, and cornerTop is the Top of the bottom right cell, the spare tile's home.
struct GridCase {
  Grid grid;
  const char* name;
  const char* caption;
  int fullCount;
  int sparetile;
  int cornerTop;
  std::set<int> tiles;
};

// Both ends are included: range(7, 27) holds 21 indices. With from above to the set is empty.
std::set<int> range(int from, int to) {
  std::set<int> s;
  for (int i = from; i <= to; ++i) s.insert(i);
  return s;
}

TEST(Grids, MatchTheBoardSizes) {
  // 6x5 leaves out column 0 but keeps the numbering of seven to a row, so its tiles are not one
  // run: row 0 gives 1 to 6, row 1 gives 8 to 13, and row 4 ends at 34.
  std::set<int> sixByFive;
  for (int r = 0; r < 5; ++r)
    for (int c = 1; c < 7; ++c) sixByFive.insert(r * 7 + c);
  const GridCase cases[] = {
      {Grid::g7x3, "7x3", "7 x 3", 21, 27, 435, range(7, 27)},
      {Grid::g7x4, "7x4", "7 x 4", 28, 34, 535, range(7, 34)},
      {Grid::g7x5, "7x5", "7 x 5", 35, 34, 535, range(0, 34)},
      {Grid::g6x5, "6x5", "6 x 5", 30, 34, 535, sixByFive},
  };
  for (const GridCase& c : cases) {
    const GridRow& g = row(c.grid);
    EXPECT_EQ(gridName(c.grid), c.name);
    EXPECT_EQ(gridCaption(c.grid), c.caption);
    EXPECT_EQ(g.fullCount(), c.fullCount) << c.name;
    EXPECT_EQ(g.sparetile(), c.sparetile) << c.name;
    EXPECT_EQ(g.bottomTop(), c.cornerTop) << c.name;
    EXPECT_EQ(homeLeft(g.sparetile()), 670) << c.name;
    EXPECT_EQ(homeTop(g.sparetile()), c.cornerTop) << c.name;
    std::set<int> contained;
    // Walks all 35 indices, not just the expected ones, so a tile too many shows as well as one
    // missing. Membership by index and by home position must agree: on 7x3, tile 0 is not
    // contained and (70, 135) is no cell.
    for (int i = 0; i < kTilesPerSet; ++i) {
      if (g.contains(i)) contained.insert(i);
      EXPECT_EQ(g.hasCellAt(homeLeft(i), homeTop(i)), c.tiles.count(i) == 1) << c.name << " cell of " << i;
    }
    // The spare cell lies beside the corner but is no cell of the grid, and neither is the parking
    // place; the shuffle test relies on this when it checks where the hole has been.
    EXPECT_FALSE(g.hasCellAt(kSpareLeft, c.cornerTop)) << c.name;
    EXPECT_FALSE(g.hasCellAt(kParkLeft, kParkTop)) << c.name;
    EXPECT_EQ(contained, c.tiles) << c.name;
    EXPECT_EQ(static_cast<int>(contained.size()), c.fullCount) << c.name;
  }
}

TEST(Shuffles, DrawTheLevelsTilesLessTheSpareWithinTheLevelsRows) {
  struct Case {
    Grid grid;
    int n, k, topmin, topmax;
  };
  // A draw is floor(r * n) + k with r below 1. For 7x3 that gives 7 to 26, for 7x4 7 to 33 and for
  // 7x5 0 to 33, each stopping just short of the spare tile. The limits are the tops of the grid's
  // first and last rows. 6x5 has no case here, as its level shuffles with a 7x5 routine.
  const Case cases[] = {{Grid::g7x3, 20, 7, 235, 435}, {Grid::g7x4, 27, 7, 235, 535}, {Grid::g7x5, 34, 0, 135, 535}};
  for (const Case& c : cases) {
    const ShuffleRow& s = shuffleRow(c.grid);
    EXPECT_EQ(s.n, c.n);
    EXPECT_EQ(s.k, c.k);
    EXPECT_EQ(bounds(s.caller).topmin, c.topmin);
    EXPECT_EQ(bounds(s.caller).topmax, c.topmax);
  }
  // A click has the limits of the whole lattice, whichever grid is in play.
  EXPECT_EQ(bounds(SlideCaller::click).topmin, 135);
  EXPECT_EQ(bounds(SlideCaller::click).topmax, 535);
}

TEST(Levels, MenuOrderCaptionsNamesAndRoutines) {
  struct Case {
    const char* item;
    const char* caption;
    const char* code;
    Grid grid;
    void (*start)(Form&, RandomSequence&);
    void (*shuffle)(Form&, RandomSequence&);
    void (*counter)(Form&);
    void (*check)(Form&);
  };
  // The order is that of the level indices. In each row the counter follows the ferry and the
  // check follows the grid, while the shuffle depends on both. The 6x5 row is the exception to
  // watch: it shares sekoita7x5fest with the 7x5 level of the same ferry but has its own check.
  const Case cases[kLevels] = {
      {"menusiljaserenade7x3", "Silja Serenade 7 x 3", "sere", Grid::g7x3, menusiljaserenade7x3_Click, sekoita7x3sere, osumalaskurisere, tarkista7x3},
      {"menusiljaserenade7x4", "Silja Serenade 7 x 4", "sere", Grid::g7x4, menusiljaserenade7x4_Click, sekoita7x4sere, osumalaskurisere, tarkista7x4},
      {"menusiljaserenade7x5", "Silja Serenade 7 x 5", "sere", Grid::g7x5, menusiljaserenade7x5_Click, sekoita7x5sere, osumalaskurisere, tarkista7x5},
      {"menunordlandia7x3", "Nordlandia 7 x 3", "nord", Grid::g7x3, menunordlandia7x3_Click, sekoita7x3nord, osumalaskurinord, tarkista7x3},
      {"menunordlandia7x4", "Nordlandia 7 x 4", "nord", Grid::g7x4, menunordlandia7x4_Click, sekoita7x4nord, osumalaskurinord, tarkista7x4},
      {"menunordlandia7x5", "Nordlandia 7 x 5", "nord", Grid::g7x5, menunordlandia7x5_Click, sekoita7x5nord, osumalaskurinord, tarkista7x5},
      {"menubirkaprincess7x3", "Birka Princess 7 x 3", "birk", Grid::g7x3, menubirkaprincess7x3_Click, sekoita7x3birk, osumalaskuribirk, tarkista7x3},
      {"menubirkaprincess7x4", "Birka Princess 7 x 4", "birk", Grid::g7x4, menubirkaprincess7x4_Click, sekoita7x4birk, osumalaskuribirk, tarkista7x4},
      {"menubirkaprincess7x5", "Birka Princess 7 x 5", "birk", Grid::g7x5, menubirkaprincess7x5_Click, sekoita7x5birk, osumalaskuribirk, tarkista7x5},
      {"menumariella7x3", "Mariella 7 x 3", "mari", Grid::g7x3, menumariella7x3_Click, sekoita7x3mari, osumalaskurimari, tarkista7x3},
      {"menumariella7x4", "Mariella 7 x 4", "mari", Grid::g7x4, menumariella7x4_Click, sekoita7x4mari, osumalaskurimari, tarkista7x4},
      {"menumariella7x5", "Mariella 7 x 5", "mari", Grid::g7x5, menumariella7x5_Click, sekoita7x5mari, osumalaskurimari, tarkista7x5},
      {"menusiljafestival6x5", "Silja Festival 6 x 5", "fest", Grid::g6x5, menusiljafestival6x5_Click, sekoita7x5fest, osumalaskurifest, tarkista6x5},
      {"menusiljafestival7x5", "Silja Festival 7 x 5", "fest", Grid::g7x5, menusiljafestival7x5_Click, sekoita7x5fest, osumalaskurifest, tarkista7x5},
      {"menucinderella7x5", "Cinderella 7 x 5", "cind", Grid::g7x5, menucinderella7x5_Click, sekoita7x5cind, osumalaskuricind, tarkista7x5},
  };
  for (int i = 0; i < kLevels; ++i) {
    const Case& c = cases[i];
    const LevelRow& l = kLevelRows[static_cast<std::size_t>(i)];
    EXPECT_EQ(levelItemName(i), c.item);
    EXPECT_EQ(levelCaption(i), c.caption);
    EXPECT_EQ(row(l.ferry).code, c.code) << c.item;
    EXPECT_EQ(l.grid, c.grid) << c.item;
    // The routines of one column share a signature, so a row naming another ferry's routine would
    // still compile; comparing the addresses catches it.
    EXPECT_EQ(l.start, c.start) << c.item;
    EXPECT_EQ(l.shuffle, c.shuffle) << c.item;
    EXPECT_EQ(l.counter, c.counter) << c.item;
    EXPECT_EQ(l.check, c.check) << c.item;
  }
}

TEST(Ferries, CodesNamesAndStartPlaces) {
  struct Case {
    const char* code;
    const char* name;
    int left, top;
  };
  const Case cases[kFerries] = {{"sere", "Silja Serenade", 808, 560}, {"nord", "Nordlandia", 704, 560},
                                {"birk", "Birka Princess", 600, 560}, {"mari", "Mariella", 496, 560},
                                {"fest", "Silja Festival", 288, 560}, {"cind", "Cinderella", 808, 352}};
  const Form form;
  for (int f = 0; f < kFerries; ++f) {
    EXPECT_EQ(kFerryRows[static_cast<std::size_t>(f)].code, cases[f].code);
    EXPECT_EQ(kFerryRows[static_cast<std::size_t>(f)].name, cases[f].name);
    // Before a level starts, all 35 tiles of a ferry lie stacked on one place, hidden but enabled.
    for (int i = 0; i < kTilesPerSet; ++i) {
      const Tile& t = form.tile(ferryAt(f), i);
      EXPECT_EQ(t.left, cases[f].left);
      EXPECT_EQ(t.top, cases[f].top);
      EXPECT_FALSE(t.visible);
      EXPECT_TRUE(t.enabled);
    }
  }
}

TEST(ProgramStart, OnlyTheFirstLevelIsMarkedAndTheLabelsAreBlank) {
  const Form form;
  EXPECT_EQ(currentLevel(form), 0);
  // currentLevel returns a single index, so this count is what rules out a second mark.
  EXPECT_EQ(std::count(form.checked.begin(), form.checked.end(), true), 1);
  EXPECT_FALSE(form.lblright.visible);
  EXPECT_EQ(form.lblright.text, "Right places");
  // The two labels start out in opposite ways: this one is visible but empty, while lblright has
  // its text and is hidden.
  EXPECT_TRUE(form.lblhits.visible);
  EXPECT_EQ(form.lblhits.text, "");
  for (const LineShape& l : form.line2) {
    EXPECT_FALSE(l.visible);
    EXPECT_EQ(l.colour, kYellow);
  }
  // (0, 0) is on no cell, since the lattice begins at (70, 135): the hole has no real place until
  // a level starts.
  EXPECT_EQ(form.holeleft, 0);
  EXPECT_EQ(form.holetop, 0);
  EXPECT_EQ(form.lastmoved, 0);
  EXPECT_EQ(form.moved, 0);
  EXPECT_EQ(form.hits, 0);
}

}  // namespace
}  // namespace puzzle
