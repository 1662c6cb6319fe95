// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "board/form.h"
#include "board/layout.h"

namespace puzzle {

// The areas of the client area whose drawing differs between two states, so
// that a slide repaints two cells and the count rather than the window.
std::vector<Rect> changedAreas(const Form& before, const Form& after);

}  // namespace puzzle
