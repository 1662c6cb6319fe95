// SPDX-License-Identifier: MIT
#include "ferries.h"

namespace {

// Silja Serenade on a calm summer morning among the skerries, the sun just up behind her.
Ferry serenade() {
  // Describes six pictures as plain data, each function filling a Scene and a Livery and pairing
  // them with a four-letter code. Nothing is painted here; the painters read the values later.
  // Positions are in picture units with y growing downwards, so in all six the waterline has a
  // larger y than the horizon. Fields a function leaves out, such as the sun's radius in
  // nordlandia, rest on what the struct itself sets up. The two halves have to suit each other, as
  // the scene's light tints the foam along the livery's hull.
  Scene s;
  // The fog, foam, bird, snow and land painters all derive their random numbers from this value,
  // so changing it rearranges all of them at once.
  s.seed = 0x5e7e;
  s.horizon = 300;
  // The stops go from 0 to 1 in rising order.
  s.sky = {{0, hex(0x6f8db6)}, {0.45f, hex(0xa7b6cb)}, {0.78f, hex(0xe6c3ae)}, {1, hex(0xf4d6a6)}};
  s.haze = hex(0xe8d2ba);
  s.sun = {78, 258};
  s.sunRadius = 13;
  s.sunColour = hex(0xffd49a);
  s.glowRadius = 70;
  s.glowStrength = 0.55f;
  s.haloRadius = 260;
  s.haloStrength = 0.35f;
  s.clouds = {.cover = 0.55f,
                .softness = 0.2f,
                .opacity = 0.7f,
                .scale = 1.1f,
                .stretch = 2.5f,
                .overhead = 0.25f,
                .lit = hex(0xffd8bc),
                .shade = hex(0x9a8ea2)};
  // Left end, right end, height, haze, style and, where given, the x of a lighthouse. The first
  // mass begins at -20, so its tapering end is cut off by the picture's edge. The lighthouse at
  // 650 has to lie between the ends, 590 and 730, to stand on the ridge rather than at the
  // horizon.
  s.land = {{-20, 150, 18, 0.55f, LandStyle::Forest},
            {300, 470, 9, 0.75f, LandStyle::Forest},
            {590, 730, 24, 0.45f, LandStyle::Forest, 650}};
  s.landColour = hex(0x3a4a3c);
  s.rockColour = hex(0xb0948a);
  s.seaFar = hex(0xa2a8b4);
  s.seaNear = hex(0x3a5470);
  s.waveSize = 1;
  s.reflectNear = 0.5f;
  // Foam puffs are counted from this: int(60 * 0.8) = 48 at the bow and int(90 * 0.8) = 72 behind
  // the stern.
  s.wake = 0.8f;
  s.glitter = 0.8f;
  // Factors per channel, here warm. Foam of 244, 246, 248 becomes 256.2, 236.2, 213.3, and the red
  // is clamped to 255 when it turns into a byte.
  s.light = {1.05f, 0.96f, 0.86f};
  s.rimLight = 0.3f;
  // On the horizon the fog covers 0.15 * (0.35 + 1.1 * bank), or 0.135 where the noise is 0.5.
  s.fog = 0.15f;
  s.fogColour = hex(0xf0dcc8);
  s.shipFog = 0.05f;
  s.birds = 6;

  Livery l;
  l.name = QStringLiteral("SILJA SERENADE");
  // The hull spans x 140 to 680. Facing right, it meets the water at the bow at 680 - 46 = 634.
  l.sternX = 140;
  l.waterline = 352;
  l.length = 540;
  l.facingRight = true;
  l.hullHeight = 60;
  l.sheer = 8;
  l.bowRake = 46;
  l.hull = hex(0xf3f4f2);
  l.bootTop = hex(0x14264d);
  l.bootTopHeight = 16;
  l.stripes = {{hex(0x5f9fd6), 18, 3, 10}};
  l.nameColour = hex(0x14264d);
  l.nameAt = 0.72f;
  l.nameY = 34;
  l.nameHeight = 11;
  l.hullWindowsY = 8;
  l.decks = QStringLiteral("wwwlwwpBw");
  l.deckHeight = 12.5f;
  l.frontAt = 0.82f;
  l.frontStep = 2;
  l.frontRake = 7;
  l.sternAt = 0.06f;
  l.sternStep = 5;
  l.superstructure = hex(0xf4f4f0);
  l.glass = hex(0x3e5b78);
  l.lifeboat = hex(0xf07a22);
  l.funnelAt = 0.3f;
  l.funnelWidth = 44;
  l.funnelHeight = 44;
  l.funnel = hex(0xf4f4f2);
  l.funnelBand = hex(0x14264d);
  l.emblem = Emblem::Seal;
  l.emblemColour = hex(0x14264d);
  l.mastAt = 0.72f;
  l.mastHeight = 36;
  // The order follows the fields of Ferry: code, livery, scene.
  return {QStringLiteral("sere"), l, s};
}

// Nordlandia at noon under fair-weather clouds, a fresh breeze raising whitecaps.
Ferry nordlandia() {
  Scene s;
  s.seed = 0x40bd;
  s.horizon = 318;
  s.sky = {{0, hex(0x2e5f9e)}, {0.5f, hex(0x5b8cc4)}, {0.85f, hex(0x9dbfe0)}, {1, hex(0xc8dcec)}};
  s.haze = hex(0xcbdceb);
  // A negative y puts the sun above the top edge, so its disc is out of view.
  s.sun = {660, -60};
  s.sunColour = hex(0xfff4e0);
  s.glowRadius = 150;
  s.glowStrength = 0.25f;
  s.haloRadius = 400;
  s.haloStrength = 0.2f;
  s.clouds = {.cover = 0.52f,
                .softness = 0.1f,
                .opacity = 1,
                .scale = 0.9f,
                .stretch = 1.6f,
                .overhead = 0.1f,
                .lit = hex(0xffffff),
                .shade = hex(0x8d9bb0)};
  // The Rock style gets a gradient of rockColour and no trees, whereas Forest is filled flat with
  // landColour and then planted. Both masses run past a side of the picture.
  s.land = {{-10, 120, 14, 0.5f, LandStyle::Rock}, {600, 720, 8, 0.65f, LandStyle::Forest}};
  s.landColour = hex(0x2f4a32);
  s.rockColour = hex(0xa08f84);
  s.seaFar = hex(0x4f78a4);
  s.seaNear = hex(0x1c3e66);
  s.waveSize = 1.4f;
  s.reflectNear = 0.3f;
  s.whitecaps = 0.5f;
  // Above 1 is allowed: it gives 72 bow puffs and makes the line of foam along the hull up to 0.48
  // opaque.
  s.wake = 1.2f;
  s.ripples = 1.8f;
  s.light = {1.04f, 1.02f, 1.0f};
  s.fog = 0.05f;
  s.fogColour = hex(0xdce6ee);
  s.shipFog = 0.03f;
  s.birds = 4;
  // Each pixel shifts by up to 2.5 on the 0 to 255 scale in all channels together, plus up to 0.5
  // more in red and blue.
  s.grain = 2.5f;

  Livery l;
  l.name = QStringLiteral("NORDLANDIA");
  // The hull spans 85 to 615. As the ship faces left, this is the bow end, and the stern lies on
  // the right.
  l.sternX = 85;
  l.waterline = 372;
  l.length = 530;
  l.facingRight = false;
  l.hullHeight = 58;
  l.sheer = 10;
  l.bowRake = 42;
  l.hull = hex(0x1f5b45);
  l.bootTop = hex(0x7a2620);
  l.bootTopHeight = 5;
  l.stripes = {{hex(0xe8c23a), 38, 3.5f, 0}, {hex(0xeeeee8), 42, 30, 0}};
  l.nameColour = hex(0xf2f2ea);
  l.nameAt = 0.7f;
  l.nameY = 22;
  l.nameHeight = 12;
  l.hullWindowsY = 8;
  l.decks = QStringLiteral("wwlwpBw");
  l.deckHeight = 14;
  l.frontAt = 0.78f;
  l.frontStep = 4;
  l.frontRake = 8;
  l.sternAt = 0.08f;
  l.sternStep = 8;
  l.superstructure = hex(0xf2f2ee);
  l.glass = hex(0x2c4660);
  l.lifeboat = hex(0xf28a1e);
  l.funnelAt = 0.3f;
  l.funnelWidth = 40;
  l.funnelHeight = 56;
  l.funnel = hex(0x1f5b45);
  l.funnelBand = hex(0xe8c23a);
  l.emblem = Emblem::Wave;
  l.emblemColour = hex(0xf2f2ea);
  l.mastAt = 0.66f;
  l.mastHeight = 38;
  return {QStringLiteral("nord"), l, s};
}

// Birka Princess feeling her way through sea fog past a lighthouse, the sun a pale disc.
Ferry birkaPrincess() {
  Scene s;
  s.seed = 0xb1c4;
  s.horizon = 292;
  s.sky = {{0, hex(0xb4bac0)}, {0.6f, hex(0xcdd1d3)}, {1, hex(0xdcdedc)}};
  s.haze = hex(0xd6d8d6);
  s.sun = {520, 120};
  s.sunRadius = 16;
  s.sunColour = hex(0xf2ecda);
  s.glowRadius = 50;
  s.glowStrength = 0.25f;
  s.haloRadius = 200;
  s.haloStrength = 0.12f;
  s.clouds = {.cover = 0.4f,
                .softness = 0.3f,
                .opacity = 0.8f,
                .scale = 0.9f,
                .stretch = 2.5f,
                .overhead = 0.15f,
                .lit = hex(0xeeeeea),
                .shade = hex(0x8a9095)};
  // The first two masses meet at x 150, where both taper down to the horizon. A haze of 0.8 leaves
  // the second just a fifth of its own colour, so it reads as farther away.
  s.land = {{-30, 150, 30, 0.45f, LandStyle::Forest},
            {150, 260, 12, 0.8f, LandStyle::Forest},
            {560, 740, 30, 0.5f, LandStyle::Rock, 610}};
  s.landColour = hex(0x3a4540);
  s.rockColour = hex(0x77716c);
  s.seaFar = hex(0xc3c7c6);
  s.seaNear = hex(0x5d6a6e);
  s.waveSize = 0.8f;
  s.reflectNear = 0.55f;
  s.wake = 0.5f;
  // The depth below the horizon at 292 sets a buoy's size: 388 gives 96 / 120 = 0.8 and 452 gives
  // 160 / 120 = 1.33, so the second is drawn two thirds larger.
  s.buoys = {{{62, 388}, hex(0x2c7a46)}, {{255, 452}, hex(0xb8302a)}};
  s.ripples = 1.5f;
  s.glitter = 0.4f;
  s.light = {0.92f, 0.94f, 0.96f};
  // The thickest fog of the six. On the horizon it covers about 0.4 where the noise is 0.5, and
  // less above and below.
  s.fog = 0.45f;
  s.fogColour = hex(0xd4d7d6);
  s.shipFog = 0.3f;
  s.birds = 7;
  s.grain = 3.5f;

  Livery l;
  l.name = QStringLiteral("BIRKA PRINCESS");
  // The hull spans 105 to 595, with the bow at the waterline at 595 - 40 = 555.
  l.sternX = 105;
  l.waterline = 342;
  l.length = 490;
  l.facingRight = true;
  l.hullHeight = 52;
  l.sheer = 9;
  l.bowRake = 40;
  l.hull = hex(0xf1f1ee);
  l.bootTop = hex(0x8c2a24);
  l.bootTopHeight = 5;
  l.stripes = {{hex(0x1f4e9a), 16, 5, 12}, {hex(0xf0c020), 23, 2.5f, 12}};
  l.nameColour = hex(0x1f4e9a);
  l.nameAt = 0.7f;
  l.nameY = 41;
  l.nameHeight = 10;
  l.hullWindowsY = 8;
  l.decks = QStringLiteral("wwlwB");
  l.deckHeight = 15;
  l.frontAt = 0.76f;
  l.frontStep = 6;
  l.frontRake = 8;
  l.sternAt = 0.1f;
  l.sternStep = 10;
  l.superstructure = hex(0xf0f0ec);
  l.glass = hex(0x44596a);
  l.lifeboat = hex(0xe86a1a);
  l.funnelAt = 0.3f;
  l.funnelWidth = 34;
  l.funnelHeight = 58;
  l.funnel = hex(0x1f4e9a);
  l.funnelBand = hex(0xf0c020);
  l.emblem = Emblem::Crown;
  l.emblemColour = hex(0xf0c020);
  l.mastAt = 0.62f;
  l.mastHeight = 36;
  return {QStringLiteral("birk"), l, s};
}

// Mariella steaming home against the setting sun, her side in shadow and her edges aglow.
Ferry mariella() {
  Scene s;
  s.seed = 0x3a71;
  s.horizon = 305;
  s.sky = {{0, hex(0x2b2f5a)}, {0.35f, hex(0x6a4a7a)}, {0.65f, hex(0xd86a4a)}, {0.88f, hex(0xf29a48)}, {1, hex(0xf8c070)}};
  s.haze = hex(0xe89a60);
  // The centre is 23 units above the horizon at 305, more than the radius of 16, so the whole disc
  // stands clear of the water.
  s.sun = {612, 282};
  s.sunRadius = 16;
  s.sunColour = hex(0xffb050);
  s.glowRadius = 80;
  s.glowStrength = 0.6f;
  s.haloRadius = 300;
  s.haloStrength = 0.45f;
  s.clouds = {.cover = 0.5f,
                .softness = 0.15f,
                .opacity = 0.9f,
                .scale = 0.9f,
                .stretch = 4,
                .overhead = 0.2f,
                .lit = hex(0xffb070),
                .shade = hex(0x5a3a5a)};
  // Low haze keeps the land dark against the glowing sky: the first mass goes only 35 percent of
  // the way from its lit colour to the haze.
  s.land = {{-30, 120, 16, 0.35f, LandStyle::Forest}, {640, 730, 12, 0.4f, LandStyle::Forest}};
  s.landColour = hex(0x2a2230);
  s.rockColour = hex(0x4a3a3a);
  s.seaFar = hex(0xd08858);
  s.seaNear = hex(0x2c2a44);
  s.waveSize = 1;
  s.reflectNear = 0.45f;
  s.wake = 0.9f;
  s.swell = 1.4f;
  // 147 units below the horizon give a scale of 1.225, a spar about 8.6 wide and 32 high.
  s.buoys = {{{150, 452}, hex(0x2a7044)}};
  s.ripples = 2.2f;
  s.glitter = 1.4f;
  // All channels are well below 1, so even white things go dim: foam of 244, 246, 248 becomes
  // about 110, 89, 94.
  s.light = {0.45f, 0.36f, 0.38f};
  s.rimLight = 0.9f;
  s.fog = 0.1f;
  s.fogColour = hex(0xf0a060);
  s.shipFog = 0.08f;
  s.birds = 5;

  Livery l;
  l.name = QStringLiteral("MARIELLA");
  // Facing left, the hull spans 40 to 560, and the bow meets the water at 40 + 44 = 84.
  l.sternX = 40;
  l.waterline = 360;
  l.length = 520;
  l.facingRight = false;
  l.hullHeight = 62;
  l.sheer = 9;
  l.bowRake = 44;
  l.hull = hex(0xc8282a);
  l.bootTop = hex(0x2a2a30);
  l.bootTopHeight = 6;
  l.stripes = {{hex(0xf2f2ee), 50, 2.5f, 0}, {hex(0xf2f2ee), 10, 4, 18}};
  l.nameColour = hex(0xf4f4f0);
  l.nameAt = 0.45f;
  l.nameY = 34;
  l.nameHeight = 21;
  l.hullWindowsY = 8;
  l.decks = QStringLiteral("wwlwwpBw");
  l.deckHeight = 13;
  l.frontAt = 0.8f;
  l.frontStep = 3;
  l.frontRake = 6;
  l.sternAt = 0.07f;
  l.sternStep = 6;
  l.superstructure = hex(0xf3f1ec);
  l.glass = hex(0x3a4660);
  l.lifeboat = hex(0xf07020);
  l.funnelAt = 0.27f;
  l.funnelWidth = 40;
  l.funnelHeight = 50;
  l.funnel = hex(0xc8282a);
  l.funnelBand = hex(0xf2f2ee);
  l.emblem = Emblem::LetterV;
  l.emblemColour = hex(0xf4f4f0);
  l.mastAt = 0.7f;
  l.mastHeight = 36;
  return {QStringLiteral("mari"), l, s};
}

// Silja Festival at dusk under the first stars and a rising moon, every window lit.
Ferry festival() {
  Scene s;
  s.seed = 0xfe57;
  s.horizon = 300;
  s.sky = {{0, hex(0x0d1430)}, {0.45f, hex(0x1e2c58)}, {0.75f, hex(0x4a4a78)}, {0.92f, hex(0x9a6a7a)}, {1, hex(0xd08a70)}};
  s.haze = hex(0x6a6078);
  // With the horizon at 300, a y of 330 puts the sun 30 units below it.
  s.sun = {80, 330};
  s.sunColour = hex(0xff9a60);
  s.glowRadius = 120;
  s.glowStrength = 0.4f;
  s.haloRadius = 260;
  s.haloStrength = 0.35f;
  s.stars = 260;
  s.moon = {590, 70};
  s.moonRadius = 11;
  s.clouds = {.cover = 0.52f,
                .softness = 0.2f,
                .opacity = 0.8f,
                .scale = 0.8f,
                .stretch = 3.5f,
                .overhead = 0.12f,
                .lit = hex(0xc08090),
                .shade = hex(0x2a3050)};
  // The town's houses are 3 to 16 units high, 16 being the height given here. The mass at the
  // right carries a lighthouse at 660.
  s.land = {{-20, 140, 16, 0.3f, LandStyle::Town},
            {140, 260, 10, 0.45f, LandStyle::Forest},
            {520, 720, 20, 0.35f, LandStyle::Forest, 660}};
  s.landColour = hex(0x141a24);
  s.rockColour = hex(0x2a2a32);
  s.seaFar = hex(0x4a4a6a);
  s.seaNear = hex(0x0c1226);
  s.waveSize = 0.9f;
  s.reflectNear = 0.5f;
  s.wake = 0.6f;
  s.glitter = 0.7f;
  s.light = {0.42f, 0.45f, 0.6f};
  s.rimLight = 0.2f;
  // On land this lights about a third of the town's window spots and adds the glow around the
  // lighthouse lamp.
  s.litWindows = true;
  s.shipFog = 0.05f;
  s.grain = 4;
  // The corners keep 80 percent of their brightness, the middles of the edges 90 percent.
  s.vignette = 0.2f;

  Livery l;
  l.name = QStringLiteral("SILJA FESTIVAL");
  // Facing right, the hull spans 70 to 610, and the bow meets the water at 610 - 44 = 566.
  l.sternX = 70;
  l.waterline = 356;
  l.length = 540;
  l.facingRight = true;
  l.hullHeight = 60;
  l.sheer = 7;
  l.bowRake = 44;
  l.hull = hex(0x1d2c55);
  l.bootTop = hex(0x8a2a26);
  l.bootTopHeight = 5;
  l.stripes = {{hex(0x6fb0e0), 8, 3, 10}, {hex(0xf0f0ec), 44, 30, 0}};
  l.nameColour = hex(0xf2f2ee);
  l.nameAt = 0.45f;
  l.nameY = 24;
  l.nameHeight = 19;
  l.hullWindowsY = 8;
  l.decks = QStringLiteral("wlwwbpB");
  l.deckHeight = 14;
  l.frontAt = 0.8f;
  l.frontStep = 3;
  l.frontRake = 8;
  l.sternAt = 0.05f;
  l.sternStep = 6;
  l.superstructure = hex(0xf2f2ee);
  l.glass = hex(0x303c54);
  l.lifeboat = hex(0xee7a22);
  l.funnelAt = 0.25f;
  l.funnelWidth = 46;
  l.funnelHeight = 48;
  l.funnel = hex(0x1d2c55);
  l.funnelBand = hex(0xf2f2ee);
  l.emblem = Emblem::Star;
  l.emblemColour = hex(0xf2f2ee);
  l.mastAt = 0.7f;
  l.mastHeight = 36;
  return {QStringLiteral("fest"), l, s};
}

// Cinderella off a snowbound coast in winter, pack ice on the water and snow in the air.
Ferry cinderella() {
  Scene s;
  s.seed = 0xc14d;
  s.horizon = 286;
  s.sky = {{0, hex(0x7d95b4)}, {0.5f, hex(0xaebdd0)}, {0.85f, hex(0xdcd8d4)}, {1, hex(0xf0e0cc)}};
  s.haze = hex(0xdcdfe4);
  s.sun = {150, 215};
  s.sunRadius = 11;
  s.sunColour = hex(0xfff0d8);
  s.glowRadius = 50;
  s.glowStrength = 0.5f;
  s.haloRadius = 220;
  s.haloStrength = 0.3f;
  s.clouds = {.cover = 0.56f,
                .softness = 0.25f,
                .opacity = 0.7f,
                .scale = 1.1f,
                .stretch = 2.2f,
                .overhead = 0.28f,
                .lit = hex(0xf4eee8),
                .shade = hex(0x8a96aa)};
  // The masses overlap by 10 and 20 units so that no open horizon shows between them, and a later
  // one is painted over an earlier one. Length times height sets the number of spruces on the
  // slopes: 280 * 34 / 40 = 238 for the first.
  s.land = {{-20, 260, 34, 0.35f, LandStyle::SnowyForest},
            {250, 520, 22, 0.55f, LandStyle::SnowyForest},
            {500, 720, 40, 0.3f, LandStyle::SnowyForest}};
  s.landColour = hex(0x2a3a34);
  s.rockColour = hex(0x6a6a70);
  s.seaFar = hex(0x8a9cb0);
  s.seaNear = hex(0x243a52);
  s.waveSize = 0.7f;
  s.reflectNear = 0.45f;
  s.ice = 0.35f;
  s.wake = 0.6f;
  s.glitter = 0.5f;
  // Blue above 1 cools the picture. Values may pass 255 on the way: snow with a blue of 250
  // becomes 265, and mixing in the haze brings it down to about 252.
  s.light = {0.95f, 0.98f, 1.06f};
  s.rimLight = 0.1f;
  s.fog = 0.08f;
  s.fogColour = hex(0xe8ecf0);
  s.shipFog = 0.05f;
  // The flakes are scattered over an area 700 wide and 500 high, so the density depends on this
  // number alone.
  s.snowflakes = 500;

  Livery l;
  l.name = QStringLiteral("CINDERELLA");
  // Facing left, the hull spans 70 to 630, with the bow at the waterline at 118.
  l.sternX = 70;
  l.waterline = 350;
  l.length = 560;
  l.facingRight = false;
  l.hullHeight = 64;
  l.sheer = 8;
  l.bowRake = 48;
  l.hull = hex(0xf2f2f0);
  l.bootTop = hex(0xb22028);
  l.bootTopHeight = 16;
  l.stripes = {{hex(0xb22028), 20, 5, 12}, {hex(0x9aa0a8), 27, 2, 12}};
  l.nameColour = hex(0xb22028);
  l.nameAt = 0.62f;
  l.nameY = 42;
  l.nameHeight = 12;
  l.hullWindowsY = 8;
  l.decks = QStringLiteral("wwlwwwbBw");
  l.deckHeight = 12;
  l.frontAt = 0.82f;
  l.frontStep = 1.5f;
  l.frontRake = 6;
  l.sternAt = 0.06f;
  l.sternStep = 4;
  l.superstructure = hex(0xf4f4f2);
  l.glass = hex(0x455a72);
  l.lifeboat = hex(0xf07a20);
  l.funnelAt = 0.3f;
  l.funnelWidth = 42;
  l.funnelHeight = 42;
  l.funnel = hex(0xf4f4f2);
  l.funnelBand = hex(0xb22028);
  l.emblem = Emblem::Flower;
  l.emblemColour = hex(0xb22028);
  l.mastAt = 0.72f;
  l.mastHeight = 34;
  return {QStringLiteral("cind"), l, s};
}

}  // namespace

std::vector<Ferry> ferries() {
  // Callers get the ferries in this order. The seeds are fixed, so every call returns the same
  // values.
  return {serenade(), nordlandia(), birkaPrincess(), mariella(), festival(), cinderella()};
}
