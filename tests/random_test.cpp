// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "board/random.h"

namespace puzzle {
namespace {

TEST(RandomSequence, StartsFromTheSameStateAtEveryStart) {
  Pcg32Sequence a, b;
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(a.next(), b.next());
}

TEST(RandomSequence, ValuesLieInZeroToOneWithTwentyFourBits) {
  Pcg32Sequence s;
  bool sawBelowHalfUlp = false;
  for (int i = 0; i < 200000; ++i) {
    const float r = s.next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    const double scaled = static_cast<double>(r) * 16777216.0;
    ASSERT_EQ(scaled, std::floor(scaled)) << r;
    sawBelowHalfUlp |= r < 0x1p-10f;
  }
  EXPECT_TRUE(sawBelowHalfUlp);  // small values are not lost
}

// Every pick of the largest shuffle comes up about equally often.
TEST(RandomSequence, DrawsSpreadEvenlyOverThirtyFourPicks) {
  constexpr int kPicks = 34, kDraws = 340000;
  std::array<int, kPicks> counts{};
  Pcg32Sequence s;
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(std::floor(static_cast<double>(s.next()) * kPicks))];
  double chi2 = 0;
  const double expected = static_cast<double>(kDraws) / kPicks;
  for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
  EXPECT_LT(chi2, 70.0);  // 33 degrees of freedom: far beyond the 0.999 quantile (~63)
}

TEST(RandomSequence, ATickTakesExactlyOneValue) {
  Pcg32Sequence ticked, plain;
  Timer1_Timer(ticked);
  plain.next();
  EXPECT_EQ(ticked.next(), plain.next());
}

}  // namespace
}  // namespace puzzle
