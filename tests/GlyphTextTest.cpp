// The canvas's own text for a graph: each glyph lies within its advance and
// the line's height, a glyph pixel apart from the next; a character without
// a glyph is a blank as wide as a letter; the width told is the width drawn.
#include <gtest/gtest.h>

#include <string>

#include "Canvas.h"
#include "ColorCodes.h"
#include "LetterGlyphs.h"

namespace {

struct TInk {
  int Count = 0;
  std::int32_t Left = 1 << 30, Right = -1, Top = 1 << 30, Bottom = -1;
};

TInk InkOf(const TCanvas& Canvas, TColor Colour) {
  TInk ink;
  for (std::int32_t y = 0; y < Canvas.Height(); ++y)
    for (std::int32_t x = 0; x < Canvas.Width(); ++x)
      if (Canvas.Pixel(x, y) == Colour) {
        ++ink.Count;
        ink.Left = std::min(ink.Left, x), ink.Right = std::max(ink.Right, x);
        ink.Top = std::min(ink.Top, y), ink.Bottom = std::max(ink.Bottom, y);
      }
  return ink;
}

TEST(GlyphText, EachGlyphWithinItsAdvanceAndTheLine) {
  const TColor ink = CodeToColor(3);
  for (const std::string glyph : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", "d", "e", "f", "g", "h",
                                  "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
                                  "A", "O", "P", "=", "+", "-", "\u2212", "/", ".", ",", ":", "(", ")", "\u221A", "\u00B2",
                                  "\u00B3", "\u2264", "\u2248"}) {
    for (const std::int32_t scale : {1, 3}) {
      SCOPED_TRACE(glyph + " at scale " + std::to_string(scale));
      TCanvas canvas(60, 40);
      const std::int32_t width = DrawGlyphText(canvas, 5, 4, glyph, ink, scale);
      EXPECT_EQ(width, GlyphTextWidth(glyph, scale));
      const TInk drawn = InkOf(canvas, ink);
      ASSERT_GT(drawn.Count, 0);
      EXPECT_GE(drawn.Left, 5);
      EXPECT_LT(drawn.Right, 5 + width - scale);  // the glyph pixel between glyphs stays blank
      EXPECT_GE(drawn.Top, 4);
      EXPECT_LT(drawn.Bottom, 4 + GlyphHeight * scale);
      EXPECT_EQ(drawn.Count % (scale * scale), 0);
    }
  }
}

TEST(GlyphText, ALineIsItsGlyphsSideBySideAndAnUnknownOneABlank) {
  const TColor ink = CodeToColor(3);
  TCanvas line(200, 20), apart(200, 20);
  const std::string text = "y = 3√(x² - 12x + 72)";
  const std::int32_t width = DrawGlyphText(line, 2, 3, text, ink, 1);
  // The same glyphs drawn one by one, each at the sum of the widths before it.
  std::int32_t x = 2;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    x += DrawGlyphText(apart, x, 3, text.substr(i, next - i), ink, 1);
    i = next;
  }
  EXPECT_EQ(x - 2, width);
  for (std::int32_t py = 0; py < 20; ++py)
    for (std::int32_t px = 0; px < 200; ++px) ASSERT_EQ(line.Pixel(px, py), apart.Pixel(px, py)) << px << "," << py;
  // 秒 has no glyph: nothing drawn, a letter's room taken.
  TCanvas blank(40, 20);
  EXPECT_EQ(DrawGlyphText(blank, 0, 0, "秒", ink, 2), (GlyphWidth + 1) * 2);
  EXPECT_EQ(InkOf(blank, ink).Count, 0);
  // Far off the canvas, nothing and no fault.
  EXPECT_GT(DrawGlyphText(blank, -2000000000, 5, text, ink, 4), 0);
  EXPECT_EQ(InkOf(blank, ink).Count, 0);
}

}  // namespace
