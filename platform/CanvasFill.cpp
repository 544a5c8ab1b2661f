// Flood fill: the fast scanline fill, and beside it the plain seed fill it
// is checked against (tests and the fuzzer compare them). Both paint the
// same 4-connected region with the brush and report the same box.
#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "Canvas.h"
#include "PixelOps.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void TCanvas::FloodFill(std::int32_t x, std::int32_t y, TColor color, TFillStyle style, const TFillBounds* bounds) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
  if (FFillObserver) FFillObserver->FillStarting(*this, {x, y}, color, style, Brush);
  if (Brush.Style() == TBrushStyle::Clear) return;  // a clear brush paints nothing
  FReference ? FloodFillReference(x, y, color, style, bounds) : FloodFillFast(x, y, color, style, bounds);
}

namespace {

// Gives painted pixels their top byte back: 0xFF over [l, r] of a row.
void Unmark(std::uint32_t* row, std::int32_t l, std::int32_t r) {
  std::int32_t i = l;
#if defined(__SSE2__)
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(OpaqueBits));
  for (; i + 3 <= r; i += 4) {
    auto* p = reinterpret_cast<__m128i*>(row + i);
    _mm_storeu_si128(p, _mm_or_si128(_mm_loadu_si128(p), opaque));
  }
#endif
  for (; i <= r; ++i) row[i] |= OpaqueBits;
}

// Where a fast fill works: the bitmap and the canvas's scratch.
struct TFillPlace {
  std::uint32_t* Pixels;
  std::size_t Stride;
  std::int32_t Width, Height;
  const TFillBounds* Bounds;
  // Per row, the painted part (INT32_MAX, INT32_MIN when none, as left).
  std::int32_t* RowLeft;
  std::int32_t* RowRight;
  TFillSegment* Stack;
  std::size_t StackSize;
};

// One fast fill: a scanline fill that walks stretches of rows (Heckbert's
// seed fill). Each painted run hands the rows above and below, over its own
// extent, to the stack, so every pixel is looked at about once. While the
// fill runs, what it paints has the top byte 0, which closes it (brushes
// that leave the old colour, the same colour or hatch gaps, still end) and
// tells it apart from everything else; at the end the painted part of each
// row gets its 0xFF back. A fill thus reads the pixels alone, no mark bitmap
// beside them. Surface: open pixels have exactly the key word; border: open
// pixels are unpainted and not of the key colour.
template <bool Surface>
class TFastFill {
public:
  TFastFill(const TFillPlace& place, std::uint32_t key, std::uint32_t brush, TBrushStyle style)
      : P(place), FKey(key), FBrush(brush), FStyle(style) {
#if defined(__SSE2__)
    FKey4 = _mm_set1_epi32(static_cast<int>(key));
    FOpaque4 = _mm_set1_epi32(static_cast<int>(0xFF000000u));
#endif
    // A surface fill finds every pixel in the key colour, so the words it
    // writes depend on the position alone: per row modulo 8, the words of
    // columns 0 to 7 modulo 8, twice over.
    FPatterned = Surface && style != TBrushStyle::Solid;
    if (FPatterned)
      for (std::int32_t k = 0; k < 8; ++k) {
        const std::uint32_t bits = HatchRowBits(style, k);
        for (std::uint32_t j = 0; j < 16; ++j) FWords[k][j] = (bits >> (j & 7u)) & 1u ? brush : key & ColorMask;
      }
  }

  static bool IsOpen(std::uint32_t p, std::uint32_t key) {
    return Surface ? p == key : (p >> 24) == 0xFF && p != key;
  }

  // Fills from (x, y), open; returns the box painted.
  TRect Run(std::int32_t x, std::int32_t y) {
    std::int32_t lo = 0, hi = 0;
    Limits(y, lo, hi);
    Seed(x, y, lo, hi);
    Drain();
    // The stack ran full: some stretches were never looked at. Any pixel of
    // the region not yet painted then lies next to one that is; find such
    // pixels over what was painted and carry on from them, until a whole
    // look finds the stack never full.
    while (FDropped) {
      FDropped = false;
      const TRect box = Box();
      const std::int32_t top = std::max(box.Top - 1, 0), bottom = std::min(box.Bottom, P.Height - 1);
      const std::int32_t left = std::max(box.Left - 1, 0), right = std::min(box.Right, P.Width - 1);
      for (std::int32_t py = top; py <= bottom; ++py) {
        std::int32_t rowLo = 0, rowHi = 0;
        Limits(py, rowLo, rowHi);
        const std::uint32_t* here = Row(py);
        const std::uint32_t* above = py > 0 ? Row(py - 1) : nullptr;
        const std::uint32_t* below = py + 1 < P.Height ? Row(py + 1) : nullptr;
        auto painted = [](const std::uint32_t* r, std::int32_t px) { return r != nullptr && (r[px] >> 24) == 0; };
        for (std::int32_t px = std::max(left, rowLo); px <= std::min(right, rowHi); ++px) {
          if (!IsOpen(here[px], FKey)) continue;
          if ((px > 0 && painted(here, px - 1)) || (px + 1 < P.Width && painted(here, px + 1)) ||
              painted(above, px) || painted(below, px)) {
            Seed(px, py, rowLo, rowHi);
            Drain();
          }
        }
      }
    }
    const TRect box = Box();
    for (std::int32_t py = box.Top; py < box.Bottom; ++py) {
      const auto k = static_cast<std::size_t>(py);
      if (P.RowLeft[k] <= P.RowRight[k]) Unmark(Row(py), P.RowLeft[k], P.RowRight[k]);
      P.RowLeft[k] = INT32_MAX, P.RowRight[k] = INT32_MIN;
    }
    return box;
  }

private:
  std::uint32_t* Row(std::int32_t y) const { return P.Pixels + static_cast<std::size_t>(y) * P.Stride; }

