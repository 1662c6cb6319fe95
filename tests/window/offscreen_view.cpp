// SPDX-License-Identifier: MIT
#include "offscreen_view.h"

#include "board/layout.h"
#include "window/boardview.h"

namespace puzzle::testing {

QImage renderOffscreen(const puzzle::Form& form, LabelTypeface typeface) {
  BoardView view(form, nullptr, typeface);
  // The never-shown view has to get its size before grab() paints it.
  view.resize(puzzle::kClientWidth, puzzle::kClientHeight);
  // RGB32 matches the format of the pictures compared with it.
  return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace puzzle::testing
