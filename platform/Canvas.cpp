#include "Canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <new>

#include "LineRaster.h"
#include "PixelOps.h"

namespace {

// Dash patterns of one-pixel pens, one bit per step along the line's major
// axis, repeating every 24 steps and restarting with every line.
constexpr std::uint32_t PatternOf(std::initializer_list<int> runs) {
  std::uint32_t bits = 0;
  int pos = 0;
  bool on = true;
  while (pos < 24) {
    for (int run : runs) {
      for (int k = 0; k < run && pos < 24; ++k, ++pos)
        if (on) bits |= 1u << pos;
      on = !on;
    }
  }
  return bits;
}

std::uint32_t DashPattern(TPenStyle style) {
  switch (style) {
    case TPenStyle::Dash: return PatternOf({18, 6});
    case TPenStyle::Dot: return PatternOf({3, 3});
    case TPenStyle::DashDot: return PatternOf({9, 6, 3, 6});
    case TPenStyle::DashDotDot: return PatternOf({9, 3, 3, 3, 3, 3});
    default: return 0xFFFFFF;
  }
}

// Hatch lines are fixed to the bitmap: a pixel's hatch bit depends on its
// position only, never on where a fill started. Bit k of the result is the
// hatch bit of the pixels of row y whose x is k modulo 8.
std::uint32_t HatchRowBits(TBrushStyle style, std::int32_t y) {
  const auto k = static_cast<std::uint32_t>(y) & 7u;
  const std::uint32_t h = k == 0 ? 0xFFu : 0u, v = 0x01u;
  const std::uint32_t f = 1u << k, b = 1u << ((8u - k) & 7u);  // x - y and x + y divisible by 8
  switch (style) {
    case TBrushStyle::Horizontal: return h;
    case TBrushStyle::Vertical: return v;
    case TBrushStyle::FDiagonal: return f;
    case TBrushStyle::BDiagonal: return b;
    case TBrushStyle::Cross: return h | v;
    case TBrushStyle::DiagCross: return f | b;
    default: return 0xFFu;
  }
}

std::int64_t ISqrt(std::int64_t v) {  // v >= 0
  auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
  while (r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

// Wider pens are drawn this wide: no picture needs more, and it bounds a
// line's cost.
constexpr std::int32_t MaxDrawnPenWidth = 1024;

}  // namespace

TCanvas::TCanvas(std::int32_t width, std::int32_t height) { Resize(width, height); }

void TCanvas::Resize(std::int32_t width, std::int32_t height) {
  width = std::max(width, 0), height = std::max(height, 0);
  if (width == FWidth && height == FHeight && !FPixels.empty()) return;
  // Everything is made before anything changes, so a size that cannot be
  // had (out of memory, or more pixels than a seed number can name) leaves
  // the canvas as it was.
  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  const std::size_t lines = (w + 15) / 16;
  const std::size_t stride = 16 * (lines % 2 == 0 ? lines + 1 : lines);
  // More pixels than a seed number can name is memory the canvas cannot have.
  if (stride * h > UINT32_MAX) throw std::bad_alloc();
  std::vector<std::uint32_t> pixels(stride * h, FClearColor);
  std::vector<std::int32_t> rowLeft(h, INT32_MAX), rowRight(h, INT32_MAX);
  std::fill(rowRight.begin(), rowRight.end(), INT32_MIN);
  // Fill scratch is made with the bitmap, so that no frame allocates. A
  // pixel waits on a fill's seed stack at most once, so the stack never holds
  // more seeds than the bitmap has pixels. That much address space is taken
  // now, and its start, more than any frame's fills have needed, is touched
  // now too, so that frames do not take its pages one by one later.
  std::vector<std::uint8_t> visited(stride * h, 0);
  const std::size_t seedCount = std::max<std::size_t>(w * h, 1);
  std::unique_ptr<std::uint32_t[]> seeds(new std::uint32_t[seedCount]);
  std::fill_n(seeds.get(), std::min<std::size_t>(seedCount, std::size_t{1} << 16), 0u);

  const std::size_t keepW = std::min(w, static_cast<std::size_t>(FWidth));
  const std::size_t keepH = std::min(h, static_cast<std::size_t>(FHeight));
  for (std::size_t y = 0; keepW > 0 && y < keepH; ++y)
    std::memcpy(pixels.data() + y * stride, FPixels.data() + y * FStride, keepW * sizeof(std::uint32_t));

  FPixels.swap(pixels);
  FRowLeft.swap(rowLeft);
  FRowRight.swap(rowRight);
  FVisited.swap(visited);
  FSeeds.swap(seeds);
  FStride = stride;
  FWidth = width, FHeight = height;
  // What was kept may have any colour; the rest has the last clear colour.
  FHasBackground = keepW == 0 || keepH == 0;
  FBackground = FClearColor;
  FDirty = FHasBackground ? TRect{} : ClipRect();
  Touch(ClipRect());  // the host shows the new bitmap whole
  // Changes not yet taken that lay beyond a smaller bitmap are gone with it.
  FChanged = IntersectRect(FChanged, ClipRect());
  if (FHasBackground) FDirty = {};
}

void TCanvas::Touch(const TRect& r) {
  if (r.IsEmpty()) return;
  FDirty = UnionRect(FDirty, r);
  const bool wasClean = FChanged.IsEmpty();
  FChanged = UnionRect(FChanged, r);
  if (wasClean && FListener) FListener->CanvasChanged();
}

TRect TCanvas::TakeChangedRect() {
  TRect r = FChanged;
  FChanged = {};
  return r;
}

TColor TCanvas::Pixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clInvalid;
  return ScanLine(y)[x] & ColorMask;
}

void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor color) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
  Row(y)[x] = color & ColorMask;
  Touch({x, y, x + 1, y + 1});
}