  // The painted rows' extent.
  TRect Box() const {
    TRect box{INT32_MAX, FTop, INT32_MIN, FBottom + 1};
    for (std::int32_t py = FTop; py <= FBottom; ++py) {
      const auto k = static_cast<std::size_t>(py);
      box.Left = std::min(box.Left, P.RowLeft[k]), box.Right = std::max(box.Right, P.RowRight[k] + 1);
    }
    return box;
  }

  // Lo and Hi: the pixels of row y the region may take (none when Lo > Hi).
  void Limits(std::int32_t y, std::int32_t& lo, std::int32_t& hi) const {
    lo = 0, hi = P.Width - 1;
    if (P.Bounds == nullptr) return;
    if (y < P.Bounds->Top() || y >= P.Bounds->Bottom()) {
      lo = 0, hi = -1;
    } else {
      lo = std::max(lo, P.Bounds->Left(y));
      hi = std::min(hi, P.Bounds->Right(y));
    }
  }

#if defined(__SSE2__)
  // Bit k: whether pixel k of the four is open.
  unsigned Open4(const std::uint32_t* at) const {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i key = _mm_cmpeq_epi32(v, FKey4);
    if constexpr (Surface) {
      return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(key)));
    } else {
      const __m128i unpainted = _mm_cmpeq_epi32(_mm_and_si128(v, FOpaque4), FOpaque4);
      return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(key, unpainted))));
    }
  }
#endif

  // The last of the open pixels from x (open) on, up to hi.
  std::int32_t RunEnd(const std::uint32_t* row, std::int32_t x, std::int32_t hi) const {
    std::int32_t i = x + 1;
#if defined(__SSE2__)
    for (; i + 3 <= hi; i += 4) {
      const unsigned open = Open4(row + i);
      if (open != 0xF) return i + __builtin_ctz(~open) - 1;
    }
#endif
    while (i <= hi && IsOpen(row[i], FKey)) ++i;
    return i - 1;
  }

  // The first of the open pixels that reach x (open) from the left, down to lo.
  std::int32_t RunStart(const std::uint32_t* row, std::int32_t x, std::int32_t lo) const {
    std::int32_t i = x - 1;
#if defined(__SSE2__)
    for (; i - 3 >= lo; i -= 4) {
      const unsigned closed = ~Open4(row + i - 3) & 0xFu;
      if (closed != 0) return i - 3 + (31 - __builtin_clz(closed)) + 1;
    }
#endif
    while (i >= lo && IsOpen(row[i], FKey)) --i;
    return i + 1;
  }

  // The first open pixel from x to hi; hi + 1 when there is none.
  std::int32_t NextOpen(const std::uint32_t* row, std::int32_t x, std::int32_t hi) const {
    std::int32_t i = x;
#if defined(__SSE2__)
    for (; i + 3 <= hi; i += 4) {
      const unsigned open = Open4(row + i);
      if (open != 0) return i + __builtin_ctz(open);
    }
#endif
    while (i <= hi && !IsOpen(row[i], FKey)) ++i;
    return i;
  }

  // Paints [l, r] of row y with the brush, top bytes 0.
  void Paint(std::uint32_t* row, std::int32_t y, std::int32_t l, std::int32_t r) {
    const auto k = static_cast<std::size_t>(y);
    P.RowLeft[k] = std::min(P.RowLeft[k], l), P.RowRight[k] = std::max(P.RowRight[k], r);
    FTop = std::min(FTop, y), FBottom = std::max(FBottom, y);
    if (!FPatterned) {
      const std::uint32_t bits = FStyle == TBrushStyle::Solid ? 0xFFu : HatchRowBits(FStyle, y);
      if (bits == 0xFFu) {
        FillWords(row + l, static_cast<std::size_t>(r - l + 1), FBrush);
      } else {
        // A border fill keeps each gap's own colour.
        for (std::int32_t i = l; i <= r; ++i)
          row[i] = (bits >> (static_cast<std::uint32_t>(i) & 7u)) & 1u ? FBrush : row[i] & ColorMask;
      }
      return;
    }
    const std::uint32_t* const words = FWords[y & 7];  // words[j & 7]: the word of column j
    std::int32_t i = l;
#if defined(__SSE2__)
    if (r - l >= 3) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + (l & 7)));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + (l & 7) + 4));
      for (; i + 7 <= r; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i + 4), b);
      }
      if (i + 3 <= r) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), a);
        i += 4;
      }
      // The last few, by four words that may overlap those written.
      if (i <= r)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + r - 3),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + ((r - 3) & 7))));
      return;
    }
