// SPDX-License-Identifier: MIT
#include "sea.h"

#include <cmath>
#include <vector>

#include "noise.h"

namespace {

// The camera stands kHeight units above the sea with a focal length of kFocal pixels: water
// seen d rows below the horizon lies kFocal * kHeight / d units away.
constexpr float kHeight = 40;
constexpr float kFocal = 500;
constexpr float kFreqX = 0.04f, kFreqZ = 0.06f;  // waves are long sideways and short towards the viewer

struct Surface {
  float height;          // 0..1, with all the detail the distance allows
  float slopeX, slopeZ;  // of the ripples that break up the mirror image
  float swell;           // slope of the long waves that tilt the mirror image as a whole
};

Surface waves(const ValueNoise& noise, const Scene& s, float wx, float wz, float octaves) {
  const float fx = kFreqX * s.waveSize, fz = kFreqZ * s.waveSize;
  // Ripples are much shorter towards the viewer than sideways: they cut reflections into bands.
  constexpr float kRipple = 2.5f;
  const float rippleOctaves = std::min(octaves - 1.3f, 3.0f);
  const float e = 0.3f;
  const float r = noise.fbm(wx * fx, wz * fz * kRipple, rippleOctaves);
  const float rx = noise.fbm(wx * fx + e, wz * fz * kRipple, rippleOctaves);
  const float rz = noise.fbm(wx * fx, wz * fz * kRipple + e, rippleOctaves);
  const float h = noise.fbm(wx * fx * 0.7f + 31, wz * fz, octaves);
  const float swellOctaves = std::min(octaves + 1, 2.0f);
  const float l = noise.fbm(wx * fx * 0.5f + 200, wz * fz * 0.6f, swellOctaves);
  const float lz = noise.fbm(wx * fx * 0.5f + 200, wz * fz * 0.6f + e, swellOctaves);
  return {0.6f * h + 0.4f * r, (rx - r) / e, (rz - r) / e, (lz - l) / e};
}

// Average colours over rectangles of the sky rows, from a summed-area table. Far off, waves
// too small to draw still scatter the mirror image of the sky: most visibly the sun's, into a
// glittering path.
class SkyAverage {
 public:
  SkyAverage(const Canvas& c, int rows) : w_(c.width()), h_(rows), sum_(std::size_t(w_ + 1) * std::size_t(h_ + 1) * 3) {
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        const Rgb& p = c.at(x, y);
        const double v[3] = {p.r, p.g, p.b};
        for (int k = 0; k < 3; ++k)
          sum_[index(x + 1, y + 1, k)] = v[k] + sum_[index(x, y + 1, k)] + sum_[index(x + 1, y, k)] - sum_[index(x, y, k)];
      }
  }

  Rgb over(float x0, float y0, float x1, float y1) const {
    const int ax = std::clamp(int(std::floor(x0)), 0, w_ - 1), ay = std::clamp(int(std::floor(y0)), 0, h_ - 1);
    const int bx = std::clamp(int(std::ceil(x1)), ax + 1, w_), by = std::clamp(int(std::ceil(y1)), ay + 1, h_);
    const double area = double(bx - ax) * double(by - ay);
    float v[3];
    for (int k = 0; k < 3; ++k)
      v[k] = float((sum_[index(bx, by, k)] - sum_[index(ax, by, k)] - sum_[index(bx, ay, k)] + sum_[index(ax, ay, k)]) / area);
    return {v[0], v[1], v[2]};
  }

 private:
  std::size_t index(int x, int y, int k) const { return (std::size_t(y) * std::size_t(w_ + 1) + std::size_t(x)) * 3 + std::size_t(k); }
  int w_, h_;
  std::vector<double> sum_;
};

// Bilinear sample of a premultiplied layer; alpha receives its coverage.
Rgb sampleLayer(const QImage& layer, float x, float y, float& alpha) {
  x = std::clamp(x, 0.0f, float(layer.width() - 2));
  y = std::clamp(y, 0.0f, float(layer.height() - 2));
  const int ix = int(x), iy = int(y);
  const float tx = x - float(ix), ty = y - float(iy);
  float sum[4] = {0, 0, 0, 0};
  for (int j = 0; j < 2; ++j) {
    const QRgb* line = reinterpret_cast<const QRgb*>(layer.constScanLine(iy + j));
    for (int i = 0; i < 2; ++i) {
      const float w = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
      const QRgb p = line[ix + i];
      sum[0] += w * float(qRed(p));
      sum[1] += w * float(qGreen(p));
      sum[2] += w * float(qBlue(p));
      sum[3] += w * float(qAlpha(p));
    }
  }
  alpha = sum[3] / 255;
  return {sum[0], sum[1], sum[2]};
}

Rgb iceColour(const ValueNoise& noise, const Scene& s, float wx, float wz, float octaves, float rim) {
  const float snow = noise.fbm(wx * kFreqX * 2, wz * kFreqZ * 2, std::max(0.0f, octaves - 1));
  const Rgb top = mix(hex(0xc9d8e4), hex(0xf6f8fa), snow) * s.light;
  return mix(top, hex(0x7f98ab) * s.light, rim);
}

}  // namespace

