// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <vector>

#include "colour.h"

// One ferry's shape and colours. Lengths are in pixels; heights are measured up from the
// waterline; places along the ship are fractions of its length from the stern.

enum class Emblem { Seal, Wave, Crown, LetterV, Star, Flower };

struct Stripe {
  Rgb colour;
  float bottom, height;  // at the stern
  float sweep = 0;       // how much it rises towards the bow
};

struct Livery {
  QString name;

  float sternX = 60, waterline = 350, length = 560;
  bool facingRight = true;

  float hullHeight = 60, sheer = 8, bowRake = 40;
  Rgb hull, bootTop;
  float bootTopHeight = 6;
  std::vector<Stripe> stripes;
  Rgb nameColour;
  float nameAt = 0.7f, nameY = 30, nameHeight = 12;
  float hullWindowsY = 10;  // below the deck line; 0 for no row of windows in the hull

  // One letter per deck from the lowest: w windows, b a band of glass, p tall lounge windows
  // forward, l lifeboats in a recessed deck, B the bridge.
  QString decks;
  float deckHeight = 14;
  float frontAt = 0.8f, frontStep = 6, frontRake = 6;
  float sternAt = 0.05f, sternStep = 10;
  Rgb superstructure, glass, lifeboat;

  float funnelAt = 0.25f, funnelWidth = 36, funnelHeight = 44;
  Rgb funnel, funnelBand;
  Emblem emblem = Emblem::Star;
  Rgb emblemColour;
  float mastAt = 0.7f, mastHeight = 36;
};
