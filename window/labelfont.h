// SPDX-License-Identifier: MIT
// The font the labels are drawn in.
#pragma once

#include <QFont>

enum class LabelTypeface {
  arialBlack,   // the system's own Arial Black
  replacement,  // the embedded heavy sans
};

// Arial Black where the system has a font of exactly that family, else the
// replacement.
LabelTypeface availableTypeface();

// The labels' font at an em of `pixels`.
QFont labelFont(LabelTypeface typeface, int pixels);
