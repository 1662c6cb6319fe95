// SPDX-License-Identifier: MIT
// Reads a level's board from the screen by matching each cell against the
// pieces of the level's picture, as the player sees which tile stands where.
#pragma once

#include <QImage>
#include <QRect>
#include <map>
#include <string>
#include <vector>

#include "board/form.h"
#include "board/tables.h"

namespace e2e {

// The board and the spare column, in client coordinates.
inline const QRect kBoardArea(70, 135, 800, 500);

// A ferry's picture as the build painted it, cut into its 35 tiles.
class PicturePieces {
 public:
  explicit PicturePieces(puzzle::Ferry ferry);
  const QImage& picture() const { return picture_; }
  // The 100 x 100 piece that tile i shows.
  QImage piece(int tile) const;

 private:
  QImage picture_;
};

inline constexpr int kHole = -1;     // a cell that shows only black
inline constexpr int kUnknown = -2;  // a cell that shows no piece of the level

// What each cell of a level's grid and its spare cell shows, by the cell's
// top-left corner: a tile index, kHole or kUnknown.
using ScreenBoard = std::map<std::pair<int, int>, int>;

// Reads `grid`'s cells and its spare cell from a capture of kBoardArea. The
// first row and column of a cell are left out: the grid lines cover them.
ScreenBoard readBoard(const QImage& boardArea, const PicturePieces& pieces, puzzle::Grid grid);

// Each cell and what it shows, one line per cell.
std::string describe(const ScreenBoard& board);

// The board as the rows of text that the test fixture's placeTiles takes.
std::vector<std::string> fixtureRows(const ScreenBoard& board, puzzle::Grid grid);

// Where the screen and the tiles of `form`'s level disagree, one line per
// cell; empty when the screen shows every tile and the hole where `form` has them.
std::string differences(const ScreenBoard& board, const puzzle::Form& form);

}  // namespace e2e
