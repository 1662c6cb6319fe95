// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <algorithm>
#include <cstdint>

// A colour on the 0..255 scale kept in floats, so that many blends lose nothing to rounding.
struct Rgb {
  float r = 0, g = 0, b = 0;
};

// A per-channel factor: the colour of a light, 1 leaves a channel as it is.
struct Gain {
  float r = 1, g = 1, b = 1;
};

constexpr Rgb hex(std::uint32_t v) {
  return {float((v >> 16) & 0xff), float((v >> 8) & 0xff), float(v & 0xff)};
}

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Gain k) { return {a.r * k.r, a.g * k.g, a.b * k.b}; }

inline Rgb mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }

inline float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }

inline float smoothstep(float e0, float e1, float x) {
  const float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

inline float luminance(Rgb c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

inline int toByte(float v) { return std::clamp(int(v + 0.5f), 0, 255); }

inline QColor toQColor(Rgb c, float alpha = 1) {
  return QColor(toByte(c.r), toByte(c.g), toByte(c.b), toByte(alpha * 255));
}
