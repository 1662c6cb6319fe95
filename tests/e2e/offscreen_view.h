// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include "board/form.h"

namespace e2e {

// The client area as the program's board view paints `form`, drawn on Qt's
// offscreen platform in this process: what the labels should look like.
QImage renderOffscreen(const puzzle::Form& form);

}  // namespace e2e
