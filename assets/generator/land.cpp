// SPDX-License-Identifier: MIT
#include "land.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "noise.h"

namespace {

// Paints the strips of land on the horizon, in list order, so later masses cover earlier ones.
// Ridge gives the height of the skyline at any x, and the outline, trees, shore and lighthouse all
// ask it, which keeps them fitted to one another. For each mass paintLand fills the body, adds
// trees or houses, then the shore and finally a lighthouse. Ridge keeps references to its landmass
// and noise, so both must outlive it.
class Ridge {
 public:
  Ridge(const Landmass& m, float horizon, const ValueNoise& noise, float skew)
      : m_(m), horizon_(horizon), noise_(noise), skew_(skew) {}

  // y of the land's outline at x; the horizon outside the landmass.
  float at(float x) const {
    const float u = (x - m_.left) / (m_.right - m_.left);
    if (u <= 0 || u >= 1) return horizon_;
    // The skew shifts the summit: with 1 it is in the middle, with 1.4 at about 0.61 of the width,
    // with 0.7 at about 0.37. The power of 0.55 steepens the ends and flattens the top, turning a
    // sine of 0.5 into 0.68.
    const float shape = std::pow(std::sin(std::numbers::pi_v<float> * std::pow(u, skew_)), 0.55f);
    // A noise of 0.5 leaves the height as it is. The left end picks the row of noise, so masses
    // differ in their bumps.
    const float rough = 0.65f + 0.7f * noise_.fbm(x / 45, m_.left / 13, 4);
    return horizon_ - m_.height * shape * rough;
  }

 private:
  const Landmass& m_;
  float horizon_;
  const ValueNoise& noise_;
  float skew_;
};

QPainterPath outline(const Landmass& m, const Ridge& ridge, float horizon, float lift) {
  QPainterPath path;
  // The base lies one unit below the horizon so that no sliver of sky shows under the land.
  path.moveTo(m.left, horizon + 1);
  for (float x = m.left; x <= m.right; x += 1.5f) path.lineTo(x, ridge.at(x) - lift);
  path.lineTo(m.right, horizon + 1);
  path.closeSubpath();
  return path;
}

void spruce(QPainter& p, float x, float foot, float height, const QColor& colour) {
  const float w = height * 0.26f;
  QPainterPath tree;
  tree.moveTo(x, foot - height);
  tree.lineTo(x - w * 0.6f, foot - height * 0.55f);
  tree.lineTo(x - w * 0.35f, foot - height * 0.55f);
  tree.lineTo(x - w, foot);
  tree.lineTo(x + w, foot);
  tree.lineTo(x + w * 0.35f, foot - height * 0.55f);
  tree.lineTo(x + w * 0.6f, foot - height * 0.55f);
  tree.closeSubpath();
  p.fillPath(tree, colour);
}

// The light comes first, as the haze colour is mixed in as it stands and must not be tinted.
Rgb faded(const Scene& s, const Landmass& m, Rgb c) { return mix(c * s.light, s.haze, m.haze); }

void paintForest(QPainter& p, const Scene& s, const Landmass& m, const Ridge& ridge, Prng& prng, bool snowy) {
  const float horizon = float(s.horizon);
  for (float x = m.left + 2; x < m.right - 2; x += prng.range(1.2f, 3.2f)) {
    // One unit below the skyline, so the trunk has no gap beneath it.
    const float foot = ridge.at(x) + 1;
    if (horizon - foot < m.height * 0.2f) continue;  // bare rock at the ends
    // The floor matters for low land: a height of 8 gives 1.8 to 4, and anything under 2.5 is
    // raised to it.
    const float h = std::max(2.5f, m.height * prng.range(0.22f, 0.5f));
    const float shade = prng.range(0.8f, 1.15f);
    const Rgb tree = snowy ? mix(s.landColour, hex(0xdfe6ee), prng.range(0.0f, 0.35f)) : s.landColour * shade;
    spruce(p, x, foot, h, toQColor(faded(s, m, tree)));
  }
  if (!snowy) return;
  // Spruces dotted over the snowy slopes below the skyline.
  const int count = int((m.right - m.left) * m.height / 40);
  for (int i = 0; i < count; ++i) {
    const float x = prng.range(m.left, m.right);
    const float top = ridge.at(x) + 3;
    // Near the ends the slope is too thin to hold a tree between skyline and horizon.
    if (top >= horizon - 2) continue;
    const float foot = prng.range(top, horizon);
    spruce(p, x, foot, prng.range(2.5f, 6.5f), toQColor(faded(s, m, s.landColour * prng.range(0.7f, 1.1f))));
  }
}

void paintTown(QPainter& p, const Scene& s, const Landmass& m, Prng& prng) {
  const float horizon = float(s.horizon);
  for (float x = m.left + 4; x < m.right - 6;) {
    const float w = prng.range(5, 14), h = prng.range(3, m.height);
    const Rgb facade = mix(hex(0xc9b9a4), hex(0x8d97a3), prng.uniform());
    p.fillRect(QRectF(x, horizon - h, w, h + 1), toQColor(faded(s, m, facade)));
    // Window draws come from the same generator as the houses, so switching the lights on also
    // changes the houses that follow.
    if (s.litWindows) {
      for (float wy = horizon - h + 1.5f; wy < horizon - 1; wy += 2.5f)
        for (float wx = x + 1; wx < x + w - 1; wx += 2.5f)
          if (prng.uniform() < 0.35f) p.fillRect(QRectF(wx, wy, 1.2, 1.2), toQColor(hex(0xffd890), 0.9f));
    }
    x += w + prng.range(0, 3);
  }
}

void paintLighthouse(QPainter& p, const Scene& s, const Landmass& m, const Ridge& ridge) {
  const float x = m.lighthouse, foot = ridge.at(x) + 1, h = 24;
  const QRectF tower(x - 2.5, foot - h, 5, h);
  QLinearGradient body(tower.left(), 0, tower.right(), 0);
  body.setColorAt(0, toQColor(faded(s, m, hex(0xb8bcc0))));
  body.setColorAt(0.4, toQColor(faded(s, m, hex(0xf4f4f0))));
  body.setColorAt(1, toQColor(faded(s, m, hex(0x9ea3a8))));
  p.fillRect(tower, body);
  p.fillRect(QRectF(x - 2.5, foot - h * 0.55, 5, h * 0.18), toQColor(faded(s, m, hex(0xb02a22))));
  p.fillRect(QRectF(x - 3.5, foot - h - 1, 7, 1.5), toQColor(faded(s, m, hex(0x303438))));
  p.fillRect(QRectF(x - 2, foot - h - 5, 4, 4), toQColor(faded(s, m, hex(0x403c34))));
  if (s.litWindows) {
    // Centred on the lamp room, which reaches from 1 to 5 units above the tower.
    QRadialGradient glow(QPointF(x, foot - h - 3), 14);
    glow.setColorAt(0, QColor(255, 244, 200, 255));
    glow.setColorAt(0.2, QColor(255, 220, 150, 140));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    p.fillRect(QRectF(x - 14, foot - h - 17, 28, 28), glow);
  }
}

}  // namespace

