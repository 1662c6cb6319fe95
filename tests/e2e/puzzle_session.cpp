// SPDX-License-Identifier: MIT
#include "puzzle_session.h"

#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

constexpr auto kCaptureInterval = std::chrono::milliseconds(5);
constexpr int kMaxMenuBarHeight = 80;
const QRgb kBannerYellow = qRgb(255, 255, 0);
// Where the open "File" menu lies, over the client area's top-left corner.
const QRect kUnderMenu(0, 0, 200, 60);

bool rowIsBlack(const QImage& image, int y) {
  for (int x = 0; x < image.width(); ++x)
    if (image.pixel(x, y) != qRgb(0, 0, 0)) return false;
  return true;
}

// The first all-black row below a drawn band at the top, or 0.
int firstBlackRowBelowBand(const QImage& window) {
  if (window.height() == 0 || rowIsBlack(window, 0)) return 0;
  for (int y = 1; y < std::min(window.height(), kMaxMenuBarHeight); ++y)
    if (rowIsBlack(window, y)) return y;
  return 0;
}

}  // namespace

PuzzleSession::PuzzleSession(Desktop desktop) : xdotool_(screen_.display()) {
  if (desktop == Desktop::openbox) startWindowManager();
  program_ = std::make_unique<ChildProcess>(
      Launch{{FERRY_PROGRAM}, environmentWith({"DISPLAY=" + screen_.display(), "QT_QPA_PLATFORM=xcb"})});
  windowId_ = xdotool_.findWindow("^KELDORAN: TOLVANE$", kStartTimeout);
  window_ = screen_.windowGeometry(windowId_);
  xdotool_.focus(windowId_);
  waitForFirstFrame();
}

// Ready once it has taken charge of the screen. Without a session manager,
// which the test's machine lacks.
void PuzzleSession::startWindowManager() {
  windowManager_ = std::make_unique<ChildProcess>(
      Launch{{OPENBOX_PROGRAM, "--sm-disable"}, environmentWith({"DISPLAY=" + screen_.display()})});
  const Clock::time_point deadline = Clock::now() + kStartTimeout;
  while (!screen_.windowManagerRuns()) {
    if (const std::optional<int> status = windowManager_->exitStatus())
      throw std::runtime_error("openbox ended at its start: " + describeStatus(*status));
    if (Clock::now() > deadline) throw std::runtime_error("openbox did not take charge of the screen in time");
    std::this_thread::sleep_for(kCaptureInterval);
  }
}

// Drawn means: the menu bar stands above a black client area, in which the
// banner's top-left corner shows at (8, 8).
void PuzzleSession::waitForFirstFrame() {
  const Clock::time_point deadline = Clock::now() + kStartTimeout;
  for (;;) {
    const QImage window = screen_.capture(window_);
    const int band = firstBlackRowBelowBand(window);
    if (band > 0 && band + 8 < window.height() && window.pixel(8, band + 8) == kBannerYellow) {
      menuBar_ = band;
      return;
    }
    if (Clock::now() > deadline) throw std::runtime_error("the window was not drawn in time");
    if (const std::optional<int> status = program_->exitStatus())
      throw std::runtime_error("the program ended at its start: " + describeStatus(*status));
    std::this_thread::sleep_for(kCaptureInterval);
  }
}

QImage PuzzleSession::capture(const QRect& area) const { return screen_.capture(area.translated(toScreen({0, 0}))); }

Capture PuzzleSession::waitFor(const QRect& area, const std::function<bool(const QImage&)>& done,
                               Clock::duration timeout) const {
  const Clock::time_point deadline = Clock::now() + timeout;
  Capture result;
  for (;;) {
    result.image = capture(area);
    result.matched = done(result.image);
    if (result.matched || Clock::now() > deadline) return result;
    if (const std::optional<int> status = program_->exitStatus())
      throw std::runtime_error("the program ended: " + describeStatus(*status));
    std::this_thread::sleep_for(kCaptureInterval);
  }
}

void PuzzleSession::click(QPoint point) const { xdotool_.click(toScreen(point), screen_.pointer()); }

void PuzzleSession::openFileMenu() {
  // "File" is the only text in the menu bar: the pixels that differ from
  // the bar's background at its right end.
  const QRect bar(0, -menuBar_, window_.width(), menuBar_);
  const QImage image = capture(bar);
  const QRgb background = image.pixel(image.width() - 1, image.height() / 2);
  QRect text;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) + 64 < qGray(background)) text |= QRect(x, y, 1, 1);
  if (text.isEmpty()) throw std::runtime_error("no text in the menu bar");

  underMenu_ = capture(kUnderMenu);
  click(text.center() + bar.topLeft());
  if (!waitFor(kUnderMenu, [&](const QImage& now) { return now != underMenu_; }).matched)
    throw std::runtime_error("the menu did not open");
}

void PuzzleSession::closeMenu() const {
  key("Escape");
  if (!waitFor(kUnderMenu, [&](const QImage& now) { return now == underMenu_; }).matched)
    throw std::runtime_error("the menu did not close");
}

// With no item active, Up goes to the last item, "Exit".
std::optional<int> PuzzleSession::exitThroughMenu() {
  openFileMenu();
  key("Up");
  key("Return");
  return program_->waitForExit(kStepTimeout);
}

}  // namespace e2e
