// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include "board/form.h"
#include "window/labelfont.h"

namespace puzzle::testing {

// The client area as the program's board view paints `form` with its labels
// in `typeface`, drawn on Qt's offscreen platform in this process.
QImage renderOffscreen(const puzzle::Form& form, LabelTypeface typeface);

}  // namespace puzzle::testing
