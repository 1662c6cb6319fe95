// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include "raster.h"
#include "scene.h"

// Paints the rows below the horizon: water that mirrors the sky and the land on the canvas
// and the ship layer (mirrored about its waterline), broken up by waves; ice where the scene
// has it.
void paintSea(Canvas& canvas, const Scene& scene, const QImage& ship, float waterline);