// ---- brush painting ----

void TCanvas::FillSpanWithBrush(std::int32_t y, std::int32_t x0, std::int32_t x1) {
  std::uint32_t* row = Row(y);
  const std::uint32_t color = Brush.Color() & ColorMask;
  const TBrushStyle style = Brush.Style();
  if (style == TBrushStyle::Solid) {
    FillWords(row + x0, static_cast<std::size_t>(x1 - x0), color);
  } else if (style != TBrushStyle::Clear) {
    const std::uint32_t bits = HatchRowBits(style, y);
    if (bits == 0xFFu) {
      FillWords(row + x0, static_cast<std::size_t>(x1 - x0), color);
    } else if (bits != 0) {
      for (std::int32_t x = x0; x < x1; ++x)
        if ((bits >> (static_cast<std::uint32_t>(x) & 7u)) & 1u) row[x] = color;
    }
  }
}

void TCanvas::FillRectWithBrush(const TRect& r) {
  for (std::int32_t y = r.Top; y < r.Bottom; ++y) FillSpanWithBrush(y, r.Left, r.Right);
}

void TCanvas::FillRect(const TRect& rect) {
  const TRect r = IntersectRect(rect, ClipRect());
  if (r.IsEmpty() || Brush.Style() == TBrushStyle::Clear) return;
  const TColor color = Brush.Color() & ColorMask;
  if (r == ClipRect() && Brush.Style() == TBrushStyle::Solid) {
    // A clear of the whole picture: where the picture already has this colour
    // outside the drawn-on part, repainting that part is enough.
    const TRect todo = (FHasBackground && FBackground == color) ? FDirty : r;
    FillRectWithBrush(todo);
    Touch(todo);
    FHasBackground = true;
    FBackground = color;
    FClearColor = color;
    FDirty = {};
    return;
  }
  FillRectWithBrush(r);
  Touch(r);
}

// ---- lines ----

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TPoint from = FPenPos, to{x, y};
  FPenPos = to;
  if (FLineObserver) FLineObserver->LineDrawn(from, to, Pen, Brush);
  if (Pen.Style() == TPenStyle::Clear) return;
  if (Pen.Width() <= 1)
    DrawThinLine(from, to);
  else
    DrawWideLine(from, to, std::min(Pen.Width(), MaxDrawnPenWidth));
}

void TCanvas::DrawThinLine(TPoint from, TPoint to) {
  const TLineWalk walk = MakeLineWalk(from, to);
  std::int64_t lo = 0, hi = walk.Steps() - 1;  // the end pixel is left out
  if (hi < lo || !ClipLineWalk(walk, 0, FWidth - 1, 0, FHeight - 1, lo, hi)) return;

  const TPoint a = walk.PixelAt(lo), b = walk.PixelAt(hi);
  Touch({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1});

  std::uint32_t* const pixels = FPixels.data();
  const std::size_t stride = FStride;
  const std::uint32_t pen = Pen.Color() & ColorMask;
  const TPenStyle style = Pen.Style();
  const bool styled = style != TPenStyle::Solid && style != TPenStyle::InsideFrame;
  const std::uint32_t pattern = DashPattern(style);
  // Gaps take the brush colour only while the brush is solid.
  const bool paintGaps = Brush.Style() == TBrushStyle::Solid;
  const std::uint32_t gap = Brush.Color() & ColorMask;

  WithPenMode(Pen.Mode(), [&](auto tag) {
    constexpr TPenMode M = decltype(tag)::value;
    auto at = [&](std::int32_t px, std::int32_t py) -> std::uint32_t& {
      return pixels[static_cast<std::size_t>(py) * stride + static_cast<std::size_t>(px)];
    };
    if (!styled) {
      WalkLine(walk, lo, hi, [&](std::int32_t px, std::int32_t py, std::int64_t) {
        std::uint32_t& p = at(px, py);
        p = Combine<M>(pen, p);
      });
    } else {
      WalkLine(walk, lo, hi, [&](std::int32_t px, std::int32_t py, std::int64_t i) {
        std::uint32_t& p = at(px, py);
        if ((pattern >> (i % 24)) & 1u)
          p = Combine<M>(pen, p);
        else if (paintGaps)
          p = Combine<M>(gap, p);
      });
    }
  });
}

