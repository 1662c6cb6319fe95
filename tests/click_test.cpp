// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/levels.h"
#include "fixture.h"
#include "play/click.h"

namespace puzzle {
namespace {

using testing::boardOf;

using Rows = std::vector<std::string>;

// Boards of Silja Serenade 7x3 (spare tile 27) and 7x5 (spare tile 34).
const Rows kSpareOutHoleInCorner3 = {" 7  8  9 10 11 12 13 |", "14 15 16 17 18 19 20 |", "21 22 23 24 25 26  . | 27"};
// Tile 20 has slid down into the corner, so the hole has 19 on its left, 20 below and 13 above.
const Rows kSpareOutHoleInside3 = {" 7  8  9 10 11 12 13 |", "14 15 16 17 18 19  . |", "21 22 23 24 25 26 20 | 27"};
// Tiles 8 and 7 are swapped so that the level stays unfinished with the spare tile home; with both
// in place this would be kSolved3.
const Rows kSpareHome3 = {" 8  7  9 10 11 12 13 |", "14 15 16 17 18 19 20 |", "21 22 23 24 25 26 27 | ."};
const Rows kSpareHomeGoneOut3 = {" 8  7  9 10 11 12 13 |", "14 15 16 17 18 19 20 |", "21 22 23 24 25 26  . | 27"};
const Rows kSolved3 = {" 7  8  9 10 11 12 13 |", "14 15 16 17 18 19 20 |", "21 22 23 24 25 26 27 | ."};

// The 7x5 grid uses all 35 tiles, 0 to 34. Swapping 0 and 1 keeps it unfinished even with 34 home.
const Rows kSpareHome5 = {" 1  0  2  3  4  5  6 |", " 7  8  9 10 11 12 13 |", "14 15 16 17 18 19 20 |",
                          "21 22 23 24 25 26 27 |", "28 29 30 31 32 33 34 | ."};
const Rows kSpareHomeGoneOut5 = {" 1  0  2  3  4  5  6 |", " 7  8  9 10 11 12 13 |", "14 15 16 17 18 19 20 |",
                                 "21 22 23 24 25 26 27 |", "28 29 30 31 32 33  . | 34"};
// Tile 27 stands in the corner that belongs to 34, with the hole right above it in 27's own place.
const Rows kSpareOut5 = {" 1  0  2  3  4  5  6 |", " 7  8  9 10 11 12 13 |", "14 15 16 17 18 19 20 |",
                         "21 22 23 24 25 26  . |", "28 29 30 31 32 33 27 | 34"};
// The same arrangement as kSpareHomeGoneOut5, reached here by 27 sliding up rather than by 34
// leaving.
const Rows kSpareOutTileUp5 = {" 1  0  2  3  4  5  6 |", " 7  8  9 10 11 12 13 |", "14 15 16 17 18 19 20 |",
                               "21 22 23 24 25 26 27 |", "28 29 30 31 32 33  . | 34"};

struct ClickCase {
  const char* name;
  Grid grid;
  Rows before;
  std::int16_t clicked;
  Rows after;  // the same as before where nothing moves
};

const ClickCase kCases[] = {
    {"tile left of the hole slides right", Grid::g7x3, kSpareOutHoleInCorner3, 26,
     {" 7  8  9 10 11 12 13 |", "14 15 16 17 18 19 20 |", "21 22 23 24 25  . 26 | 27"}},
    {"tile above the hole slides down", Grid::g7x3, kSpareOutHoleInCorner3, 20,
     {" 7  8  9 10 11 12 13 |", "14 15 16 17 18 19  . |", "21 22 23 24 25 26 20 | 27"}},
    {"tile below the hole slides up and stays", Grid::g7x3, kSpareOutHoleInside3, 20, kSpareOutHoleInCorner3},
    {"tile left of the hole slides right and stays", Grid::g7x3, kSpareOutHoleInside3, 19,
     {" 7  8  9 10 11 12 13 |", "14 15 16 17 18  . 19 |", "21 22 23 24 25 26 20 | 27"}},
    {"tile away from the hole stays", Grid::g7x3, kSpareOutHoleInCorner3, 19, kSpareOutHoleInCorner3},
    {"spare tile slides home into the corner", Grid::g7x3, kSpareOutHoleInCorner3, 27, kSolved3},
    {"spare tile out while the hole is elsewhere stays", Grid::g7x3, kSpareOutHoleInside3, 27, kSpareOutHoleInside3},
    {"spare tile in the corner goes back out", Grid::g7x3, kSpareHome3, 27, kSpareHomeGoneOut3},
    {"tile above the corner stays while the spare is home", Grid::g7x3, kSpareHome3, 20, kSpareHome3},
    {"tile left of the corner stays while the spare is home", Grid::g7x3, kSpareHome3, 26, kSpareHome3},
    {"7x5 spare tile in the corner goes back out", Grid::g7x5, kSpareHome5, 34, kSpareHomeGoneOut5},
    // Tile 27 stands at Left 670 but is no spare tile here: it must not go out.
    {"7x5 tile 27 above the corner stays", Grid::g7x5, kSpareHome5, 27, kSpareHome5},
    {"7x5 tile 33 left of the corner stays", Grid::g7x5, kSpareHome5, 33, kSpareHome5},
    {"7x5 tile below the hole slides up", Grid::g7x5, kSpareOut5, 27, kSpareOutTileUp5},
    {"7x5 spare tile slides home", Grid::g7x5, kSpareOutTileUp5, 34, kSpareHome5},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClickCase; without it a failure would print the case as raw bytes.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }

class Click : public ::testing::TestWithParam<ClickCase> {};

// Builds the expected form from the rows after the click and compares whole forms, so a change to
// a compared field that the rows do not imply fails the case too.
TEST_P(Click, MovesWhatTheRulesSayAndRecounts) {
  const ClickCase& c = GetParam();
  const int level = levelIndex(Ferry::sere, c.grid);
  Form form = boardOf(level, c.before);
  form.lastmoved = 12;
  imgsere_Click(form, c.clicked);

  Form expected = boardOf(level, c.after);
  expected.lastmoved = 12;  // a click never touches it
  expected.moved = c.before == c.after ? 0 : 1;
  EXPECT_EQ(form, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Click, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  // Parameter names may hold only letters, digits and underscores and must be unique: "7x5 spare
  // tile slides home" becomes "7x5_spare_tile_slides_home". The cast keeps a negative char out of
  // isalnum, where it would be undefined.
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

// Of 35 tiles, 0, 1 and 34 are out of place at first, which gives 32; 34 coming home makes 33. The
// swapped pair keeps the level unfinished, so the second click can take 34 out again.
TEST(ClickCount, RisesAndFallsWithTheSpareTile) {
  Form form = boardOf(levelIndex(Ferry::sere, Grid::g7x5), kSpareOutTileUp5);
  EXPECT_EQ(form.lblhits.text, " 32");  // tiles 0 and 1 swapped, spare out
  imgsere_Click(form, 34);
  EXPECT_EQ(form.lblhits.text, " 33");
  imgsere_Click(form, 34);
  EXPECT_EQ(form.lblhits.text, " 32");
}

TEST(ClickFinish, TheSpareTilesReturnOnSixByFiveReachesThirty) {
  Form form = boardOf(levelIndex(Ferry::fest, Grid::g6x5),
                      {" 1  2  3  4  5  6 |", " 8  9 10 11 12 13 |", "15 16 17 18 19 20 |", "22 23 24 25 26 27 |",
                       "29 30 31 32 33  . | 34"});
  imgfest_Click(form, 34);
  EXPECT_EQ(form.hits, 30);
  EXPECT_EQ(form.lblhits.text, "Ready!");
  // Six columns leave out the leftmost one, so 30 places are to be filled and its five tiles must
  // stay hidden after the finish.
  for (int i : {0, 7, 14, 21, 28}) EXPECT_FALSE(form.tile(Ferry::fest, i).visible);
}

}  // namespace
}  // namespace puzzle
