// SPDX-License-Identifier: MIT
#include "sky.h"

#include <cmath>

#include "noise.h"

namespace {

// Needs at least one stop, in ascending order of at; a t outside their range takes the nearest end
// colour. As t is already known to lie above the previous stop, the divisor cannot be zero, even
// where two stops share a position.
Rgb gradientAt(const std::vector<SkyStop>& stops, float t) {
  if (t <= stops.front().at) return stops.front().colour;
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const float u = (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
      return mix(stops[i - 1].colour, stops[i].colour, smoothstep(0, 1, u));
    }
  }
  return stops.back().colour;
}

// Sums a wide Gaussian glow and an exponential halo. Vertical distance counts 1.3 times, so the
// light spreads wider than it is tall. paintClouds uses it too, which keeps cloud colour in step
// with the sky behind.
float sunLight(const Scene& s, float x, float y) {
  const float dx = x - float(s.sun.x()), dy = (y - float(s.sun.y())) * 1.3f;
  const float d = std::sqrt(dx * dx + dy * dy);
  const float g = d / s.glowRadius;
  return s.glowStrength * std::exp(-g * g) + s.haloStrength * std::exp(-d / s.haloRadius);
}

void paintGradient(Canvas& canvas, const Scene& s) {
  const float towardsSun = s.sun.x() > canvas.width() / 2 ? 1.0f : -1.0f;
  for (int y = 0; y <= s.horizon; ++y) {
    const Rgb base = gradientAt(s.sky, float(y) / float(s.horizon));
    for (int x = 0; x < canvas.width(); ++x) {
      // The whole sky is a little brighter on the sun's side.
      const float side = 1 + s.skyTilt * towardsSun * (2 * float(x) / float(canvas.width()) - 1);
      Rgb c = base * side + s.sunColour * sunLight(s, float(x), float(y));
      if (s.moonRadius > 0) {
        const float d = std::hypot(float(x) - float(s.moon.x()), float(y) - float(s.moon.y()));
        c = c + hex(0x8a96b4) * (0.35f * std::exp(-d / (4 * s.moonRadius)));
      }
      // Overwrites the pixel, while the later steps add to or mix with what is there, so the
      // gradient has to come first.
      canvas.at(x, y) = c;
    }
  }
}

// The scene's seed fixes the stars. Each one takes its draws in the order x, y, brightness, tint,
// so an added or moved draw changes all the stars after it.
void paintStars(Canvas& canvas, const Scene& s) {
  Prng prng(s.seed ^ 0x57A125ull);
  for (int i = 0; i < s.stars; ++i) {
    const int x = int(prng.range(0, float(canvas.width())));
    const int y = int(prng.range(0, float(s.horizon) * 0.8f));
    // The fourth power keeps most stars faint: a draw of 0.5 gives 52.5, and only draws above
    // about 0.86 exceed 150.
    const float brightness = 40 + 200 * std::pow(prng.uniform(), 4.0f);
    const Rgb tint = prng.uniform() < 0.5f ? hex(0xdde6ff) : hex(0xfff2dd);
    Rgb& c = canvas.at(x, y);
    // Stars fade as the sky brightens and vanish from luminance 110 up. This is taken before c
    // changes, so the spill to the right uses the same fade.
    const float dark = clamp01(1 - luminance(c) / 110);
    c = c + tint * (brightness / 255 * dark);
    if (brightness > 150 && x + 1 < canvas.width()) canvas.at(x + 1, y) = canvas.at(x + 1, y) + tint * (0.3f * dark);
  }
}

