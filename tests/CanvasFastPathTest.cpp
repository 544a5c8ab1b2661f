// The canvas's fast paths draw exactly what its plain reference routines
// draw: seeded random cases on two canvases, one drawing each way; a
// failing case is printed so that it can become a table row.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "CanvasTestUtil.h"

namespace {

// Two canvases with the same random picture, one drawing with the fast
// paths and one with the reference routines.
struct TCanvasPair {
  TCanvas Fast, Reference;

  TCanvasPair(std::int32_t width, std::int32_t height, std::mt19937& rng) : Fast(width, height), Reference(width, height) {
    Reference.UseReferenceRoutines(true);
    // A few colours in patches, so that pen modes meet varied pixels and
    // fills find ragged regions.
    const TColor palette[4] = {clBlack, 0x0000FF, 0x123456, clWhite};
    for (std::int32_t y = 0; y < height; ++y)
      for (std::int32_t x = 0; x < width; ++x) {
        const TColor c = palette[rng() % 8 < 5 ? static_cast<std::uint32_t>(x / 7 + y / 5) % 2 : rng() % 4];
        Fast.SetPixel(x, y, c), Reference.SetPixel(x, y, c);
      }
    Fast.TakeChangedRect(), Reference.TakeChangedRect();
  }

  // Where the two differ in pixels or in the changed rectangle, as text;
  // empty when they agree.
  std::string Difference() {
    std::string d = FirstDifference(Fast, Reference);
    const TRect a = Fast.TakeChangedRect(), b = Reference.TakeChangedRect();
    if (d.empty() && !(a == b)) {
      std::ostringstream os;
      os << "changed rect (" << a.Left << ", " << a.Top << ", " << a.Right << ", " << a.Bottom << ") vs ("
         << b.Left << ", " << b.Top << ", " << b.Right << ", " << b.Bottom << ")";
      d = os.str();
    }
    return d;
  }
};

struct TLineCase {
  std::int32_t Width, Height;
  TPoint From, To;
  std::int32_t PenWidth;
  TPenMode Mode;
  TPenStyle Style;
  TBrushStyle Brush;
};

std::string Describe(const TLineCase& l) {
  std::ostringstream os;
  os << "canvas " << l.Width << "x" << l.Height << ", line (" << l.From.X << ", " << l.From.Y << ") - (" << l.To.X
     << ", " << l.To.Y << "), width " << l.PenWidth << ", mode " << static_cast<int>(l.Mode) << ", style "
     << static_cast<int>(l.Style) << ", brush " << static_cast<int>(l.Brush);
  return os.str();
}

// Coordinates mostly in and around the picture, where the fast paths and
// their limits lie, sometimes far away.
std::int32_t RandomCoordinate(std::mt19937& rng, std::int32_t size) {
  switch (rng() % 8) {
    case 0: return static_cast<std::int32_t>(rng());
    case 1: return static_cast<std::int32_t>(rng() % 2001) - 1000;
    case 2: return static_cast<std::int32_t>(rng() % 7) - 3 + (rng() % 2 ? size : 0);
    default: return static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(size + 8)) - 4;
  }
}

TEST(CanvasFastPaths, LinesDrawWhatTheReferenceDraws) {
  std::mt19937 rng(1401);
  const std::int32_t widths[] = {0, 1, 1, 2, 2, 2, 3};
  for (int round = 0; round < 1500; ++round) {
    const std::int32_t w = 1 + static_cast<std::int32_t>(rng() % 48), h = 1 + static_cast<std::int32_t>(rng() % 48);
    TCanvasPair pair(w, h, rng);
    for (int n = 0; n < 6; ++n) {
      const TLineCase l{w,
                        h,
                        {RandomCoordinate(rng, w), RandomCoordinate(rng, h)},
                        {RandomCoordinate(rng, w), RandomCoordinate(rng, h)},
                        widths[rng() % std::size(widths)],
                        static_cast<TPenMode>(rng() % PenModeCount),
                        static_cast<TPenStyle>(rng() % PenStyleCount),
                        rng() % 2 ? TBrushStyle::Solid : static_cast<TBrushStyle>(rng() % BrushStyleCount)};
      const TColor pen = static_cast<TColor>(rng() & 0xFFFFFF), gap = static_cast<TColor>(rng() & 0xFFFFFF);
      for (TCanvas* c : {&pair.Fast, &pair.Reference}) {
        c->Pen.SetWidth(l.PenWidth);
        c->Pen.SetMode(l.Mode);
        c->Pen.SetStyle(l.Style);
        c->Pen.SetColor(pen);
        c->Brush.SetColor(gap);
        c->Brush.SetStyle(l.Brush);
        c->MoveTo(l.From.X, l.From.Y);
        c->LineTo(l.To.X, l.To.Y);
      }
      const std::string d = pair.Difference();
      ASSERT_EQ(d, "") << "round " << round << ": " << Describe(l);
    }
  }
}

}  // namespace
