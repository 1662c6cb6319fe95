// SPDX-License-Identifier: MIT
#include "window/puzzlewindow.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "board/layout.h"
#include "board/levels.h"
#include "play/click.h"
#include "window/boardview.h"
#include "window/tickonlymenustyle.h"

namespace {
constexpr int kTimer1Interval = 10;  // ms
// Moves within this time of a resize or a state change belong to it.
constexpr qint64 kSettleMs = 300;
}  // namespace

frmkmrtolvane::frmkmrtolvane() : view_(new BoardView(form_, this)) {
  setObjectName(QStringLiteral("frmkmrtolvane"));
  setWindowTitle(QStringLiteral("KELDORAN: TOLVANE"));
  QIcon icon;
  icon.addFile(QStringLiteral(":/icons/icon16.png"));
  icon.addFile(QStringLiteral(":/icons/icon32.png"));
  setWindowIcon(icon);
  setCentralWidget(view_);
  buildMenu();
  view_->onTileClicked = [this](puzzle::TileRef tile) {
    run([&] { puzzle::kClickHandlers[puzzle::idx(tile.ferry)](form_, tile.index); });
  };

  resize(puzzle::kClientWidth, puzzle::kClientHeight + menuBar()->sizeHint().height());
  home_ = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()).topLeft();
  move(home_);
  sinceResizeOrStateChange_.start();
  timer1_.start(kTimer1Interval, Qt::PreciseTimer, this);
}

void frmkmrtolvane::buildMenu() {
  QMenu* menufile = menuBar()->addMenu(QStringLiteral("File"));
  menufile->setObjectName(QStringLiteral("menufile"));

  QAction* menugame = menufile->addAction(QStringLiteral("New game"));
  menugame->setObjectName(QStringLiteral("menugame"));
  menugame->setShortcut(Qt::Key_F1);
  connect(menugame, &QAction::triggered, this, [this] { run([this] { puzzle::menugame_Click(form_, sequence_); }); });

  QMenu* menuselect = menufile->addMenu(QStringLiteral("Select level"));
  menuselect->setObjectName(QStringLiteral("menuselect"));
  // The default style would draw an empty box beside each of the fourteen
  // unmarked levels; only the marked one shows a tick.
  menuselect->setStyle(new TickOnlyMenuStyle(menuselect));
  for (int i = 0; i < puzzle::kLevels; ++i) {
    QAction* item = menuselect->addAction(QString::fromStdString(puzzle::levelCaption(i)));
    item->setObjectName(QString::fromStdString(puzzle::levelItemName(i)));
    item->setCheckable(true);
    // Qt has already flipped the mark by now; run() sets it from the state.
    connect(item, &QAction::triggered, this, [this, i] {
      run([this, i] { puzzle::kLevelRows[static_cast<std::size_t>(i)].start(form_, sequence_); });
    });
    levelItems_[static_cast<std::size_t>(i)] = item;
  }

  QAction* menuexit = menufile->addAction(QStringLiteral("Exit"));
  menuexit->setObjectName(QStringLiteral("menuexit"));
  connect(menuexit, &QAction::triggered, this, [this] { menuexit_Click(); });

  showMarks();
}

void frmkmrtolvane::showMarks() {
  for (std::size_t i = 0; i < levelItems_.size(); ++i) levelItems_[i]->setChecked(form_.checked[i]);
}

void frmkmrtolvane::run(const std::function<void()>& operation) {
  const puzzle::Form before = form_;
  operation();
  view_->showChanges(before);
  showMarks();
}

void frmkmrtolvane::menuexit_Click() { QApplication::exit(0); }

void frmkmrtolvane::timerEvent(QTimerEvent* event) {
  if (event->timerId() == timer1_.timerId())
    puzzle::Timer1_Timer(sequence_);
  else
    QMainWindow::timerEvent(event);
}

// The player cannot move the window: a move of the normal window that is no
// part of a resize or a maximise/restore is undone.
void frmkmrtolvane::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (windowState() == Qt::WindowNoState) QTimer::singleShot(0, this, &frmkmrtolvane::putBack);
}

void frmkmrtolvane::putBack() {
  if (windowState() != Qt::WindowNoState || pos() == home_) return;
  if (sinceResizeOrStateChange_.elapsed() < kSettleMs)
    home_ = pos();  // dragging the left or top border moves the window too
  else
    move(home_);
}

void frmkmrtolvane::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  sinceResizeOrStateChange_.restart();
}

void frmkmrtolvane::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) sinceResizeOrStateChange_.restart();
}
