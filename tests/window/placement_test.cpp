// SPDX-License-Identifier: MIT
// Where the window stands: centred with its frame, and which changes of
// position it keeps.
#include <gtest/gtest.h>

#include <ostream>

#include "window/placement.h"

void PrintTo(const QRect& r, std::ostream* out) {
  *out << "(" << r.x() << ", " << r.y() << ") " << r.width() << " x " << r.height();
}

namespace {

TEST(CentredClientArea, CentresTheFramedWindowOnTheAvailableArea) {
  struct Case {
    QMargins frame;
    QRect available;
    QRect expected;
  } cases[] = {
      {{}, {0, 0, 1280, 1024}, {180, 167, 920, 689}},                   // no window manager
      {{1, 20, 1, 5}, {0, 0, 1280, 1024}, {180, 175, 920, 689}},        // a title bar, thin borders
      {{5, 29, 5, 5}, {0, 0, 1280, 1024}, {180, 179, 920, 689}},        // borders all round
      {{0, 37, 0, 0}, {0, 30, 1280, 994}, {180, 201, 920, 689}},        // a panel takes the top
      {{1, 20, 1, 5}, {1280, 0, 1024, 768}, {1332, 47, 920, 689}},      // a second screen
  };
  for (const Case& c : cases) {
    const QRect client = centredClientArea({920, 689}, c.frame, c.available);
    EXPECT_EQ(client, c.expected) << c.frame.left() << "," << c.frame.top();
    const QRect framed = client.marginsAdded(c.frame);
    EXPECT_LE(std::abs(2 * framed.x() + framed.width() - 2 * c.available.x() - c.available.width()), 1);
    EXPECT_LE(std::abs(2 * framed.y() + framed.height() - 2 * c.available.y() - c.available.height()), 1);
  }
}

TEST(SettledGeometry, KeepsTheNewSizeAndOnlyThePositionABorderDragMoves) {
  const QRect settled(180, 175, 920, 689);
  struct Case {
    const char* change;
    QRect now;
    QPoint kept;
  } cases[] = {
      {"nothing", settled, {180, 175}},
      {"right border", {180, 175, 1000, 689}, {180, 175}},
      {"bottom border", {180, 175, 920, 760}, {180, 175}},
      {"left border", {100, 175, 1000, 689}, {100, 175}},
      {"top border", {180, 100, 920, 764}, {180, 100}},
      {"top-left corner", {100, 100, 1000, 764}, {100, 100}},
      {"left border, smaller", {300, 175, 800, 689}, {300, 175}},
      {"a move", {217, 196, 920, 689}, {180, 175}},
      {"a move along one axis", {180, 300, 920, 689}, {180, 175}},
      {"a resize and a move at once", {50, 60, 1000, 760}, {180, 175}},
      {"left border and a move down", {100, 200, 1000, 689}, {100, 175}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(settledGeometry(settled, c.now, std::nullopt), QRect(c.kept, c.now.size())) << c.change;
}

TEST(SettledGeometry, GivesWayToAWindowManagerThatPlacesThePutBackWindowElsewhere) {
  const QRect settled(-60, 100, 920, 689);
  const QRect asked = settled;
  // Answered as asked: the window stays; then a move is undone as ever.
  EXPECT_EQ(settledGeometry(settled, asked, asked), settled);
  EXPECT_EQ(settledGeometry(settled, QRect(0, 100, 920, 689), std::nullopt), settled);
  // Kept on the screen instead: that place stands.
  EXPECT_EQ(settledGeometry(settled, QRect(0, 100, 920, 689), asked), QRect(0, 100, 920, 689));
}

}  // namespace
