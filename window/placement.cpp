// SPDX-License-Identifier: MIT
#include "window/placement.h"

// Pure geometry for centring the window and undoing moves; centring adds the frame, centres the
// sum, then steps inward by the left and top margins.
QRect centredClientArea(QSize clientSize, QMargins frame, const QRect& available) {
  const QSize framed = clientSize.grownBy(frame);
  const QPoint frameTopLeft(available.x() + (available.width() - framed.width()) / 2,
                            available.y() + (available.height() - framed.height()) / 2);
  return {frameTopLeft + QPoint(frame.left(), frame.top()), clientSize};
}

QRect settledGeometry(const QRect& settled, const QRect& now, const std::optional<QRect>& askedBack) {
  if (askedBack && now.topLeft() != askedBack->topLeft()) return now;
  // Dragging the left border by 80 changes x but keeps right(), so the new x stands.
  const bool xStands = now.x() == settled.x() || now.right() == settled.right();
  const bool yStands = now.y() == settled.y() || now.bottom() == settled.bottom();
  return {QPoint(xStands ? now.x() : settled.x(), yStands ? now.y() : settled.y()), now.size()};
}
