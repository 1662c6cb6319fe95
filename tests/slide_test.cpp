// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "board/slide.h"

namespace puzzle {
namespace {

// Tests the rule by which a single tile slides into the hole. A table gives the tile, the hole and
// the row limits before a call and the places expected after it, and each case runs once as a
// shuffle's move and once as a click. A slide swaps the tile's place with the hole's and sets
// moved; a refused slide leaves both where they were. Two further tests call the rule twice in a
// row and try tiles that stand off the lattice.
constexpr SlideBounds kWholeBoard = bounds(SlideCaller::click);
// These limits are 235 and 435, the tops of the first and last row of 7x3, so the cases below can
// stand a tile exactly on a limit.
constexpr SlideBounds kRows1To3 = bounds(SlideCaller::shuffle7x3);
// Tile indices run from 0 to 34, so 99 can't be mistaken for a recorded tile.
constexpr std::int16_t kUnset = 99;  // lastmoved before the call
constexpr std::int16_t kTile = 16;

struct SlideCase {
  const char* name;
  float left, top;            // the tile before the call
  std::int16_t hleft, htop;   // the hole before the call
  SlideBounds bounds;
  float newLeft, newTop;      // the tile after
  std::int16_t newHleft, newHtop;
  std::int16_t moved;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const SlideCase& c, std::ostream* os) { *os << c.name; }

// Neighbouring cells are 100 apart. With limits 235 to 435, a tile at 235 may not go up to 135,
// nor one at 435 down to 535, though the hole is adjacent; from 435 up to 335 is allowed. Left 770
// is the spare cell, from which a tile can only enter the corner at 670 in its own row.
const SlideCase kCases[] = {
    {"up", 170, 335, 170, 235, kWholeBoard, 170, 235, 170, 335, 1},
    {"right", 170, 335, 270, 335, kWholeBoard, 270, 335, 170, 335, 1},
    {"down", 170, 235, 170, 335, kWholeBoard, 170, 335, 170, 235, 1},
    {"left", 270, 335, 170, 335, kWholeBoard, 170, 335, 270, 335, 1},
    {"diagonal", 170, 335, 270, 235, kWholeBoard, 170, 335, 270, 235, 0},
    {"two to the right", 170, 335, 370, 335, kWholeBoard, 170, 335, 370, 335, 0},
    {"two above", 170, 335, 170, 135, kWholeBoard, 170, 335, 170, 135, 0},
    {"other row and column", 170, 335, 570, 135, kWholeBoard, 170, 335, 570, 135, 0},
    {"up bound is strict", 170, 235, 170, 135, kRows1To3, 170, 235, 170, 135, 0},
    {"down bound is strict", 170, 435, 170, 535, kRows1To3, 170, 435, 170, 535, 0},
    {"up from the bottom bound", 170, 435, 170, 335, kRows1To3, 170, 335, 170, 435, 1},
    {"last column never moves right", 670, 535, 770, 535, kWholeBoard, 670, 535, 770, 535, 0},
    {"first column never moves left", 70, 335, -30, 335, kWholeBoard, 70, 335, -30, 335, 0},
    {"spare tile slides home from the spare cell", 770, 535, 670, 535, kWholeBoard, 670, 535, 770, 535, 1},
    {"spare cell tile with the hole above the corner", 770, 535, 670, 435, kWholeBoard, 770, 535, 670, 435, 0},
};

class Slide : public ::testing::TestWithParam<SlideCase> {};

TEST_P(Slide, MovesAtMostOnceIntoTheHole) {
  const SlideCase& c = GetParam();
  for (Mover mover : {Mover::shuffle, Mover::click}) {
    Form form;
    Tile& t = form.tile(Ferry::nord, kTile);
    t.left = c.left;
    t.top = c.top;
    form.holeleft = c.hleft;
    form.holetop = c.htop;
    form.moved = 0;
    form.lastmoved = kUnset;
    // Taken after the setup, so the comparison at the end sees only what the call changed.
    const Form before = form;

    slidetile(form, Ferry::nord, kTile, c.bounds, mover);

    EXPECT_EQ(t.left, c.newLeft);
    EXPECT_EQ(t.top, c.newTop);
    EXPECT_EQ(form.holeleft, c.newHleft);
    EXPECT_EQ(form.holetop, c.newHtop);
    EXPECT_EQ(form.moved, c.moved);
    // Only a shuffle's move records the tile; a click never touches it.
    EXPECT_EQ(form.lastmoved, mover == Mover::shuffle && c.moved ? kTile : kUnset);
    // Nothing else changes: no other tile, no visibility.
    Form expected = before;
    expected.tile(Ferry::nord, kTile) = t;
    expected.holeleft = form.holeleft;
    expected.holetop = form.holetop;
    expected.moved = form.moved;
    expected.lastmoved = form.lastmoved;
    EXPECT_EQ(form, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Slide, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so "two above" becomes "two_above". Two case names that
                           // differ only in punctuation would clash.
                           std::string n = info.param.name;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST(SlideRule, TwoCallsMoveATileIntoTheHoleAndBackOut) {
  Form form;
  Tile& t = form.tile(Ferry::sere, kTile);
  t.left = 370;
  t.top = 335;
  form.holeleft = 370;
  form.holetop = 235;
  form.moved = 0;
  slidetile(form, Ferry::sere, kTile, kWholeBoard, Mover::click);
  EXPECT_EQ(t.top, 235);
  // The first call left moved at 1. Cleared again, the second call finds the hole at 335, just
  // below the tile at 235, and slides it back down.
  form.moved = 0;
  slidetile(form, Ferry::sere, kTile, kWholeBoard, Mover::click);
  EXPECT_EQ(t.top, 335);
  EXPECT_EQ(form.holetop, 235);
  EXPECT_EQ(form.holeleft, 370);
}

// A tile waiting off the lattice at Top 200, parked or at its home column's
// Left, is never next to a hole on any cell of the board.
TEST(SlideRule, ATileAtTop200NeverMoves) {
  // Cell tops run from 135 to 535 in steps of 100, so a tile at 200 is 65 or 35 away from the
  // nearest ones, never level with a hole nor a full cell from it.
  for (float left : {170.0f, 600.0f})
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        Form form;
        Tile& t = form.tile(Ferry::cind, kTile);
        t.left = left;
        t.top = kParkTop;
        form.holeleft = cellLeft(c);
        form.holetop = cellTop(r);
        form.moved = 0;
        slidetile(form, Ferry::cind, kTile, kWholeBoard, Mover::shuffle);
        EXPECT_EQ(form.moved, 0) << left << " hole " << r << "," << c;
        EXPECT_EQ(t.left, left);
        EXPECT_EQ(t.top, kParkTop);
      }
}

}  // namespace
}  // namespace puzzle
