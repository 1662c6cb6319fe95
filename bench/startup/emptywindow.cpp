// SPDX-License-Identifier: MIT
// The start-up baseline: an empty main window with the game's menu bar
// shape (one menu "File" with one action) over a 920 x 670 client area.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
  auto* client = new QWidget;
  client->setFixedSize(920, 670);
  window.setCentralWidget(client);
  window.show();
  return QApplication::exec();
}
