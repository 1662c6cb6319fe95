// SPDX-License-Identifier: MIT
#include "window/labelfont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include "window/embeddedfont.h"

namespace {

const QString kArialBlack = QStringLiteral("Arial Black");
constexpr double kArialBlackAscentEm = 1.1;  // its ascent in ems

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

LabelFont labelFont(LabelTypeface typeface, int pixels) {
  if (typeface == LabelTypeface::replacement) return {embeddedFont(pixels), qRound(kArialBlackAscentEm * pixels)};
  QFont font(kArialBlack);
  font.setPixelSize(pixels);
  return {font, QFontMetrics(font).ascent()};
}
