// SPDX-License-Identifier: MIT
#include "window/labelfont.h"

#include <QFontDatabase>
#include <QStringList>

#include "window/embeddedfont.h"

namespace {

const QString kArialBlack = QStringLiteral("Arial Black");

}  // namespace

// Looks in the list of installed families: where the font is missing, a
// QFont of that name resolves to fontconfig's substitute. A family that
// several foundries offer is listed as "family [foundry]".
LabelTypeface availableTypeface() {
  for (const QString& family : QFontDatabase::families())
    if (family == kArialBlack || family.startsWith(kArialBlack + QStringLiteral(" [")))
      return LabelTypeface::arialBlack;
  return LabelTypeface::replacement;
}

QFont labelFont(LabelTypeface typeface, int pixels) {
  if (typeface == LabelTypeface::replacement) return embeddedFont(pixels);
  QFont font(kArialBlack);
  font.setPixelSize(pixels);
  return font;
}
