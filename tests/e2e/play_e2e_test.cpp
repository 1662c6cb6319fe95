// SPDX-License-Identifier: MIT
// A level played on the real program through real clicks: after every
// click the X server's screen shows each tile where the rules put it, and
// the finished board shows the whole picture with "Ready!".
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "board/layout.h"
#include "board/levels.h"
#include "fixture.h"
#include "offscreen_view.h"
#include "play/click.h"
#include "puzzle_session.h"
#include "screen_board.h"
#include "solver.h"
#include "window/labelfont.h"
#include "window/qrect.h"

namespace {

using namespace puzzle;
using e2e::Capture;
using e2e::PicturePieces;
using e2e::PuzzleSession;
using e2e::ScreenBoard;

constexpr int kLevel = levelIndex(Ferry::sere, Grid::g7x3);  // what F1 starts first
constexpr Ferry kFerry = Ferry::sere;
constexpr Grid kGrid = Grid::g7x3;
const QRect kClient(0, 0, kClientWidth, kClientHeight);

const QRect kRightPlaces = toQRect(kRightRect);
const QRect kCount = toQRect(kHitsRect);

QRect cellOf(const Tile& t) { return {static_cast<int>(t.left), static_cast<int>(t.top), kCellSize, kCellSize}; }
QPoint centreOf(const Tile& t) { return cellOf(t).center(); }

// The program draws its labels in the font this machine offers it.
QImage renderAsTheProgram(const Form& form) { return puzzle::testing::renderOffscreen(form, availableTypeface()); }

std::string at(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

ScreenBoard boardOn(const QImage& client, const PicturePieces& pieces) {
  return e2e::readBoard(client.copy(e2e::kBoardArea), pieces, kGrid);
}

// Every cell read as a tile or the hole, no tile twice.
bool complete(const ScreenBoard& board) {
  std::set<int> seen;
  for (const auto& [cell, content] : board)
    if (content == e2e::kUnknown || !seen.insert(content).second) return false;
  return true;
}

// The screen shows `form`: the level's tiles and the hole where the rules
// put them, and both labels as the program's own view paints them.
std::string mismatch(const QImage& client, const Form& form, const QImage& rendered, const PicturePieces& pieces) {
  std::string report = e2e::differences(boardOn(client, pieces), form);
  for (const QRect& label : {kRightPlaces, kCount})
    if (client.copy(label) != rendered.copy(label))
      report += "the label at " + at(label.x(), label.y()) + " differs from \"" +
                (label == kCount ? form.lblhits.text : form.lblright.text) + "\" as rendered offscreen\n";
  return report;
}

void expectScreenShows(const PuzzleSession& session, const Form& form, const PicturePieces& pieces) {
  const QImage rendered = renderAsTheProgram(form);
  const auto shows = [&](const QImage& client) { return mismatch(client, form, rendered, pieces).empty(); };
  const Capture c = session.waitFor(kClient, shows);
  ASSERT_TRUE(c.matched) << mismatch(c.image, form, rendered, pieces);
}

bool onShownTile(const Form& form, int x, int y) {
  for (int i = 0; i < kTilesPerSet; ++i)
    if (form.tile(kFerry, i).visible && cellOf(form.tile(kFerry, i)).contains(x, y)) return true;
  return false;
}

// While the level is in play: black seams on the first column and row of
// every tile that a grid line crosses, and black wherever no tile stands.
std::string seamsAndBackground(const QImage& client, const Form& form) {
  for (int y = e2e::kBoardArea.top(); y <= e2e::kBoardArea.bottom(); ++y)
    for (int x = e2e::kBoardArea.left(); x <= e2e::kBoardArea.right(); ++x) {
      if (kRightPlaces.contains(x, y) || kCount.contains(x, y)) continue;
      const bool seam = (x >= 170 && x <= 770 && x % 100 == 70) || (y >= 235 && y <= 535 && y % 100 == 35);
      if ((seam || !onShownTile(form, x, y)) && client.pixel(x, y) != qRgb(0, 0, 0)) return "not black at " + at(x, y);
    }
  return {};
}

// Finished: the board area is the picture's rows of the level, exactly and
// without seams, on black; "Right places" has gone; the count label shows
// "Ready!" as rendered offscreen, in orange.
std::string finishedFaults(const QImage& client, const QImage& rendered, const PicturePieces& pieces) {
  const GridRow& g = row(kGrid);
  const QRect level(cellLeft(g.firstColumn), cellTop(g.firstRow), g.columns() * kCellSize, g.rows() * kCellSize);
  for (int y = e2e::kBoardArea.top(); y <= e2e::kBoardArea.bottom(); ++y)
    for (int x = e2e::kBoardArea.left(); x <= e2e::kBoardArea.right(); ++x) {
      if (kRightPlaces.contains(x, y) || kCount.contains(x, y)) continue;
      const QRgb expected =
          level.contains(x, y) ? pieces.picture().pixel(x - kBoardLeft, y - kBoardTop) : qRgb(0, 0, 0);
      if (client.pixel(x, y) != expected) return "the board differs from the picture at " + at(x, y);
    }
  for (int y = kRightPlaces.top(); y <= kRightPlaces.bottom(); ++y)
    for (int x = kRightPlaces.left(); x <= kRightPlaces.right(); ++x)
      if (client.pixel(x, y) != qRgb(0, 0, 0)) return "\"Right places\" still shows at " + at(x, y);
  if (client.copy(kCount) != rendered.copy(kCount)) return "the count label does not show \"Ready!\"";
  int orange = 0;
  for (int y = kCount.top(); y <= kCount.bottom(); ++y)
    for (int x = kCount.left(); x <= kCount.right(); ++x) {
      const QRgb p = client.pixel(x, y);
      if (p == qRgb(0, 0, 0)) continue;
      if (qBlue(p) != 0 || std::abs(2 * qGreen(p) - qRed(p)) > 3)
        return "the count's text is not orange at " + at(x, y);
      ++orange;
    }
  if (orange < 50) return "the count label is nearly empty";
  return {};
}

// Manhattan distance in cells between two tiles' or cells' places.
int cellsApart(float left1, float top1, float left2, float top2) {
  return static_cast<int>(std::abs(left1 - left2) + std::abs(top1 - top2)) / kCellSize;
}

TEST(PlayOnScreen, ClicksMoveTilesByTheRulesAndTheFinishedBoardShowsThePicture) {
  const PicturePieces pieces(kFerry);
  PuzzleSession session;
  session.key("F1");

  // The level that F1 starts, read off the screen.
  const Capture started = session.waitFor(kClient, [&](const QImage& c) { return complete(boardOn(c, pieces)); });
  ASSERT_TRUE(started.matched) << "no complete board on the screen after F1:\n"
                               << e2e::describe(boardOn(started.image, pieces));
  const ScreenBoard board = boardOn(started.image, pieces);
  const GridRow& g = row(kGrid);
  ASSERT_EQ(board.at({kSpareLeft, g.bottomTop()}), g.sparetile()) << "the spare tile is not in the spare cell";
  Form form = puzzle::testing::boardOf(kLevel, e2e::fixtureRows(board, kGrid));
  ASSERT_NO_FATAL_FAILURE(expectScreenShows(session, form, pieces));
  EXPECT_EQ(seamsAndBackground(started.image, form), "");

  // A click on a tile two or more cells from the hole moves nothing, then
  // one on a tile beside the hole slides it; when the slide shows, the
  // first click has been handled too.
  int still = -1, slides = -1;
  for (int i = 0; i < kTilesPerSet; ++i) {
    if (!g.contains(i) || i == g.sparetile()) continue;
    const int apart = cellsApart(form.tile(kFerry, i).left, form.tile(kFerry, i).top, form.holeleft, form.holetop);
    if (apart >= 2 && still < 0) still = i;
    if (apart == 1 && slides < 0) slides = i;
  }
  ASSERT_GE(still, 0);
  ASSERT_GE(slides, 0);
  const Form before = form;
  session.click(centreOf(before.tile(kFerry, still)));
  imgsere_Click(form, static_cast<std::int16_t>(still));
  ASSERT_EQ(form.tile(kFerry, still), before.tile(kFerry, still));
  session.click(centreOf(before.tile(kFerry, slides)));
  imgsere_Click(form, static_cast<std::int16_t>(slides));
  ASSERT_EQ(form.tile(kFerry, slides).left, before.holeleft);
  ASSERT_EQ(form.tile(kFerry, slides).top, before.holetop);
  ASSERT_NO_FATAL_FAILURE(expectScreenShows(session, form, pieces));

  // Then the level to its end, one click at a time; the last click slides
  // the spare tile home from the spare cell.
  const std::vector<std::int16_t> clicks = puzzle::testing::solve(form);
  for (const std::int16_t tile : clicks) {
    session.click(centreOf(form.tile(kFerry, tile)));
    imgsere_Click(form, tile);
    ASSERT_NO_FATAL_FAILURE(expectScreenShows(session, form, pieces)) << "after a click on tile " << tile;
  }
  ASSERT_EQ(form.lblhits.text, "Ready!");
  const QImage rendered = renderAsTheProgram(form);
  const auto finished = [&](const QImage& c) { return finishedFaults(c, rendered, pieces).empty(); };
  Capture done = session.waitFor(kClient, finished);
  ASSERT_TRUE(done.matched) << finishedFaults(done.image, rendered, pieces);

  // The finished board takes no clicks: the spare tile stays in its
  // corner. The menu, opened and closed after the click, shows that the
  // program has handled it.
  session.click(centreOf(form.tile(kFerry, g.sparetile())));
  session.openFileMenu();
  session.closeMenu();
  done = session.waitFor(kClient, finished);
  ASSERT_TRUE(done.matched) << finishedFaults(done.image, rendered, pieces);

  const std::optional<int> status = session.exitThroughMenu();
  ASSERT_TRUE(status) << "the program still runs after \"Exit\"";
  EXPECT_EQ(e2e::describeStatus(*status), "exit code 0");
}

}  // namespace
