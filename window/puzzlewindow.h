// SPDX-License-Identifier: MIT
// The puzzle window: owns the board state and the random sequence, shows
// the state through BoardView, and turns menu commands, tile clicks and
// timer ticks into calls of the puzzle's operations.
#pragma once

#include <QBasicTimer>
#include <QMainWindow>
#include <array>
#include <functional>
#include <optional>

#include "board/form.h"
#include "board/random.h"

class BoardView;
class QAction;

class frmkmrtolvane final : public QMainWindow {
 public:
  frmkmrtolvane();

  const puzzle::Form& form() const { return form_; }
  BoardView* boardView() const { return view_; }

 protected:
  void timerEvent(QTimerEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  void buildMenu();
  // The menu mirrors the level items' marks kept in the state.
  void showMarks();
  // Runs one operation on the state, repaints what it changed and shows
  // the check marks it left.
  void run(const std::function<void()>& operation);
  void menuexit_Click();
  // Centres the window, frame included, before it is first shown.
  void placeCentred();
  void centreWithFrame(QMargins frame);
  // After the window's geometry has changed, undoes any change of position
  // the player cannot make (see settledGeometry).
  void keepPlaceSoon();
  void keepPlace();

  puzzle::Form form_;
  puzzle::Pcg32Sequence sequence_;
  BoardView* view_;
  std::array<QAction*, puzzle::kLevels> levelItems_{};
  QBasicTimer timer1_;
  QRect settled_;  // the client area's geometry in the normal state
  bool frameCounted_ = false;  // whether the centring knew the frame's size
  std::optional<QRect> askedBack_;  // a put-back not yet answered
  bool placeCheckPending_ = false;
};
