// SPDX-License-Identifier: MIT
// The puzzle program running on its own virtual screen, bare or under a
// window manager: started, its window found, focused and drawn, driven through xdotool and read back from the X
// server. Points and areas are in client coordinates (the 920 x 670 area
// below the menu bar) unless named otherwise. Ending the session ends the
// program and the X server, also when a test has failed half-way.
#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

#include "child_process.h"
#include "virtual_screen.h"
#include "xdotool.h"

namespace e2e {

// A start under the sanitizers takes seconds; a step of play far less.
inline constexpr auto kStartTimeout = std::chrono::seconds(60);
inline constexpr auto kStepTimeout = std::chrono::seconds(20);

struct Capture {
  bool matched = false;  // the condition held before the timeout
  QImage image;          // the last capture taken
};

// A bare screen, as a kiosk has it, or one whose windows openbox frames.
enum class Desktop { bare, openbox };

class PuzzleSession {
 public:
  explicit PuzzleSession(Desktop desktop = Desktop::bare);

  QSize screenSize() const { return screen_.size(); }
  // The top-level window, menu bar included, in screen pixels, as it was
  // when the window was first drawn, and as it is now.
  QRect windowGeometry() const { return window_; }
  QRect currentWindowGeometry() const { return screen_.windowGeometry(windowId_); }
  // The frame around the window as the window manager tells it; none on a
  // bare screen.
  QMargins frameExtents() const { return screen_.frameExtents(windowId_).value_or(QMargins()); }
  const VirtualScreen& screen() const { return screen_; }
  unsigned long windowId() const { return windowId_; }
  // The height of the band at the window's top above the first black row.
  int menuBarHeight() const { return menuBar_; }

  QImage capture(const QRect& area) const;
  // Captures `area` until `done` holds for the capture or `timeout` passes.
  Capture waitFor(const QRect& area, const std::function<bool(const QImage&)>& done,
                  Clock::duration timeout = kStepTimeout) const;

  void click(QPoint point) const;
  // A drag with the left button, in screen pixels: pressed, moved, let go.
  void press(QPoint screenPoint) const { xdotool_.press(screenPoint, screen_.pointer()); }
  void moveHeld(QPoint screenPoint) const { xdotool_.moveHeld(screenPoint, screen_.pointer()); }
  void release() const { xdotool_.release(); }
  // Another program resizes the window and moves it, in screen pixels.
  void resizeThenMove(QSize size, QPoint screenPoint) const { xdotool_.resizeThenMove(windowId_, size, screenPoint); }
  void key(const std::string& name) const { xdotool_.key(name); }
  // Clicks "File" in the menu bar and waits until its menu has opened.
  void openFileMenu();
  // Escape, and waits until the client area looks again as before the menu.
  void closeMenu() const;
  // "Exit" through the menu: opens "File" and chooses "Exit" by the menu's
  // keyboard navigation. The program's wait status once it has ended, or
  // nothing if it still runs after a step's timeout.
  std::optional<int> exitThroughMenu();

 private:
  QPoint toScreen(QPoint client) const { return client + window_.topLeft() + QPoint(0, menuBar_); }
  void startWindowManager();
  void waitForFirstFrame();

  VirtualScreen screen_;
  Xdotool xdotool_;
  std::unique_ptr<ChildProcess> windowManager_;
  std::unique_ptr<ChildProcess> program_;
  unsigned long windowId_ = 0;
  QRect window_;
  int menuBar_ = 0;
  QImage underMenu_;  // the client area that the menu covers, while it is closed
};

}  // namespace e2e
