// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "board/levels.h"
#include "board/slide.h"
#include "sequences.h"

namespace puzzle {
namespace {

using testing::advancedBy;
using testing::drawing;
using testing::ScriptedSequence;
using testing::WatchingSequence;

constexpr int kOffsets = 60;  // starting points of the sequence per level

TEST(Shuffle, PropertiesOnEveryLevelFromManyPointsOfTheSequence) {
  for (int level = 0; level < kLevels; ++level) {
    const LevelRow& l = kLevelRows[static_cast<std::size_t>(level)];
    const GridRow& g = row(l.grid);
    for (int offset = 0; offset < kOffsets; ++offset) {
      SCOPED_TRACE(levelCaption(level) + " offset " + std::to_string(offset));
      Form form;
      WatchingSequence seq(form, advancedBy(offset * 97));
      startLevel(form, seq, level);
      seq.finish();

      const Tile& spare = form.tile(l.ferry, g.sparetile());
      EXPECT_EQ(spare.left, kSpareLeft);
      EXPECT_EQ(spare.top, g.bottomTop());
      for (const auto& hole : seq.holes) ASSERT_TRUE(g.hasCellAt(hole.left, hole.top)) << hole.left << "," << hole.top;
      for (int i = 0; i < kTilesPerSet; ++i) {
        if (!g.contains(i)) {
          EXPECT_EQ(form.tile(l.ferry, i).top, kParkTop) << i;
        }
      }
      if (l.grid == Grid::g6x5)
        for (int i : {0, 7, 14, 21, 28}) {
          EXPECT_EQ(form.tile(l.ferry, i).left, kParkLeft);
          EXPECT_EQ(form.tile(l.ferry, i).top, kParkTop);
        }
      ASSERT_FALSE(seq.moves.empty());
      for (std::size_t m = 1; m < seq.moves.size(); ++m) ASSERT_NE(seq.moves[m], seq.moves[m - 1]) << m;
      EXPECT_EQ(form.lastmoved, seq.moves.back());

      // The shuffle made only slides a player can undo: replayed backwards
      // they bring every tile home and the hole back to the corner.
      for (auto m = seq.moves.rbegin(); m != seq.moves.rend(); ++m) {
        form.moved = 0;
        slidetile(form, l.ferry, *m, bounds(SlideCaller::click), Mover::click);
        ASSERT_EQ(form.moved, 1) << "tile " << *m << " could not slide back";
      }
      for (int i = 0; i < kTilesPerSet; ++i) {
        if (g.contains(i) && i != g.sparetile()) {
          EXPECT_EQ(form.tile(l.ferry, i).left, homeLeft(i)) << i;
          EXPECT_EQ(form.tile(l.ferry, i).top, homeTop(i)) << i;
        }
      }
      EXPECT_EQ(form.holeleft, kLastColumnLeft);
      EXPECT_EQ(form.holetop, g.bottomTop());
    }
  }
}

TEST(Shuffle, TheSameValuesGiveTheSameBoard) {
  for (int level = 0; level < kLevels; ++level) {
    Form a, b;
    Pcg32Sequence sa = advancedBy(level), sb = advancedBy(level);
    startLevel(a, sa, level);
    startLevel(b, sb, level);
    EXPECT_EQ(a, b) << levelCaption(level);
    EXPECT_EQ(sa.next(), sb.next());
  }
}

// On 7x5 the hole starts at (670, 535). Tile 33 slides right into it; the
// next two draws of 33 are thrown away before 26 slides down.
TEST(Shuffle, ADrawOfTheTileMovedLastIsDrawnAgain) {
  const ShuffleRow& s = shuffleRow(Grid::g7x5);
  const float t33 = drawing(33, s.n, s.k), t26 = drawing(26, s.n, s.k);
  ScriptedSequence seq({t33, t33, t33, t26}, drawing(0, s.n, s.k));
  Form form;
  menucinderella7x5_Click(form, seq);
  EXPECT_EQ(seq.taken(), static_cast<std::size_t>(kShufflePasses + 2));
  EXPECT_EQ(form.tile(Ferry::cind, 33).left, 670);
  EXPECT_EQ(form.tile(Ferry::cind, 26).top, 535);
  EXPECT_EQ(form.holeleft, 570);
  EXPECT_EQ(form.holetop, 435);
  EXPECT_EQ(form.lastmoved, 26);
}

// The largest value below 1 must still draw the last pick (26 on 7x3), not
// the spare tile: the product is formed without rounding up to n.
TEST(Shuffle, TheLargestValueDrawsTheLastPickNeverTheSpareTile) {
  const ShuffleRow& s = shuffleRow(Grid::g7x3);
  ScriptedSequence seq({std::nextafter(1.0f, 0.0f)}, drawing(7, s.n, s.k));
  Form form;
  menusiljaserenade7x3_Click(form, seq);
  EXPECT_EQ(form.tile(Ferry::sere, 26).left, 670);
  EXPECT_EQ(form.tile(Ferry::sere, 27).left, kSpareLeft);
  EXPECT_EQ(form.lastmoved, 26);
  EXPECT_EQ(seq.taken(), static_cast<std::size_t>(kShufflePasses));
}

TEST(Shuffle, SixByFiveDrawsOfColumnZeroMoveNothing) {
  const ShuffleRow& s = shuffleRow(Grid::g7x5);
  // Tile 28 (column 0) would stand left of a hole at (170, 535) if it were
  // on the board; it is parked, so every pass moves nothing.
  ScriptedSequence seq({drawing(33, s.n, s.k), drawing(32, s.n, s.k), drawing(31, s.n, s.k),
                        drawing(30, s.n, s.k), drawing(29, s.n, s.k)},
                       drawing(28, s.n, s.k));
  Form form;
  menusiljafestival6x5_Click(form, seq);
  EXPECT_EQ(form.holeleft, 170);
  EXPECT_EQ(form.holetop, 535);
  EXPECT_EQ(form.lastmoved, 29);
  EXPECT_EQ(form.tile(Ferry::fest, 28).left, kParkLeft);
  EXPECT_EQ(form.tile(Ferry::fest, 28).top, kParkTop);
}

}  // namespace
}  // namespace puzzle
