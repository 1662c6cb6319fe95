// SPDX-License-Identifier: MIT
// The title banner: hollow block capitals drawn as 1 px outline segments.
// Every stroke is 16 px thick and only the outline of the letter's strokes
// is drawn. Corners lie on an 8 px lattice and every edge is horizontal,
// vertical or at 45 degrees. Each glyph is written once in its own cell
// coordinates (origin at the cell's top-left, 80 px high) and the two band
// tables place the glyphs on the window.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace puzzle {

struct Segment {
  std::int16_t x1, y1, x2, y2;
};

struct BannerPoint {
  std::int16_t x, y;
};

// One closed outline: its corners in order, the last joined to the first.
using BannerLoop = std::span<const BannerPoint>;

struct BannerGlyph {
  std::int16_t width;  // 16, 48 or 64
  std::span<const BannerLoop> loops;
};

inline constexpr std::int16_t kBannerCellHeight = 80;

namespace banner_glyphs {

// K and T at once: a T whose bar, left of the centred stem, is met on the
// right by a K's two arms running out of the stem to the cell's corners.
inline constexpr BannerPoint kKTOuter[] = {{0, 0},   {32, 0},  {32, 16}, {48, 0},  {48, 24},
                                           {32, 40}, {48, 56}, {48, 80}, {32, 64}, {32, 80},
                                           {16, 80}, {16, 16}, {0, 16}};
inline constexpr BannerLoop kKT[] = {kKTOuter};

inline constexpr BannerPoint kEOuter[] = {{0, 0},   {48, 0},  {48, 16}, {16, 16}, {16, 32}, {40, 32},
                                          {40, 48}, {16, 48}, {16, 64}, {48, 64}, {48, 80}, {0, 80}};
inline constexpr BannerLoop kE[] = {kEOuter};

inline constexpr BannerPoint kLOuter[] = {{0, 0}, {16, 0}, {16, 64}, {48, 64}, {48, 80}, {0, 80}};
inline constexpr BannerLoop kL[] = {kLOuter};

inline constexpr BannerPoint kDOuter[] = {{0, 0}, {32, 0}, {48, 16}, {48, 64}, {32, 80}, {0, 80}};
inline constexpr BannerPoint kDCounter[] = {{16, 16}, {24, 16}, {32, 24}, {32, 56}, {24, 64}, {16, 64}};
inline constexpr BannerLoop kD[] = {kDOuter, kDCounter};

inline constexpr BannerPoint kOOuter[] = {{16, 0},  {32, 0},  {48, 16}, {48, 64},
                                          {32, 80}, {16, 80}, {0, 64},  {0, 16}};
inline constexpr BannerPoint kOCounter[] = {{24, 16}, {32, 24}, {32, 56}, {24, 64}, {16, 56}, {16, 24}};
inline constexpr BannerLoop kO[] = {kOOuter, kOCounter};

inline constexpr BannerPoint kROuter[] = {{0, 0},   {32, 0},  {48, 16}, {48, 32}, {32, 48}, {48, 64},
                                          {48, 80}, {40, 80}, {16, 56}, {16, 80}, {0, 80}};
inline constexpr BannerPoint kRCounter[] = {{16, 16}, {24, 16}, {32, 24}, {24, 32}, {16, 32}};
inline constexpr BannerLoop kR[] = {kROuter, kRCounter};

inline constexpr BannerPoint kAOuter[] = {{24, 0},  {48, 24}, {48, 80}, {32, 80}, {32, 56},
                                          {16, 56}, {16, 80}, {0, 80},  {0, 24}};
inline constexpr BannerPoint kACounter[] = {{24, 24}, {32, 32}, {32, 40}, {16, 40}, {16, 32}};
inline constexpr BannerLoop kA[] = {kAOuter, kACounter};

inline constexpr BannerPoint kNOuter[] = {{0, 0},   {16, 0},  {16, 16}, {32, 32}, {32, 0},  {48, 0},
                                          {48, 80}, {32, 80}, {32, 56}, {16, 40}, {16, 80}, {0, 80}};
inline constexpr BannerLoop kN[] = {kNOuter};

inline constexpr BannerPoint kVOuter[] = {{0, 0},  {16, 0},  {16, 48}, {24, 56}, {32, 48},
                                          {32, 0}, {48, 0},  {48, 56}, {24, 80}, {0, 56}};
inline constexpr BannerLoop kV[] = {kVOuter};

// The colon's two dots: 16 x 16 squares 16 px below the top and 16 px above
// the bottom of its cell.
inline constexpr BannerPoint kColonUpper[] = {{0, 16}, {16, 16}, {16, 32}, {0, 32}};
inline constexpr BannerPoint kColonLower[] = {{0, 48}, {16, 48}, {16, 64}, {0, 64}};
inline constexpr BannerLoop kColon[] = {kColonUpper, kColonLower};

}  // namespace banner_glyphs

