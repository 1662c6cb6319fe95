// SPDX-License-Identifier: MIT
// The open "Select level" menu: the marked item shows the style's tick, the
// unmarked ones show nothing beside their captions.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QTest>

#include "window/puzzlewindow.h"

namespace {

// The part of an item left of its caption, in the menu's own coordinates.
// Fusion draws an unmarked item's 14 × 14 box at x 8 to 21 of the item and
// starts the caption at x 28; the place runs from x 2 to 25 and leaves out
// 2 px at the top and bottom, clear of the menu's frame and of a highlighted
// item's outline, so that with nothing drawn in it it is one colour. The
// reference menu below shows that the place holds the base style's box.
QRect indicatorPlace(const QMenu& menu, QAction* item) {
  const QRect r = menu.actionGeometry(item);
  return QRect(r.left() + 2, r.top() + 2, 24, r.height() - 4);
}

bool isOneColour(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != image.pixel(0, 0)) return false;
  return true;
}

QImage openAndGrab(QMenu& menu, QPoint at) {
  if (!menu.isVisible()) {
    menu.popup(at);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
  }
  return menu.grab().toImage();
}

QImage place(const QImage& grab, const QMenu& menu, QAction* item) { return grab.copy(indicatorPlace(menu, item)); }

struct LevelMenu : ::testing::Test {
  LevelMenu() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The same items in a menu with the application's own style.
    reference.addActions(levels->actions());
  }
  QImage grabLevels() { return openAndGrab(*levels, window.mapToGlobal(QPoint(100, 100))); }
  QImage grabReference() { return openAndGrab(reference, window.mapToGlobal(QPoint(400, 100))); }

  frmkmrtolvane window;
  QMenu* levels = window.findChild<QMenu*>(QStringLiteral("menuselect"));
  QMenu reference;
};

TEST_F(LevelMenu, UnmarkedItemsShowNothingBesideTheirCaptions) {
  const QImage shown = grabLevels(), base = grabReference();
  const QList<QAction*> items = levels->actions();
  ASSERT_TRUE(items[0]->isChecked());
  for (int i = 1; i < items.size(); ++i) {
    ASSERT_FALSE(items[i]->isChecked());
    EXPECT_FALSE(isOneColour(place(base, reference, items[i]))) << "the place misses the base style's box";
    EXPECT_TRUE(isOneColour(place(shown, *levels, items[i]))) << items[i]->text().toStdString();
  }
}

TEST_F(LevelMenu, TheMarkedItemShowsTheBaseStylesTick) {
  QAction* marked = levels->actions()[0];
  const QImage shown = place(grabLevels(), *levels, marked);
  EXPECT_FALSE(isOneColour(shown));
  EXPECT_EQ(shown, place(grabReference(), reference, marked));
}

TEST_F(LevelMenu, TheMarkFollowsTheLevelStarted) {
  QAction* cinderella = window.findChild<QAction*>(QStringLiteral("menucinderella7x5"));
  QAction* serenade = levels->actions()[0];
  cinderella->trigger();
  const QImage shown = grabLevels();
  EXPECT_FALSE(isOneColour(place(shown, *levels, cinderella)));
  EXPECT_TRUE(isOneColour(place(shown, *levels, serenade)));
}

TEST_F(LevelMenu, AHighlightedItemShowsOnlyItsOwnMark) {
  QAction* unmarked = levels->actions()[1];
  QAction* marked = levels->actions()[0];
  grabLevels();
  grabReference();
  levels->setActiveAction(unmarked);
  reference.setActiveAction(unmarked);
  EXPECT_FALSE(isOneColour(place(grabReference(), reference, unmarked))) << "the place misses the base style's box";
  EXPECT_TRUE(isOneColour(place(grabLevels(), *levels, unmarked)));
  levels->setActiveAction(marked);
  reference.setActiveAction(marked);
  EXPECT_EQ(place(grabLevels(), *levels, marked), place(grabReference(), reference, marked));
}

// Assistive tools read every level item as checkable and see the mark.
TEST_F(LevelMenu, ItemsStayCheckableForAssistiveTools) {
  grabLevels();
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(levels);
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->childCount(), levels->actions().size());
  for (int i = 0; i < menu->childCount(); ++i) {
    const QAccessible::State state = menu->child(i)->state();
    EXPECT_TRUE(state.checkable) << i;
    EXPECT_EQ(bool(state.checked), i == 0) << i;
  }
}

}  // namespace
