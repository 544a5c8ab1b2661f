#include "Canvas.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

#include "PixelOps.h"
#include "RowCheck.h"

TCanvas::TCanvas(std::int32_t width, std::int32_t height) : FFillStack(new TFillSegment[FillStackSegments]) {
  Resize(width, height);
}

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
  std::vector<std::uint32_t, THugePageAllocator<std::uint32_t>> pixels(stride * h);
  // Every pixel the last clear colour, a row at a time between row checks.
  for (std::size_t y = 0; y < h; ++y) {
    CheckRow(static_cast<std::int32_t>(y));
    FillWords(pixels.data() + y * stride, stride, PixelOf(FClearColor));
  }
  std::vector<std::int32_t> rowLeft(h, INT32_MAX), rowRight(h, INT32_MAX);
  std::fill(rowRight.begin(), rowRight.end(), INT32_MIN);
  const std::size_t keepW = std::min(w, static_cast<std::size_t>(FWidth));
  const std::size_t keepH = std::min(h, static_cast<std::size_t>(FHeight));
  for (std::size_t y = 0; keepW > 0 && y < keepH; ++y)
    std::memcpy(pixels.data() + y * stride, FPixels.data() + y * FStride, keepW * sizeof(std::uint32_t));

  FPixels.swap(pixels);
  FRowLeft.swap(rowLeft);
  FRowRight.swap(rowRight);
  // The reference fill's marks follow the bitmap when next needed.
  FVisited.clear();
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

void TCanvas::TouchFirst(const TRect& r) {
  FDirty = UnionRect(FDirty, r);
  FChanged = r;
  if (FListener) FListener->CanvasChanged();
}

TRect TCanvas::TakeChangedRect() {
  TRect r = FChanged;
  FChanged = {};
  return r;
}

TColor TCanvas::Pixel(std::int32_t x, std::int32_t y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return clInvalid;
  return ColorOf(ScanLine(y)[x]);
}

void TCanvas::SetPixel(std::int32_t x, std::int32_t y, TColor color) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
  Row(y)[x] = PixelOf(color);
  Touch({x, y, x + 1, y + 1});
}

// ---- brush painting ----

void TCanvas::FillSpanWithBrush(std::int32_t y, std::int32_t x0, std::int32_t x1) {
  std::uint32_t* row = Row(y);
  const std::uint32_t color = PixelOf(Brush.Color());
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
  if (Brush.Style() == TBrushStyle::Solid) {
    // A clear: one word fill a row.
    const std::uint32_t word = PixelOf(Brush.Color());
    for (std::int32_t y = r.Top; y < r.Bottom; ++y) {
      CheckRow(y - r.Top);
      FillWords(Row(y) + r.Left, static_cast<std::size_t>(r.Width()), word);
    }
    return;
  }
  for (std::int32_t y = r.Top; y < r.Bottom; ++y) {
    CheckRow(y - r.Top);
    FillSpanWithBrush(y, r.Left, r.Right);
  }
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
