// SPDX-License-Identifier: MIT
// The solved checks, one per grid: show the count beside the board and, at
// the grid's full count, lock the finished picture with "Ready!".
#pragma once

#include <string_view>

#include "board/form.h"

namespace puzzle {

inline constexpr std::string_view kReadyText = "Ready!";

// Reads form.hits, which the ferry's counter has just set. Writes " N" into
// lblhits; at the full count hides the grid lines and "Right places",
// disables the tiles of every ferry that has a level of this grid, and
// writes "Ready!".
void checkSolved(Form& form, Grid grid);

void tarkista7x3(Form& form);
void tarkista7x4(Form& form);
void tarkista7x5(Form& form);
void tarkista6x5(Form& form);

}  // namespace puzzle
