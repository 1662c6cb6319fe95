// SPDX-License-Identifier: MIT
#pragma once

#include <QPointF>
#include <cstdint>
#include <vector>

#include "colour.h"

// Everything around the ship: sky, light, land and sea of one picture.

struct SkyStop {
  float at;  // 0 at the top of the picture, 1 at the horizon
  Rgb colour;
};

// Puffy cumulus, long streaks or fog banks, by the cover, softness and stretch.
struct Clouds {
  float cover = 0.5f;     // noise level at which clouds begin; higher means fewer clouds
  float softness = 0.15f;
  float opacity = 1;
  float scale = 1;        // size of the cloud pattern; larger is finer
  float stretch = 1;      // horizontal elongation
  float overhead = 0;     // lowers the cover high up: more cloud overhead than near the horizon
  float veil = 0.2f;      // a thin, uneven haze of cloud over the whole sky
  Rgb lit, shade;
};

enum class LandStyle { Forest, SnowyForest, Rock, Town };

struct Landmass {
  float left, right;  // x extent on the horizon
  float height;       // highest point above the horizon, px
  float haze;         // 0 near and clear .. 1 lost in the distance
  LandStyle style;
  float lighthouse = -1;  // x of a lighthouse on it, or negative for none
};

// A spar buoy marking the fairway; its size follows from how far below the horizon it floats.
struct Buoy {
  QPointF at;  // where it meets the water
  Rgb colour;
};

struct Scene {
  std::uint64_t seed = 0;
  int horizon = 300;
  std::vector<SkyStop> sky;
  Rgb haze;  // colour that distance fades things into

  QPointF sun;
  float sunRadius = 0;  // 0: the sun itself is not in the picture
  Rgb sunColour;
  float glowRadius = 100, glowStrength = 0;  // tight glow around the sun
  float haloRadius = 300, haloStrength = 0;  // wide brightening of the sky towards the sun
  float skyTilt = 0.08f;                     // how much brighter the sky is on the sun's side

  Clouds clouds;
  int stars = 0;
  QPointF moon;
  float moonRadius = 0;

  std::vector<Landmass> land;
  Rgb landColour, rockColour;

  Rgb seaFar, seaNear;
  float waveSize = 1;    // scale of the wave pattern; larger makes smaller, busier waves
  float reflectNear = 0.4f;  // how much of the sky the sea mirrors in the foreground
  float gusts = 0.6f;        // patches of wind-roughened water
  float ripples = 1;         // how strongly ripples break up the mirror image
  float swell = 1;           // height of the long waves
  float whitecaps = 0;
  float ice = 0;         // share of the sea covered by ice floes
  float wake = 1;        // strength of bow wave and wake
  float glitter = 0;     // sparkle of the sun (or moon) on the water

  Gain light;            // colour and strength of the light on the ship and the land
  float rimLight = 0;    // bright edges on a ship seen against the sun
  bool litWindows = false;
  float fog = 0;         // fog banks over the whole picture
  Rgb fogColour;
  float shipFog = 0;     // how far the ship fades into the haze
  std::vector<Buoy> buoys;
  int birds = 0;
  int snowflakes = 0;
  float grain = 3;
  float vignette = 0.12f;
};
