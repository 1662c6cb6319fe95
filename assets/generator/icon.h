// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The program icon at 16 x 16 or 32 x 32: a white sailing boat on a dark-red square with
// cut corners, in colours of the 16-colour VGA palette, one index per pixel, no antialiasing.
QImage paintIcon(int size);
