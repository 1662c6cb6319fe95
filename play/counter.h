// SPDX-License-Identifier: MIT
// The right-places counters: how many of a ferry's 35 tiles stand exactly
// at home. Tiles outside the level never match: they wait at Top 200 or at
// the parking spot, and the spare tile in the spare cell is at Left 770.
#pragma once

#include "board/form.h"

namespace puzzle {

// Recounts from 0 into form.hits; changes nothing else.
void countHits(Form& form, Ferry ferry);

void osumalaskurisere(Form& form);
void osumalaskurinord(Form& form);
void osumalaskuribirk(Form& form);
void osumalaskurimari(Form& form);
void osumalaskurifest(Form& form);
void osumalaskuricind(Form& form);

}  // namespace puzzle
