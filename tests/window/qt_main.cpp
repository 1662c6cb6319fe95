// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  // The widget tests draw offscreen, also when the test list is taken. The
  // offscreen platform's pretend frame would push a window that stands
  // partly off its small screen aside, as no real window manager does.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" FERRY_OFFSCREEN_CONFIG);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
