// SPDX-License-Identifier: MIT
// The window as the player meets it: its size, caption, icon, menu and marks.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <utility>

#include "board/levels.h"
#include "window/boardview.h"
#include "window/embeddedfont.h"
#include "window/labelfont.h"
#include "invariants.h"
#include "window/puzzlewindow.h"

namespace {

using namespace puzzle;

// Drives the real window through menu actions, key presses, mouse clicks and geometry changes,
// then reads the outcome from the form, the check marks or grabbed pixels. The fixture builds and
// shows a new window for each test that uses it, so a test starts with level 0 marked and inherits
// nothing from the one before. Menu items are found by object name, and a name that matches no
// action gives a null pointer. The font tests run without the window.
QAction* item(const frmkmrtolvane& w, const std::string& name) {
  return w.findChild<QAction*>(QString::fromStdString(name));
}

// Collects all marked indices in ascending order instead of stopping at the first, so comparing
// with a one-element vector checks both that the right level is marked and that no other is.
std::vector<int> markedItems(const frmkmrtolvane& w) {
  std::vector<int> marked;
  for (int i = 0; i < kLevels; ++i)
    if (item(w, levelItemName(i))->isChecked()) marked.push_back(i);
  return marked;
}

// The replacement is the heavy face built into the program, at both sizes.
TEST(LabelFont, IsTheEmbeddedBlackFaceAtSixteenAndTwentyOnePixels) {
  for (int pixels : {16, 21}) {
    // QFontInfo describes the font Qt resolved, not the one requested, so a silent substitution
    // would show up here.
    const QFontInfo info(embeddedFont(pixels));
    EXPECT_EQ(info.family().toStdString(), "Lato");
    EXPECT_EQ(info.styleName().toStdString(), "Black");
    EXPECT_EQ(info.pixelSize(), pixels);
    EXPECT_FALSE(info.italic());
  }
}

// The replacement is set on the baseline of Arial Black, whose ascent is
// about 1.1 em.
TEST(LabelFont, TheReplacementStandsOnArialBlacksBaseline) {
  // The expected values are 1.1 em rounded to whole pixels: 1.1 * 16 = 17.6 gives 18, and 1.1 * 21
  // = 23.1 gives 23.
  for (const auto& [pixels, baseline] : {std::pair{16, 18}, std::pair{21, 23}}) {
    const LabelFont font = labelFont(LabelTypeface::replacement, pixels);
    EXPECT_EQ(QFontInfo(font.font).family().toStdString(), "Lato");
    EXPECT_EQ(font.baseline, baseline) << pixels;
  }
}

// Arial Black is taken where the system draws that very font, never where
// fontconfig would only substitute another for the name.
TEST(LabelFont, ArialBlackIsTakenExactlyWhereTheSystemHasIt) {
  // Finds the answer by a second route: availableTypeface() searches the family list, while here
  // Qt resolves the name and the result is compared with it. The test therefore holds with or
  // without the font installed.
  const bool installed = QFontInfo(QFont(QStringLiteral("Arial Black"))).family() == QStringLiteral("Arial Black");
  EXPECT_EQ(availableTypeface() == LabelTypeface::arialBlack, installed);
}

struct Shown : ::testing::Test {
  Shown() {
    window.show();
    // ASSERT_ macros contain a return statement that a constructor cannot use, so a window not
    // exposed in time is recorded as a failure and the test body still runs.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  frmkmrtolvane window;
};

TEST_F(Shown, ClientAreaCaptionAndIcon) {
  EXPECT_EQ(window.windowTitle(), "KELDORAN: TOLVANE");
  EXPECT_EQ(window.centralWidget()->size(), QSize(920, 670));
  // The view's origin lies directly below the menu bar, so the 920 x 670 above does not include
  // the bar.
  EXPECT_EQ(window.centralWidget()->mapTo(&window, QPoint(0, 0)).y(), window.menuBar()->height());
  const QList<QSize> sizes = window.windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
}

TEST_F(Shown, MenuFileWithNewGameLevelsAndExit) {
  const QList<QAction*> top = window.menuBar()->actions();
  // Stops the test here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(top.size(), 1);
  EXPECT_EQ(top[0]->text(), "File");
  const QList<QAction*> file = top[0]->menu()->actions();
  ASSERT_EQ(file.size(), 3);
  EXPECT_EQ(file[0]->text(), "New game");
  EXPECT_EQ(file[0]->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(file[1]->text(), "Select level");
  EXPECT_EQ(file[2]->text(), "Exit");
  const QList<QAction*> levels = file[1]->menu()->actions();
  ASSERT_EQ(levels.size(), kLevels);
  const char* captions[kLevels] = {"Silja Serenade 7 x 3", "Silja Serenade 7 x 4", "Silja Serenade 7 x 5",
                                   "Nordlandia 7 x 3",     "Nordlandia 7 x 4",     "Nordlandia 7 x 5",
                                   "Birka Princess 7 x 3", "Birka Princess 7 x 4", "Birka Princess 7 x 5",
                                   "Mariella 7 x 3",       "Mariella 7 x 4",       "Mariella 7 x 5",
                                   "Silja Festival 6 x 5", "Silja Festival 7 x 5", "Cinderella 7 x 5"};
  for (int i = 0; i < kLevels; ++i) {
    EXPECT_EQ(levels[i]->text(), captions[i]);
    // Compares pointers, which ties the object name to the position and caption of the same
    // action.
    EXPECT_EQ(levels[i], item(window, levelItemName(i)));
  }
  EXPECT_EQ(markedItems(window), std::vector<int>{0});
}

// Qt flips a checkable action's own mark on a click; only level starts may.
TEST_F(Shown, ALevelItemsClickLeavesTheMarkOnTheStartedLevel) {
  // The trigger unticks this item, so it stays marked only because run() copies the marks from the
  // form afterwards.
  item(window, "menusiljaserenade7x3")->trigger();  // the marked item itself
  EXPECT_EQ(markedItems(window), std::vector<int>{0});
  item(window, "menucinderella7x5")->trigger();
  EXPECT_EQ(markedItems(window), std::vector<int>{14});
  EXPECT_EQ(currentLevel(window.form()), 14);
  EXPECT_TRUE(window.form().tile(Ferry::cind, 0).visible);
  EXPECT_EQ(puzzle::testing::brokenRules(window.form()), std::vector<std::string>{});
}

TEST_F(Shown, F1StartsTheMarkedLevel) {
  QTest::keyClick(&window, Qt::Key_F1);
  EXPECT_EQ(markedItems(window), std::vector<int>{0});
  EXPECT_TRUE(window.form().tile(Ferry::sere, 7).visible);
  EXPECT_EQ(puzzle::testing::brokenRules(window.form()), std::vector<std::string>{});
}

TEST_F(Shown, ClickingATileThroughTheMouseSlidesIt) {
  item(window, "menunordlandia7x3")->trigger();
  // A reference to the window's live state, so the positions read after the click are the new
  // ones.
  const Form& f = window.form();
  // Find a tile next to the hole and click its seam corner: the seam is the tile's.
  for (int i = 7; i <= 26; ++i) {
    const Tile& t = f.tile(Ferry::nord, i);
    // A neighbour shares one coordinate with the hole and differs by 100 in the other. With the
    // hole at left 300, top 200, a tile at 200, 200 qualifies and the diagonal one at 200, 100
    // does not.
    const bool beside = (t.left == f.holeleft && std::abs(t.top - f.holetop) == 100) ||
                        (t.top == f.holetop && std::abs(t.left - f.holeleft) == 100);
    if (!beside) continue;
    const QPoint onTile(static_cast<int>(t.left), static_cast<int>(t.top));
    // Copied before the click, because the slide moves the hole.
    const std::int16_t hl = f.holeleft, ht = f.holetop;
    QTest::mouseClick(window.boardView(), Qt::LeftButton, {}, onTile);
    EXPECT_EQ(f.tile(Ferry::nord, i).left, hl);
    EXPECT_EQ(f.tile(Ferry::nord, i).top, ht);
    return;
  }
  // Reached when the loop clicked nothing, so the test cannot pass without trying a slide.
  FAIL() << "no tile beside the hole";
}

TEST_F(Shown, ResizingLaysNothingOutAgain) {
  item(window, "menumariella7x4")->trigger();
  const QImage before = window.boardView()->grab().toImage();
  window.resize(window.width() + 200, window.height() + 100);
  QApplication::processEvents();
  const QImage after = window.boardView()->grab().toImage();
  // Only the original area is compared; the enlarged view also has pixels beyond it.
  EXPECT_EQ(after.copy(0, 0, 920, 670), before.copy(0, 0, 920, 670));
  window.resize(600, 400);
  QApplication::processEvents();
  EXPECT_EQ(window.boardView()->grab().toImage(), before.copy(0, 0, window.boardView()->width(), window.boardView()->height()));
}

// Where a window manager ignores the hint that the window cannot be moved.
TEST_F(Shown, AMoveIsUndoneAndALeftBorderDragStands) {
  const QRect home = window.geometry();
  window.move(window.pos() + QPoint(37, 21));
  // The put-back runs from a zero timer and then needs the window system's answer, so the event
  // loop must turn before the check.
  QTest::qWait(50);
  EXPECT_EQ(window.geometry(), home);

  // Moves the left edge out by 80 and keeps the right edge, which makes the window 80 wider. That
  // is the pattern settledGeometry() accepts as a border drag.
  const QRect widerToTheLeft = home.adjusted(-80, 0, 0, 0);
  window.setGeometry(widerToTheLeft);
  QTest::qWait(50);
  EXPECT_EQ(window.geometry(), widerToTheLeft);
}

}  // namespace
