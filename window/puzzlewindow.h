// SPDX-License-Identifier: MIT
// The puzzle window: owns the board state and the random sequence, shows
// the state through BoardView, and turns menu commands, tile clicks and
// timer ticks into calls of the puzzle's operations.
#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QMainWindow>
#include <array>
#include <functional>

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
  void changeEvent(QEvent* event) override;

 private:
  void buildMenu();
  // The menu mirrors the level items' marks kept in the state.
  void showMarks();
  // Runs one operation on the state, repaints what it changed and shows
  // the check marks it left.
  void run(const std::function<void()>& operation);
  void menuexit_Click();
  void putBack();

  puzzle::Form form_;
  puzzle::Pcg32Sequence sequence_;
  BoardView* view_;
  std::array<QAction*, puzzle::kLevels> levelItems_{};
  QBasicTimer timer1_;
  QPoint home_;  // where the window stays: centred on the screen
  QElapsedTimer sinceResizeOrStateChange_;
};
