// SPDX-License-Identifier: MIT
#include "board/shuffle.h"

#include "board/slide.h"

namespace puzzle {

// Mixes a level by offering randomly drawn tiles to slidetile(), which moves a tile only if it is
// next to the hole. Many passes may therefore change nothing. As each change is a legal slide from
// the solved layout, the player can always undo the mixing by slides. The form carries the hole
// and the last moved tile from pass to pass.
void shuffle(Form& form, RandomSequence& sequence, Ferry ferry, Grid shuffleGrid) {
  const ShuffleRow& s = shuffleRow(shuffleGrid);
  const SlideBounds b = bounds(s.caller);
  const double n = s.n;
  const int k = s.k;
  for (int pass = 0; pass < kShufflePasses; ++pass) {
    // Cleared before each attempt, since slidetile() tries three of its four directions only while
    // this is 0.
    form.moved = 0;
    std::int16_t pick;
    do {
      // The product is formed in double, so floor(r * n) never reaches n;
      // it is never negative, so truncation is the floor.
      pick = static_cast<std::int16_t>(static_cast<int>(static_cast<double>(sequence.next()) * n) + k);
    } while (pick == form.lastmoved);
    // Sets lastmoved only when the tile really slides, so a tile that could not move may be drawn
    // again in the next pass.
    slidetile(form, ferry, pick, b, Mover::shuffle);
  }
}

// These wrappers fix the ferry and grid, which gives them the plain signature that the level
// table's function pointers need.
void sekoita7x3sere(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::sere, Grid::g7x3); }
void sekoita7x3nord(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::nord, Grid::g7x3); }
void sekoita7x3birk(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::birk, Grid::g7x3); }
void sekoita7x3mari(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::mari, Grid::g7x3); }
void sekoita7x4sere(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::sere, Grid::g7x4); }
void sekoita7x4nord(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::nord, Grid::g7x4); }
void sekoita7x4birk(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::birk, Grid::g7x4); }
void sekoita7x4mari(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::mari, Grid::g7x4); }
void sekoita7x5sere(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::sere, Grid::g7x5); }
void sekoita7x5nord(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::nord, Grid::g7x5); }
void sekoita7x5birk(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::birk, Grid::g7x5); }
void sekoita7x5mari(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::mari, Grid::g7x5); }
void sekoita7x5fest(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::fest, Grid::g7x5); }
void sekoita7x5cind(Form& f, RandomSequence& r) { shuffle(f, r, Ferry::cind, Grid::g7x5); }

}  // namespace puzzle
