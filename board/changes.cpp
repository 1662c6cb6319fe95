// SPDX-License-Identifier: MIT
#include "board/changes.h"

namespace puzzle {

// Compares two states control by control and lists the rectangles where a changed tile or line was
// and is now shown, overlaps included. A tile moved from left 570 to 670 yields both cells; one
// that differs only in enabled yields none.
std::vector<Rect> changedAreas(const Form& before, const Form& after) {
  std::vector<Rect> areas;
  for (int f = 0; f < kFerries; ++f)
    for (int i = 0; i < kTilesPerSet; ++i) {
      const Tile& a = before.tile(ferryAt(f), i);
      const Tile& b = after.tile(ferryAt(f), i);
      if (a.left == b.left && a.top == b.top && a.visible == b.visible) continue;
      if (a.visible) areas.push_back(tileRect(a.left, a.top));
      if (b.visible) areas.push_back(tileRect(b.left, b.top));
    }
  for (std::size_t i = 0; i < after.line2.size(); ++i)
    if (before.line2[i] != after.line2[i]) {
      if (before.line2[i].visible) areas.push_back(lineArea(before.line2[i]));
      if (after.line2[i].visible) areas.push_back(lineArea(after.line2[i]));
    }
  // The label's rectangle is fixed, so one entry covers old and new text.
  if (before.lblright != after.lblright) areas.push_back(kRightRect);
  if (before.lblhits != after.lblhits) areas.push_back(kHitsRect);
  return areas;
}

}  // namespace puzzle
