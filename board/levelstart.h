// SPDX-License-Identifier: MIT
// Level starts: the reset, the fifteen level items' handlers and "New game".
#pragma once

#include "board/form.h"
#include "board/random.h"

namespace puzzle {

// Takes every check mark off, shows "Right places", and parks all 210 tiles
// hidden at (600, 200). Leaves enabled states, lblhits, the lines and the
// five state members alone.
void nollaus(Form& form);

// Resets the board, marks the level's item, lays its tiles out at home with
// the spare tile in the spare cell and the hole on the corner cell,
// shuffles, shows and enables the level's tiles, draws the grid lines and
// shows the count. 0 <= level < 15, in menu order.
void startLevel(Form& form, RandomSequence& sequence, int level);

// "New game": restarts the level whose item carries the check mark.
void menugame_Click(Form& form, RandomSequence& sequence);

void menusiljaserenade7x3_Click(Form& form, RandomSequence& sequence);
void menusiljaserenade7x4_Click(Form& form, RandomSequence& sequence);
void menusiljaserenade7x5_Click(Form& form, RandomSequence& sequence);
void menunordlandia7x3_Click(Form& form, RandomSequence& sequence);
void menunordlandia7x4_Click(Form& form, RandomSequence& sequence);
void menunordlandia7x5_Click(Form& form, RandomSequence& sequence);
void menubirkaprincess7x3_Click(Form& form, RandomSequence& sequence);
void menubirkaprincess7x4_Click(Form& form, RandomSequence& sequence);
void menubirkaprincess7x5_Click(Form& form, RandomSequence& sequence);
void menumariella7x3_Click(Form& form, RandomSequence& sequence);
void menumariella7x4_Click(Form& form, RandomSequence& sequence);
void menumariella7x5_Click(Form& form, RandomSequence& sequence);
void menusiljafestival6x5_Click(Form& form, RandomSequence& sequence);
void menusiljafestival7x5_Click(Form& form, RandomSequence& sequence);
void menucinderella7x5_Click(Form& form, RandomSequence& sequence);

}  // namespace puzzle
