// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

#include "livery.h"

// Paints a funnel emblem of about size x size centred on centre; background is the colour it
// stands on, used for the small cut-outs (an eye, a flower's heart).
void paintEmblem(QPainter& painter, Emblem emblem, QPointF centre, float size, const QColor& colour,
                 const QColor& background);
