// SPDX-License-Identifier: MIT
#include "details.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "noise.h"

namespace {

// Adds foam, buoys, birds and snow to the picture with soft blobs, small paths and thin
// rectangles. Foam is built from many calls of puff, a radial gradient squashed into an ellipse
// that fades to nothing at its rim. Each painter seeds its own generator from the scene's seed and
// a constant, so a scene repeats exactly and extra draws in one painter do not shift the others.
void puff(QPainter& p, QPointF at, float rx, float ry, const QColor& colour) {
  QRadialGradient g(at, rx);
  g.setColorAt(0, colour);
  g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
  p.save();
  // Moving to the centre, scaling and moving back squashes the blob about its own middle; scaling
  // alone would also shift it vertically. The square of side 2 * rx ends up 2 * ry high, and rx
  // must not be zero.
  p.translate(at);
  p.scale(1, ry / rx);
  p.translate(-at);
  p.fillRect(QRectF(at.x() - rx, at.y() - rx, 2 * rx, 2 * rx), g);
  p.restore();
}

}  // namespace

void paintFoam(QPainter& p, const Livery& l, const Scene& s) {
  if (s.wake <= 0) return;
  p.setRenderHint(QPainter::Antialiasing);
  Prng prng(s.seed ^ 0xF0A3ull);
  const Rgb foam = hex(0xf4f6f8) * s.light;
  const float dir = l.facingRight ? 1 : -1;
  // sternX in the livery is the left end of the hull whichever way it faces. With 85, a length of
  // 530 and a rake of 42, a ship facing left has its bow at 127 and its stern at 607.
  const float bowX = l.facingRight ? l.sternX + l.length - l.bowRake : l.sternX + l.bowRake;
  const float sternX = l.facingRight ? l.sternX + 8 : l.sternX + l.length - 8;
  const float y = l.waterline;
  // Contact shadow of the hull on the water.
  QLinearGradient shade(0, y, 0, y + 7);
  shade.setColorAt(0, QColor(0, 0, 0, 90));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  p.fillRect(QRectF(std::min(bowX, sternX), y, std::abs(bowX - sternX), 7), shade);
  // The bow wave: a white crest pushed ahead and aside of the stem.
  for (int i = 0; i < int(60 * s.wake); ++i) {
    const float t = prng.uniform();
    // t runs from the stem, 0, to about 40 units aft, 1. The last term lifts the crest above the
    // waterline at the stem and dies away with t.
    const QPointF at(bowX + dir * (prng.range(-6, 10) - t * 40), y + 1 + t * prng.range(1, 6) - (1 - t) * 3);
    puff(p, at, prng.range(3, 8) * (1 - 0.5f * t), prng.range(1, 2.5f), toQColor(foam, prng.range(0.3f, 0.7f) * (1 - t * 0.6f)));
  }
  // A broken line of foam along the hull.
  for (float x = std::min(bowX, sternX); x < std::max(bowX, sternX); x += prng.range(3, 9))
    puff(p, QPointF(x, y + prng.range(0.5f, 2.5f)), prng.range(3, 9), 1.2f, toQColor(foam, prng.range(0.1f, 0.4f) * s.wake));
  // The wake: churned water behind the stern, spreading and fading.
  for (int i = 0; i < int(90 * s.wake); ++i) {
    const float t = prng.uniform();
    // At t = 0 the churn starts about 10 units inside the stern, so no gap shows; at t = 1 it lies
    // about 150 behind.
    const QPointF at(sternX - dir * (t * 160 - 10 + prng.range(-5, 5)), y + 2 + t * prng.range(-3, 6));
    puff(p, at, prng.range(4, 12) * (1 + t), prng.range(1.2f, 3) * (1 - 0.4f * t),
         toQColor(foam, prng.range(0.25f, 0.6f) * (1 - t) * s.wake));
  }
}

