// SPDX-License-Identifier: MIT
#pragma once

#include "board/form.h"

namespace puzzle {

// Lays out the eleven grid lines, makes them black and shows them. Each
// covers the first pixel column or row of the tiles right of or below it, so
// over the pictures they show as seams. The result is the same whatever the
// lines were before.
void viivat(Form& form);

}  // namespace puzzle
