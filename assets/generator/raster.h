// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <vector>

#include "colour.h"

// The picture being painted, in float colour: sky and sea are computed pixel by pixel here,
// and layers painted with QPainter are laid over it.
class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb& at(int x, int y) { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }
  const Rgb& at(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }
  void composite(const QImage& layer);  // a premultiplied ARGB32 layer of the same size, "over"
  QImage toImage() const;               // RGB888

 private:
  int width_, height_;
  std::vector<Rgb> pixels_;
};

// An empty premultiplied ARGB32 layer to paint on with QPainter.
QImage transparentLayer(int width, int height);

// Three box passes approximate a gaussian blur of a premultiplied ARGB32 layer.
void blur(QImage& layer, int radius);
