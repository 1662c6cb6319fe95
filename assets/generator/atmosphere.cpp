// SPDX-License-Identifier: MIT
#include "atmosphere.h"

#include <cmath>

#include "noise.h"

// Works through the finished picture pixel by pixel: fog first, then the vignette, then grain, so
// the grain stays crisp over the fog. The two seeds make every run repeat exactly.
void paintAtmosphere(Canvas& canvas, const Scene& s) {
  const ValueNoise banks(s.seed ^ 0xF06ull);
  Prng grain(s.seed ^ 0x6A1Full);
  const float w = float(canvas.width()), h = float(canvas.height());
  for (int y = 0; y < canvas.height(); ++y) {
    // Fog lies thickest on the water near the horizon.
    const float fromHorizon = (float(y) - float(s.horizon)) / h;
    const float layer = std::exp(-fromHorizon * fromHorizon * 9);
    for (int x = 0; x < canvas.width(); ++x) {
      Rgb& c = canvas.at(x, y);
      if (s.fog > 0) {
        const float bank = banks.fbm(float(x) / 160, float(y) / 55, 4);
        c = mix(c, s.fogColour, clamp01(s.fog * layer * (0.35f + 1.1f * bank)));
      }
      const float dx = (float(x) - w / 2) / (w / 2), dy = (float(y) - h / 2) / (h / 2);
      // At a corner dx and dy are both about 1, which dims the pixel by the full vignette.
      c = c * (1 - s.vignette * (dx * dx + dy * dy) / 2);
      const float n = (grain.uniform() - 0.5f) * 2 * s.grain;
      c = c + Rgb{n + (grain.uniform() - 0.5f), n, n + (grain.uniform() - 0.5f)};
    }
  }
}
