// Small helpers for tests that look at a canvas pixel by pixel.
#pragma once

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "Canvas.h"

using PixelSet = std::set<std::pair<std::int32_t, std::int32_t>>;

// Pixels that differ from `background`.
inline PixelSet PixelsNot(const TCanvas& c, TColor background) {
  PixelSet s;
  for (std::int32_t y = 0; y < c.Height(); ++y)
    for (std::int32_t x = 0; x < c.Width(); ++x)
      if (c.Pixel(x, y) != background) s.insert({x, y});
  return s;
}

inline void Fill(TCanvas& c, TColor color) {
  c.Brush.SetColor(color);
  c.Brush.SetStyle(TBrushStyle::Solid);
  c.FillRect(c.ClipRect());
}

// First differing pixel of two same-sized canvases, as text; empty when equal.
inline std::string FirstDifference(const TCanvas& a, const TCanvas& b) {
  for (std::int32_t y = 0; y < a.Height(); ++y)
    for (std::int32_t x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) {
        std::ostringstream os;
        os << "pixel (" << x << ", " << y << "): " << std::hex << a.Pixel(x, y) << " vs "
           << b.Pixel(x, y);
        return os.str();
      }
  return {};
}