void TCanvas::DrawWideLine(TPoint from, TPoint to, std::int32_t width) {
  const TLineWalk walk = MakeLineWalk(from, to);
  if (walk.Steps() == 0) return;
  // The pen is a disc of `width` pixels across, stamped on every pixel of the
  // centre line; offsets run from lo to hi on both axes.
  const std::int32_t lo = -(width / 2), hi = lo + width - 1;
  std::int64_t first = 0, last = walk.Steps();  // both ends included
  if (!ClipLineWalk(walk, -hi, std::int64_t{FWidth} - 1 - lo, -hi, std::int64_t{FHeight} - 1 - lo,
                    first, last))
    return;

  // Row extents of the disc: (2dx+e)^2 + (2dy+e)^2 <= width^2, e = 1 for an
  // even width (its centre lies between pixels).
  const std::int64_t e = (width % 2 == 0) ? 1 : 0;
  const std::int64_t w2 = std::int64_t{width} * width;
  std::int32_t stampLeft[MaxDrawnPenWidth], stampRight[MaxDrawnPenWidth];
  for (std::int32_t dy = lo; dy <= hi; ++dy) {
    const std::int64_t t = 2 * std::int64_t{dy} + e;
    const std::int64_t u = ISqrt(w2 - t * t);
    // 2dx + e in [-u, u]
    std::int64_t l = -u - e, r = u - e;
    l = (l >= 0) ? (l + 1) / 2 : -((-l) / 2);  // ceil(l / 2)
    r = (r >= 0) ? r / 2 : -((-r + 1) / 2);    // floor(r / 2)
    stampLeft[dy - lo] = static_cast<std::int32_t>(std::max<std::int64_t>(l, lo));
    stampRight[dy - lo] = static_cast<std::int32_t>(std::min<std::int64_t>(r, hi));
  }

  // Union of the stamps per row: always one span, since a stamp row is
  // symmetric about the centre and centres move one pixel per step.
  std::int32_t rowMin = INT32_MAX, rowMax = INT32_MIN;
  WalkLine(walk, first, last, [&](std::int32_t cx, std::int32_t cy, std::int64_t) {
    const std::int32_t top = std::max(lo, -cy), bottom = std::min(hi, FHeight - 1 - cy);
    for (std::int32_t dy = top; dy <= bottom; ++dy) {
      const auto row = static_cast<std::size_t>(cy + dy);
      FRowLeft[row] = std::min(FRowLeft[row], cx + stampLeft[dy - lo]);
      FRowRight[row] = std::max(FRowRight[row], cx + stampRight[dy - lo]);
    }
    rowMin = std::min(rowMin, cy + top);
    rowMax = std::max(rowMax, cy + bottom);
  });
  if (rowMin > rowMax) return;

  const std::uint32_t pen = Pen.Color() & ColorMask;
  TRect box{INT32_MAX, rowMin, INT32_MIN, rowMax + 1};
  WithPenMode(Pen.Mode(), [&](auto tag) {
    constexpr TPenMode M = decltype(tag)::value;
    for (std::int32_t y = rowMin; y <= rowMax; ++y) {
      const auto row = static_cast<std::size_t>(y);
      const std::int32_t l = std::max(FRowLeft[row], 0), r = std::min(FRowRight[row], FWidth - 1);
      FRowLeft[row] = INT32_MAX, FRowRight[row] = INT32_MIN;
      if (l > r) continue;
      CombineSpan<M>(Row(y) + l, static_cast<std::size_t>(r - l + 1), pen);
      box.Left = std::min(box.Left, l), box.Right = std::max(box.Right, r + 1);
    }
  });
  if (box.Left < box.Right) Touch(box);
}

// ---- flood fill ----

void TCanvas::FloodFill(std::int32_t x, std::int32_t y, TColor color, TFillStyle style, const TFillBounds* bounds) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
  if (Brush.Style() == TBrushStyle::Clear) return;  // a clear brush paints nothing
  const std::uint32_t key = color & ColorMask;
  const bool surface = style == TFillStyle::Surface;

  const std::size_t stride = FStride;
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
    return !(row.Marks[px] & Filled) && (((row.Pixels[px] & ColorMask) == key) == surface);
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
