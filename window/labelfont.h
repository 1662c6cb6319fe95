// SPDX-License-Identifier: MIT
// The font the labels are drawn in and where it puts their baseline.
#pragma once

#include <QFont>

enum class LabelTypeface {
  arialBlack,   // the system's own Arial Black
  replacement,  // the embedded heavy sans, on the baseline Arial Black would give
};

// Arial Black where the system has a font of exactly that family, else the
// replacement.
LabelTypeface availableTypeface();

struct LabelFont {
  QFont font;
  int baseline;  // pixels from the top of the label's line down to its baseline
};

// The labels' font at an em of `pixels`.
LabelFont labelFont(LabelTypeface typeface, int pixels);
