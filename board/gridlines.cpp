// SPDX-License-Identifier: MIT
#include "board/gridlines.h"

namespace puzzle {

namespace {
// Derives the line positions from the cell geometry, one loop for each direction, then gives all
// lines the same look.
constexpr int kVerticals = 7;  // lines 0 to 6; 7 to 10 are horizontal
constexpr std::int16_t kBoardBottom = cellTop(kRows);     // 635
constexpr std::int16_t kSpareRight = kSpareLeft + kCellSize;  // 870
}  // namespace

void viivat(Form& form) {
  for (int i = 0; i < kVerticals; ++i) {
    LineShape& l = form.line2[static_cast<std::size_t>(i)];
    l.x1 = l.x2 = cellLeft(i + 1);
    l.y1 = kBoardTop;
    l.y2 = kBoardBottom;
  }
  for (int i = kVerticals; i < kGridLines; ++i) {
    LineShape& l = form.line2[static_cast<std::size_t>(i)];
    l.x1 = kBoardLeft;
    l.x2 = kSpareRight;
    l.y1 = l.y2 = cellTop(i - kVerticals + 1);
  }
  for (LineShape& l : form.line2) {
    l.colour = kBlack;
    l.visible = true;
  }
}

}  // namespace puzzle
