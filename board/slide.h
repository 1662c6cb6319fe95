// SPDX-License-Identifier: MIT
// The one rule by which a tile moves: into the hole, when it stands directly
// above, right of, below or left of it.
#pragma once

#include <cmath>
#include <cstdint>

#include "board/form.h"
#include "board/tables.h"

namespace puzzle {

enum class Mover : std::uint8_t { shuffle, click };

// Runs the up, right, down and left tests in that order on tile `index`
// (0 <= index < 35) of `ferry`. The caller clears form.moved first; every
// test but the first requires moved == 0, which stops the tile sliding
// straight back in the same call. A shuffle's move also sets lastmoved.
// Inline: every shuffle calls it 2001 times.
[[gnu::always_inline]] inline void slidetile(Form& form, Ferry ferry, std::int16_t index, SlideBounds bounds, Mover mover) {
  Tile& t = form.tile(ferry, index);
  const auto noteShuffleMove = [&] {
    if (mover == Mover::shuffle) form.lastmoved = index;
  };
  // Every test needs the tile directly next to the hole; most passes of a
  // shuffle draw a tile that is not, and end here.
  if (std::fabs(t.left - form.holeleft) + std::fabs(t.top - form.holetop) != kCellSize) return;
  // Each test reads the tile afresh, so it sees a move of an earlier test.
  if (t.top > bounds.topmin && t.top - kCellSize == form.holetop && t.left == form.holeleft) {
    t.top = form.holetop;
    noteShuffleMove();
    form.moved = 1;
    form.holetop += kCellSize;
  }
  if (t.left < kLastColumnLeft && t.left + kCellSize == form.holeleft && t.top == form.holetop &&
      form.moved == 0) {
    t.left = form.holeleft;
    noteShuffleMove();
    form.holeleft -= kCellSize;
    form.moved = 1;
  }
  if (t.top < bounds.topmax && t.top + kCellSize == form.holetop && t.left == form.holeleft &&
      form.moved == 0) {
    t.top = form.holetop;
    noteShuffleMove();
    form.moved = 1;
    form.holetop -= kCellSize;
  }
  if (t.left > kBoardLeft && t.left - kCellSize == form.holeleft && t.top == form.holetop &&
      form.moved == 0) {
    t.left = form.holeleft;
    noteShuffleMove();
    form.holeleft += kCellSize;
    form.moved = 1;
  }
}


}  // namespace puzzle
