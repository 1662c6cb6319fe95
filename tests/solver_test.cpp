// SPDX-License-Identifier: MIT
#include "solver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "board/hittest.h"
#include "board/levels.h"
#include "play/check.h"
#include "play/click.h"
#include "sequences.h"

namespace puzzle {
namespace {

using testing::advancedBy;
using testing::solve;

// Checks the solver against the real click handlers. Each level is shuffled from several points of
// the random sequence, solved, and then replayed click by click on the test's own board, which
// must end with every tile at home and the board locked. A second test makes boards that slides
// cannot finish and expects an exception.
constexpr int kStartsPerLevel = 5;
constexpr int kValuesBetweenStarts = 89;

Form startedLevel(int level, int start) {
  Pcg32Sequence sequence = advancedBy(start * kValuesBetweenStarts);
  Form form;
  startLevel(form, sequence, level);
  return form;
}

TEST(Solver, FinishesEveryLevelThroughTheClickHandlers) {
  for (int level = 0; level < kLevels; ++level) {
    const LevelRow& l = kLevelRows[static_cast<std::size_t>(level)];
    const GridRow& g = row(l.grid);
    for (int start = 0; start < kStartsPerLevel; ++start) {
      SCOPED_TRACE(levelCaption(level) + " start " + std::to_string(start));
      Form form = startedLevel(level, start);
      // solve clicks on a copy, so form still holds the shuffled board and the replay below starts
      // from there.
      const std::vector<std::int16_t> clicks = solve(form);

      ASSERT_FALSE(clicks.empty());
      for (std::size_t i = 0; i < clicks.size(); ++i) {
        const Tile& t = form.tile(l.ferry, clicks[i]);
        ASSERT_TRUE(t.visible && t.enabled) << "click " << i << " on tile " << clicks[i];
        // The final text may appear only after the last click; seen earlier, it would mean the
        // list runs on past the finish.
        ASSERT_NE(form.lblhits.text, kReadyText) << "before click " << i;
        const auto hole = std::pair(form.holeleft, form.holetop);
        kClickHandlers[idx(l.ferry)](form, clicks[i]);
        ASSERT_NE(std::pair(form.holeleft, form.holetop), hole) << "click " << i << " on tile " << clicks[i];
      }
      EXPECT_EQ(clicks.back(), g.sparetile());
      EXPECT_EQ(form.lblhits.text, kReadyText);
      EXPECT_FALSE(form.lblright.visible);
      for (const LineShape& line : form.line2) EXPECT_FALSE(line.visible);
      for (int i = 0; i < kTilesPerSet; ++i) {
        if (!g.contains(i)) continue;
        const Tile& t = form.tile(l.ferry, i);
        EXPECT_EQ(t.left, homeLeft(i)) << i;
        EXPECT_EQ(t.top, homeTop(i)) << i;
        // Probes the centre of each home cell, where a tile now lies: locked tiles must no longer
        // be found as clickable.
        EXPECT_FALSE(clickableTileAt(form, homeLeft(i) + kCellSize / 2, homeTop(i) + kCellSize / 2)) << i;
      }
    }
  }
}

// Two tiles trading places make a board no slides can finish.
TEST(Solver, FailsOnABoardNoSlidesCanFinish) {
  for (int level = 0; level < kLevels; ++level) {
    SCOPED_TRACE(levelCaption(level));
    const GridRow& g = row(kLevelRows[static_cast<std::size_t>(level)].grid);
    Form form = startedLevel(level, 0);
    const Ferry ferry = kLevelRows[static_cast<std::size_t>(level)].ferry;
    // A single swap flips the parity of the arrangement, which slides with the hole in the same
    // cell can't do. On 7x3 it trades 7 and 26. The spare tile is left out because solve requires
    // it in the spare cell; both swapped tiles still stand on cells of their own, so it is the
    // search that fails.
    std::swap(form.tile(ferry, tileIndex(g.firstRow, g.firstColumn)), form.tile(ferry, g.sparetile() - 1));
    EXPECT_THROW(solve(form), std::runtime_error);
  }
}

}  // namespace
}  // namespace puzzle
