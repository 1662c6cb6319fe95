// SPDX-License-Identifier: MIT
// Board geometry in pixels of the window's client area. Every place the
// puzzle uses is one of these constants or a sum of them with multiples of 100.
#pragma once

#include <cstdint>

namespace puzzle {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 5;
inline constexpr int kTilesPerSet = kColumns * kRows;  // 35
inline constexpr int kCellSize = 100;

inline constexpr std::int16_t kBoardLeft = 70;
inline constexpr std::int16_t kBoardTop = 135;
inline constexpr std::int16_t kLastColumnLeft = 670;  // the right test's bound
inline constexpr std::int16_t kSpareLeft = 770;       // the spare column, right of the board

// Where the reset parks every tile: off the 100-pixel lattice, so a tile
// there is never at home and never next to the hole.
inline constexpr std::int16_t kParkLeft = 600;
inline constexpr std::int16_t kParkTop = 200;

// 0 <= c < kColumns
constexpr std::int16_t cellLeft(int c) { return static_cast<std::int16_t>(kBoardLeft + kCellSize * c); }
// 0 <= r < kRows
constexpr std::int16_t cellTop(int r) { return static_cast<std::int16_t>(kBoardTop + kCellSize * r); }

// Tile i (0 <= i < 35) belongs at row i div 7, column i mod 7 of its picture.
constexpr int homeColumn(int i) { return i % kColumns; }
constexpr int homeRow(int i) { return i / kColumns; }
constexpr std::int16_t homeLeft(int i) { return cellLeft(homeColumn(i)); }
constexpr std::int16_t homeTop(int i) { return cellTop(homeRow(i)); }
constexpr int tileIndex(int row, int column) { return row * kColumns + column; }

}  // namespace puzzle
