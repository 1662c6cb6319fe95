// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/gridlines.h"
#include "board/levels.h"
#include "fixture.h"
#include "invariants.h"
#include "play/click.h"
#include "sequences.h"

namespace puzzle {
namespace {

using testing::boardOf;
using testing::advancedBy;
using testing::brokenRules;

// Where every tile of every tileset stands after each of the fifteen starts.
TEST(LevelStart, LaysOutEachLevel) {
  // Serves as the reference for the lines that each start must leave behind.
  Form lines;
  viivat(lines);
  for (int level = 0; level < kLevels; ++level) {
    SCOPED_TRACE(levelCaption(level));
    const LevelRow& l = kLevelRows[static_cast<std::size_t>(level)];
    const GridRow& g = row(l.grid);
    Form form;
    // Each level gets its own offset, from 0 for the first to 182 for level 14, so the starts
    // don't all shuffle with the same values.
    Pcg32Sequence seq = advancedBy(level * 13);
    startLevel(form, seq, level);

    // Covers the places of the shown tiles, which depend on the shuffle; the loop below can
    // therefore compare exact places for the hidden tiles only.
    EXPECT_EQ(brokenRules(form), std::vector<std::string>{});
    for (int f = 0; f < kFerries; ++f)
      for (int i = 0; i < kTilesPerSet; ++i) {
        const Tile& t = form.tile(ferryAt(f), i);
        if (ferryAt(f) != l.ferry) {
          EXPECT_EQ(t, (Tile{kParkLeft, kParkTop, false, true})) << f << " " << i;
        } else if (!g.contains(i)) {
          // Column 0 of 6x5 stays parked; rows outside 7x3 and 7x4 get their home column's Left.
          const float left = l.grid == Grid::g6x5 ? kParkLeft : homeLeft(i);
          EXPECT_EQ(t, (Tile{left, kParkTop, false, true})) << i;
        } else {
          EXPECT_TRUE(t.visible && t.enabled) << i;
        }
      }
    const Tile& spare = form.tile(l.ferry, g.sparetile());
    EXPECT_EQ(spare.left, kSpareLeft);
    EXPECT_EQ(spare.top, g.bottomTop());
    EXPECT_EQ(currentLevel(form), level);
    // The spare tile stands in the spare cell after a start, so at least one tile is away from
    // home.
    EXPECT_LT(form.hits, g.fullCount());
    EXPECT_EQ(form.lblhits.text, " " + std::to_string(form.hits));
    EXPECT_TRUE(form.lblright.visible);
    EXPECT_EQ(form.line2, lines.line2);
  }
}

// The shuffle finds the level laid out at home with the hole on the corner.
TEST(LevelStart, TheShuffleBeginsFromTheLevelAtHome) {
  // Stands in for the generator to look at the form from inside startLevel, at the moment when the
  // shuffle asks for its first value.
  class Inspecting final : public RandomSequence {
   public:
    Inspecting(const Form& form, int level) : form_(form), level_(level) {}
    float next() override {
      // Only the first draw sees the board at home; by later draws the shuffle may have moved
      // tiles.
      if (!seen_) {
        seen_ = true;
        const LevelRow& l = kLevelRows[static_cast<std::size_t>(level_)];
        const GridRow& g = row(l.grid);
        EXPECT_EQ(form_.lastmoved, 34);
        // The last column's Left: 70 + 6 * 100.
        EXPECT_EQ(form_.holeleft, 670);
        EXPECT_EQ(form_.holetop, g.bottomTop());
        for (int i = 0; i < kTilesPerSet; ++i) {
          if (!g.contains(i)) continue;
          const Tile& t = form_.tile(l.ferry, i);
          EXPECT_FALSE(t.visible) << i;  // the unshuffled board is never shown
          EXPECT_EQ(t.left, i == g.sparetile() ? kSpareLeft : homeLeft(i)) << i;
          EXPECT_EQ(t.top, homeTop(i)) << i;
        }
      }
      // Passes on real values, so the shuffle runs to its end as usual.
      return source_.next();
    }

   private:
    const Form& form_;
    int level_;
    bool seen_ = false;
    Pcg32Sequence source_;
  };
  for (int level = 0; level < kLevels; ++level) {
    SCOPED_TRACE(levelCaption(level));
    Form form;
    // Keeps a reference to the form, so it must be given the same form that startLevel then
    // changes.
    Inspecting seq(form, level);
    startLevel(form, seq, level);
  }
}

TEST(NewGame, AtProgramStartStartsTheFirstLevel) {
  Form viaNewGame, viaItem;
  Pcg32Sequence a, b;
  menugame_Click(viaNewGame, a);
  menusiljaserenade7x3_Click(viaItem, b);
  EXPECT_EQ(viaNewGame, viaItem);
  // Equal next values show that both generators stand at the same point of the sequence.
  EXPECT_EQ(a.next(), b.next());  // exactly one shuffle ran
}

TEST(NewGame, OnSixByFiveRestartsOnlyThatLevel) {
  constexpr int sixByFive = levelIndex(Ferry::fest, Grid::g6x5);
  Form form;
  Pcg32Sequence seq;
  startLevel(form, seq, sixByFive);
  // Form and generator are copied together after the first start, so both restarts begin from the
  // same board and draw the same values.
  Form expected = form;
  Pcg32Sequence expectedSeq = seq;
  menusiljafestival6x5_Click(expected, expectedSeq);

  menugame_Click(form, seq);

  EXPECT_EQ(form, expected);
  EXPECT_EQ(seq.next(), expectedSeq.next());  // the 7x5 item after it started nothing
}

// A solved 7x5 board of Cinderella: all 210 tiles disabled.
Form solvedSevenByFive() {
  // One move short of solved: tiles 0 to 33 are at home, the hole is on the bottom right corner
  // and tile 34 waits beside it in the spare cell.
  constexpr int level = levelIndex(Ferry::cind, Grid::g7x5);
  Form form = boardOf(level, {" 0  1  2  3  4  5  6 |",
                              " 7  8  9 10 11 12 13 |",
                              "14 15 16 17 18 19 20 |",
                              "21 22 23 24 25 26 27 |",
                              "28 29 30 31 32 33  . | 34"});
  // Slides tile 34 from Left 770 to 670, which brings the count to the full 35.
  imgcind_Click(form, 34);
  return form;
}

TEST(NewGame, AfterReadyStartsTheSameLevelAgainInPlay) {
  Form form = solvedSevenByFive();
  // Without a finished board the restart below would prove nothing, so the test stops here.
  ASSERT_EQ(form.lblhits.text, "Ready!");
  Pcg32Sequence seq;
  menugame_Click(form, seq);
  EXPECT_EQ(currentLevel(form), levelIndex(Ferry::cind, Grid::g7x5));
  EXPECT_EQ(brokenRules(form), std::vector<std::string>{});  // shown tiles enabled, lines and label shown
}

TEST(LevelStart, SwitchingParksTheFormerLevelsTiles) {
  Pcg32Sequence seq;
  Form form;
  menusiljaserenade7x5_Click(form, seq);
  menusiljaserenade7x3_Click(form, seq);
  // These are corner tiles of rows 0 and 4, which 7x3 leaves out. They are hidden but keep their
  // column: 0 and 28 at Left 70, 6 and 34 at 670.
  for (int i : {0, 6, 28, 34}) EXPECT_EQ(form.tile(Ferry::sere, i), (Tile{static_cast<float>(homeLeft(i)), kParkTop, false, true})) << i;
  menunordlandia7x4_Click(form, seq);
  // A change of ferry parks the whole former set at kParkLeft, including the tiles that had kept
  // their column.
  for (int i = 0; i < kTilesPerSet; ++i) EXPECT_EQ(form.tile(Ferry::sere, i), (Tile{kParkLeft, kParkTop, false, true})) << i;
  EXPECT_EQ(brokenRules(form), std::vector<std::string>{});
}

TEST(LevelStart, TilesDisabledByAnEarlierFinishStayDisabledWhileHidden) {
  Form form = solvedSevenByFive();
  Pcg32Sequence seq;
  menunordlandia7x3_Click(form, seq);
  for (int f = 0; f < kFerries; ++f)
    for (int i = 0; i < kTilesPerSet; ++i) {
      // The 7x3 grid holds the middle three rows, tiles 7 to 27. The finish disabled every set, so
      // only these 21 may be enabled again.
      const bool inPlay = ferryAt(f) == Ferry::nord && i >= 7 && i <= 27;
      EXPECT_EQ(form.tile(ferryAt(f), i).enabled, inPlay) << f << " " << i;
      EXPECT_EQ(form.tile(ferryAt(f), i).visible, inPlay) << f << " " << i;
    }
}

}  // namespace
}  // namespace puzzle
