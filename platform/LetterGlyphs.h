// Capital letters drawn by the canvas itself, the same pixels on every
// system and in the browser: 5 × 7 glyphs, each glyph pixel Scale pixels
// square. Enough for the corners' letters beside a solid; and the digits,
// the small letters and the signs a graph's numbers, units and formulas
// take (= + - / . , ( ) : √ ² ³ ≤ ≈), some narrower than 5.
#pragma once

#include <cstdint>
#include <string_view>

#include "Canvas.h"

inline constexpr std::int32_t GlyphWidth = 5;
inline constexpr std::int32_t GlyphHeight = 7;

// Letter A to Z (another character draws nothing) with its top left at
// (Left, Top), in Color; pixels off the canvas are left out.
void DrawLetter(TCanvas& Canvas, std::int32_t Left, std::int32_t Top, char Letter, TColor Color, std::int32_t Scale);

// A line of UTF-8 text in the glyphs, its top left at (Left, Top), a glyph
// pixel between glyphs; a character without a glyph is a blank as wide as a
// letter. Pixels off the canvas are left out. Answers its width in pixels.
std::int32_t DrawGlyphText(TCanvas& Canvas, std::int32_t Left, std::int32_t Top, std::string_view Text, TColor Color,
                           std::int32_t Scale);
// The width DrawGlyphText takes for Text, in pixels.
std::int32_t GlyphTextWidth(std::string_view Text, std::int32_t Scale);
