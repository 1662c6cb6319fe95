// SPDX-License-Identifier: MIT
#include "board/form.h"

#include "board/levels.h"

namespace puzzle {

// Builds the starting state and finds the marked level by scanning the marks in menu order, so the
// lowest marked index wins.
Form::Form() : lblright{"Right places", false}, lblhits{"", true} {
  for (int f = 0; f < kFerries; ++f) {
    const FerryRow& ferry = kFerryRows[static_cast<std::size_t>(f)];
    img[static_cast<std::size_t>(f)].fill(
        Tile{static_cast<float>(ferry.startLeft), static_cast<float>(ferry.startTop), false, true});
  }
  // No other mark is set, so currentLevel() gives 0 for a new form.
  checked[levelIndex(Ferry::sere, Grid::g7x3)] = true;
}

int currentLevel(const Form& form) {
  for (int i = 0; i < kLevels; ++i)
    if (form.checked[static_cast<std::size_t>(i)]) return i;
  return -1;
}

}  // namespace puzzle
