// Flood fill: the fast scanline fill, and beside it the plain seed fill it
// is checked against (tests and the fuzzer compare them). Both paint the
// same 4-connected region with the brush and report the same box.
#include <algorithm>
#include <climits>
#include <cstring>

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

// The pixels of one row a fill looks at: which are open (join the region
// unless painted already), found four at a time. While a fill runs, the
// pixels it has painted have the top byte 0; all others have 0xFF.
class TFillRow {
public:
  TFillRow(std::uint32_t* pixels, std::uint32_t key, bool surface) : FPixels(pixels), FKey(key), FSurface(surface) {}

  bool Open(std::int32_t x) const { return IsOpen(FPixels[x], FKey, FSurface); }
  static bool IsOpen(std::uint32_t p, std::uint32_t key, bool surface) {
    return surface ? p == key : (p >> 24) == 0xFF && p != key;
  }

  // The last of the open pixels from x (open) on, up to hi.
  std::int32_t RunEnd(std::int32_t x, std::int32_t hi) const {
    std::int32_t i = x + 1;
#if defined(__SSE2__)
    for (; i + 3 <= hi; i += 4) {
      const unsigned open = Open4(i);
      if (open != 0xF) return i + __builtin_ctz(~open) - 1;
    }
#endif
    while (i <= hi && Open(i)) ++i;
    return i - 1;
  }

  // The first of the open pixels that reach x (open) from the left, down to lo.
  std::int32_t RunStart(std::int32_t x, std::int32_t lo) const {
    std::int32_t i = x - 1;
#if defined(__SSE2__)
    for (; i - 3 >= lo; i -= 4) {
      const unsigned closed = ~Open4(i - 3) & 0xFu;
      if (closed != 0) return i - 3 + (31 - __builtin_clz(closed)) + 1;
    }
#endif
    while (i >= lo && Open(i)) --i;
    return i + 1;
  }

  // The first open pixel from x to hi; hi + 1 when there is none.
  std::int32_t NextOpen(std::int32_t x, std::int32_t hi) const {
    std::int32_t i = x;
#if defined(__SSE2__)
    for (; i + 3 <= hi; i += 4) {
      const unsigned open = Open4(i);
      if (open != 0) return i + __builtin_ctz(open);
    }
#endif
    while (i <= hi && !Open(i)) ++i;
    return i;
  }

private:
#if defined(__SSE2__)
  // Bit k: whether pixel x + k is open.
  unsigned Open4(std::int32_t x) const {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(FPixels + x));
    const __m128i key = _mm_cmpeq_epi32(v, _mm_set1_epi32(static_cast<int>(FKey)));
    __m128i open = key;
    if (!FSurface) {
      const __m128i unpainted = _mm_cmpeq_epi32(_mm_srli_epi32(v, 24), _mm_set1_epi32(0xFF));
      open = _mm_andnot_si128(key, unpainted);
    }
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(open)));
  }
#endif

  std::uint32_t* FPixels;
  std::uint32_t FKey;
  bool FSurface;
};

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

}  // namespace

// A scanline fill that walks stretches of rows (Heckbert's seed fill): each
// painted run hands the rows above and below, over its own extent, to the
// stack, so every pixel is looked at about once. While the fill runs, what
// it paints has the top byte 0, which closes it (brushes that leave the old
// colour, the same colour or hatch gaps, still end) and tells it apart from
// everything else; at the end the painted part of each row gets its 0xFF
// back. A fill thus reads the pixels alone, no mark bitmap beside them.
void TCanvas::FloodFillFast(std::int32_t x, std::int32_t y, TColor color, TFillStyle style,
                            const TFillBounds* bounds) {
  const bool surface = style == TFillStyle::Surface;
  const std::uint32_t key = PixelOf(color);
  // Lo and Hi: the pixels of row y the region may take (none when Lo > Hi).
  auto limits = [&](std::int32_t py, std::int32_t& lo, std::int32_t& hi) {
    lo = 0, hi = FWidth - 1;
    if (bounds == nullptr) return;
    if (py < bounds->Top() || py >= bounds->Bottom()) {
      lo = 0, hi = -1;
    } else {
      lo = std::max(lo, bounds->Left(py));
      hi = std::min(hi, bounds->Right(py));
    }
  };
  std::int32_t lo = 0, hi = 0;
  limits(y, lo, hi);
  if (x < lo || x > hi || !TFillRow::IsOpen(Row(y)[x], key, surface)) return;

  const std::uint32_t brush = PixelOf(Brush.Color()) & ColorMask;  // painted, so top byte 0
  const TBrushStyle brushStyle = Brush.Style();
  // A surface fill finds every pixel in the key colour, so the words it
  // writes depend on the position alone: per row modulo 8, the words of
  // columns 0 to 7 modulo 8, twice over. A border fill keeps each gap's own
  // colour.
  std::uint32_t words[8][16];
  const bool patterned = surface && brushStyle != TBrushStyle::Solid;
  if (patterned)
    for (std::int32_t k = 0; k < 8; ++k) {
      const std::uint32_t bits = HatchRowBits(brushStyle, k);
      for (std::uint32_t j = 0; j < 16; ++j) words[k][j] = (bits >> (j & 7u)) & 1u ? brush : key & ColorMask;
    }
  std::int32_t boxLeft = x, boxRight = x, boxTop = y, boxBottom = y;
  // Paints [l, r] of row py with the brush, top bytes 0.
  auto paint = [&](std::int32_t py, std::int32_t l, std::int32_t r) {
    std::uint32_t* const row = Row(py);
    const auto k = static_cast<std::size_t>(py);
    FRowLeft[k] = std::min(FRowLeft[k], l), FRowRight[k] = std::max(FRowRight[k], r);
    boxLeft = std::min(boxLeft, l), boxRight = std::max(boxRight, r);
    boxTop = std::min(boxTop, py), boxBottom = std::max(boxBottom, py);
    if (!patterned) {
      const std::uint32_t bits = brushStyle == TBrushStyle::Solid ? 0xFFu : HatchRowBits(brushStyle, py);
      if (bits == 0xFFu) {
        FillWords(row + l, static_cast<std::size_t>(r - l + 1), brush);
      } else {
        for (std::int32_t i = l; i <= r; ++i)
          row[i] = (bits >> (static_cast<std::uint32_t>(i) & 7u)) & 1u ? brush : row[i] & ColorMask;
      }
      return;
    }
    const std::uint32_t* const from = words[py & 7] + (l & 7);  // from[j]: the word of pixel l + j
    std::int32_t i = l;
#if defined(__SSE2__)
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 4));
    for (; i + 7 <= r; i += 8) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), a);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i + 4), b);
    }
    if (i + 3 <= r) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), a);
      i += 4;
    }
