// SPDX-License-Identifier: MIT
#include "board/random.h"

namespace puzzle {

namespace {
// Each draw steps the 64-bit state modulo 2^64 and scrambles the state from before the step into
// 32 bits, of which next() keeps the upper 24.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 0xda3e39cb94b95bdbULL;  // odd: full period
}  // namespace

std::uint32_t Pcg32Sequence::nextBits() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // Rotates right; the mask turns a left shift of 32, undefined for this type, into 0 when rot is
  // 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Pcg32Sequence::next() { return static_cast<float>(nextBits() >> 8) * 0x1p-24f; }

void Timer1_Timer(RandomSequence& sequence) { sequence.next(); }

}  // namespace puzzle
