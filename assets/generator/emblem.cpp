// SPDX-License-Identifier: MIT
#include "emblem.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace {

// Draws a funnel emblem from shapes whose measures are fractions of s, counted from the centre c,
// so it scales to any size. Four helpers return a bare path for paintEmblem to fill, while the
// wave and the flower are drawn on the spot. Small details are not holes but dots in the
// background colour, laid on after the main shape. The painter's state is saved and restored
// around it all.
constexpr float kPi = std::numbers::pi_v<float>;

QPainterPath seal(QPointF c, float s) {
  QPainterPath head;
  head.addEllipse(QPointF(c.x() + 0.02 * s, c.y() - 0.22 * s), 0.2 * s, 0.17 * s);
  QPainterPath snout;
  snout.addEllipse(QPointF(c.x() + 0.22 * s, c.y() - 0.16 * s), 0.14 * s, 0.085 * s);
  QPainterPath neck;
  neck.moveTo(c.x() - 0.16 * s, c.y() - 0.2 * s);
  neck.cubicTo(c.x() - 0.34 * s, c.y() + 0.1 * s, c.x() - 0.3 * s, c.y() + 0.36 * s, c.x() - 0.02 * s, c.y() + 0.46 * s);
  neck.lineTo(c.x() + 0.3 * s, c.y() + 0.46 * s);
  neck.cubicTo(c.x() + 0.05 * s, c.y() + 0.3 * s, c.x() + 0.02 * s, c.y() + 0.05 * s, c.x() + 0.16 * s, c.y() - 0.12 * s);
  neck.closeSubpath();
  // The parts overlap, and a path fills by the odd-even rule by default, so merely adding them to
  // one path would leave holes where two of them meet.
  return head.united(snout).united(neck);
}

QPainterPath star(QPointF c, float s) {
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    // Even corners are the tips at 0.5 s, odd ones the notches at 0.2 s. Starting at minus a
    // quarter turn puts the first tip on top, as y grows downwards, and each step turns 36
    // degrees.
    const float r = (i % 2 == 0 ? 0.5f : 0.2f) * s;
    const float a = -kPi / 2 + float(i) * kPi / 5;
    const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    if (i == 0) path.moveTo(p); else path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

QPainterPath crown(QPointF c, float s) {
  QPainterPath path;
  const float l = float(c.x()) - 0.45f * s, r = float(c.x()) + 0.45f * s;
  // Base, outer tips and valleys; the middle tip rises 0.06 s above the outer two.
  const float b = float(c.y()) + 0.3f * s, t = float(c.y()) - 0.38f * s, m = float(c.y()) - 0.02f * s;
  path.moveTo(l, b);
  path.lineTo(l, t);
  path.lineTo(l + 0.22f * s, m);
  path.lineTo(float(c.x()), t - 0.06f * s);
  path.lineTo(r - 0.22f * s, m);
  path.lineTo(r, t);
  path.lineTo(r, b);
  path.closeSubpath();
  // A separate band, 0.06 s below the base so that a gap shows between them.
  path.addRect(QRectF(l, b + 0.06 * s, 0.9 * s, 0.12 * s));
  return path;
}

QPainterPath letterV(QPointF c, float s) {
  QPainterPath path;
  const float x = float(c.x()), y = float(c.y());
  path.moveTo(x - 0.46f * s, y - 0.42f * s);
  path.lineTo(x - 0.22f * s, y - 0.42f * s);
  path.lineTo(x, y + 0.12f * s);
  path.lineTo(x + 0.22f * s, y - 0.42f * s);
  path.lineTo(x + 0.46f * s, y - 0.42f * s);
  path.lineTo(x + 0.1f * s, y + 0.44f * s);
  path.lineTo(x - 0.1f * s, y + 0.44f * s);
  path.closeSubpath();
  return path;
}

}  // namespace

void paintEmblem(QPainter& p, Emblem emblem, QPointF c, float s, const QColor& colour, const QColor& background) {
  p.save();
  p.setPen(Qt::NoPen);
  switch (emblem) {
    case Emblem::Seal:
      p.fillPath(seal(c, s), colour);
      p.setBrush(background);
      p.drawEllipse(QPointF(c.x() + 0.07 * s, c.y() - 0.27 * s), 0.035 * s, 0.035 * s);
      break;
    case Emblem::Star:
      p.fillPath(star(c, s), colour);
      break;
    case Emblem::Crown:
      p.fillPath(crown(c, s), colour);
      p.setBrush(background);
      p.drawEllipse(QPointF(c.x(), c.y() + 0.14 * s), 0.06 * s, 0.06 * s);
      break;
    case Emblem::LetterV:
      p.fillPath(letterV(c, s), colour);
      break;
    case Emblem::Wave: {
      QPen pen(colour, 0.11 * s, Qt::SolidLine, Qt::RoundCap);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      for (int row = 0; row < 3; ++row) {
        QPainterPath wave;
        const float y = float(c.y()) + (float(row) - 1) * 0.27f * s;
        wave.moveTo(c.x() - 0.45 * s, y);
        for (int i = 1; i <= 12; ++i) {
          const float t = float(i) / 12;
          // One full sine period over a width of 0.9 s in 12 straight pieces. The minus sign makes
          // the line rise first.
          wave.lineTo(c.x() + (t - 0.5) * 0.9 * s, y - 0.08f * s * std::sin(t * 2 * kPi));
        }
        p.drawPath(wave);
      }
      break;
    }
    case Emblem::Flower: {
      p.setBrush(colour);
      for (int i = 0; i < 5; ++i) {
        const float a = -kPi / 2 + float(i) * 2 * kPi / 5;
        // Petals of radius 0.2 s set 0.24 s out overlap their neighbours and reach 0.44 s from the
        // centre.
        p.drawEllipse(QPointF(c.x() + 0.24 * s * std::cos(a), c.y() + 0.24 * s * std::sin(a)), 0.2 * s, 0.2 * s);
      }
      p.setBrush(background);
      p.drawEllipse(c, 0.1 * s, 0.1 * s);
      break;
    }
  }
  p.restore();
}
