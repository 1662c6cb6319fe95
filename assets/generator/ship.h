// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QRawFont>

#include "livery.h"

// Body paints the ship in daylight colours; Lights paints only what shines at night (lit
// windows, masthead and side lights), for a layer of its own that is added on top.
enum class ShipPass { Body, Lights };

// Paints the ferry in side view on a transparent layer in picture coordinates. The name on
// the hull is set in nameFont, loaded straight from its file so that no system font takes part.
void paintShip(QPainter& painter, const Livery& livery, ShipPass pass, const QRawFont& nameFont);
