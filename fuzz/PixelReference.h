// The canvas rules worked out the slow, plain way, pixel by pixel: what a
// line, a rectangle or a brush ought to leave in a picture. The fuzzer
// compares every call with it; nothing here shares code with the canvas.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Graphics.h"

// std::allocator under a name of its own, so that vectors using it are types
// of their own, all of whose code is compiled with the fuzzer's settings.
// (libFuzzer's run time brings copies of some std::vector<unsigned> members
// made without the sanitizer's container marks; where the linker takes
// those, marked and unmarked code meet and report overflows that are not.)
template <class T>
struct TOwnAllocator : std::allocator<T> {
  using value_type = T;
  TOwnAllocator() = default;
  template <class U>
  TOwnAllocator(const TOwnAllocator<U>&) {}
  template <class U>
  struct rebind {
    using other = TOwnAllocator<U>;
  };
};

// A picture's colours (24 bits each), row by row.
struct TPicture {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<std::uint32_t, TOwnAllocator<std::uint32_t>> Pixels;

  bool Contains(std::int64_t x, std::int64_t y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
  std::uint32_t& At(std::int64_t x, std::int64_t y) {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
  }
  std::uint32_t At(std::int64_t x, std::int64_t y) const {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
  }
  friend bool operator==(const TPicture&, const TPicture&) = default;
};

// New colour of a pixel of colour D under pen colour P in the pen mode.
std::uint32_t PenModeRule(TPenMode mode, std::uint32_t P, std::uint32_t D);

// Whether a one-pixel line of the style draws its pen colour at step i
// (counted from the line's start along its longer axis); the other steps
// are its gaps.
bool DashDraws(TPenStyle style, std::int64_t i);

// Whether a brush of the style paints pixel (x, y) (hatches are fixed to
// the picture, not to where a fill starts).
bool BrushPaints(TBrushStyle style, std::int32_t x, std::int32_t y);

// What one line did to the picture, for the run's reach table.
struct TLineReach {
  bool Checked = false;        // false: too costly to work out here, picture left as it was
  std::int64_t Pixels = 0;     // pixels of the line inside the picture
  std::int64_t GapsPainted = 0;  // gap pixels painted in the brush colour
  std::int64_t GapsLeft = 0;     // gap pixels left as they were
};

// Draws the line a canvas draws from `from` to `to` with this pen and brush
// into the picture: a one-pixel pen walks the longer axis and leaves the end
// out; a wider pen is a disc stamped on every pixel of that walk, ends
// included. `budget` bounds the steps a wide line may take here; past it
// the line is not drawn and the reach says so.
TLineReach DrawReferenceLine(TPicture& picture, TPoint from, TPoint to, const TPen& pen, const TBrush& brush,
                             std::int64_t budget);

// Paints the rectangle (right and bottom edges excluded) with the brush.
void FillReferenceRect(TPicture& picture, const TRect& rect, const TBrush& brush);

// Where a bounded fill may go, from a convex outline (pixel corners, a point
// or a segment will do) grown by a margin: on row y, from the outline's
// least x over the rows y - grow to y + grow, rounded down, less the margin,
// to its greatest x there, rounded up, plus the margin. Rows of the picture
// only; the margin is 0 to 1024, the widest pen.
class TReferenceBounds {
public:
  TReferenceBounds(const std::vector<TPoint>& corners, std::int32_t grow, std::int32_t rows);
  // Row y's pixels from Left(y) to Right(y); none when Left(y) > Right(y).
  std::int64_t Left(std::int64_t y) const;
  std::int64_t Right(std::int64_t y) const;
  bool Allows(std::int64_t x, std::int64_t y) const { return x >= Left(y) && x <= Right(y); }

private:
  std::vector<std::int64_t> FLeft, FRight;
};

// Paints the 4-connected region around (x, y) of pixels whose colour is
// `color` (surface) or is not `color` (border) with the brush; with bounds,
// pixels outside them belong to the region's border.
void FloodReferenceFill(TPicture& picture, std::int32_t x, std::int32_t y, std::uint32_t color, bool surface,
                        const TBrush& brush, const TReferenceBounds* bounds = nullptr);

// The canvas draws no pen wider than this. Written out here, not taken from
// the canvas, so that a change there is a change the reference agrees to.
inline constexpr std::int32_t WidestDrawnPen = 1024;
static_assert(WidestDrawnPen == TPen::MaxDrawnWidth, "the reference and the canvas disagree on the widest pen");
