// SPDX-License-Identifier: MIT
#include "window/pictures.h"

#include <QString>

#include "board/geometry.h"

// Loads each ferry's picture on first request, keeps it for later calls, and maps a tile to its
// cell of the picture. The returned reference points into the cache and lives as long as it.
const QPixmap& FerryPictures::picture(puzzle::Ferry ferry) {
  QPixmap& p = pictures_[puzzle::idx(ferry)];
  // A failed load leaves the pixmap null, so the next request tries again.
  if (p.isNull()) {
    const std::string_view code = puzzle::row(ferry).code;
    p.load(QStringLiteral(":/pictures/%1.png").arg(QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()))));
  }
  return p;
}

QRect FerryPictures::sourceRect(int i) {
  return {puzzle::homeColumn(i) * puzzle::kCellSize, puzzle::homeRow(i) * puzzle::kCellSize, puzzle::kCellSize,
          puzzle::kCellSize};
}
