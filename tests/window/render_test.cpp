// SPDX-License-Identifier: MIT
// What the client area shows, pixel by pixel, on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QTest>
#include <cstdlib>

#include "window/banner.h"
#include "board/layout.h"
#include "board/levels.h"
#include "window/boardview.h"
#include "fixture.h"
#include "offscreen_view.h"
#include "play/click.h"
#include "window/puzzlewindow.h"

namespace {

using namespace puzzle;

// Renders forms through the board view and checks the resulting pixels. Levels are started by
// calling their menu handlers on a bare form, or laid out from text, so no window or menu takes
// part. The expected board is worked out apart from the view's painting code, from tile positions,
// line visibility and picture files read from disk. Both sides are converted to RGB32 first, which
// lets single pixels and whole images be compared for equality.
QImage picture(Ferry ferry) {
  const std::string_view code = row(ferry).code;
  return QImage(QStringLiteral(FERRY_PICTURE_DIR "/%1.png").arg(QString::fromLatin1(code.data(), 4)))
      .convertToFormat(QImage::Format_RGB32);
}

// Pixel comparisons pin the embedded font, so they hold on every machine.
QImage render(const Form& form) { return puzzle::testing::renderOffscreen(form, LabelTypeface::replacement); }

// Both bands include their far edges, because outlines run along them: the left band's last cell
// starts at y 536 and is 80 high, so its bottom line lies on 616.
bool inBanner(int x, int y) { return (y >= 8 && y <= 88 && x >= 8 && x <= 856) || (x >= 8 && x <= 56 && y >= 8 && y <= 616); }

TEST(StartScreen, ShowsOnlyTheBannerAndTheCredits) {
  const QImage image = render(Form{});
  int yellow = 0, red = 0;
  for (int y = 0; y < kClientHeight; ++y)
    for (int x = 0; x < kClientWidth; ++x) {
      const QRgb p = image.pixel(x, y);
      if (p == qRgb(0, 0, 0)) continue;
      if (p == qRgb(255, 255, 0) && inBanner(x, y)) {
        ++yellow;
      } else if (kCreditsRect.contains(x, y) && qGreen(p) == 0 && qBlue(p) == 0) {
        ++red;  // red text, antialiased towards black
      } else {
        ADD_FAILURE() << "pixel at " << x << "," << y << " is " << std::hex << p;
        return;
      }
    }
  EXPECT_GT(yellow, 1000);
  EXPECT_GT(red, 500);
  for (int y = kCreditsRect.y; y < kCreditsRect.y + kCreditsRect.h; ++y)
    EXPECT_EQ(image.pixel(kCreditsRect.x + kCreditsRect.w - 1, y), qRgb(0, 0, 0)) << "credits cut off at " << y;
  // Every banner segment shows in yellow along its whole length.
  for (const Segment& s : kBannerSegments) {
    const int mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
    EXPECT_EQ(image.pixel(mx, my), qRgb(255, 255, 0)) << mx << "," << my;
  }
}

// An independent picture of the board area: each shown tile's piece of its
// picture, with a black seam on every grid line that crosses it.
QRgb expectedBoardPixel(const Form& form, int x, int y) {
  // Scanning from the highest indices down makes the first hit the tile expected on top.
  for (int f = kFerries - 1; f >= 0; --f)
    for (int i = kTilesPerSet - 1; i >= 0; --i) {
      const Tile& t = form.tile(ferryAt(f), i);
      const int left = static_cast<int>(t.left), top = static_cast<int>(t.top);
      if (!t.visible || x < left || x >= left + 100 || y < top || y >= top + 100) continue;
      // One line answers for its whole group: line2[0] for the verticals, line2[7] for the
      // horizontals. At x 370, (370 - 170) % 100 is 0, a seam; x 70 lies left of the range, so it
      // is none.
      const bool seamX = form.line2[0].visible && x >= 170 && x <= 770 && (x - 170) % 100 == 0;
      const bool seamY = form.line2[7].visible && y >= 235 && y <= 535 && (y - 235) % 100 == 0;
      if (seamX || seamY) return qRgb(0, 0, 0);
      // Static because this function runs once per pixel; the order must match ferryAt(f), as f
      // picks the picture.
      static const QImage pictures[kFerries] = {picture(Ferry::sere), picture(Ferry::nord), picture(Ferry::birk),
                                                picture(Ferry::mari), picture(Ferry::fest), picture(Ferry::cind)};
      // Tile 8 has its home in column 1, row 1. Shown at left 370, top 235, its pixel at (380,
      // 240) comes from (110, 105) in the picture.
      return pictures[f].pixel(homeColumn(i) * 100 + x - left, homeRow(i) * 100 + y - top);
    }
  return qRgb(0, 0, 0);
}

void expectBoardAreaMatches(const Form& form, const QImage& image) {
  // Covers seven columns from x 70 and the spare tile's column at 770. The labels are left out
  // because the expected picture has no text.
  for (int y = 135; y < 635; ++y)
    for (int x = 70; x < 870; ++x)
      if (!kRightRect.contains(x, y) && !kHitsRect.contains(x, y) && image.pixel(x, y) != expectedBoardPixel(form, x, y)) {
        ADD_FAILURE() << "board pixel " << x << "," << y;
        return;
      }
}

TEST(LevelScreen, SevenByThreeShowsTilesSeamsAndTheSpareTile) {
  Form form;
  Pcg32Sequence seq;
  menubirkaprincess7x3_Click(form, seq);
  const QImage image = render(form);
  expectBoardAreaMatches(form, image);
  // The seam at y 235 runs in black through the "Right places" label.
  for (int x = 792; x < 870; ++x) EXPECT_EQ(image.pixel(x, 235), qRgb(0, 0, 0)) << x;
  // The spare tile's left and top seams.
  for (int d = 0; d < 100; ++d) {
    EXPECT_EQ(image.pixel(770, 435 + d), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(770 + d, 435), qRgb(0, 0, 0));
  }
}

// "Right places" stands on its baseline at y 234, so the descenders of its
// "g" and "p" reach below the seam at y 235, which cuts through them.
TEST(LevelScreen, TheSeamCutsTheDescendersOfRightPlaces) {
  Form form;
  Pcg32Sequence seq;
  menubirkaprincess7x3_Click(form, seq);
  const QImage image = render(form);
  const auto ink = [&](int x, int y) {
    const QRgb p = image.pixel(x, y);
    return qRed(p) >= 64 && qBlue(p) == 0 && std::abs(2 * qGreen(p) - qRed(p)) <= 3;
  };
  int cuts = 0;  // runs of columns with ink just above and just below the seam
  bool previous = false;
  for (int x = 792; x < 870; ++x) {
    EXPECT_EQ(image.pixel(x, 235), qRgb(0, 0, 0)) << x;
    const bool cut = ink(x, 234) && ink(x, 236);
    cuts += cut && !previous;
    previous = cut;
  }
  EXPECT_GE(cuts, 2) << "the seam cuts through the \"g\" and the \"p\"";
}

TEST(LevelScreen, SixByFiveLeavesColumnZeroBlack) {
  Form form;
  Pcg32Sequence seq;
  menusiljafestival6x5_Click(form, seq);
  expectBoardAreaMatches(form, render(form));
}

// Finished, every tile at home without seams: the whole picture, exact.
TEST(LevelScreen, AFinishedBoardShowsEachPictureWhole) {
  for (int level : {levelIndex(Ferry::sere, Grid::g7x5), levelIndex(Ferry::nord, Grid::g7x5),
                    levelIndex(Ferry::birk, Grid::g7x5), levelIndex(Ferry::mari, Grid::g7x5),
                    levelIndex(Ferry::fest, Grid::g7x5), levelIndex(Ferry::cind, Grid::g7x5)}) {
    const Ferry ferry = kLevelRows[static_cast<std::size_t>(level)].ferry;
    Form form = puzzle::testing::boardOf(level, {" 0  1  2  3  4  5  6 |", " 7  8  9 10 11 12 13 |",
                                         "14 15 16 17 18 19 20 |", "21 22 23 24 25 26 27 |",
                                         "28 29 30 31 32 33  . | 34"});
    kClickHandlers[idx(ferry)](form, 34);
    ASSERT_EQ(form.lblhits.text, "Ready!");
    const QImage image = render(form);
    EXPECT_EQ(image.copy(70, 135, 700, 500), picture(ferry)) << row(ferry).code;
  }
}

// The labels' text is drawn inside their boxes, orange on black.
TEST(LevelScreen, LabelsShowTheirTextWithinTheirBoxes) {
  Form form;
  Pcg32Sequence seq;
  menumariella7x5_Click(form, seq);
  form.lblhits.text = " 35";
  const QImage image = render(form);
  for (const Rect& box : {kRightRect, kHitsRect}) {
    int orange = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
      for (int x = box.x; x < box.x + box.w; ++x) {
        const QRgb p = image.pixel(x, y);
        if (p != qRgb(0, 0, 0)) {
          ++orange;
          EXPECT_EQ(qBlue(p), 0);
          EXPECT_NEAR(qGreen(p) * 2, qRed(p), 3);  // shades of (255, 128, 0)
        }
      }
    EXPECT_GT(orange, 60) << box.y;
    for (int y = box.y; y < box.y + box.h; ++y) {
      EXPECT_EQ(image.pixel(box.x, y), qRgb(0, 0, 0)) << "text touches the left edge";
      EXPECT_EQ(image.pixel(box.x + box.w - 1, y), qRgb(0, 0, 0)) << "text touches the right edge";
    }
  }
}

}  // namespace
