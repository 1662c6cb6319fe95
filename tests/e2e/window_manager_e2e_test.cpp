// SPDX-License-Identifier: MIT
// The real program under a window manager, openbox: the window opens
// centred with its frame, and neither the player nor another program moves
// it for good.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "puzzle_session.h"

namespace {

using e2e::Clock;
using e2e::Desktop;
using e2e::PuzzleSession;

// How long a window that must not move is watched. Nothing tells when the
// window manager has handled a drag that moves nothing, so the test looks
// for a while: openbox moves a movable window within milliseconds.
constexpr auto kWatch = std::chrono::milliseconds(300);
constexpr auto kWatchInterval = std::chrono::milliseconds(5);

std::string describe(const QRect& r) {
  return "(" + std::to_string(r.x()) + ", " + std::to_string(r.y()) + ") " + std::to_string(r.width()) + " x " +
         std::to_string(r.height());
}

// The first geometry other than `expected` that the window takes while it
// is watched, if any.
std::optional<QRect> departureFrom(const PuzzleSession& session, const QRect& expected) {
  const Clock::time_point end = Clock::now() + kWatch;
  while (Clock::now() < end) {
    const QRect now = session.currentWindowGeometry();
    if (now != expected) return now;
    std::this_thread::sleep_for(kWatchInterval);
  }
  return std::nullopt;
}

void expectStays(const PuzzleSession& session, const QRect& expected, const std::string& when) {
  if (const std::optional<QRect> moved = departureFrom(session, expected))
    ADD_FAILURE() << when << ": the window went from " << describe(expected) << " to " << describe(*moved);
}

TEST(UnderAWindowManager, TheFramedWindowOpensCentredAndStaysWhereItWasMapped) {
  PuzzleSession session(Desktop::openbox);
  const QMargins frame = session.frameExtents();
  ASSERT_GT(frame.top(), 0) << "openbox put no title bar on the window";
  const QRect window = session.currentWindowGeometry();
  EXPECT_EQ(describe(window), describe(session.windowGeometry())) << "the window moved after it was shown";

  // openbox without panels leaves the whole screen available.
  const QRect framed = window.marginsAdded(frame);
  const QSize screen = session.screenSize();
  EXPECT_LE(std::abs(2 * framed.x() + framed.width() - screen.width()), 1) << describe(framed);
  EXPECT_LE(std::abs(2 * framed.y() + framed.height() - screen.height()), 1) << describe(framed);
}

TEST(UnderAWindowManager, ATitleBarDragMovesNothing) {
  PuzzleSession session(Desktop::openbox);
  const QRect home = session.currentWindowGeometry();
  const QPoint titleBar(home.center().x(), home.top() - session.frameExtents().top() / 2);
  session.press(titleBar);
  for (const QPoint step : {QPoint(40, 30), QPoint(120, 90), QPoint(200, 150)}) {
    session.moveHeld(titleBar + step);
    expectStays(session, home, "with the button held");
  }
  session.release();
  expectStays(session, home, "after the button was let go");
}

TEST(UnderAWindowManager, AResizeFollowedAtOnceByAMoveIsPutBack) {
  PuzzleSession session(Desktop::openbox);
  const QRect home = session.currentWindowGeometry();
  const QRect resized(home.topLeft(), home.size() + QSize(80, 60));
  session.resizeThenMove(resized.size(), home.topLeft() - QPoint(130, 115));

  const Clock::time_point deadline = Clock::now() + e2e::kStepTimeout;
  QRect now = session.currentWindowGeometry();
  while (now != resized && Clock::now() < deadline) {
    std::this_thread::sleep_for(kWatchInterval);
    now = session.currentWindowGeometry();
  }
  ASSERT_EQ(describe(now), describe(resized)) << "the window kept the new size at its old place";
  expectStays(session, resized, "once put back");
}

// The Motif WM hints: the functions word leaves out move (bit 2) and keeps
// resize, minimise, maximise and close.
constexpr long kFunctionsBit = 1 << 0;
constexpr long kMoveFunction = 1 << 2;
constexpr long kResizeMinimiseMaximiseClose = (1 << 1) | (1 << 3) | (1 << 4) | (1 << 5);

std::string functionsOf(const std::vector<long>& hints) {
  return hints.size() == 5 && (hints[0] & kFunctionsBit) ? std::to_string(hints[1]) : "none";
}

TEST(UnderAWindowManager, TheWindowTakesBackTheMoveFunctionWhereverItIsWrittenIn) {
  PuzzleSession session(Desktop::openbox);
  const auto functions = [&] { return functionsOf(session.screen().motifHints(session.windowId())); };
  const std::string unmovable = std::to_string(kResizeMinimiseMaximiseClose);
  EXPECT_EQ(functions(), unmovable);

  // As Qt writes them whenever it sets the window's flags: move included.
  session.screen().writeMotifHints(session.windowId(),
                                   {kFunctionsBit | 2, kResizeMinimiseMaximiseClose | kMoveFunction, 0x7e, 0, 0});
  const Clock::time_point deadline = Clock::now() + e2e::kStepTimeout;
  while (functions() != unmovable && Clock::now() < deadline) std::this_thread::sleep_for(kWatchInterval);
  EXPECT_EQ(functions(), unmovable);
}

}  // namespace
