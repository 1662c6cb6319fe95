// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRawFont>

#include "livery.h"
#include "scene.h"

constexpr int kPictureWidth = 700;
constexpr int kPictureHeight = 500;

// Paints one ferry in its scene: a 700 x 500 RGB888 picture.
QImage paintPicture(const Livery& livery, const Scene& scene, const QRawFont& nameFont);
