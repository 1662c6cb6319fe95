// SPDX-License-Identifier: MIT
// From program start, a long run of random events of every kind the window
// delivers, with the rules that hold between events checked after each.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "board/hittest.h"
#include "board/layout.h"
#include "board/levels.h"
#include "invariants.h"
#include "play/click.h"

namespace puzzle {
namespace {

constexpr int kEvents = 1'000'000;

// At most one tile moved, by exactly one cell.
bool atMostOneSlide(const Form& before, const Form& after, Ferry ferry) {
  int changed = 0;
  for (int i = 0; i < kTilesPerSet; ++i) {
    const Tile& a = before.tile(ferry, i);
    const Tile& b = after.tile(ferry, i);
    if (a == b) continue;
    ++changed;
    // Adds the distances along both axes: a step to the next cell gives 100, while a diagonal step
    // gives 200 and fails.
    if (std::abs(a.left - b.left) + std::abs(a.top - b.top) != kCellSize) return false;
  }
  return changed <= 1;
}

TEST(RandomEvents, TheRulesHoldAfterEveryEvent) {
  Form form;
  Pcg32Sequence program;
  // The fixed seed repeats the same events on each run, so an event number in a failure can be
  // found again. The program's own generator is separate, so these choices take none of its
  // values.
  std::mt19937 chooser(20261221);
  std::uniform_int_distribution<int> kind(0, 999), level(0, kLevels - 1), x(0, kClientWidth - 1),
      y(0, kClientHeight - 1), boardX(70, 869), boardY(135, 634);
  bool started = false;
  long violations = 0;
  // Stops after five broken rules, since a damaged board would otherwise report at nearly every
  // later event.
  for (int n = 0; n < kEvents && violations < 5; ++n) {
    const Form before = form;
    const int k = kind(chooser);
    // Of 1000 equally likely values, 10 start a chosen level, 5 a new game, 85 are ticks and 900
    // are clicks.
    if (k < 10) {
      kLevelRows[static_cast<std::size_t>(level(chooser))].start(form, program);
      started = true;
    } else if (k < 15) {
      menugame_Click(form, program);
      started = true;
    } else if (k < 100) {
      Timer1_Timer(program);
      if (form != before) ADD_FAILURE() << "event " << n << ": a tick changed the board";
    } else {
      // Mostly on the board and spare column, sometimes anywhere in the window.
      const bool anywhere = k < 150;
      const int px = anywhere ? x(chooser) : boardX(chooser), py = anywhere ? y(chooser) : boardY(chooser);
      const std::optional<TileRef> hit = clickableTileAt(form, px, py);
      // A click that hits no clickable tile runs no handler, so the board is unchanged and needs
      // no new check.
      if (!hit) continue;
      ASSERT_TRUE(started) << "a tile took a click before any level started";
      const Tile& t = form.tile(hit->ferry, hit->index);
      ASSERT_TRUE(t.visible && t.enabled);
      kClickHandlers[idx(hit->ferry)](form, hit->index);
      if (form.lastmoved != before.lastmoved) ADD_FAILURE() << "event " << n << ": a click changed lastmoved";
      if (!atMostOneSlide(before, form, hit->ferry)) ADD_FAILURE() << "event " << n << ": more than one slide";
      const GridRow& g = row(kLevelRows[static_cast<std::size_t>(currentLevel(form))].grid);
      // The spare tile is home only when the hole is back in the spare cell, and then only the
      // spare tile can have made the last move.
      if (form.lblhits.text == "Ready!" && hit->index != g.sparetile())
        ADD_FAILURE() << "event " << n << ": finished by tile " << hit->index;
    }
    // Before the first start no level item carries the mark, so the rules don't apply yet.
    if (!started) continue;
    for (const std::string& broken : testing::brokenRules(form)) {
      ADD_FAILURE() << "event " << n << ": " << broken;
      ++violations;
    }
  }
  EXPECT_EQ(violations, 0);
}

}  // namespace
}  // namespace puzzle
