// SPDX-License-Identifier: MIT
// The shuffles: 2001 passes of random slide attempts on a freshly laid-out
// level, each pass drawing one tile other than the one moved last.
#pragma once

#include "board/form.h"
#include "board/random.h"
#include "board/tables.h"

namespace puzzle {

inline constexpr int kShufflePasses = 2001;

// Expects the level's tiles at home, the spare tile in the spare cell, the
// hole on the corner cell and lastmoved == 34. Takes its values from
// `sequence` one after the other; the same values give the same board.
void shuffle(Form& form, RandomSequence& sequence, Ferry ferry, Grid shuffleGrid);

void sekoita7x3sere(Form& form, RandomSequence& sequence);
void sekoita7x3nord(Form& form, RandomSequence& sequence);
void sekoita7x3birk(Form& form, RandomSequence& sequence);
void sekoita7x3mari(Form& form, RandomSequence& sequence);
void sekoita7x4sere(Form& form, RandomSequence& sequence);
void sekoita7x4nord(Form& form, RandomSequence& sequence);
void sekoita7x4birk(Form& form, RandomSequence& sequence);
void sekoita7x4mari(Form& form, RandomSequence& sequence);
void sekoita7x5sere(Form& form, RandomSequence& sequence);
void sekoita7x5nord(Form& form, RandomSequence& sequence);
void sekoita7x5birk(Form& form, RandomSequence& sequence);
void sekoita7x5mari(Form& form, RandomSequence& sequence);
void sekoita7x5fest(Form& form, RandomSequence& sequence);
void sekoita7x5cind(Form& form, RandomSequence& sequence);

}  // namespace puzzle
