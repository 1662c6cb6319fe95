// SPDX-License-Identifier: MIT
#include "picture.h"

#include <cmath>

#include "atmosphere.h"
#include "details.h"
#include "land.h"
#include "noise.h"
#include "raster.h"
#include "sea.h"
#include "ship.h"
#include "sky.h"

namespace {

// Puts the scene's light on the ship layer: its colour, a side brighter towards the sun,
// bright rims on edges that face the sun from behind, and the haze of distance.
void lightShip(QImage& layer, const Livery& l, const Scene& s) {
  // Paint is never quite even: weathering and the light thrown up by the water vary it.
  const ValueNoise weathering(s.seed ^ 0x3A7Eull);
  const float centre = l.sternX + l.length / 2;
  const float towardsSun = float(s.sun.x()) > centre ? 1.0f : -1.0f;
  const QImage before = layer.copy();
  for (int y = 0; y < layer.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
    // Comparing coverage with the row two above finds upper edges: an opaque pixel under an empty
    // one gets the full rim light, one inside the ship gets none.
    const QRgb* above = reinterpret_cast<const QRgb*>(before.constScanLine(std::max(0, y - 2)));
    for (int x = 0; x < layer.width(); ++x) {
      const float a = float(qAlpha(line[x])) / 255;
      if (a == 0) continue;
      // The ends of the ship get 0.9 and 1.1 of the light, and weathering shifts that by at most
      // 0.08 either way.
      const float side = 1 + 0.1f * towardsSun * (float(x) - centre) / (l.length / 2) +
                         0.16f * (weathering.fbm(float(x) / 70, float(y) / 30, 3) - 0.5f);
      Rgb c = Rgb{float(qRed(line[x])), float(qGreen(line[x])), float(qBlue(line[x]))} * s.light * side;
      const float edge = std::max(0.0f, a - float(qAlpha(above[x])) / 255);
      c = c + s.sunColour * (s.rimLight * edge);
      // The layer is premultiplied, so the haze is scaled by coverage before mixing; otherwise
      // half-covered edge pixels would turn too bright.
      c = mix(c, s.haze * a, s.shipFog);
      const int alpha = qAlpha(line[x]);
      // No channel of a premultiplied pixel may exceed its alpha, and the light and rim can push
      // it past that.
      line[x] = qRgba(std::min(toByte(c.r), alpha), std::min(toByte(c.g), alpha), std::min(toByte(c.b), alpha), alpha);
    }
  }
}

// Adds a layer of lights and their glow to the ship layer.
void addLights(QImage& layer, const QImage& lights) {
  QImage glow = lights;
  blur(glow, 3);
  for (int y = 0; y < layer.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
    const QRgb* sharp = reinterpret_cast<const QRgb*>(lights.constScanLine(y));
    const QRgb* soft = reinterpret_cast<const QRgb*>(glow.constScanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      const QRgb d = line[x], l = sharp[x], g = soft[x];
      const float la = float(qAlpha(l)) / 255;
      // The sharp light covers the ship by its alpha, while the glow is only added and so
      // brightens what lies beneath.
      auto channel = [&](int dc, int lc, int gc) { return toByte(float(dc) * (1 - la) + float(lc) + 0.8f * float(gc)); };
      // The glow reaches past the ship's outline, so alpha has to grow there as well, or the clamp
      // below would cut the glow to black.
      const int alpha = std::max({qAlpha(d), qAlpha(l), std::min(255, int(0.8f * float(qAlpha(g))))});
      line[x] = qRgba(std::min(channel(qRed(d), qRed(l), qRed(g)), alpha), std::min(channel(qGreen(d), qGreen(l), qGreen(g)), alpha),
                      std::min(channel(qBlue(d), qBlue(l), qBlue(g)), alpha), alpha);
    }
  }
}

QImage shipLayer(const Livery& l, const Scene& s, const QRawFont& font) {
  QImage layer = transparentLayer(kPictureWidth, kPictureHeight);
  {
    // The inner scope ends the painter before the layer's scan lines are read and changed.
    QPainter p(&layer);
    paintShip(p, l, ShipPass::Body, font);
  }
  lightShip(layer, l, s);
  if (s.litWindows) {
    QImage lights = transparentLayer(kPictureWidth, kPictureHeight);
    {
      QPainter p(&lights);
      paintShip(p, l, ShipPass::Lights, font);
    }
    // Lights are added after lightShip, so neither the dim light of the scene nor its haze weakens
    // them.
    addLights(layer, lights);
  }
  return layer;
}

}  // namespace

QImage paintPicture(const Livery& l, const Scene& s, const QRawFont& font) {
  Canvas canvas(kPictureWidth, kPictureHeight);
  // Sky and land come first because paintSea takes its mirror image from what is already on the
  // canvas.
  paintSky(canvas, s);
  QImage land = transparentLayer(kPictureWidth, kPictureHeight);
  {
    QPainter p(&land);
    paintLand(p, s);
  }
  canvas.composite(land);

  // The ship layer is finished before the sea, which mirrors it, but is laid on the canvas
  // afterwards so that it covers the water.
  const QImage ship = shipLayer(l, s, font);
  paintSea(canvas, s, ship, l.waterline);
  canvas.composite(ship);

  // Foam, buoys, birds and snow share one layer in front of the ship.
  QImage surface = transparentLayer(kPictureWidth, kPictureHeight);
  {
    QPainter p(&surface);
    paintFoam(p, l, s);
    paintBuoys(p, s);
    paintBirds(p, s);
    paintSnowfall(p, s);
  }
  canvas.composite(surface);
  paintAtmosphere(canvas, s);
  return canvas.toImage();
}
