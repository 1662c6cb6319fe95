// SPDX-License-Identifier: MIT
#pragma once

#include "raster.h"
#include "scene.h"

// Paints the rows down to the horizon: gradient, sun glow, sun or moon, stars and clouds.
void paintSky(Canvas& canvas, const Scene& scene);
