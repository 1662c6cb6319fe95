// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include "board/form.h"

namespace puzzle::testing {

// The client area as the program's board view paints `form`, drawn on
// Qt's offscreen platform in this process.
QImage renderOffscreen(const puzzle::Form& form);

}  // namespace puzzle::testing
