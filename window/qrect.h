// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

#include "board/layout.h"

// A place of the client area as Qt takes it.
inline QRect toQRect(const puzzle::Rect& r) { return {r.x, r.y, r.w, r.h}; }
