// SPDX-License-Identifier: MIT
// What the window tells an X11 window manager and learns from it: that the
// window cannot be moved, and how large the frame around it is. Qt offers
// neither. On any other platform every call does nothing.
#pragma once

#include <QMargins>
#include <QtGui/qwindowdefs.h>
#include <chrono>
#include <optional>

namespace x11 {

// Declares `window` unmovable through the Motif WM hints: every function
// but move (resize, minimise, maximise, close) and every decoration. Writes
// the property only where it holds something else, so a rewrite by Qt is
// undone and the window's own write is not repeated.
void declareUnmovable(WId window);

// Asks the running window manager which frame it will put around the
// unmapped `window` (_NET_REQUEST_FRAME_EXTENTS) and waits up to `timeout`
// for the answer. Nothing when no window manager runs, when it does not
// take such requests, or when it does not answer in time.
std::optional<QMargins> requestFrameExtents(WId window, std::chrono::milliseconds timeout);

// The frame extents the window manager has set on `window`, if any.
std::optional<QMargins> frameExtents(WId window);

// Which of the properties above `message`, a native event that Qt
// delivered for `window`, reports changed.
enum class PropertyChange { none, motifHints, frameExtents };
PropertyChange propertyChange(const void* message, WId window);

}  // namespace x11
