// SPDX-License-Identifier: MIT
#include "ship.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "emblem.h"
#include "noise.h"

namespace {

// FNV-1a of the name: each ship gets its own pattern of lit windows, the same on every run.
std::uint64_t seedOf(const QString& name) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  // Each step takes a whole UTF-16 unit, and the unsigned product wraps on overflow. An empty name
  // gives the starting value.
  for (QChar ch : name) h = (h ^ ch.unicode()) * 0x100000001b3ull;
  return h;
}

// Drawing happens in the ship's own coordinates: u runs from the stern (0) to the bow (length),
// y is 0 at the waterline and negative upwards. A mirrored transform turns ships that face left.
class ShipPainter {
 public:
  ShipPainter(QPainter& p, const Livery& l, ShipPass pass, const QRawFont& font)
      : p_(p), l_(l), pass_(pass), font_(font), lights_(seedOf(l.name)) {}

  // Both passes use the same transform and the same window lists, so the lights fall exactly on
  // the panes painted by the body pass.
  void paint() {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setPen(Qt::NoPen);
    // The mirrored case maps u to sternX + length - u, so the ship covers the same stretch of the
    // picture either way. With the default sternX and length the bow is then at 60 and the stern
    // at 620.
    p_.setTransform(l_.facingRight ? QTransform(1, 0, 0, 1, l_.sternX, l_.waterline)
                                   : QTransform(-1, 0, 0, 1, l_.sternX + l_.length, l_.waterline));
    if (pass_ == ShipPass::Body) {
      // Parts are painted from back to front: the superstructure covers the foot of the mast, and
      // the hull covers the lowest deck's extension below the deck line.
      mast();
      superstructure();
      funnel();
      hull();
      flag();
    } else {
      deckLights();
      hullLights();
      navigationLights();
    }
    p_.restore();
  }

 private:
  float len() const { return l_.length; }
  // The rise grows with the square of the distance from the stern. With the default hullHeight 60
  // and sheer 8, y is -60 at the stern, -62 amidships and -68 at the bow.
  float deckY(float u) const { const float t = u / len(); return -(l_.hullHeight + l_.sheer * t * t); }
  // Decks are level although the hull's edge curves, so they all start from this one height, -61.6
  // with the defaults.
  float base() const { return -(l_.hullHeight + l_.sheer * 0.2f); }
  int deckCount() const { return int(l_.decks.size()); }
  // Deck 0 is the lowest, and each deck's top is the bottom of the next. An index of -1, as used
  // when there are no decks, has its top at base().
  float deckBottom(int i) const { return base() - float(i) * l_.deckHeight; }
  float deckTop(int i) const { return deckBottom(i) - l_.deckHeight; }
  // Each higher deck starts further forward and ends further aft. With the defaults deck 2 runs
  // from 48 to 436 along its bottom.
  float deckAft(int i) const { return len() * l_.sternAt + float(i) * l_.sternStep; }
  float deckFront(int i) const { return len() * l_.frontAt - float(i) * l_.frontStep; }  // at its bottom
  // The front of deck i at height y: decks are raked back towards their top.
  float frontAtY(int i, float y) const { return deckFront(i) - l_.frontRake * (deckBottom(i) - y) / l_.deckHeight; }
  QChar style(int i) const { return l_.decks[i]; }

  QColor c(Rgb colour, float alpha = 1) const { return toQColor(colour, alpha); }

