// SPDX-License-Identifier: MIT
// The real program's window on a real X server: its place and size, and
// "Exit" chosen through the real menu.
#include <gtest/gtest.h>

#include <cstdlib>

#include "puzzle_session.h"

namespace {

using e2e::PuzzleSession;

TEST(ProgramWindow, OpensCentredWithItsClientAreaAndEndsThroughExit) {
  // The session finds the window by its whole title, "KELDORAN: TOLVANE".
  PuzzleSession session;
  const QRect window = session.windowGeometry();
  const QSize screen = session.screenSize();

  // Below the menu bar, the client area: 920 x 670, whose top-left corner
  // the banner's first letter touches at (8, 8).
  EXPECT_GT(session.menuBarHeight(), 0);
  EXPECT_EQ(window.width(), 920);
  EXPECT_EQ(window.height() - session.menuBarHeight(), 670);
  const QImage corner = session.capture(QRect(0, 0, 16, 16));
  EXPECT_EQ(corner.pixel(8, 8), qRgb(255, 255, 0));
  for (const QPoint p : {QPoint(7, 7), QPoint(7, 8), QPoint(8, 7), QPoint(0, 0)})
    EXPECT_EQ(corner.pixel(p), qRgb(0, 0, 0));
  const QImage farCorner = session.capture(QRect(919, 669, 1, 1));
  EXPECT_EQ(farCorner.pixel(0, 0), qRgb(0, 0, 0));

  // Centred: the margins left and right, and above and below, differ by at
  // most the pixel that an odd difference leaves over.
  EXPECT_LE(std::abs(2 * window.x() + window.width() - screen.width()), 1) << window.x();
  EXPECT_LE(std::abs(2 * window.y() + window.height() - screen.height()), 1) << window.y();

  const std::optional<int> status = session.exitThroughMenu();
  ASSERT_TRUE(status) << "the program still runs after \"Exit\"";
  EXPECT_EQ(e2e::describeStatus(*status), "exit code 0");
}

}  // namespace
