// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>

#include "livery.h"
#include "scene.h"

// Foam where the hull meets the water: the bow wave, a line along the hull and the wake.
void paintFoam(QPainter& painter, const Livery& livery, const Scene& scene);

// Fairway buoys and their mirror images.
void paintBuoys(QPainter& painter, const Scene& scene);

// Gulls in the sky.
void paintBirds(QPainter& painter, const Scene& scene);

// Flakes of falling snow over the whole picture.
void paintSnowfall(QPainter& painter, const Scene& scene);