// A soft-edged disc; the moon is mottled, the sun darkens a little towards its limb.
void paintDisc(Canvas& canvas, QPointF centre, float radius, Rgb colour, const ValueNoise* mottle) {
  const int x0 = std::max(0, int(centre.x() - radius - 2)), x1 = std::min(canvas.width() - 1, int(centre.x() + radius + 2));
  const int y0 = std::max(0, int(centre.y() - radius - 2)), y1 = std::min(canvas.height() - 1, int(centre.y() + radius + 2));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float dx = float(x) - float(centre.x()), dy = float(y) - float(centre.y());
      const float d = std::sqrt(dx * dx + dy * dy);
      const float a = smoothstep(radius + 1, radius - 1, d);
      if (a <= 0) continue;
      const float r = d / radius;
      Rgb c = colour * (1 - 0.18f * r * r);
      if (mottle) c = c * (0.8f + 0.25f * mottle->fbm(float(x) * 0.15f, float(y) * 0.15f, 3));
      // The disc adds its light to the glow around it, so it is always the brightest spot.
      canvas.at(x, y) = canvas.at(x, y) + c * a;
    }
  }
}

// The cloud density at a point of the sky, seen in perspective: a layer high above the sea,
// so the pattern shrinks and flattens towards the horizon.
float cloudDensity(const ValueNoise& noise, const Scene& s, float x, float y) {
  // The 14 keeps e positive: paintClouds samples up to 6 pixels below its last row, where e is
  // still 9.
  const float e = float(s.horizon) - y + 14;
  const float u = (x - 350) / (e + 120) * s.clouds.scale / s.clouds.stretch * 6;
  const float v = 900 / e * s.clouds.scale;
  // How far v moves from one row to the next. Octaves finer than that would only flicker, so they
  // drop out towards the horizon: at scale 1, e = 300 gives the full 6 and e = 30 just 1.
  const float footprint = 900 * s.clouds.scale / (e * e);
  const float octaves = std::clamp(std::log2(0.7f / footprint) + 1, 1.0f, 6.0f);
  return noise.fbm(u, v, octaves);
}

void paintClouds(Canvas& canvas, const Scene& s) {
  const ValueNoise noise(s.seed ^ 0xC10D5ull);
  const Clouds& c = s.clouds;
  for (int y = 0; y < s.horizon; ++y) {
    const float distance = smoothstep(0.55f, 1.0f, float(y) / float(s.horizon));
    const float cover = c.cover - c.overhead * (1 - float(y) / float(s.horizon));
    for (int x = 0; x < canvas.width(); ++x) {
      Rgb& px = canvas.at(x, y);
      const float v = noise.fbm(float(x) / 90 + 40, float(y) / 40, 3);
      px = mix(px, mix(c.shade, c.lit, v), c.veil * smoothstep(0.3f, 0.75f, v) * (1 - 0.7f * distance));
      const float d = cloudDensity(noise, s, float(x), float(y));
      const float a = smoothstep(cover, cover + c.softness, d) * c.opacity * (1 - 0.6f * distance);
      if (a <= 0.002f) continue;
      // Light comes from the sun's side: an edge whose density falls off towards the sun is lit.
      const float dx = float(s.sun.x()) - float(x), dy = float(s.sun.y()) - float(y);
      const float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
      const float towards = cloudDensity(noise, s, float(x) + 6 * dx / len, float(y) + 6 * dy / len);
      // Thick cloud is darkened by the last term. With d 0.6, towards 0.55 and cover 0.5 this is
      // 0.5 + 0.45 - 0.15 = 0.8.
      const float lit = clamp01(0.5f + (d - towards) * 9 - (d - cover) * 1.5f);
      Rgb colour = mix(c.shade, c.lit, lit) + s.sunColour * (0.5f * sunLight(s, float(x), float(y)));
      colour = mix(colour, px, 0.5f * distance);
      px = mix(px, colour, a);
    }
  }
}

}  // namespace

// The order matters: stars are dimmed by the gradient's brightness, and clouds come last to cover
// stars and discs. A radius of 0 leaves out the sun or moon disc.
void paintSky(Canvas& canvas, const Scene& s) {
  paintGradient(canvas, s);
  paintStars(canvas, s);
  if (s.sunRadius > 0) paintDisc(canvas, s.sun, s.sunRadius, s.sunColour, nullptr);
  if (s.moonRadius > 0) {
    const ValueNoise mottle(s.seed ^ 0x300Dull);
    paintDisc(canvas, s.moon, s.moonRadius, hex(0xf4f0e0), &mottle);
  }
  paintClouds(canvas, s);
}
