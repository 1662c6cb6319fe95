// SPDX-License-Identifier: MIT
#include "play/check.h"

#include <string>

#include "board/levels.h"

namespace puzzle {

void checkSolved(Form& form, Grid grid) {
  // A blank stands where a sign would; the count is never negative.
  form.lblhits.text = std::string(" ").append(std::to_string(form.hits));
  if (form.hits != row(grid).fullCount()) return;

  for (LineShape& l : form.line2) l.visible = false;
  for (int i = 0; i < kTilesPerSet; ++i)
    for (int f = 0; f < kFerries; ++f)
      if (ferryHasLevel(ferryAt(f), grid)) form.tile(ferryAt(f), i).enabled = false;
  form.lblright.visible = false;
  form.lblhits.text = kReadyText;
}

void tarkista7x3(Form& f) { checkSolved(f, Grid::g7x3); }
void tarkista7x4(Form& f) { checkSolved(f, Grid::g7x4); }
void tarkista7x5(Form& f) { checkSolved(f, Grid::g7x5); }
void tarkista6x5(Form& f) { checkSolved(f, Grid::g6x5); }

}  // namespace puzzle