#endif
    for (; i <= r; ++i) row[i] = words[i & 7];
  }

  void Push(std::int32_t y, std::int32_t l, std::int32_t r, std::int32_t dy) {
    if (y < 0 || y >= P.Height) return;
    if (FDepth == P.StackSize) {
      FDropped = true;
      return;
    }
    P.Stack[FDepth++] = {y, l, r, dy};
  }

  // Paints the run through the open pixel (x, y) and hands on its rows.
  void Seed(std::int32_t x, std::int32_t y, std::int32_t lo, std::int32_t hi) {
    std::uint32_t* row = Row(y);
    const std::int32_t l = RunStart(row, x, lo), r = RunEnd(row, x, hi);
    Paint(row, y, l, r);
    Push(y + 1, l, r, 1);
    Push(y - 1, l, r, -1);
  }

  // Looks at every stretch on the stack until none is left.
  void Drain() {
    while (FDepth > 0) {
      const TFillSegment s = P.Stack[--FDepth];
      std::int32_t rowLo = 0, rowHi = 0;
      Limits(s.Y, rowLo, rowHi);
      const std::int32_t from = std::max(s.Left, rowLo), to = std::min(s.Right, rowHi);
      if (from > to) continue;
      std::uint32_t* row = Row(s.Y);
      std::int32_t x = NextOpen(row, from, to);
      while (x <= to) {
        // Only a run that starts the stretch can reach beyond its left end.
        const std::int32_t l = x == from ? RunStart(row, x, rowLo) : x;
        const std::int32_t r = RunEnd(row, x, rowHi);
        Paint(row, s.Y, l, r);
        // Onwards over the whole run; back only where it overhangs the
        // painted stretch it came from.
        Push(s.Y + s.Dy, l, r, s.Dy);
        if (l < s.Left) Push(s.Y - s.Dy, l, s.Left - 1, -s.Dy);
        if (r > s.Right) Push(s.Y - s.Dy, s.Right + 1, r, -s.Dy);
        x = r + 2 <= to ? NextOpen(row, r + 2, to) : to + 1;
      }
    }
  }

  TFillPlace P;
  std::uint32_t FKey, FBrush;
  TBrushStyle FStyle;
#if defined(__SSE2__)
  __m128i FKey4, FOpaque4;
#endif
  bool FPatterned = false;
  std::uint32_t FWords[8][16];
  std::int32_t FTop = INT32_MAX, FBottom = INT32_MIN;
  std::size_t FDepth = 0;
  bool FDropped = false;
};

}  // namespace

void TCanvas::FloodFillFast(std::int32_t x, std::int32_t y, TColor color, TFillStyle style,
                            const TFillBounds* bounds) {
  const std::uint32_t key = PixelOf(color);
  const bool surface = style == TFillStyle::Surface;
  if (bounds != nullptr &&
      (y < bounds->Top() || y >= bounds->Bottom() || x < bounds->Left(y) || x > bounds->Right(y)))
    return;
  const std::uint32_t start = Row(y)[x];
  if (surface ? !TFastFill<true>::IsOpen(start, key) : !TFastFill<false>::IsOpen(start, key)) return;
  const TFillPlace place{FPixels.data(), FStride,          FWidth,           FHeight, bounds,
                                             FRowLeft.data(), FRowRight.data(), FFillStack.get(), FillStackSegments};
  // Painted pixels have the top byte 0 while the fill runs.
  const std::uint32_t brush = PixelOf(Brush.Color()) & ColorMask;
  const TRect box = surface ? TFastFill<true>(place, key, brush, Brush.Style()).Run(x, y)
                            : TFastFill<false>(place, key, brush, Brush.Style()).Run(x, y);
  Touch(box);
}

