// SPDX-License-Identifier: MIT
#include "noise.h"

#include <cmath>

// A seeded integer generator fills a wrapping lattice with random values once, at construction.
// Sampling blends the four lattice values around a point, and the fractal sum averages such
// samples at rising frequency. Sampling changes no state, so only the order of draws from a
// generator matters.
std::uint64_t Prng::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// 24 bits fit a float exactly, so the result cannot round up to 1.
float Prng::uniform() { return float(next() >> 40) / float(1u << 24); }

float Prng::range(float lo, float hi) { return lo + (hi - lo) * uniform(); }

ValueNoise::ValueNoise(std::uint64_t seed) : lattice_(kSize * kSize) {
  Prng prng(seed);
  for (float& v : lattice_) v = prng.uniform();
}

float ValueNoise::at(float x, float y) const {
  const float fx = std::floor(x), fy = std::floor(y);
  // The mask wraps negative cells too, as kSize is a power of two: -1 becomes 255.
  const int ix = int(static_cast<long long>(fx) & (kSize - 1));
  const int iy = int(static_cast<long long>(fy) & (kSize - 1));
  const int jx = (ix + 1) & (kSize - 1), jy = (iy + 1) & (kSize - 1);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const float a = lattice_[iy * kSize + ix], b = lattice_[iy * kSize + jx];
  const float c = lattice_[jy * kSize + ix], d = lattice_[jy * kSize + jx];
  const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

float ValueNoise::fbm(float x, float y, float octaves) const {
  float sum = 0, norm = 0, amplitude = 1, frequency = 1;
  for (int o = 0; o < 8 && float(o) < octaves; ++o) {
    const float weight = amplitude * std::min(1.0f, octaves - float(o));
    // Each octave is shifted so that the lattice points of the octaves do not line up.
    sum += weight * at(x * frequency + 17.3f * float(o), y * frequency - 9.1f * float(o));
    norm += weight;
    amplitude *= 0.5f;
    frequency *= 2.03f;
  }
  // For 2.5 octaves the weights are 1, 0.5 and 0.125, and dividing by 1.625 restores the range.
  // With no octaves left the result is the middle value.
  return norm > 0 ? sum / norm : 0.5f;
}
