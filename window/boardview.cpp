// SPDX-License-Identifier: MIT
#include "window/boardview.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "window/banner.h"
#include "board/changes.h"
#include "board/layout.h"
#include "window/qrect.h"

namespace {

using namespace puzzle;

// Draws the layers of kStacking in order, so later ones cover earlier ones, reading the form
// through a reference at paint time. The view keeps no copy of the state: whoever changes the form
// then passes the earlier state to showChanges(), which queues the differing areas for repaint. A
// press remembers the tile under it, and the release reports a click if it finds that same tile.
constexpr QColor kBannerYellow{255, 255, 0};
constexpr QColor kCreditsRed{255, 0, 0};
constexpr QColor kLabelOrange{255, 128, 0};
const QString kCreditsText = QStringLiteral("Six ferries, fifteen puzzles, one empty cell");

// One line of text as a fixed-size label shows it: the line's top at the
// box's top, the text on the font's baseline, clipped to the box.
void drawLabelText(QPainter& painter, const Rect& box, const LabelFont& font, Qt::Alignment horizontal,
                   const QString& text) {
  // Keeps the clip and font set here from reaching the layers drawn next.
  painter.save();
  painter.setClipRect(toQRect(box));
  painter.setFont(font.font);
  qreal x = box.x;
  // Text 60 wide in a box of 100 starts 20 in; text wider than the box starts left of it and is
  // clipped on both sides.
  if (horizontal == Qt::AlignHCenter) x += (box.w - QFontMetricsF(font.font).horizontalAdvance(text)) / 2;
  painter.drawText(QPointF(x, box.y + font.baseline), text);
  painter.restore();
}

}  // namespace

// The form is held by reference and must outlive the view.
BoardView::BoardView(const Form& form, QWidget* parent, LabelTypeface typeface)
    : QWidget(parent), form_(form), labelFont_(labelFont(typeface, 16)), creditsFont_(labelFont(typeface, 21)) {
  // Qt no longer clears the background, so paintEvent() has to cover the whole exposed area
  // itself, which its black fill does.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize BoardView::sizeHint() const { return {kClientWidth, kClientHeight}; }

void BoardView::showChanges(const Form& before) {
  for (const Rect& r : changedAreas(before, form_)) update(toQRect(r));
}

void BoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::black);
  for (const Layer& layer : kStacking) {
    switch (layer.control) {
      case Control::credits:
        painter.setPen(kCreditsRed);
        drawLabelText(painter, kCreditsRect, creditsFont_, Qt::AlignLeft, kCreditsText);
        break;
      case Control::banner:
        painter.setPen(QPen(kBannerYellow, 1));
        for (const Segment& s : kBannerSegments) painter.drawLine(s.x1, s.y1, s.x2, s.y2);
        break;
      case Control::tiles:
        paintTiles(painter, layer.ferry);
        break;
      case Control::lblright:
        paintLabel(painter, form_.lblright, kRightRect);
        break;
      case Control::lblhits:
        paintLabel(painter, form_.lblhits, kHitsRect);
        break;
      case Control::gridLines:
        for (const LineShape& l : form_.line2)
          if (l.visible) painter.fillRect(toQRect(lineArea(l)), QColor(l.colour.r, l.colour.g, l.colour.b));
        break;
    }
  }
}

void BoardView::paintTiles(QPainter& painter, Ferry ferry) {
  for (int i = 0; i < kTilesPerSet; ++i) {
    const Tile& t = form_.tile(ferry, i);
    if (t.visible)
      painter.drawPixmap(toQRect(tileRect(t.left, t.top)), pictures_.picture(ferry), FerryPictures::sourceRect(i));
  }
}

void BoardView::paintLabel(QPainter& painter, const Label& label, const Rect& place) {
  if (!label.visible) return;
  // Blanks the whole box, so lower layers do not show around the text.
  painter.fillRect(toQRect(place), Qt::black);
  painter.setPen(kLabelOrange);
  drawLabelText(painter, place, labelFont_, Qt::AlignHCenter, QString::fromStdString(label.text));
}

// A click is a left-button press and release on the same tile.
void BoardView::mousePressEvent(QMouseEvent* event) {
  // Any press clears the remembered tile, so pressing another button during a left click cancels
  // it.
  pressed_.reset();
  if (event->button() == Qt::LeftButton) {
    const QPoint p = event->position().toPoint();
    pressed_ = clickableTileAt(form_, p.x(), p.y());
  }
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  const QPoint p = event->position().toPoint();
  const std::optional<TileRef> released = clickableTileAt(form_, p.x(), p.y());
  const std::optional<TileRef> pressed = std::exchange(pressed_, std::nullopt);
  // pressed holds a tile here, so equality means released holds one too and can be dereferenced.
  if (released == pressed && onTileClicked) onTileClicked(*released);
}
