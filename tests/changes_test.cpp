// SPDX-License-Identifier: MIT
// What the window repaints after an operation: only what it changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/changes.h"
#include "board/levels.h"
#include "fixture.h"
#include "play/click.h"

namespace puzzle {
namespace {

using testing::boardOf;

// Only tile 27 is away from home: it stands in the spare cell at 770, past the bar, and the hole
// fills its corner at (670, 435), so one click on 27 finishes the level.
const std::vector<std::string> kHoleInCorner = {" 7  8  9 10 11 12 13 |", "14 15 16 17 18 19 20 |",
                                                "21 22 23 24 25 26  . | 27"};

// Looks for exactly this rectangle; a larger area that merely encloses it does not count.
bool covers(const std::vector<Rect>& areas, const Rect& r) { return std::find(areas.begin(), areas.end(), r) != areas.end(); }

TEST(Changes, AClickThatMovesNothingRepaintsNothing) {
  Form form = boardOf(levelIndex(Ferry::nord, Grid::g7x3), kHoleInCorner);
  const Form before = form;
  // Tile 7 is six columns and two rows from the hole, so the form must come out equal to the copy.
  imgnord_Click(form, 7);
  EXPECT_TRUE(changedAreas(before, form).empty());
}

TEST(Changes, ASlideRepaintsTheTwoCellsAndTheCount) {
  Form form = boardOf(levelIndex(Ferry::nord, Grid::g7x3), kHoleInCorner);
  const Form before = form;
  imgnord_Click(form, 26);  // from (570, 435) into the corner; the count drops
  const std::vector<Rect> areas = changedAreas(before, form);
  // The exact count rules out an extra area, which the three lookups below could not notice.
  EXPECT_EQ(areas.size(), 3u);
  EXPECT_TRUE(covers(areas, Rect{570, 435, 100, 100}));
  EXPECT_TRUE(covers(areas, Rect{670, 435, 100, 100}));
  EXPECT_TRUE(covers(areas, kHitsRect));
}

TEST(Changes, TheFinishRepaintsLinesAndLabels) {
  Form form = boardOf(levelIndex(Ferry::nord, Grid::g7x3), kHoleInCorner);
  const Form before = form;
  imgnord_Click(form, 27);
  // Stops here if the level did not finish, since the areas below belong to the finish.
  ASSERT_EQ(form.lblhits.text, "Ready!");
  const std::vector<Rect> areas = changedAreas(before, form);
  EXPECT_TRUE(covers(areas, Rect{770, 435, 100, 100}));
  EXPECT_TRUE(covers(areas, Rect{670, 435, 100, 100}));
  EXPECT_TRUE(covers(areas, kRightRect));
  EXPECT_TRUE(covers(areas, kHitsRect));
  for (const LineShape& l : before.line2) EXPECT_TRUE(covers(areas, lineArea(l)));
}

}  // namespace
}  // namespace puzzle
