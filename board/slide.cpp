// SPDX-License-Identifier: MIT
#include "board/slide.h"

namespace puzzle {

// Tries to slide one tile into the hole, testing up, right, down and left in turn, and moves the
// hole to the place the tile left. The caller must clear form.moved first, or only the upward test
// can succeed.
void slidetile(Form& form, Ferry ferry, std::int16_t index, SlideBounds bounds, Mover mover) {
  Tile& t = form.tile(ferry, index);
  const auto noteShuffleMove = [&] {
    if (mover == Mover::shuffle) form.lastmoved = index;
  };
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
  // Without the moved test an upward slide would be undone here: a tile going from 235 to 135
  // leaves the hole at 235, exactly one cell below it.
  if (t.top < bounds.topmax && t.top + kCellSize == form.holetop && t.left == form.holeleft &&
      form.moved == 0) {
    t.top = form.holetop;
    noteShuffleMove();
    form.moved = 1;
    form.holetop -= kCellSize;
  }
  // A tile at 770 passes this bound too, so it can enter a hole at 670.
  if (t.left > kBoardLeft && t.left - kCellSize == form.holeleft && t.top == form.holetop &&
      form.moved == 0) {
    t.left = form.holeleft;
    noteShuffleMove();
    form.holeleft += kCellSize;
    form.moved = 1;
  }
}

}  // namespace puzzle
