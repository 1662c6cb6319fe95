// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>

#include "scene.h"

// Paints the islands and coasts standing on the horizon, each faded by its distance.
void paintLand(QPainter& painter, const Scene& scene);
