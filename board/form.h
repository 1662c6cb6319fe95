// SPDX-License-Identifier: MIT
// The state of the puzzle window's controls: where every tile stands and
// whether it is shown and enabled, the grid lines, the two labels beside the
// board, the level items' check marks and the window's five state members.
// This object is the only record of the board; the window draws it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/geometry.h"
#include "board/tables.h"

namespace puzzle {

struct Tile {
  float left = 0;  // single precision, but only ever a whole number of pixels
  float top = 0;
  bool visible = false;
  bool enabled = true;

  bool operator==(const Tile&) const = default;
};

struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kYellow{255, 255, 0};

struct LineShape {
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Rgb colour = kYellow;
  bool visible = false;

  bool operator==(const LineShape&) const = default;
};
inline constexpr int kGridLines = 11;  // 0 to 6 vertical, 7 to 10 horizontal

struct Label {
  std::string text;
  bool visible = false;

  bool operator==(const Label&) const = default;
};

struct Form {
  // The window as the program starts it: every tile hidden and enabled at
  // its tileset's start place, lines yellow and hidden, "Right places"
  // hidden, the count label shown and empty, the mark on the first level.
  Form();

  std::array<std::array<Tile, kTilesPerSet>, kFerries> img;
  std::array<LineShape, kGridLines> line2;
  Label lblright;
  Label lblhits;
  std::array<bool, kLevels> checked{};  // the level items' marks, menu order

  std::int16_t holeleft = 0;
  std::int16_t holetop = 0;
  std::int16_t lastmoved = 0;  // the tile the shuffle moved last
  std::int16_t moved = 0;      // 1 once a tile has moved in this pass or click
  std::int16_t hits = 0;       // the ferry's tiles at home, as last counted

  Tile& tile(Ferry f, int i) { return img[idx(f)][static_cast<std::size_t>(i)]; }
  const Tile& tile(Ferry f, int i) const { return img[idx(f)][static_cast<std::size_t>(i)]; }

  bool operator==(const Form&) const = default;
};

// Tile i stands exactly at its home cell.
constexpr bool atHome(const Tile& t, int i) { return t.left == homeLeft(i) && t.top == homeTop(i); }

// The level whose item carries the check mark, or -1 if none does.
int currentLevel(const Form& form);

}  // namespace puzzle
