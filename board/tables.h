// SPDX-License-Identifier: MIT
// The puzzle's tables, each written once: ferries, grids, shuffles and the
// Top bounds of the slide rule's callers. The levels are in levels.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/geometry.h"

namespace puzzle {

enum class Ferry : std::uint8_t { sere, nord, birk, mari, fest, cind };
inline constexpr int kFerries = 6;

struct FerryRow {
  std::string_view code;  // four letters, ends the names of its routines
  std::string_view name;  // as the menu shows it
  std::int16_t startLeft;  // where its 35 tiles lie, hidden, when the program starts
  std::int16_t startTop;
};

inline constexpr std::array<FerryRow, kFerries> kFerryRows{{
    {"sere", "Silja Serenade", 808, 560},
    {"nord", "Nordlandia", 704, 560},
    {"birk", "Birka Princess", 600, 560},
    {"mari", "Mariella", 496, 560},
    {"fest", "Silja Festival", 288, 560},
    {"cind", "Cinderella", 808, 352},
}};

constexpr std::size_t idx(Ferry f) { return static_cast<std::size_t>(f); }
constexpr const FerryRow& row(Ferry f) { return kFerryRows[idx(f)]; }
constexpr Ferry ferryAt(int i) { return static_cast<Ferry>(i); }

// A grid is the part of the board a level uses: a range of columns and rows.
enum class Grid : std::uint8_t { g7x3, g7x4, g7x5, g6x5 };
inline constexpr int kGrids = 4;

struct GridRow {
  int firstColumn, lastColumn;
  int firstRow, lastRow;

  constexpr int columns() const { return lastColumn - firstColumn + 1; }
  constexpr int rows() const { return lastRow - firstRow + 1; }
  // The solved check compares the count of tiles at home with this.
  constexpr std::int16_t fullCount() const { return static_cast<std::int16_t>(columns() * rows()); }
  // The bottom-right tile, kept out of the board in the spare cell.
  constexpr std::int16_t sparetile() const { return static_cast<std::int16_t>(tileIndex(lastRow, lastColumn)); }
  // Top of the bottom row: the spare tile's row, where the hole starts.
  constexpr std::int16_t bottomTop() const { return cellTop(lastRow); }
  // Whether (left, top) is one of the grid's cells.
  constexpr bool hasCellAt(float left, float top) const {
    for (int r = firstRow; r <= lastRow; ++r)
      for (int c = firstColumn; c <= lastColumn; ++c)
        if (cellLeft(c) == left && cellTop(r) == top) return true;
    return false;
  }
  constexpr bool contains(int tile) const {
    const int r = homeRow(tile), c = homeColumn(tile);
    return r >= firstRow && r <= lastRow && c >= firstColumn && c <= lastColumn;
  }
};

inline constexpr std::array<GridRow, kGrids> kGridRows{{
    {0, 6, 1, 3},  // 7x3
    {0, 6, 1, 4},  // 7x4
    {0, 6, 0, 4},  // 7x5
    {1, 6, 0, 4},  // 6x5
}};

constexpr std::size_t idx(Grid g) { return static_cast<std::size_t>(g); }
constexpr const GridRow& row(Grid g) { return kGridRows[idx(g)]; }

// The Top bounds that each caller of the slide rule passes; the Left bounds
// (70 and 670) are the same for all of them.
struct SlideBounds {
  std::int16_t topmin;  // a tile moves up only from below this row
  std::int16_t topmax;  // a tile moves down only from above this row
};
enum class SlideCaller : std::uint8_t { shuffle7x3, shuffle7x4, shuffle7x5, click };
inline constexpr std::array<SlideBounds, 4> kSlideBounds{{
    {235, 435},  // 7 x 3 shuffles: rows 1 to 3
    {235, 535},  // 7 x 4 shuffles: rows 1 to 4
    {135, 535},  // 7 x 5 shuffles: all rows
    {135, 535},  // tile clicks: the whole board at every level
}};
constexpr SlideBounds bounds(SlideCaller c) { return kSlideBounds[static_cast<std::size_t>(c)]; }

// A shuffle draws pick = floor(r * n) + k, so picks run from k to k + n - 1.
struct ShuffleRow {
  Grid grid;
  std::int16_t n;
  std::int16_t k;
  SlideCaller caller;
};
inline constexpr std::array<ShuffleRow, 3> kShuffleRows{{
    {Grid::g7x3, 20, 7, SlideCaller::shuffle7x3},
    {Grid::g7x4, 27, 7, SlideCaller::shuffle7x4},
    {Grid::g7x5, 34, 0, SlideCaller::shuffle7x5},
}};

// The shuffle of a 7x3, 7x4 or 7x5 grid (the 6x5 level runs a 7x5 shuffle).
constexpr const ShuffleRow& shuffleRow(Grid g) {
  for (const ShuffleRow& s : kShuffleRows)
    if (s.grid == g) return s;
  throw "the 6x5 grid has no shuffle of its own";
}

inline constexpr int kLevels = 15;  // the items of "Select level"

// "7x3" and "7 x 3", from the grid's size.
std::string gridName(Grid g);
std::string gridCaption(Grid g);

}  // namespace puzzle