  // ---- superstructure -------------------------------------------------------------------
  void superstructure() {
    for (int i = 0; i < deckCount(); ++i) {
      // The lowest deck reaches down behind the hull. Without this a gap would show at the stern,
      // where the default hull edge is at -60 but the decks begin at -61.6.
      const float bottom = deckBottom(i) + (i == 0 ? l_.hullHeight * 0.5f : 0), top = deckTop(i);
      QPainterPath deck;
      deck.moveTo(deckAft(i), bottom);
      deck.lineTo(deckAft(i) + 1.5f, top);
      deck.lineTo(frontAtY(i, top), top);
      deck.lineTo(frontAtY(i, bottom), bottom);
      deck.closeSubpath();
      QLinearGradient fill(0, top, 0, deckBottom(i));
      fill.setColorAt(0, c(l_.superstructure * 1.03f));
      fill.setColorAt(1, c(l_.superstructure * 0.9f));
      p_.fillPath(deck, fill);
      if (style(i) == 'l') lifeboats(i);
      // Lifeboat decks return no panes, so nothing is painted over the recess and its boats.
      for (const QRectF& w : deckWindows(i)) glass(w, style(i) == 'B' ? 0.5f : 1.0f);
    }
    for (int i = 0; i < deckCount(); ++i) {
      const float top = deckTop(i);
      // The edge of each deck catches the light; the deck above throws a shadow below its edge.
      p_.fillRect(QRectF(deckAft(i) + 1, top, frontAtY(i, top) - deckAft(i) - 1, 1.2), c(l_.superstructure * 1.12f));
      // Only the parts of a roof not covered by the next deck get a railing; the topmost roof gets
      // one along its full length.
      if (i + 1 < deckCount()) {
        const float from = deckAft(i + 1), to = frontAtY(i + 1, top);
        QLinearGradient shadow(0, top + 1, 0, top + 5);
        shadow.setColorAt(0, QColor(0, 0, 0, 80));
        shadow.setColorAt(1, QColor(0, 0, 0, 0));
        p_.fillRect(QRectF(from, top + 1, to - from, 4), shadow);
        railing(deckAft(i) + 2, from - 1, top);
        railing(to + 2, frontAtY(i, top) - 1, top);
      } else {
        railing(deckAft(i) + 2, frontAtY(i, top) - 1, top);
      }
    }
  }

  void railing(float from, float to, float deck) {
    // Stretches can be short or even negative: with the default steps the roof ahead of deck 1
    // would run from 444 to 441, so it gets no railing.
    if (to - from < 3) return;
    const QColor rail = c(l_.superstructure * 0.95f, 0.85f);
    p_.fillRect(QRectF(from, deck - 3.2, to - from, 0.8), rail);
    for (float u = from; u <= to; u += 3.5f) p_.fillRect(QRectF(u, deck - 3.2, 0.5, 3.2), c(l_.superstructure * 0.8f, 0.6f));
  }

  // Window panes of deck i, by the deck's style.
  std::vector<QRectF> deckWindows(int i) const {
    std::vector<QRectF> panes;
    const QChar s = style(i);
    if (s == 'l') return panes;
    const float th = l_.deckHeight, bottom = deckBottom(i);
    const float from = deckAft(i) + 5;
    // The front leans aft, so the limit is taken high up on the deck, which keeps the panes clear
    // of the slope.
    const float to = frontAtY(i, bottom - th * 0.7f) - 5;
    // Windows come in runs between stairways and fire doors, where the wall is blank.
    Prng runs(seedOf(l_.name) ^ std::uint64_t(i + 1) * 0x51ull);
    // Lays panes from a to b and drops one that would pass b. Rows of one deck share the
    // generator, so the order of the calls is part of the pattern.
    auto row = [&](float a, float b, float w, float gap, float h) {
      const float top = bottom - th * 0.55f - h / 2;
      int left = int(runs.range(4, 16));
      for (float u = a; u + w <= b; u += w + gap) {
        if (left-- <= 0) {
          // The loop adds its own step after this one, so a blank stretch takes 1.6 to 3.2 window
          // pitches: 12.8 to 25.6 pixels for ordinary windows of pitch 8.
          u += (w + gap) * runs.range(0.6f, 2.2f);
          left = int(runs.range(4, 16));
          continue;
        }
        panes.emplace_back(u, top, w, h);
      }
    };
    // A letter not tested here leaves the deck as a plain wall.
    if (s == 'w') row(from, to, 4.5f, 3.5f, th * 0.4f);
    if (s == 'b') row(from, to, 7, 1.2f, th * 0.48f);
    if (s == 'p') {
      // The lounge takes the forward 35 percent: of a row 300 long, ordinary windows get 195 and
      // tall panes the remaining 105.
      const float split = to - (to - from) * 0.35f;
      row(from, split, 4.5f, 3.5f, th * 0.4f);
      row(split + 3, to, 8, 1.3f, th * 0.66f);
    }
    if (s == 'B') {
      // The last 46 pixels hold the bridge's closely spaced panes, which run 3 pixels into the
      // margin of 5 kept at the front.
      const float split = to - 46;
      row(from, split, 4.5f, 3.5f, th * 0.4f);
      row(split + 4, to + 3, 5, 1, th * 0.46f);
    }
    return panes;
  }

