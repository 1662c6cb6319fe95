// SPDX-License-Identifier: MIT
// The banner's outline against its lettering rules: the lattice, the three
// directions, the two bands and their cells, the colon, and a closed outline
// that never overlaps or crosses itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "window/banner.h"

namespace puzzle {
namespace {

// Ties two descriptions of the banner together: the flat list of segments and the two bands of
// letter cells. A segment names no letter, so its owner is found by position, with cellOf giving
// the box and segmentsIn collecting what lies in it. That lookup relies on the gaps between cells,
// which the band tests check along with one owner per segment. The outline tests then need two
// results together, even counts at the corners and no meeting elsewhere, and the meeting check is
// itself tried on hand-made cases.
struct Box {
  int left, top, right, bottom;
  bool operator==(const Box&) const = default;
};

Box cellOf(const BannerLetter& l) { return {l.left, l.top, l.left + l.width(), l.top + l.height()}; }

// Takes the smaller and larger coordinate first, so the direction of the segment does not matter.
// A box is convex, so both ends inside means the whole segment is; lying on an edge counts as
// inside.
bool inside(const Segment& s, const Box& b) {
  return std::min(s.x1, s.x2) >= b.left && std::max(s.x1, s.x2) <= b.right && std::min(s.y1, s.y2) >= b.top &&
         std::max(s.y1, s.y2) <= b.bottom;
}

std::vector<Segment> segmentsIn(const Box& b) {
  std::vector<Segment> in;
  for (const Segment& s : kBannerSegments)
    if (inside(s, b)) in.push_back(s);
  return in;
}

// Every drawn cell once: the shared first cell of the left band is the top band's.
std::vector<BannerLetter> drawnLetters() {
  std::vector<BannerLetter> all(kBannerTop.begin(), kBannerTop.end());
  // Starting at begin() + 1 leaves the shared cell out; listed twice, it would give its segments
  // two owners and fail the count of 1 below.
  all.insert(all.end(), kBannerLeft.begin() + 1, kBannerLeft.end());
  return all;
}

bool allowedWidth(int w) { return w == 16 || w == 48 || w == 64; }

std::string text(const auto& band) {
  std::string s;
  for (const BannerLetter& l : band) s += l.letter;
  return s;
}

// Whether a and b have a point in common that is not an end point of both:
// a crossing, a T-junction or a collinear overlap.
bool meetAwayFromEnds(const Segment& a, const Segment& b) {
  // r and s are the directions of a and b, q the step from a's start to b's. All tests use integer
  // products, so no rounding can blur a touch into a miss.
  const long long rx = a.x2 - a.x1, ry = a.y2 - a.y1;
  const long long sx = b.x2 - b.x1, sy = b.y2 - b.y1;
  const long long qx = b.x1 - a.x1, qy = b.y1 - a.y1;
  long long denom = rx * sy - ry * sx;
  // Not parallel. For (0,0)-(8,8) and (0,8)-(8,0), denom is -128 and t and u are -64; with the
  // signs turned they are 64 of 128, the middle of both, so the result is true.
  if (denom != 0) {
    long long t = qx * sy - qy * sx;  // a's parameter times denom
    long long u = qx * ry - qy * rx;  // b's parameter times denom
    if (denom < 0) denom = -denom, t = -t, u = -u;
    if (t < 0 || t > denom || u < 0 || u > denom) return false;
    // Meeting at an end of both is a plain corner. If just one of t and u is at an end, it is a
    // T-junction and counts.
    return !((t == 0 || t == denom) && (u == 0 || u == denom));
  }
  if (qx * ry - qy * rx != 0) return false;  // parallel, apart
  // Collinear: both are projected onto a and scaled by its squared length, so a covers 0 to rr and
  // b runs between t0 and t1 in either order. For (0,0)-(16,0) and (8,0)-(24,0), rr is 256, t0 128
  // and t1 384, so they share 128 to 256.
  const long long rr = rx * rx + ry * ry;
  const long long t0 = qx * rx + qy * ry;
  const long long t1 = (qx + sx) * rx + (qy + sy) * ry;
  const long long lo = std::max(0LL, std::min(t0, t1));
  const long long hi = std::min(rr, std::max(t0, t1));
  if (lo > hi) return false;
  if (lo < hi) return true;
  // A single common point, such as 128 for (0,0)-(8,8) and (8,8)-(16,16), is harmless when it ends
  // both.
  return !((lo == 0 || lo == rr) && (lo == t0 || lo == t1));
}

TEST(BannerSegments, LieOnTheLatticeAndRunStraightOrAtFortyFiveDegrees) {
  for (const Segment& s : kBannerSegments) {
    const int dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    SCOPED_TRACE(testing::Message() << s.x1 << ',' << s.y1 << " - " << s.x2 << ',' << s.y2);
    EXPECT_TRUE(s.x1 % 8 == 0 && s.y1 % 8 == 0 && s.x2 % 8 == 0 && s.y2 % 8 == 0);
    // A segment of no length would pass the direction test below, as its dx is 0.
    EXPECT_TRUE(dx != 0 || dy != 0);
    EXPECT_TRUE(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy));
  }
}

TEST(BannerBands, SpellTheNamesWithOneGlyphPerLetter) {
  EXPECT_EQ(text(kBannerTop), "KELDORAN:");
  EXPECT_EQ(text(kBannerLeft), "TOLVANE");
  std::map<char, const BannerGlyph*> glyphOf;
  for (const BannerLetter& l : drawnLetters()) {
    // emplace keeps the glyph stored first, so a repeated letter is compared with its first use,
    // by address and not by shape.
    const auto first = glyphOf.emplace(l.letter, l.glyph).first;
    EXPECT_EQ(first->second, l.glyph) << l.letter;
  }
}

TEST(BannerBands, TopBandRunsFromTheLeftWithCellsEightPixelsApart) {
  EXPECT_EQ(kBannerTop.front().left, 8);
  for (std::size_t i = 0; i < kBannerTop.size(); ++i) {
    const BannerLetter& l = kBannerTop[i];
    SCOPED_TRACE(l.letter);
    EXPECT_EQ(l.top, 8);
    EXPECT_EQ(l.height(), 80);
    EXPECT_TRUE(allowedWidth(l.width())) << l.width();
    if (i > 0) {
      // The gap matters because edges count as inside: a segment on a side common to two touching
      // cells would belong to both.
      EXPECT_EQ(l.left, kBannerTop[i - 1].left + kBannerTop[i - 1].width() + 8);
    }
  }
  EXPECT_LE(cellOf(kBannerTop.back()).right, 856);
}

TEST(BannerBands, LeftBandStepsDownACellEveryEightyEightPixels) {
  EXPECT_EQ(cellOf(kBannerLeft.front()), cellOf(kBannerTop.front()));
  for (std::size_t i = 0; i < kBannerLeft.size(); ++i) {
    const BannerLetter& l = kBannerLeft[i];
    SCOPED_TRACE(l.letter);
    EXPECT_EQ(l.left, 8);
    // From Left 8 this allows at most 48 pixels, so the width 64 that allowedWidth also takes
    // cannot occur here.
    EXPECT_LE(cellOf(l).right, 56);
    EXPECT_TRUE(allowedWidth(l.width())) << l.width();
    EXPECT_EQ(l.height(), 80);
    // 88 is the height of 80 plus a gap of 8; the seventh cell starts at 536 and ends at 616, just
    // within the limit below.
    EXPECT_EQ(l.top, 8 + 88 * static_cast<int>(i));
  }
  EXPECT_LE(cellOf(kBannerLeft.back()).bottom, 616);
}

TEST(BannerBands, EverySegmentLiesInOneLetterCellOfItsBand) {
  const Box topBand{8, 8, 856, 88}, leftBand{8, 8, 56, 616};
  const std::vector<BannerLetter> letters = drawnLetters();
  for (const Segment& s : kBannerSegments) {
    SCOPED_TRACE(testing::Message() << s.x1 << ',' << s.y1 << " - " << s.x2 << ',' << s.y2);
    const auto cells = std::count_if(letters.begin(), letters.end(),
                                     [&](const BannerLetter& l) { return inside(s, cellOf(l)); });
    // 0 would mean a stray segment or one reaching across a gap, 2 or more overlapping cells.
    EXPECT_EQ(cells, 1);
  }
  for (const BannerLetter& l : kBannerTop)
    for (const Segment& s : segmentsIn(cellOf(l))) EXPECT_TRUE(inside(s, topBand)) << l.letter;
  for (const BannerLetter& l : kBannerLeft)
    for (const Segment& s : segmentsIn(cellOf(l))) EXPECT_TRUE(inside(s, leftBand)) << l.letter;
}

TEST(BannerLetters, EachLetterOutlineSpansItsWholeCell) {
  for (const BannerLetter& l : drawnLetters()) {
    // The colon's squares reach from 24 to 72 only, short of its cell's 8 to 88.
    if (l.letter == ':') continue;
    const std::vector<Segment> own = segmentsIn(cellOf(l));
    ASSERT_FALSE(own.empty()) << l.letter;
    // Seeded from a real point; starting at zeros would pull the left and top edges to 0.
    Box span{own[0].x1, own[0].y1, own[0].x1, own[0].y1};
    for (const Segment& s : own) {
      span.left = std::min({span.left, int{s.x1}, int{s.x2}});
      span.right = std::max({span.right, int{s.x1}, int{s.x2}});
      span.top = std::min({span.top, int{s.y1}, int{s.y2}});
      span.bottom = std::max({span.bottom, int{s.y1}, int{s.y2}});
    }
    EXPECT_EQ(span, cellOf(l)) << l.letter;
  }
}

TEST(BannerLetters, ColonIsTwoOutlinedSixteenPixelSquares) {
  const auto colon = std::find_if(kBannerTop.begin(), kBannerTop.end(),
                                  [](const BannerLetter& l) { return l.letter == ':'; });
  ASSERT_NE(colon, kBannerTop.end());
  const int x0 = colon->left, x1 = colon->left + 16;
  const std::pair<int, int> rows[] = {{24, 40}, {56, 72}};
  int perimeter[2] = {0, 0};
  for (const Segment& s : segmentsIn(cellOf(*colon))) {
    SCOPED_TRACE(testing::Message() << s.x1 << ',' << s.y1 << " - " << s.x2 << ',' << s.y2);
    bool onASquare = false;
    for (int k = 0; k < 2; ++k) {
      const auto [y0, y1] = rows[k];
      if (!inside(s, {x0, y0, x1, y1})) continue;
      // Being inside the square is not enough, since a diagonal or a line through its middle would
      // be too.
      const bool onSide = (s.y1 == s.y2 && (s.y1 == y0 || s.y1 == y1)) || (s.x1 == s.x2 && (s.x1 == x0 || s.x1 == x1));
      EXPECT_TRUE(onSide);
      perimeter[k] += std::abs(s.x2 - s.x1) + std::abs(s.y2 - s.y1);
      onASquare = true;
    }
    EXPECT_TRUE(onASquare);
  }
  // Four sides of 16. Length alone could hide a side drawn twice and another left out, which the
  // overlap test below rules out.
  EXPECT_EQ(perimeter[0], 64);
  EXPECT_EQ(perimeter[1], 64);
}

TEST(BannerOutline, EveryCornerIsSharedByAnEvenNumberOfSegmentEnds) {
  std::map<std::pair<int, int>, int> ends;
  for (const Segment& s : kBannerSegments) {
    ++ends[{s.x1, s.y1}];
    ++ends[{s.x2, s.y2}];
  }
  // A closed loop brings two ends to each corner it passes, and two loops touching there bring
  // four; an odd count is a loose end. Segments may be listed in any order and direction.
  for (const auto& [point, count] : ends)
    EXPECT_EQ(count % 2, 0) << point.first << ',' << point.second << " ends " << count << " segments";
}

struct MeetCase {
  const char* what;
  Segment a, b;
  bool fault;
};

TEST(BannerOutline, MeetingCheckTellsCornersFromCrossingsAndOverlaps) {
  const MeetCase cases[] = {
      {"shared corner", {0, 0, 8, 0}, {8, 0, 8, 8}, false},
      {"collinear, end to end", {0, 0, 8, 8}, {8, 8, 16, 16}, false},
      {"parallel, apart", {0, 0, 16, 0}, {0, 8, 16, 8}, false},
      {"collinear, apart", {0, 0, 8, 0}, {16, 0, 24, 0}, false},
      {"diagonals crossing off the lattice", {0, 0, 8, 8}, {0, 8, 8, 0}, true},
      {"end on the other's middle", {0, 0, 16, 0}, {8, 0, 8, 8}, true},
      {"collinear overlap", {0, 0, 16, 0}, {8, 0, 24, 0}, true},
      {"one inside the other", {0, 0, 24, 24}, {16, 16, 8, 8}, true},
  };
  for (const MeetCase& c : cases) {
    EXPECT_EQ(meetAwayFromEnds(c.a, c.b), c.fault) << c.what;
    // Swapping exchanges t with u, and makes the collinear branch project onto the other segment,
    // so both ways are tried.
    EXPECT_EQ(meetAwayFromEnds(c.b, c.a), c.fault) << c.what << ", swapped";
  }
}

TEST(BannerOutline, NoTwoSegmentsOverlapOrCross) {
  for (std::size_t i = 0; i < kBannerSegments.size(); ++i) {
    // Starting at i + 1 tries each pair once and never a segment with itself, which would count as
    // an overlap; a segment listed twice is still caught.
    for (std::size_t j = i + 1; j < kBannerSegments.size(); ++j) {
      const Segment& a = kBannerSegments[i];
      const Segment& b = kBannerSegments[j];
      EXPECT_FALSE(meetAwayFromEnds(a, b)) << a.x1 << ',' << a.y1 << " - " << a.x2 << ',' << a.y2 << " and " << b.x1
                                           << ',' << b.y1 << " - " << b.x2 << ',' << b.y2;
    }
  }
}

}  // namespace
}  // namespace puzzle
