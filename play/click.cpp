// SPDX-License-Identifier: MIT
#include "play/click.h"

#include "board/levels.h"
#include "board/slide.h"
#include "play/counter.h"

namespace puzzle {

namespace {

// The spare tile stands at Left 670 only in its corner, while the hole is
// the spare cell; clicked there, it goes back out and the corner is the hole.
void takeOut(Form& form, Ferry ferry, std::int16_t spare, std::int16_t Index) {
  Tile& t = form.tile(ferry, spare);
  if (t.left == kLastColumnLeft && form.moved == 0 && Index == spare) {
    t.left = kSpareLeft;
    form.holeleft -= kCellSize;
    form.moved = 1;
  }
}

}  // namespace

void clickTile(Form& form, Ferry ferry, std::int16_t Index) {
  form.moved = 0;
  slidetile(form, ferry, Index, bounds(SlideCaller::click), Mover::click);
  takeOut(form, ferry, row(Grid::g7x5).sparetile(), Index);
  // Tile 27 is the spare tile only on a 7x3 board; elsewhere it is ordinary.
  if (ferryHasLevel(ferry, Grid::g7x3) && form.checked[static_cast<std::size_t>(levelIndex(ferry, Grid::g7x3))])
    takeOut(form, ferry, row(Grid::g7x3).sparetile(), Index);
  countHits(form, ferry);
  for (int i = 0; i < kLevels; ++i) {
    const LevelRow& l = kLevelRows[static_cast<std::size_t>(i)];
    if (l.ferry == ferry && form.checked[static_cast<std::size_t>(i)]) l.check(form);
  }
}

void imgsere_Click(Form& f, std::int16_t Index) { clickTile(f, Ferry::sere, Index); }
void imgnord_Click(Form& f, std::int16_t Index) { clickTile(f, Ferry::nord, Index); }
void imgbirk_Click(Form& f, std::int16_t Index) { clickTile(f, Ferry::birk, Index); }
void imgmari_Click(Form& f, std::int16_t Index) { clickTile(f, Ferry::mari, Index); }
void imgfest_Click(Form& f, std::int16_t Index) { clickTile(f, Ferry::fest, Index); }
void imgcind_Click(Form& f, std::int16_t Index) { clickTile(f, Ferry::cind, Index); }

}  // namespace puzzle