// The reference: a seed fill with a stack of pixels and a mark byte per
// pixel beside the bitmap, testing one pixel at a time.
void TCanvas::FloodFillReference(std::int32_t x, std::int32_t y, TColor color, TFillStyle style,
                                 const TFillBounds* bounds) {
  const std::uint32_t key = PixelOf(color);
  const bool surface = style == TFillStyle::Surface;

  const std::size_t stride = FStride;
  if (FVisited.size() != stride * static_cast<std::size_t>(FHeight)) {
    // A pixel waits on the seed stack at most once, so it never holds more
    // seeds than the bitmap has pixels. Both are made before either is
    // kept: marks of the new size beside the old stack would overrun it.
    std::vector<std::uint8_t> visited(stride * static_cast<std::size_t>(FHeight), 0);
    std::unique_ptr<std::uint32_t[]> seeds(new std::uint32_t[std::max<std::size_t>(visited.size(), 1)]);
    FVisited.swap(visited);
    FSeeds = std::move(seeds);
  }
  // A pixel joins the region once: marks, not colours, tell what is done, so
  // a brush that leaves the old colour (same colour, hatch gaps) still ends.
  // Lo and Hi: the pixels of the row the region may take (none when Lo > Hi).
  struct TRowView {
    const std::uint32_t* Pixels;
    std::uint8_t* Marks;
    std::int32_t Lo, Hi;
  };
  auto rowAt = [&](std::int32_t py) {
    const std::size_t start = static_cast<std::size_t>(py) * stride;
    TRowView row{FPixels.data() + start, FVisited.data() + start, 0, FWidth - 1};
    if (bounds != nullptr) {
      if (py < bounds->Top() || py >= bounds->Bottom()) {
        row.Lo = 0, row.Hi = -1;
      } else {
        row.Lo = std::max(row.Lo, bounds->Left(py));
        row.Hi = std::min(row.Hi, bounds->Right(py));
      }
    }
    return row;
  };
  // Marks: Filled once the pixel's span is painted, Waiting from when the
  // pixel goes on the seed stack.
  constexpr std::uint8_t Filled = 1, Waiting = 2;
  auto open = [&](const TRowView& row, std::int32_t px) {
    return !(row.Marks[px] & Filled) && ((row.Pixels[px] == key) == surface);
  };
  {
    const TRowView start = rowAt(y);
    if (x < start.Lo || x > start.Hi || !open(start, x)) return;
  }

  // Scanline fill, 4-connected (diagonal neighbours do not join), with an
  // explicit stack of seeds instead of recursion. Seeds lie inside their
  // row's bounds.
  std::int32_t boxLeft = x, boxRight = x, boxTop = y, boxBottom = y;
  std::size_t depth = 0;
  auto push = [&](std::int32_t px, std::int32_t py) {
    FSeeds[depth++] = static_cast<std::uint32_t>(static_cast<std::size_t>(py) * stride + static_cast<std::size_t>(px));
  };
  push(x, y);
  rowAt(y).Marks[x] = Waiting;
  while (depth > 0) {
    const std::uint32_t seed = FSeeds[--depth];
    const struct {
      std::int32_t X, Y;
    } s{static_cast<std::int32_t>(seed % stride), static_cast<std::int32_t>(seed / stride)};
    const TRowView row = rowAt(s.Y);
    if (!open(row, s.X)) continue;
    std::int32_t left = s.X, right = s.X;
    while (left > row.Lo && open(row, left - 1)) --left;
    while (right < row.Hi && open(row, right + 1)) ++right;
    std::memset(row.Marks + left, Filled, static_cast<std::size_t>(right - left + 1));
    FillSpanWithBrush(s.Y, left, right + 1);
    boxLeft = std::min(boxLeft, left), boxRight = std::max(boxRight, right);
    boxTop = std::min(boxTop, s.Y), boxBottom = std::max(boxBottom, s.Y);
    for (const std::int32_t ny : {s.Y - 1, s.Y + 1}) {
      if (ny < 0 || ny >= FHeight) continue;
      const TRowView next = rowAt(ny);
      const std::int32_t from = std::max(left, next.Lo), to = std::min(right, next.Hi);
      for (std::int32_t px = from; px <= to; ++px) {
        if (!open(next, px)) continue;
        // A run whose first pixel already waits is filled whole from there.
        if (!(next.Marks[px] & Waiting)) {
          next.Marks[px] |= Waiting;
          push(px, ny);
        }
        while (px < to && open(next, px + 1)) ++px;
      }
    }
  }
  const TRect box{boxLeft, boxTop, boxRight + 1, boxBottom + 1};
  for (std::int32_t py = box.Top; py < box.Bottom; ++py)
    std::memset(rowAt(py).Marks + box.Left, 0, static_cast<std::size_t>(box.Width()));
  Touch(box);
}
