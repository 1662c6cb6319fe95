// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

// SplitMix64: a small seeded generator, so that every build paints the same pixels.
class Prng {
 public:
  explicit Prng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  float uniform();                     // [0, 1)
  float range(float lo, float hi);     // [lo, hi)

 private:
  std::uint64_t state_;
};

// Smooth value noise on a 256 x 256 lattice that wraps around, and its fractal sum.
class ValueNoise {
 public:
  explicit ValueNoise(std::uint64_t seed);
  float at(float x, float y) const;  // 0..1
  // Sum of octaves of halving size, 0..1; a fractional count fades the last octave in, so detail
  // can be thinned out smoothly where one pixel covers a large stretch of noise.
  float fbm(float x, float y, float octaves) const;

 private:
  static constexpr int kSize = 256;
  std::vector<float> lattice_;
};
