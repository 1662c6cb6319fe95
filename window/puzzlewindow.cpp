// SPDX-License-Identifier: MIT
#include "window/puzzlewindow.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "board/layout.h"
#include "board/levels.h"
#include "play/click.h"
#include "window/boardview.h"
#include "window/placement.h"
#include "window/tickonlymenustyle.h"
#include "window/x11wm.h"

namespace {
constexpr int kTimer1Interval = 10;  // ms
// How long the start waits for the window manager to tell the frame's
// size; a later answer still centres the window, after it is shown.
constexpr std::chrono::milliseconds kFrameExtentsWait{10};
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
  placeCentred();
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
  // setChecked does not emit triggered, so refreshing the marks cannot start a level.
  for (std::size_t i = 0; i < levelItems_.size(); ++i) levelItems_[i]->setChecked(form_.checked[i]);
}

void frmkmrtolvane::run(const std::function<void()>& operation) {
  // A full copy taken before the operation, since the view finds what to repaint by comparing old
  // and new state.
  const puzzle::Form before = form_;
  operation();
  view_->showChanges(before);
  showMarks();
}

void frmkmrtolvane::menuexit_Click() { QApplication::exit(0); }

void frmkmrtolvane::timerEvent(QTimerEvent* event) {
  // Other timers of the base class arrive here too and must be passed on.
  if (event->timerId() == timer1_.timerId())
    puzzle::Timer1_Timer(sequence_);
  else
    QMainWindow::timerEvent(event);
}

// The window manager learns, before the window is mapped, that the window
// cannot be moved and which frame it will get, so that the first frame is
// painted at the window's place.
void frmkmrtolvane::placeCentred() {
  const WId window = winId();  // creates the native window, still unmapped
  x11::declareUnmovable(window);
  const std::optional<QMargins> frame = x11::requestFrameExtents(window, kFrameExtentsWait);
  frameCounted_ = frame.has_value();
  centreWithFrame(frame.value_or(QMargins()));
}

void frmkmrtolvane::centreWithFrame(QMargins frame) {
  settled_ = centredClientArea(size(), frame, screen()->availableGeometry());
  setGeometry(settled_);
}

bool frmkmrtolvane::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
  if (eventType == "xcb_generic_event_t") {
    switch (x11::propertyChange(message, winId())) {
      case x11::PropertyChange::motifHints:
        x11::declareUnmovable(winId());  // Qt writes the hints anew when it changes the window's flags
        break;
      case x11::PropertyChange::frameExtents:
        if (!frameCounted_ && windowState() == Qt::WindowNoState)
          if (const std::optional<QMargins> frame = x11::frameExtents(winId())) {
            frameCounted_ = true;
            centreWithFrame(*frame);
          }
        break;
      case x11::PropertyChange::none:
        break;
    }
  }
  return QMainWindow::nativeEvent(eventType, message, result);
}

// Under a window manager that ignores the hints, the window is put back.
void frmkmrtolvane::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  keepPlaceSoon();
}

void frmkmrtolvane::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  keepPlaceSoon();
}

// Deferred until the events that came in with the change are handled, so a
// maximise is seen as one, whichever the window manager reports first.
void frmkmrtolvane::keepPlaceSoon() {
  if (placeCheckPending_) return;
  placeCheckPending_ = true;
  QTimer::singleShot(0, this, &frmkmrtolvane::keepPlace);
}

// Maximised, minimised or full screen, the window manager decides where the
// window is; back in the normal state it stands where it stood before.
void frmkmrtolvane::keepPlace() {
  placeCheckPending_ = false;
  if (windowState() != Qt::WindowNoState) return;
  const QRect now = geometry();
  settled_ = settledGeometry(settled_, now, std::exchange(askedBack_, std::nullopt));
  if (settled_ == now) return;
  askedBack_ = settled_;
  setGeometry(settled_);
}