void paintLand(QPainter& p, const Scene& s) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const float horizon = float(s.horizon);
  for (std::size_t i = 0; i < s.land.size(); ++i) {
    const Landmass& m = s.land[i];
    // A generator per index keeps changes to one mass from disturbing the scenery of the others.
    // Its first draw is the skew, so trees and houses follow from the second on.
    Prng prng(s.seed * 31 + i);
    const ValueNoise noise(s.seed + 7 * i);
    const Ridge ridge(m, horizon, noise, prng.range(0.7f, 1.4f));
    const QPainterPath shape = outline(m, ridge, horizon, 0);

    if (m.style == LandStyle::SnowyForest) {
      QLinearGradient snow(0, horizon - m.height, 0, horizon);
      snow.setColorAt(0, toQColor(faded(s, m, hex(0xf4f7fa))));
      snow.setColorAt(1, toQColor(faded(s, m, hex(0xb4c2d0))));
      p.fillPath(shape, snow);
    } else if (m.style == LandStyle::Rock) {
      QLinearGradient rock(0, horizon - m.height, 0, horizon);
      rock.setColorAt(0, toQColor(faded(s, m, s.rockColour)));
      rock.setColorAt(1, toQColor(faded(s, m, s.rockColour * 0.55f)));
      p.fillPath(shape, rock);
    } else {
      p.fillPath(shape, toQColor(faded(s, m, s.landColour)));
    }

    if (m.style == LandStyle::Forest || m.style == LandStyle::SnowyForest)
      paintForest(p, s, m, ridge, prng, m.style == LandStyle::SnowyForest);
    if (m.style == LandStyle::Town) paintTown(p, s, m, prng);

    // Bare granite along the shore.
    if (m.style != LandStyle::Town) {
      QPainterPath shore;
      shore.moveTo(m.left, horizon + 1);
      for (float x = m.left; x <= m.right; x += 2) {
        // The larger y is the lower point, so the granite never rises above the skyline. With a
        // height of 18 and a noise of 0.5 the band is 1.5 + 1.35 = 2.85 units high.
        const float top = std::max(ridge.at(x), horizon - 1.5f - 3 * noise.fbm(x / 9, 3.7f, 2) * m.height / 20);
        shore.lineTo(x, top);
      }
      shore.lineTo(m.right, horizon + 1);
      shore.closeSubpath();
      p.fillPath(shore, toQColor(faded(s, m, s.rockColour)));
    }
    // A negative x means no lighthouse. It comes last so that trees and shore do not cover it.
    if (m.lighthouse >= 0) paintLighthouse(p, s, m, ridge);
  }
}
