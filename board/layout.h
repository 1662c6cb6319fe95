// SPDX-License-Identifier: MIT
// Places of the window's fixed controls, in pixels of the 920 x 670 client
// area, and the order in which the controls stack.
#pragma once

#include <array>
#include <cstdint>

#include "board/form.h"
#include "board/tables.h"

namespace puzzle {

inline constexpr int kClientWidth = 920;
inline constexpr int kClientHeight = 670;

struct Rect {
  int x, y, w, h;

  constexpr bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kCreditsRect{64, 96, 481, 33};  // lblrbn
inline constexpr Rect kRightRect{792, 216, 113, 25};  // lblright
inline constexpr Rect kHitsRect{792, 256, 113, 25};   // lblhits

constexpr Rect tileRect(float left, float top) {
  return {static_cast<int>(left), static_cast<int>(top), kCellSize, kCellSize};
}

// The pixels an axis-parallel line covers: from its first end point up to,
// not including, its second, one pixel wide.
constexpr Rect lineArea(const LineShape& l) {
  const int x = l.x1 < l.x2 ? l.x1 : l.x2, y = l.y1 < l.y2 ? l.y1 : l.y2;
  if (l.x1 == l.x2) return {x, y, 1, l.y1 < l.y2 ? l.y2 - l.y1 : l.y1 - l.y2};
  return {x, y, l.x1 < l.x2 ? l.x2 - l.x1 : l.x1 - l.x2, 1};
}

// The controls from back to front. Within a tileset tile 34 is in front of
// tile 0; within the grid lines line 10 is in front of line 0.
enum class Control : std::uint8_t { credits, banner, tiles, lblright, lblhits, gridLines };
struct Layer {
  Control control;
  Ferry ferry = Ferry::sere;  // for Control::tiles
};
inline constexpr std::array<Layer, 11> kStacking{{
    {Control::credits},
    {Control::banner},
    {Control::tiles, Ferry::sere},
    {Control::lblright},
    {Control::lblhits},
    {Control::tiles, Ferry::nord},
    {Control::tiles, Ferry::birk},
    {Control::tiles, Ferry::mari},
    {Control::tiles, Ferry::fest},
    {Control::tiles, Ferry::cind},
    {Control::gridLines},
}};

}  // namespace puzzle
