// SPDX-License-Identifier: MIT
#include <QApplication>

#include "window/puzzlewindow.h"

// Shows the main window and runs the event loop; QApplication must exist before any widget.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  frmkmrtolvane window;
  window.show();
  return QApplication::exec();
}
