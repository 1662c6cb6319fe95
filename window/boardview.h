// SPDX-License-Identifier: MIT
// The client area: paints the window's controls from the board state in
// their stacking order and turns a click on a tile into a call.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "board/form.h"
#include "board/hittest.h"
#include "board/layout.h"
#include "window/labelfont.h"
#include "window/pictures.h"

class BoardView final : public QWidget {
 public:
  // The labels are drawn in `typeface`; the program takes what the system
  // offers, tests that compare pixels pin one.
  BoardView(const puzzle::Form& form, QWidget* parent, LabelTypeface typeface = availableTypeface());

  // Called with the tile a click landed on: a shown, enabled tile.
  std::function<void(puzzle::TileRef)> onTileClicked;

  // Repaints what differs between `before` and the current state.
  void showChanges(const puzzle::Form& before);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void paintTiles(QPainter& painter, puzzle::Ferry ferry);
  void paintLabel(QPainter& painter, const puzzle::Label& label, const puzzle::Rect& place);

  const puzzle::Form& form_;
  FerryPictures pictures_;
  LabelFont labelFont_;
  LabelFont creditsFont_;
  std::optional<puzzle::TileRef> pressed_;
};
