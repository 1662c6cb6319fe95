// SPDX-License-Identifier: MIT
// Keys and clicks through xdotool. Events go through XTEST like a real
// device's, never with --window: Qt ignores events that XSendEvent makes.
#pragma once

#include <QPoint>
#include <QSize>
#include <string>
#include <vector>

#include "child_process.h"

namespace e2e {

class Xdotool {
 public:
  explicit Xdotool(const std::string& display);

  // The first shown window whose title matches the regular expression.
  unsigned long findWindow(const std::string& titlePattern, Clock::duration timeout) const;
  // Gives the window the keyboard focus and waits until it has it.
  void focus(unsigned long window) const;
  // Key names as xdotool knows them: "F1", "Up", "Return".
  void key(const std::string& name) const;
  // A left click at a point of the screen, where the pointer now stands at
  // `pointer`.
  void click(QPoint screenPoint, QPoint pointer) const;
  // The left button pressed at a point of the screen, the pointer moved on
  // with the button held, and the button let go.
  void press(QPoint screenPoint, QPoint pointer) const;
  void moveHeld(QPoint screenPoint, QPoint pointer) const;
  void release() const;
  // The window resized to `size` and moved to `screenPoint` at once, as
  // another program may ask the window manager to.
  void resizeThenMove(unsigned long window, QSize size, QPoint screenPoint) const;

 private:
  std::string run(const std::vector<std::string>& args, Clock::duration timeout) const;

  std::vector<std::string> env_;
};

}  // namespace e2e
