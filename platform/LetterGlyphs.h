// Capital letters drawn by the canvas itself, the same pixels on every
// system and in the browser: 5 × 7 glyphs, each glyph pixel Scale pixels
// square. Enough for the corners' letters beside a solid.
#pragma once

#include <cstdint>

#include "Canvas.h"

inline constexpr std::int32_t GlyphWidth = 5;
inline constexpr std::int32_t GlyphHeight = 7;

// Letter A to Z (another character draws nothing) with its top left at
// (Left, Top), in Color; pixels off the canvas are left out.
void DrawLetter(TCanvas& Canvas, std::int32_t Left, std::int32_t Top, char Letter, TColor Color, std::int32_t Scale);