#endif
    for (; i <= r; ++i) row[i] = from[(i - l) & 7];
  };

  std::size_t depth = 0;
  bool dropped = false;  // a stretch found the stack full
  auto push = [&](std::int32_t py, std::int32_t l, std::int32_t r, std::int32_t dy) {
    if (py < 0 || py >= FHeight) return;
    if (depth == FillStackSegments) {
      dropped = true;
      return;
    }
    FFillStack[depth++] = {py, l, r, dy};
  };
  // Paints the run through the open pixel (px, py) and hands on its rows.
  auto seed = [&](std::int32_t px, std::int32_t py, std::int32_t rowLo, std::int32_t rowHi) {
    const TFillRow row(Row(py), key, surface);
    const std::int32_t l = row.RunStart(px, rowLo), r = row.RunEnd(px, rowHi);
    paint(py, l, r);
    push(py + 1, l, r, 1);
    push(py - 1, l, r, -1);
  };
  // Looks at every stretch on the stack until none is left.
  auto drain = [&] {
    while (depth > 0) {
      const TFillSegment s = FFillStack[--depth];
      std::int32_t rowLo = 0, rowHi = 0;
      limits(s.Y, rowLo, rowHi);
      const std::int32_t from = std::max(s.Left, rowLo), to = std::min(s.Right, rowHi);
      if (from > to) continue;
      const TFillRow row(Row(s.Y), key, surface);
      std::int32_t px = row.NextOpen(from, to);
      while (px <= to) {
        // Only a run that starts the stretch can reach beyond its left end.
        const std::int32_t l = px == from ? row.RunStart(px, rowLo) : px;
        const std::int32_t r = row.RunEnd(px, rowHi);
        paint(s.Y, l, r);
        // Onwards over the whole run; back only where it overhangs the
        // painted stretch it came from.
        push(s.Y + s.Dy, l, r, s.Dy);
        if (l < s.Left) push(s.Y - s.Dy, l, s.Left - 1, -s.Dy);
        if (r > s.Right) push(s.Y - s.Dy, s.Right + 1, r, -s.Dy);
        px = r + 2 <= to ? row.NextOpen(r + 2, to) : to + 1;
      }
    }
  };

  seed(x, y, lo, hi);
  drain();
  // The stack ran full: some stretches were never looked at. Any pixel of
  // the region not yet painted then lies next to one that is; find such
  // pixels over what was painted and carry on from them, until a whole look
  // finds the stack never full.
  while (dropped) {
    dropped = false;
    const std::int32_t top = std::max(boxTop - 1, 0), bottom = std::min(boxBottom + 1, FHeight - 1);
    const std::int32_t left = std::max(boxLeft - 1, 0), right = std::min(boxRight + 1, FWidth - 1);
    for (std::int32_t py = top; py <= bottom; ++py) {
      std::int32_t rowLo = 0, rowHi = 0;
      limits(py, rowLo, rowHi);
      const TFillRow row(Row(py), key, surface);
      const std::uint32_t* above = py > 0 ? Row(py - 1) : nullptr;
      const std::uint32_t* below = py + 1 < FHeight ? Row(py + 1) : nullptr;
      const std::uint32_t* here = Row(py);
      auto painted = [](const std::uint32_t* r, std::int32_t px) { return r != nullptr && (r[px] >> 24) == 0; };
      for (std::int32_t px = std::max(left, rowLo); px <= std::min(right, rowHi); ++px) {
        if (!row.Open(px)) continue;
        if ((px > 0 && painted(here, px - 1)) || (px + 1 < FWidth && painted(here, px + 1)) ||
            painted(above, px) || painted(below, px)) {
          seed(px, py, rowLo, rowHi);
          drain();
        }
      }
    }
  }
  for (std::int32_t py = boxTop; py <= boxBottom; ++py) {
    const auto k = static_cast<std::size_t>(py);
    if (FRowLeft[k] <= FRowRight[k]) Unmark(Row(py), FRowLeft[k], FRowRight[k]);
    FRowLeft[k] = INT32_MAX, FRowRight[k] = INT32_MIN;
  }
  Touch({boxLeft, boxTop, boxRight + 1, boxBottom + 1});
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
    // seeds than the bitmap has pixels.
    FVisited.assign(stride * static_cast<std::size_t>(FHeight), 0);
    FSeeds.reset(new std::uint32_t[std::max<std::size_t>(FVisited.size(), 1)]);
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
