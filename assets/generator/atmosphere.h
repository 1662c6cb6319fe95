// SPDX-License-Identifier: MIT
#pragma once

#include "raster.h"
#include "scene.h"

// The last touches over the finished picture: drifting fog, a lens's vignette and film grain.
void paintAtmosphere(Canvas& canvas, const Scene& scene);
