// SPDX-License-Identifier: MIT
// Where the window stands on the screen. Geometries are those of the
// window's client area (menu bar included), in screen pixels; a frame that
// a window manager puts around it is given by its margins.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

// The client area of `clientSize` placed so that it and its frame, together,
// stand centred on `available` (to within the pixel an odd difference
// leaves over).
QRect centredClientArea(QSize clientSize, QMargins frame, const QRect& available);

// Where the window stands once its geometry in the normal state has gone
// from `settled` to `now`. Its new size always stands. Along each axis a
// new position stands only when the opposite edge stayed where it was, as
// a drag of the left or top border leaves it; any other change of position
// is undone. `askedBack` is where the window last asked to be put back,
// when `now` answers that request: a window manager that places it
// elsewhere all the same (one that keeps windows on the screen, say) has
// its way, or the two would never stop.
QRect settledGeometry(const QRect& settled, const QRect& now, const std::optional<QRect>& askedBack);