  // Glass mirrors the bright sky in its upper part and shows the dark inside below.
  void glass(const QRectF& r, float brightness) {
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, c(l_.glass * (1.3f * brightness)));
    g.setColorAt(0.45f, c(l_.glass * brightness));
    g.setColorAt(1, c(l_.glass * (0.55f * brightness)));
    p_.fillRect(r, g);
  }

  void lifeboats(int i) {
    const float th = l_.deckHeight, bottom = deckBottom(i);
    const float from = deckAft(i) + 10, to = frontAtY(i, bottom) - 26;
    QLinearGradient recess(0, bottom - th * 0.9f, 0, bottom);
    recess.setColorAt(0, c(l_.superstructure * 0.25f));
    recess.setColorAt(1, c(l_.superstructure * 0.45f));
    p_.fillRect(QRectF(from, bottom - th * 0.9f, to - from, th * 0.9f - 1), recess);
    const float boat = 24, h = th * 0.58f;
    // Each boat needs 31 pixels with its gap, and the remainder is spread evenly: a recess of 384
    // holds 12 boats at a step of 32.
    const int count = int((to - from) / (boat + 7));
    // A recess too short for a boat gives a count of 0; the maximum avoids dividing by it, and the
    // loop then paints nothing.
    const float step = (to - from) / float(std::max(count, 1));
    for (int k = 0; k < count; ++k) {
      const float u = from + step * (float(k) + 0.5f) - boat / 2;
      const QRectF body(u, bottom - 2 - h, boat, h);
      // Davits hold each boat at both ends.
      p_.fillRect(QRectF(u + 2, bottom - th * 0.9f, 1.2, h * 0.5), c(hex(0x505458)));
      p_.fillRect(QRectF(u + boat - 3.2, bottom - th * 0.9f, 1.2, h * 0.5), c(hex(0x505458)));
      // The boat is painted after its davits, so it hides their lower ends.
      QPainterPath hull;
      hull.addRoundedRect(body, h * 0.45, h * 0.45);
      QLinearGradient g(0, body.top(), 0, body.bottom());
      g.setColorAt(0, c(mix(l_.lifeboat, hex(0xffffff), 0.45f)));
      // The quick change between 0.42 and 0.5 draws a line between the pale upper half and the
      // coloured lower half.
      g.setColorAt(0.42f, c(mix(l_.lifeboat, hex(0xffffff), 0.2f)));
      g.setColorAt(0.5f, c(l_.lifeboat));
      g.setColorAt(1, c(l_.lifeboat * 0.6f));
      p_.fillPath(hull, g);
      p_.fillRect(QRectF(u + 5, body.top() + h * 0.22, boat - 10, 1), c(hex(0x30343a), 0.6f));
    }
  }

  // ---- funnel and mast ------------------------------------------------------------------
  void funnel() {
    const int top = deckCount() - 1;
    // The foot sits one pixel inside the roof so that no seam shows. Without decks it stands at
    // base().
    const float y0 = deckTop(top) + 1, h = l_.funnelHeight, w = l_.funnelWidth;
    const float u = len() * l_.funnelAt, rake = h * 0.3f;
    QPainterPath shape;
    shape.moveTo(u - w / 2, y0);
    // The top is shifted aft and narrowed to 0.78 of the width. With the default size it spans u -
    // 31.2 to u - 3.1, above a foot from u - 18 to u + 18.
    shape.lineTo(u - w / 2 - rake, y0 - h);
    shape.lineTo(u - w / 2 - rake + w * 0.78f, y0 - h);
    shape.lineTo(u + w / 2, y0);
    shape.closeSubpath();
    // Dark ends and a lighter middle make the flat shape look round. The gradient spans the whole
    // leaning outline, so the funnel and its band are shaded alike.
    auto cylinder = [&](Rgb colour) {
      QLinearGradient g(u - w / 2 - rake, 0, u + w / 2, 0);
      g.setColorAt(0, c(colour * 0.72f));
      g.setColorAt(0.35f, c(colour * 1.05f));
      g.setColorAt(0.75f, c(colour * 0.95f));
      g.setColorAt(1, c(colour * 0.7f));
      return g;
    };
    p_.fillPath(shape, cylinder(l_.funnel));
    p_.save();
    // The band and the dark rim are plain rectangles wider than the funnel; the clip trims them to
    // its slanted sides. It is lifted again before the pipes, which stand above the top.
    p_.setClipPath(shape);
    p_.fillRect(QRectF(u - w - rake, y0 - h, 2 * w + rake, h * 0.22f), cylinder(l_.funnelBand));
    p_.fillRect(QRectF(u - w - rake, y0 - h, 2 * w + rake, 2.5), c(hex(0x1c1c1e)));
    p_.restore();
    for (int k = 0; k < 2; ++k)
      p_.fillRect(QRectF(u - w / 2 - rake + w * (0.2f + 0.3f * float(k)), y0 - h - 3.5f, 3, 4), c(hex(0x2a2a2c)));
    const float ey = y0 - h * 0.46f;
    // The emblem follows the lean: at 0.46 of the height its centre has moved aft by 0.46 of the
    // rake.
    const float ex = u - rake * 0.46f + w * 0.05f;
    paintEmblem(p_, l_.emblem, QPointF(ex, ey), std::min(w * 0.6f, h * 0.44f), c(l_.emblemColour), c(l_.funnel));
  }

  void mast() {
    const int top = deckCount() - 1;
    // The tip leans aft by 0.12 of the height. Fittings move aft in proportion to their height,
    // and navigationLights() repeats the factor to find the tip.
    const float y0 = deckTop(top) + 1, h = l_.mastHeight, u = len() * l_.mastAt, lean = h * 0.12f;
    const QColor white = c(l_.superstructure * 0.92f), dark = c(hex(0x3a3c40));
    QPainterPath pole;
    pole.moveTo(u - 2.2f, y0);
    pole.lineTo(u - lean - 0.8f, y0 - h);
    pole.lineTo(u - lean + 0.8f, y0 - h);
    pole.lineTo(u + 2.2f, y0);
    pole.closeSubpath();
    p_.fillPath(pole, white);
    p_.fillRect(QRectF(u - lean * 0.7f - 10, y0 - h * 0.72f, 20, 1.3), white);      // yard
    p_.fillRect(QRectF(u - lean * 0.4f - 9, y0 - h * 0.42f, 18, 2), dark);          // radar scanner
    p_.fillRect(QRectF(u - lean * 0.4f - 1, y0 - h * 0.42f, 2, 4), dark);
    // Ellipses take the painter's brush, unlike the fill calls, which bring their own colour. The
    // outline pen is already off from paint().
    p_.setBrush(white);
    p_.drawEllipse(QPointF(u - 16, y0 - 6.5), 3.6, 3.6);                             // radome
    p_.fillRect(QRectF(u - 17, y0 - 4, 2, 4), white);
    p_.setBrush(Qt::NoBrush);
  }

  void flag() {
    const float u = 4, y0 = deckY(u) - 1, h = 20;
    p_.fillRect(QRectF(u - 0.6, y0 - h, 1.2, h), c(hex(0xd8d8d8)));
    // The cloth flies aft of its staff, from -8.5 to 3.5, and so reaches past the stern.
    const QRectF f(u - 12.5, y0 - h, 12, 7.5);
    p_.fillRect(f, c(hex(0xf2f2f2)));
    p_.fillRect(QRectF(f.left(), f.top() + 2.8, f.width(), 1.9), c(hex(0x1a4fa0)));
    p_.fillRect(QRectF(f.right() - 5, f.top(), 1.9, f.height()), c(hex(0x1a4fa0)));
  }

  // ---- hull ----------------------------------------------------------------------------
  QPainterPath hullShape() const {
    QPainterPath path;
    const float rake = l_.bowRake;
    path.moveTo(0, deckY(0));
    // Short straight pieces follow the sheer. The loop stops before the bow, and the next line
    // adds the exact end whatever the length.
    for (float u = 10; u < len(); u += 10) path.lineTo(u, deckY(u));
    path.lineTo(len(), deckY(len()));
    // The stem curves from the deck edge back to a point bowRake further aft, 2 pixels below the
    // waterline: from 560 to 520 with the defaults.
    path.cubicTo(len() - rake * 0.25f, -l_.hullHeight * 0.4f, len() - rake * 0.7f, -3, len() - rake, 2);
    path.lineTo(10, 2);
    path.lineTo(3, -l_.hullHeight * 0.3f);
    path.closeSubpath();
    return path;
  }

  // A band along the hull that follows the sheer and may sweep up towards the bow.
  QPainterPath band(float bottom, float height, float sweep) const {
    QPainterPath path;
    auto edge = [&](float u, float h) {
      const float t = u / len();
      // The sheer is scaled by height, so a band is level at the waterline and parallel to the
      // deck edge at the top: at the default bow, height 30 rises 4 and height 60 rises 8. The
      // sweep begins only after a fifth of the length.
      const float rise = l_.sheer * t * t * (h / l_.hullHeight) + sweep * smoothstep(0.2f, 1.0f, t);
      return -(h + rise);
    };
    // The band overshoots both ends of the ship and relies on the clip set in hull() to trim it.
    path.moveTo(-2, edge(0, bottom));
    for (float u = 0; u <= len() + 10; u += 8) path.lineTo(u, edge(u, bottom));
    for (float u = len() + 10; u >= -2; u -= 8) path.lineTo(u, edge(u, bottom + height));
    path.closeSubpath();
    return path;
  }

  // Cabin windows along the upper hull, in groups as the cabins behind them lie.
  std::vector<QRectF> hullWindows() const {
    std::vector<QRectF> panes;
    if (l_.hullWindowsY <= 0) return panes;
    // A fresh generator with a fixed seed on each call gives the body and light passes identical
    // panes; a generator kept between calls would not.
    Prng groups(seedOf(l_.name) ^ 0x9a11ull);
    const float nameFrom = len() * l_.nameAt - nameWidth() * 0.6f, nameTo = len() * l_.nameAt + nameWidth() * 0.6f;
    // Windows make way only for a name high enough to meet their row. With the defaults the limit
    // is 42 and nameY is 30, so the row runs on above the name.
    const bool nameInRow = l_.nameY > l_.hullHeight - l_.hullWindowsY - 8;
    int left = int(groups.range(3, 10));
    for (float u = 24; u < len() - l_.bowRake - 22; u += 7) {
      if (left-- <= 0) {
        // The whole number is 1 or 2, and the loop adds one more pitch, so 14 or 21 pixels pass
        // before the next pane.
        u += 7 * float(int(groups.range(1, 3)));
        left = int(groups.range(3, 12));
        continue;
      }
      // Hidden windows still count towards their group, so the name does not shift the windows
      // beyond it.
      if (nameInRow && u + 3.5f > nameFrom && u < nameTo) continue;
      panes.emplace_back(u, deckY(u) + l_.hullWindowsY, 3.5, 2.6);
    }
    return panes;
  }

  float nameWidth() const {
    const QRectF box = nameOutline().boundingRect();
    // Scales the outline's width by the same factor that name() uses. The name needs at least one
    // visible glyph, because the box height is a divisor.
    return float(box.width()) * l_.nameHeight / float(box.height());
  }

  void hull() {
    const QPainterPath shape = hullShape();
    p_.fillPath(shape, c(l_.hull));
    p_.save();
    // Everything up to the restore is cut to the hull's outline, which lets bands and shading be
    // larger than the hull.
    p_.setClipPath(shape);
    // Starting 3 below the waterline and adding 3 to the height puts the upper edge exactly at
    // bootTopHeight.
    p_.fillPath(band(-3, l_.bootTopHeight + 3, 0), c(l_.bootTop));
    // Stripes are painted in list order, so a later one covers an earlier one where they overlap.
    for (const Stripe& s : l_.stripes) p_.fillPath(band(s.bottom, s.height, s.sweep), c(s.colour));
    for (const QRectF& w : hullWindows()) glass(w, 0.8f);
    seams();
    name();
    // Shading goes last within the clip so that paint, windows and lettering all darken together
    // with the hull.
    shading(shape);
    p_.restore();
    // Railings stand above the deck edge, outside the hull, so they have to wait until the clip is
    // lifted.
    railing(len() * 0.02f, len() * l_.sternAt - 1, deckY(len() * 0.02f));
    railing(deckFront(0) + 2, len() - 4, deckY(len() * 0.92f));
  }

  void seams() {
    const QColor seam = QColor(0, 0, 0, 70);
    // Visor, bow openings and anchor are all placed from this point, so they move together when
    // the rake changes.
    const float bow = len() - l_.bowRake * 0.55f;
    QPainterPath visor;
    visor.moveTo(bow - 30, deckY(bow - 30) + 1);
    visor.cubicTo(bow - 31, -l_.hullHeight * 0.5f, bow - 20, -l_.hullHeight * 0.25f, bow - 6, -l_.bootTopHeight - 3);
    p_.strokePath(visor, QPen(seam, 0.8));
    p_.fillRect(QRectF(14, deckY(14) + 5, 0.8, l_.hullHeight * 0.5f), seam);
    // Side doors for stores and pilots, and mooring openings at both ends.
    const float doorTop = -(l_.bootTopHeight + 24);
    p_.fillRect(QRectF(len() * 0.14f, doorTop, 11, 14), QColor(0, 0, 0, 55));
    p_.fillRect(QRectF(len() * 0.14f + 0.8, doorTop + 0.8, 9.4, 0.8), QColor(255, 255, 255, 40));
    p_.fillRect(QRectF(len() * 0.47f, doorTop + 4, 6, 10), QColor(0, 0, 0, 55));
    p_.setBrush(QColor(0, 0, 0, 110));
    for (float u : {len() * 0.04f, len() * 0.08f, bow - 26, bow - 36}) p_.drawEllipse(QPointF(u, deckY(u) + 4.5), 2.6, 1.6);
    p_.setBrush(Qt::NoBrush);
    // Anchor pocket near the bow.
    const QPointF anchor(bow - 12, deckY(bow) + 11);
    p_.setBrush(QColor(0, 0, 0, 120));
    p_.drawEllipse(anchor, 4.5, 3);
    p_.fillRect(QRectF(anchor.x() - 0.6, anchor.y(), 1.2, 7), QColor(40, 40, 44, 200));
    p_.setBrush(Qt::NoBrush);
  }

  // The name as one path of kerned, slightly spaced glyph outlines.
  QPainterPath nameOutline() const {
    const QList<quint32> glyphs = font_.glyphIndexesForString(l_.name);
    const QList<QPointF> advances = font_.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath text;
    float x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      text.addPath(font_.pathForGlyph(glyphs[i]).translated(x, 0));
      // Spacing is 6 percent of the font's pixel size, in the same unscaled units as the outlines,
      // so it shrinks with the letters when the name is scaled.
      x += float(advances[i].x()) + float(font_.pixelSize()) * 0.06f;
    }
    return text;
  }

  void name() {
    const QPainterPath text = nameOutline();
    const QRectF box = text.boundingRect();
    // The outline's own height, not the font size, is fitted to nameHeight: a box 72 high is
    // scaled by one sixth for a nameHeight of 12.
    const float scale = l_.nameHeight / float(box.height());
    // Set the name upright in picture coordinates, whichever way the ship faces.
    const QPointF centre = p_.transform().map(QPointF(len() * l_.nameAt, -l_.nameY));
    p_.save();
    // Replaces the ship's transform instead of adding to it, since a mirrored one would reverse
    // the letters. The position was mapped beforehand, and the hull's clip stays in place.
    p_.setTransform(QTransform::fromTranslate(centre.x(), centre.y()));
    p_.scale(scale, scale);
    // Transforms apply to the outline in reverse order: its centre moves to the origin, is scaled
    // there and then goes to its place on the hull.
    p_.translate(-box.center());
    p_.fillPath(text, c(l_.nameColour));
    p_.restore();
  }

  // The hull's curve: lighter where its flare faces the sky, darker down to the water and
  // round the ends.
  void shading(const QPainterPath& shape) {
    const QRectF r = shape.boundingRect();
    QLinearGradient v(0, r.top(), 0, r.bottom());
    v.setColorAt(0, QColor(255, 255, 255, 50));
    v.setColorAt(0.12, QColor(255, 255, 255, 0));
    v.setColorAt(0.55, QColor(0, 0, 0, 0));
    v.setColorAt(1, QColor(0, 0, 0, 80));
    // Fills the whole bounding box, so this method must run under the hull's clip.
    p_.fillRect(r, v);
    QLinearGradient h(r.left(), 0, r.right(), 0);
    h.setColorAt(0, QColor(0, 0, 0, 70));
    h.setColorAt(0.05, QColor(0, 0, 0, 0));
    h.setColorAt(0.88, QColor(0, 0, 0, 0));
    h.setColorAt(1, QColor(0, 0, 0, 60));
    p_.fillRect(r, h);
    p_.fillRect(QRectF(r.left(), -1.2, r.width(), 3.5), QColor(0, 0, 0, 90));
  }

  // ---- lights at night ------------------------------------------------------------------
  void litPane(const QRectF& w, float chance) {
    // A dark pane uses one draw and a lit one three, so adding a pane or changing a chance alters
    // the pattern of the panes after it.
    if (lights_.uniform() > chance) return;
    p_.fillRect(w, c(mix(hex(0xffc66a), hex(0xfff0c8), lights_.uniform()), lights_.range(0.75f, 1.0f)));
  }

  void deckLights() {
    // Deck panes draw from the shared generator before the hull's, so the order of these two
    // methods affects which windows are lit.
    for (int i = 0; i < deckCount(); ++i) {
      if (style(i) == 'B') continue;  // the bridge stays dark at night
      for (const QRectF& w : deckWindows(i)) litPane(w, style(i) == 'p' ? 0.95f : 0.75f);
    }
  }

  void hullLights() {
    for (const QRectF& w : hullWindows()) litPane(w, 0.7f);
  }

  void light(QPointF at, float radius, const QColor& colour) {
    QRadialGradient g(at, radius);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(0.25, colour);
    // The glow reaches zero alpha at the radius, so the corners of the filled square do not show.
    g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p_.fillRect(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius), g);
  }

  void navigationLights() {
    const int top = deckCount() - 1;
    const float u = len() * l_.mastAt;
    // Sits one pixel above the mast's leaning tip.
    light(QPointF(u - l_.mastHeight * 0.12f, deckTop(top) + 1 - l_.mastHeight - 1), 6, QColor(255, 250, 235, 230));
    // Without a bridge deck indexOf gives -1, and the side light falls back to the lowest deck.
    const int bridge = int(l_.decks.indexOf('B'));
    const float y = deckBottom(std::max(bridge, 0)) - l_.deckHeight * 0.5f;
    // Seen from this side: the starboard light is green, the port light red.
    light(QPointF(frontAtY(std::max(bridge, 0), y) - 3, y), 5,
          l_.facingRight ? QColor(90, 255, 140, 220) : QColor(255, 70, 60, 220));
  }

  // The painter, livery and font are only referenced, so they must outlive this object;
  // paintShip() uses it as a temporary within one call.
  QPainter& p_;
  const Livery& l_;
  ShipPass pass_;
  const QRawFont& font_;
  Prng lights_;
};

}  // namespace

void paintShip(QPainter& painter, const Livery& livery, ShipPass pass, const QRawFont& nameFont) {
  ShipPainter(painter, livery, pass, nameFont).paint();
}
