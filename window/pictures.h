// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QRect>
#include <array>

#include "board/tables.h"

// The six ferry pictures, each decoded from the program's resources the
// first time one of its tiles is drawn. A cache: it can be dropped anytime.
class FerryPictures {
 public:
  const QPixmap& picture(puzzle::Ferry ferry);
  // The piece of the picture that tile i (0 <= i < 35) shows.
  static QRect sourceRect(int i);

 private:
  std::array<QPixmap, puzzle::kFerries> pictures_;
};
