// SPDX-License-Identifier: MIT
// A private X server (Xvfb) on a display number it picks itself, so that
// tests running in parallel never share one, and a connection to it for
// reading window geometry and the screen's pixels.
#pragma once

#include <QImage>
#include <QMargins>
#include <QRect>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"

struct _XDisplay;

namespace e2e {

class VirtualScreen {
 public:
  // Starts Xvfb with one 1280 x 1024 screen of 24 bits and connects to it.
  VirtualScreen();
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  // ":N", for DISPLAY.
  const std::string& display() const { return display_; }
  QSize size() const;
  // The window's place and size on the screen, in screen pixels.
  QRect windowGeometry(unsigned long window) const;
  // The frame a window manager has put around the window, as it tells it.
  std::optional<QMargins> frameExtents(unsigned long window) const;
  // Whether a window manager has taken charge of the screen.
  bool windowManagerRuns() const;
  // The window's Motif WM hints (flags, functions, decorations, input
  // mode, status), as the window manager reads them, and a rewrite of them
  // as another client may make.
  std::vector<long> motifHints(unsigned long window) const;
  void writeMotifHints(unsigned long window, const std::vector<long>& hints) const;
  // Where the pointer stands, in screen pixels.
  QPoint pointer() const;
  // What the screen shows in `area`, as the X server holds it.
  QImage capture(const QRect& area) const;

 private:
  std::unique_ptr<ChildProcess> xvfb_;
  std::string display_;
  _XDisplay* connection_ = nullptr;
};

}  // namespace e2e
