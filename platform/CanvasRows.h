// Canvas pixels as the encoders and the page's animation see them: rows of
// TColor values (red in the low byte). The one place that knows how the
// canvas stores its pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Canvas.h"
#include "PixelOps.h"

// Copies row y (0 <= y < Height) of the canvas into out, Width() values.
inline void ReadCanvasRow(const TCanvas& canvas, std::int32_t y, TColor* out) {
  const std::uint32_t* row = canvas.ScanLine(y);
  for (std::int32_t x = 0; x < canvas.Width(); ++x) out[x] = ColorOf(row[x]);
}

inline std::uint8_t RedOf(TColor c) { return static_cast<std::uint8_t>(c & 0xFF); }
inline std::uint8_t GreenOf(TColor c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
inline std::uint8_t BlueOf(TColor c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

// The first position from `from` on (before `end`) whose colour is not
// `color`, or `end`. Pictures are mostly long runs of one colour, so runs
// are passed over eight pixels a step.
inline std::size_t EndOfRun(const TColor* row, std::size_t from, std::size_t end, TColor color) {
  std::size_t x = from;
  for (; x + 8 <= end; x += 8) {
    TColor other = 0;
    for (std::size_t k = 0; k < 8; ++k) other |= row[x + k] ^ color;
    if (other != 0) break;
  }
  while (x < end && row[x] == color) ++x;
  return x;
}