void paintBuoys(QPainter& p, const Scene& s) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  for (const Buoy& b : s.buoys) {
    // A buoy has to lie below the horizon for k to be positive: 96 units below gives 0.8, a spar
    // 5.6 wide and 20.8 high.
    const float k = float(b.at.y() - s.horizon) / 120;  // nearer buoys look bigger
    const float w = 7 * k, h = 26 * k, x = float(b.at.x()), y = float(b.at.y());
    QPainterPath spar;
    spar.moveTo(x - w / 2, y);
    spar.lineTo(x - w * 0.32f, y - h * 0.8f);
    spar.lineTo(x - w * 0.18f, y - h);
    spar.lineTo(x + w * 0.18f, y - h);
    spar.lineTo(x + w * 0.32f, y - h * 0.8f);
    spar.lineTo(x + w / 2, y);
    spar.closeSubpath();
    QLinearGradient body(x - w / 2, 0, x + w / 2, 0);
    body.setColorAt(0, toQColor(b.colour * s.light * 0.55f));
    body.setColorAt(0.35, toQColor(b.colour * s.light * 1.1f));
    body.setColorAt(1, toQColor(b.colour * s.light * 0.45f));
    p.fillPath(spar, body);
    p.fillRect(QRectF(x - w * 0.45f, y - h * 0.28f, w * 0.9f, h * 0.1f), toQColor(hex(0xd8d8d0) * s.light * 0.8f));
    p.fillRect(QRectF(x - w * 0.1f, y - h - 3 * k, w * 0.2f, 3 * k), toQColor(hex(0x303030)));
    // Its mirror image, broken into the ripples, and a ring of disturbed water at its foot.
    Prng prng(s.seed ^ std::uint64_t(x * 131 + y));
    // The step is at least 1, so the loop ends even for a tiny buoy.
    for (float dy = 1; dy < h * 0.9f; dy += std::max(1.0f, 1.6f * k)) {
      const float shift = prng.range(-1.5f, 1.5f) * k;
      const float fade = 0.45f * (1 - dy / h);
      p.fillRect(QRectF(x - w / 2 + shift, y + dy, w, std::max(0.8f, k)), toQColor(b.colour * s.light * 0.7f, fade));
    }
    p.setPen(QPen(toQColor(hex(0xffffff) * s.light, 0.35f), 0.9 * k));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, y + 0.5), w * 1.1f, w * 0.25f);
    // The ring needed a pen, so it is switched off again for the next buoy.
    p.setPen(Qt::NoPen);
  }
}

void paintBirds(QPainter& p, const Scene& s) {
  p.setRenderHint(QPainter::Antialiasing);
  Prng prng(s.seed ^ 0xB1D5ull);
  for (int i = 0; i < s.birds; ++i) {
    const QPointF at(prng.range(20, 680), prng.range(25, float(s.horizon) * 0.55f));
    const float span = prng.range(5, 12), lift = span * prng.range(0.15f, 0.45f);
    QPainterPath bird;
    bird.moveTo(at.x() - span, at.y() - lift * 0.3);
    bird.quadTo(at.x() - span * 0.5, at.y() - lift, at.x(), at.y());
    bird.quadTo(at.x() + span * 0.5, at.y() - lift, at.x() + span, at.y() - lift * 0.3);
    // Against a bright haze the birds are a mid tone, against a dark one nearly black.
    const float tone = luminance(s.haze) > 150 ? 0.35f : 0.15f;
    p.strokePath(bird, QPen(toQColor(s.haze * tone, 0.9f), span * 0.16, Qt::SolidLine, Qt::RoundCap));
  }
}

void paintSnowfall(QPainter& p, const Scene& s) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  Prng prng(s.seed ^ 0x5A0Full);
  for (int i = 0; i < s.snowflakes; ++i) {
    const QPointF at(prng.range(0, 700), prng.range(0, 500));
    // Cubing favours small flakes: a draw of 0.5 gives a radius of 0.675, while the largest near
    // 1.9.
    const float r = 0.5f + 1.4f * std::pow(prng.uniform(), 3.0f);
    p.setBrush(QColor(255, 255, 255, int(prng.range(90, 220))));
    p.drawEllipse(at, r, r);
  }
}
