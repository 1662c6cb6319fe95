// SPDX-License-Identifier: MIT
// Finds the clicks that finish a board in play, for tests that need a
// finished board reached through the tile click handlers alone.
#pragma once

#include <cstdint>
#include <vector>

#include "board/form.h"

namespace puzzle::testing {

// The tile indices to click, in order, that bring every tile of the marked
// level home; the last one slides the spare tile from the spare cell into
// its corner. Reads only the board as it stands, which must have the spare
// tile in the spare cell. Throws std::runtime_error on a board that cannot
// be finished.
std::vector<std::int16_t> solve(const Form& form);

}  // namespace puzzle::testing
