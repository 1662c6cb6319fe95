// SPDX-License-Identifier: MIT
// Boards written as text: one line per row of the level's grid, tile
// indices or '.' for the hole, left to right over the grid's columns; after
// a '|' the spare cell of the bottom row holds the spare tile or '.'.
//
//   " 7  8  9 10 11 12 13 |",
//   "14 15 16 17 18 19 20 |",
//   "21 22 23 24 25 26  . | 27",
#pragma once

#include <string>
#include <vector>

#include "board/form.h"

namespace puzzle::testing {

// The level started, then its tiles and the hole put where `rows` say, and
// counted and checked as after a click.
Form boardOf(int level, const std::vector<std::string>& rows);

// Tiles of the level and the hole placed as `rows` say, on `form`, which
// already shows that level.
void placeTiles(Form& form, const std::vector<std::string>& rows);

}  // namespace puzzle::testing
