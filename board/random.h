// SPDX-License-Identifier: MIT
// The program's one random sequence. It is never seeded: every program
// start yields the same values, and the shuffles and the timer share them.
#pragma once

#include <cstdint>

namespace puzzle {

class RandomSequence {
 public:
  virtual ~RandomSequence() = default;
  // The next value r of the sequence, 0 <= r < 1, with 24 significant bits.
  virtual float next() = 0;
};

// PCG32 (XSH-RR, period 2^64) from a fixed state; each value is the top 24
// bits of one 32-bit output, so it is exact in single precision.
class Pcg32Sequence final : public RandomSequence {
 public:
  float next() override;

 private:
  std::uint32_t nextBits();
  std::uint64_t state_ = 0x853c49e6748fea9bULL;
};

// The tick of the 10 ms timer: takes one value and discards it, so the point
// at which a shuffle starts depends on how long the player waited.
void Timer1_Timer(RandomSequence& sequence);

}  // namespace puzzle
