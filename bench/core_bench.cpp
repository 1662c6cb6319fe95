// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "board/levels.h"
#include "board/slide.h"

namespace {

using namespace puzzle;

// One 7x5 shuffle of 2001 passes, on a board laid out as a level start
// leaves it just before its shuffle.
void BM_Shuffle7x5(benchmark::State& state) {
  Pcg32Sequence sequence;
  Form laidOut;
  menusiljaserenade7x5_Click(laidOut, sequence);
  for (int i = 0; i < kTilesPerSet; ++i) {
    laidOut.tile(Ferry::sere, i).left = homeLeft(i);
    laidOut.tile(Ferry::sere, i).top = homeTop(i);
  }
  laidOut.tile(Ferry::sere, 34).left = kSpareLeft;
  laidOut.holeleft = kLastColumnLeft;
  laidOut.holetop = cellTop(kRows - 1);
  laidOut.lastmoved = 34;
  for (auto _ : state) {
    state.PauseTiming();
    Form form = laidOut;
    state.ResumeTiming();
    sekoita7x5sere(form, sequence);
    benchmark::DoNotOptimize(form);
  }
}
BENCHMARK(BM_Shuffle7x5)->Repetitions(10)->ReportAggregatesOnly(true);

// One slide: a tile into the hole and, with the next call, back again.
void BM_Slide(benchmark::State& state) {
  Form form;
  Tile& t = form.tile(Ferry::sere, 16);
  t.left = 270;
  t.top = 335;
  form.holeleft = 270;
  form.holetop = 235;
  for (auto _ : state) {
    form.moved = 0;
    slidetile(form, Ferry::sere, 16, bounds(SlideCaller::click), Mover::click);
    benchmark::DoNotOptimize(form);
  }
}
BENCHMARK(BM_Slide)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace
