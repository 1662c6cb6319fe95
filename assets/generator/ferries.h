// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

#include "livery.h"
#include "scene.h"

struct Ferry {
  QString code;  // the four letters the picture is stored under
  Livery livery;
  Scene scene;
};

// The six ferries, each in its own light and weather.
std::vector<Ferry> ferries();
