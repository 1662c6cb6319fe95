// SPDX-License-Identifier: MIT
#include "icon.h"

#include <QPointF>
#include <vector>

namespace {

// The 16-colour VGA palette and, as a 17th entry, full transparency.
constexpr QRgb kVga[16] = {0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080,
                           0xff008080, 0xffc0c0c0, 0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00,
                           0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff};
constexpr int kDarkRed = 1;
constexpr int kWhite = 15;
constexpr int kTransparent = 16;

// Whether p lies inside the convex polygon with corners listed clockwise on screen.
bool inside(QPointF p, const std::vector<QPointF>& c) {
  const std::size_t n = c.size();
  for (std::size_t i = 0; i < n; ++i) {
    const QPointF a = c[i], b = c[(i + 1) % n];
    if ((b.x() - a.x()) * (p.y() - a.y()) - (b.y() - a.y()) * (p.x() - a.x()) < 0) return false;
  }
  return true;
}

// The boat at either size, in pixel coordinates: main sail against the mast, a gap, the jib,
// a row of sea between sails and hull.
struct Boat {
  std::vector<QPointF> mainSail, jib, hull;
  int mastColumn, mastTop, mastBottom;
};

bool isBoat(const Boat& b, int x, int y) {
  const QPointF centre(x + 0.5, y + 0.5);
  if (x == b.mastColumn && y >= b.mastTop && y <= b.mastBottom) return true;
  return inside(centre, b.mainSail) || inside(centre, b.jib) || inside(centre, b.hull);
}

bool isCutCorner(int size, int x, int y) {
  const int cx = std::min(x, size - 1 - x), cy = std::min(y, size - 1 - y);
  return size >= 32 ? cx + cy <= 1 : cx + cy == 0;
}

}  // namespace

QImage paintIcon(int size) {
  const Boat large{{{14.9, 3.5}, {14.9, 20.9}, {4.8, 20.9}},
                   {{17.1, 6.5}, {26.2, 20.9}, {17.1, 20.9}},
                   {{4, 22}, {28, 22}, {24, 26.9}, {8, 26.9}},
                   15, 2, 21};
  const Boat small{{{7.9, 1.5}, {7.9, 10.9}, {2.4, 10.9}},
                   {{9.0, 3.0}, {13.6, 10.9}, {9.0, 10.9}},
                   {{1.5, 11.6}, {14.5, 11.6}, {11.5, 13.9}, {4.5, 13.9}},
                   7, 1, 11};
  const Boat& boat = size >= 32 ? large : small;

  QImage icon(size, size, QImage::Format_Indexed8);
  QList<QRgb> table(std::begin(kVga), std::end(kVga));
  table.append(qRgba(0, 0, 0, 0));
  icon.setColorTable(table);
  for (int y = 0; y < size; ++y) {
    uchar* line = icon.scanLine(y);
    for (int x = 0; x < size; ++x)
      line[x] = uchar(isCutCorner(size, x, y) ? kTransparent : isBoat(boat, x, y) ? kWhite : kDarkRed);
  }
  return icon;
}
