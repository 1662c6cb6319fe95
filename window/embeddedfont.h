// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The heavy sans that stands in for Arial Black, at an em of `pixels`, from
// the font file built into the program (registered on first use), never
// from the system.
QFont embeddedFont(int pixels);
