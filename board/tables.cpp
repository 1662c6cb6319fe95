// SPDX-License-Identifier: MIT
#include "board/tables.h"

namespace puzzle {

// Each shuffle draws exactly the level's tiles less its spare tile and
// slides within the level's rows.
static constexpr bool shuffleMatchesGrid(const ShuffleRow& s) {
  const GridRow& g = row(s.grid);
  const SlideBounds b = bounds(s.caller);
  return s.k == tileIndex(g.firstRow, g.firstColumn) && s.n == g.fullCount() - 1 &&
         b.topmin == cellTop(g.firstRow) && b.topmax == cellTop(g.lastRow);
}
static_assert(shuffleMatchesGrid(kShuffleRows[0]));
static_assert(shuffleMatchesGrid(kShuffleRows[1]));
static_assert(shuffleMatchesGrid(kShuffleRows[2]));
static_assert(bounds(SlideCaller::click).topmin == cellTop(0) &&
              bounds(SlideCaller::click).topmax == cellTop(kRows - 1));

std::string gridName(Grid g) {
  return std::to_string(row(g).columns()) + "x" + std::to_string(row(g).rows());
}

std::string gridCaption(Grid g) {
  return std::to_string(row(g).columns()) + " x " + std::to_string(row(g).rows());
}

}  // namespace puzzle