void paintSea(Canvas& canvas, const Scene& s, const QImage& ship, float waterline) {
  const ValueNoise noise(s.seed ^ 0x5EA5EAull);
  const ValueNoise iceNoise(s.seed ^ 0x1CE1CEull);
  const SkyAverage sky(canvas, s.horizon);
  // The ship's mirror image is a little soft: the water is never quite still.
  QImage softShip = ship;
  blur(softShip, 1);
  const float horizon = float(s.horizon);
  const float seaRows = float(canvas.height()) - horizon;
  const float iceLevel = 0.5f + (0.5f - s.ice) * 0.2f;
  // The sun sparkles on the water while it is up; otherwise the moon does.
  const bool sunUp = s.sunRadius > 0 && s.sun.y() < horizon;
  const QPointF glitterSource = sunUp ? s.sun : s.moon;
  const Rgb glitterColour = sunUp ? s.sunColour : hex(0xe6e8f0);
  const float sourceElevation = horizon - float(glitterSource.y());
  for (int y = s.horizon + 1; y < canvas.height(); ++y) {
    const float d = float(y) - horizon;
    const float near = std::pow(d / seaRows, 0.7f);
    const float wz = kFocal * kHeight / d;
    const float footprint = kFocal * kHeight / (d * d) * kFreqZ * s.waveSize;
    const float octaves = std::clamp(std::log2(0.5f / footprint) + 1, 0.0f, 5.0f);
    const float fresnel = 0.95f + (s.reflectNear - 0.95f) * near;
    const Rgb water = mix(s.seaFar, s.seaNear, near);
    const float distanceFog = std::exp(-d / 25);
    const float scatterY = 12 * s.waveSize * (1 - 0.6f * near), scatterX = 1 + 3 * s.waveSize * near;
    for (int x = 0; x < canvas.width(); ++x) {
      const float wx = (float(x) - 350) * kHeight / d;
      const Surface w = waves(noise, s, wx, wz, octaves);

      // Gusts roughen the water in patches: there the mirror image breaks up, and the ship's
      // image gives way to the sky's, gathered from a wider stretch of it. Between the patches
      // the water lies smooth.
      const float gust = s.gusts * smoothstep(0.38f, 0.62f, noise.fbm(wx * kFreqX * 0.8f + 100, wz * kFreqZ * 0.4f, std::min(octaves, 3.0f)));
      const float rough = s.ripples * (0.5f + 1.5f * gust);

      // Mirror image: the sky about the horizon, the ship about its waterline, both shifted
      // by the slope of the ripples, more so close by where the ripples look bigger.
      const float rx = float(x) + w.slopeX * (1 + d * 0.05f) * rough;
      const float ry = w.slopeZ * (1.5f + d * 0.25f) * rough + w.swell * d * 0.6f * s.swell;
      const float my = horizon - d + ry;
      const float spread = scatterY * (1 + 2 * gust * near);
      Rgb mirrored = sky.over(rx - scatterX, my - spread, rx + scatterX, my + spread);
      const float sy = 2 * waterline - float(y) + ry;
      if (sy < waterline && sy > 0) {
        float a = 0, b = 0;
        const Rgb hull = (sampleLayer(softShip, rx, sy - 1.5f, a) + sampleLayer(softShip, rx, sy + 1.5f, b)) * 0.5f;
        const float coverage = (a + b) * 0.5f;
        const float weight = 0.75f * (1 - 0.7f * gust * near);
        mirrored = hull * weight + mirrored * (1 - coverage * weight);
      }

      const float tilt = clamp01(fresnel + w.slopeZ * 0.4f - 0.25f * gust * near);
      Rgb c = mix(water * (0.75f + 0.5f * w.height), mirrored, tilt);
      if (s.glitter > 0) {
        // Facets that happen to mirror the light source: their share falls off with the tilt
        // they need, so they gather in a path below it that widens towards the viewer. Close
        // by they are single sparkles, far off a smooth sheen.
        const float needV = (d - sourceElevation) / (90 * s.waveSize);
        const float needH = (float(x) - float(glitterSource.x())) / (12 + d * 0.35f * s.waveSize);
        const float share = std::exp(-needV * needV - needH * needH);
        if (share > 0.002f) {
          const float resolved = clamp01((octaves - 2.3f) / 2);
          const float sparkle = smoothstep(0.55f, 0.8f, noise.fbm(wx * kFreqX * 5 + 7, wz * kFreqZ * 5, octaves - 2.3f));
          c = c + glitterColour * (s.glitter * share * ((1 - resolved) * 0.6f + resolved * sparkle * 2.2f));
        }
      }
      if (s.whitecaps > 0) {
        const float crest = smoothstep(0.66f, 0.76f, noise.fbm(wx * kFreqX * 3 + 50, wz * kFreqZ * 3, octaves - 1.6f)) *
                            smoothstep(0.5f, 0.65f, w.height);
        c = mix(c, hex(0xf0f4f8) * s.light, crest * s.whitecaps);
      }
      if (s.ice > 0) {
        const float floe = iceNoise.fbm(wx * kFreqX * 0.5f, wz * kFreqZ * 0.5f, std::min(octaves + 1, 5.0f));
        const float body = smoothstep(iceLevel, iceLevel + 0.008f, floe);
        // The near edge of a floe shows its thickness as a darker rim.
        const float rim = 1 - smoothstep(iceLevel + 0.004f, iceLevel + 0.03f, floe);
        if (body > 0) c = mix(c, iceColour(iceNoise, s, wx, wz, octaves, rim * 0.7f), body);
        else c = c * (1 - 0.25f * smoothstep(iceLevel - 0.06f, iceLevel, floe));
      }
      c = mix(c, s.haze, distanceFog);
      canvas.at(x, y) = c;
    }
  }
}