inline constexpr BannerGlyph kGlyphKT{48, banner_glyphs::kKT};
inline constexpr BannerGlyph kGlyphE{48, banner_glyphs::kE};
inline constexpr BannerGlyph kGlyphL{48, banner_glyphs::kL};
inline constexpr BannerGlyph kGlyphD{48, banner_glyphs::kD};
inline constexpr BannerGlyph kGlyphO{48, banner_glyphs::kO};
inline constexpr BannerGlyph kGlyphR{48, banner_glyphs::kR};
inline constexpr BannerGlyph kGlyphA{48, banner_glyphs::kA};
inline constexpr BannerGlyph kGlyphN{48, banner_glyphs::kN};
inline constexpr BannerGlyph kGlyphV{48, banner_glyphs::kV};
inline constexpr BannerGlyph kGlyphColon{16, banner_glyphs::kColon};

// A glyph placed on the window: the letter it reads as there, and the
// top-left corner of its cell.
struct BannerLetter {
  char letter;
  const BannerGlyph* glyph;
  std::int16_t left, top;

  constexpr std::int16_t width() const { return glyph->width; }
  constexpr std::int16_t height() const { return kBannerCellHeight; }
};

// "KELDORAN:" left to right along the top of the window.
inline constexpr std::array<BannerLetter, 9> kBannerTop{{
    {'K', &kGlyphKT, 8, 8},
    {'E', &kGlyphE, 64, 8},
    {'L', &kGlyphL, 120, 8},
    {'D', &kGlyphD, 176, 8},
    {'O', &kGlyphO, 232, 8},
    {'R', &kGlyphR, 288, 8},
    {'A', &kGlyphA, 344, 8},
    {'N', &kGlyphN, 400, 8},
    {':', &kGlyphColon, 456, 8},
}};

// "TOLVANE" top to bottom down the left edge; its first cell is the top
// band's first cell, drawn once.
inline constexpr std::array<BannerLetter, 7> kBannerLeft{{
    {'T', &kGlyphKT, 8, 8},
    {'O', &kGlyphO, 8, 96},
    {'L', &kGlyphL, 8, 184},
    {'V', &kGlyphV, 8, 272},
    {'A', &kGlyphA, 8, 360},
    {'N', &kGlyphN, 8, 448},
    {'E', &kGlyphE, 8, 536},
}};

static_assert(kBannerLeft[0].glyph == kBannerTop[0].glyph && kBannerLeft[0].left == kBannerTop[0].left &&
                  kBannerLeft[0].top == kBannerTop[0].top,
              "both bands begin in the same cell");

namespace banner_glyphs {

// Every placed cell once: the whole top band, then the left band below the
// shared cell.
inline constexpr auto kDrawnLetters = [] {
  std::array<BannerLetter, kBannerTop.size() + kBannerLeft.size() - 1> all{};
  std::size_t n = 0;
  for (const BannerLetter& l : kBannerTop) all[n++] = l;
  for (std::size_t i = 1; i < kBannerLeft.size(); ++i) all[n++] = kBannerLeft[i];
  return all;
}();

constexpr std::size_t segmentCount() {
  std::size_t n = 0;
  for (const BannerLetter& l : kDrawnLetters)
    for (const BannerLoop& loop : l.glyph->loops) n += loop.size();
  return n;
}

}  // namespace banner_glyphs

// The banner's outline segments in window coordinates.
inline constexpr auto kBannerSegments = [] {
  std::array<Segment, banner_glyphs::segmentCount()> out{};
  std::size_t n = 0;
  for (const BannerLetter& l : banner_glyphs::kDrawnLetters) {
    for (const BannerLoop& loop : l.glyph->loops) {
      for (std::size_t i = 0; i < loop.size(); ++i) {
        const BannerPoint a = loop[i];
        const BannerPoint b = loop[(i + 1) % loop.size()];
        out[n++] = {static_cast<std::int16_t>(l.left + a.x), static_cast<std::int16_t>(l.top + a.y),
                    static_cast<std::int16_t>(l.left + b.x), static_cast<std::int16_t>(l.top + b.y)};
      }
    }
  }
  return out;
}();

}  // namespace puzzle
