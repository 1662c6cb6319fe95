// SPDX-License-Identifier: MIT
// The one rule by which a tile moves: into the hole, when it stands directly
// above, right of, below or left of it.
#pragma once

#include <cstdint>

#include "board/form.h"
#include "board/tables.h"

namespace puzzle {

enum class Mover : std::uint8_t { shuffle, click };

// Runs the up, right, down and left tests in that order on tile `index`
// (0 <= index < 35) of `ferry`. The caller clears form.moved first; every
// test but the first requires moved == 0, which stops the tile sliding
// straight back in the same call. A shuffle's move also sets lastmoved.
void slidetile(Form& form, Ferry ferry, std::int16_t index, SlideBounds bounds, Mover mover);

}  // namespace puzzle
