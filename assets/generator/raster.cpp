// SPDX-License-Identifier: MIT
#include "raster.h"


// Keeps a picture as rows of float colours, lays premultiplied 8-bit layers over it and converts
// to bytes only at the end, so rounding does not build up between layers. A layer starts out
// transparent, is painted by the caller, may be blurred in place and is then composited. The order
// of compositing matters, since each layer covers what is already there.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height)) {}

void Canvas::composite(const QImage& layer) {
  for (int y = 0; y < height_; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    for (int x = 0; x < width_; ++x) {
      const QRgb p = line[x];
      const float a = float(qAlpha(p)) / 255;
      if (a == 0) continue;
      Rgb& d = at(x, y);
      // The layer's colour already contains its alpha, so only the canvas colour is weighted.
      d = Rgb{float(qRed(p)), float(qGreen(p)), float(qBlue(p))} + d * (1 - a);
    }
  }
}

QImage Canvas::toImage() const {
  QImage image(width_, height_, QImage::Format_RGB888);
  for (int y = 0; y < height_; ++y) {
    uchar* line = image.scanLine(y);
    for (int x = 0; x < width_; ++x) {
      const Rgb& c = at(x, y);
      line[3 * x] = uchar(toByte(c.r));
      line[3 * x + 1] = uchar(toByte(c.g));
      line[3 * x + 2] = uchar(toByte(c.b));
    }
  }
  return image;
}

QImage transparentLayer(int width, int height) {
  QImage layer(width, height, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so it must be cleared before painting.
  layer.fill(Qt::transparent);
  return layer;
}

namespace {

// One box pass along rows (step 1) or columns (step = width) with a running sum per channel.
void boxPass(std::vector<float>& data, int count, int length, int lineStride, int step, int radius) {
  // Results overwrite data in place while the running sum still needs the old values, so each line
  // is copied first.
  std::vector<float> line(std::size_t(length) * 4);
  for (int l = 0; l < count; ++l) {
    const std::size_t base = std::size_t(l) * std::size_t(lineStride);
    for (int i = 0; i < length; ++i)
      for (int c = 0; c < 4; ++c) line[std::size_t(i) * 4 + c] = data[(base + std::size_t(i) * step) * 4 + c];
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      // Positions beyond the ends repeat the end pixel, which keeps borders from darkening. With
      // radius 1 the first sum is p0 + p0 + p1.
      for (int i = -radius; i <= radius; ++i) sum += line[std::size_t(std::clamp(i, 0, length - 1)) * 4 + c];
      for (int i = 0; i < length; ++i) {
        data[(base + std::size_t(i) * step) * 4 + c] = sum / float(2 * radius + 1);
        // Moves the window one pixel on: with radius 1, p2 enters and the repeated p0 leaves,
        // giving p0 + p1 + p2.
        sum += line[std::size_t(std::min(i + radius + 1, length - 1)) * 4 + c];
        sum -= line[std::size_t(std::max(i - radius, 0)) * 4 + c];
      }
    }
  }
}

}  // namespace

void blur(QImage& layer, int radius) {
  const int w = layer.width(), h = layer.height();
  std::vector<float> data(std::size_t(w) * std::size_t(h) * 4);
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      float* d = &data[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
      d[0] = float(qRed(line[x]));
      d[1] = float(qGreen(line[x]));
      d[2] = float(qBlue(line[x]));
      d[3] = float(qAlpha(line[x]));
    }
  }
  for (int pass = 0; pass < 3; ++pass) {
    // Rows are h lines of w neighbouring pixels; columns are w lines of h pixels that lie w apart.
    boxPass(data, h, w, w, 1, radius);
    boxPass(data, w, h, 1, w, radius);
  }
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const float* d = &data[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
      const int a = toByte(d[3]);
      // Channels are rounded separately, so they are held to alpha again to stay validly
      // premultiplied.
      line[x] = qRgba(std::min(toByte(d[0]), a), std::min(toByte(d[1]), a), std::min(toByte(d[2]), a), a);
    }
  }
}
