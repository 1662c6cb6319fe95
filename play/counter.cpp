// SPDX-License-Identifier: MIT
#include "play/counter.h"

namespace puzzle {

// Asks atHome about each tile index in turn after zeroing the count, so nothing carries over from
// an earlier call; the six named routines below just fix the ferry.
void countHits(Form& form, Ferry ferry) {
  form.hits = 0;
  for (int i = 0; i < kTilesPerSet; ++i)
    if (atHome(form.tile(ferry, i), i)) ++form.hits;
}

void osumalaskurisere(Form& f) { countHits(f, Ferry::sere); }
void osumalaskurinord(Form& f) { countHits(f, Ferry::nord); }
void osumalaskuribirk(Form& f) { countHits(f, Ferry::birk); }
void osumalaskurimari(Form& f) { countHits(f, Ferry::mari); }
void osumalaskurifest(Form& f) { countHits(f, Ferry::fest); }
void osumalaskuricind(Form& f) { countHits(f, Ferry::cind); }

}  // namespace puzzle
