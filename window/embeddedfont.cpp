// SPDX-License-Identifier: MIT
#include "window/embeddedfont.h"

#include <QFontDatabase>
#include <QStringList>

// Builds a font from the program's own font file, which the static initialiser registers once, on
// the first call; later calls reuse the family name and differ only in pixel size.
QFont embeddedFont(int pixels) {
  static const QString family = [] {
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Lato-Black.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
  }();
  QFont font(family);
  font.setPixelSize(pixels);
  font.setStyleName(QStringLiteral("Black"));
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}
