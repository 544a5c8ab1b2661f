// The pixel canvas of a picture: a 24-bit colour bitmap with a pen, a brush
// and a pen position, drawing lines, rectangles and flood fills by the
// canvas rules. No GUI dependency: hosts read the pixels and are told when
// they change.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "FillBounds.h"
#include "Graphics.h"

// Told when the picture first changes after the host last took the changes.
class TCanvasListener {
public:
  virtual ~TCanvasListener() = default;
  virtual void CanvasChanged() = 0;
};

// Sees every LineTo with the pen and brush in force, before it is drawn;
// for comparing with other renderers and for tests that follow a drawing.
class TLineObserver {
public:
  virtual ~TLineObserver() = default;
  virtual void LineDrawn(TPoint from, TPoint to, const TPen& pen, const TBrush& brush) = 0;
};

class TCanvas {
public:
  TPen Pen;
  TBrush Brush;

  // A canvas on a new bitmap of the given size, painted white.
  TCanvas(std::int32_t width, std::int32_t height);

  std::int32_t Width() const { return FWidth; }
  std::int32_t Height() const { return FHeight; }
  // Changes the bitmap's size, keeping the pixels where old and new overlap;
  // new pixels take the colour of the last clear of the whole bitmap (white
  // before the first), so a picture that grows shows no stray white. A size
  // that cannot be had throws std::bad_alloc and changes nothing.
  void Resize(std::int32_t width, std::int32_t height);

  // The whole bitmap.
  TRect ClipRect() const { return {0, 0, FWidth, FHeight}; }

  // Paints the rectangle with the brush (no outline, pen mode not applied).
  void FillRect(const TRect& rect);

  TPoint PenPos() const { return FPenPos; }
  void MoveTo(std::int32_t x, std::int32_t y) { FPenPos = {x, y}; }
  // A line with the pen from the pen position to (x, y), which becomes the
  // pen position. A one-pixel pen leaves the end pixel out; a wider pen
  // draws round ends and includes it. Each pixel is combined once.
  void LineTo(std::int32_t x, std::int32_t y);

  // The colour of a pixel; clInvalid outside the bitmap.
  TColor Pixel(std::int32_t x, std::int32_t y) const;
  // Sets a pixel (pen mode not applied); outside the bitmap nothing happens.
  void SetPixel(std::int32_t x, std::int32_t y, TColor color);

  // Paints with the brush from (x, y): over the 4-connected region of pixels
  // of exactly `color` (surface) or of pixels other than `color` (border).
  // A start pixel outside the bitmap paints nothing. With bounds, pixels
  // outside them count as the region's border.
  void FloodFill(std::int32_t x, std::int32_t y, TColor color, TFillStyle style,
                 const TFillBounds* bounds = nullptr);

  // ---- for hosts ----
  // Row y of the bitmap, FWidth words; only the low 24 bits are the colour.
  const std::uint32_t* ScanLine(std::int32_t y) const {
    return FPixels.data() + static_cast<std::size_t>(y) * FStride;
  }
  void SetListener(TCanvasListener* listener) { FListener = listener; }
  void SetLineObserver(TLineObserver* observer) { FLineObserver = observer; }
  // The part of the bitmap changed since the last call (may be empty).
  TRect TakeChangedRect();

private:
  std::uint32_t* Row(std::int32_t y) { return FPixels.data() + static_cast<std::size_t>(y) * FStride; }
  // Records that pixels inside r (already clipped) may have changed.
  void Touch(const TRect& r);
  void FillRectWithBrush(const TRect& r);
  void FillSpanWithBrush(std::int32_t y, std::int32_t x0, std::int32_t x1);
  void DrawThinLine(TPoint from, TPoint to);
  void DrawWideLine(TPoint from, TPoint to, std::int32_t width);

  std::int32_t FWidth = 0;
  // Words from one row to the next: the width padded to an odd number of
  // 64-byte cache lines, so that pixels above one another do not all fall
  // into the same few cache sets (a 3840-pixel row is exactly 240 lines).
  std::size_t FStride = 0;
  std::int32_t FHeight = 0;
  std::vector<std::uint32_t> FPixels;
  TPoint FPenPos;

  // Everything outside FDirty has the colour FBackground (when FHasBackground).
  bool FHasBackground = false;
  TColor FBackground = clWhite;
  // The colour of the last solid fill of the whole bitmap.
  TColor FClearColor = clWhite;
  TRect FDirty;
  // Changed since the host last looked.
  TRect FChanged;
  TCanvasListener* FListener = nullptr;
  TLineObserver* FLineObserver = nullptr;

  // Scratch space kept between calls so that drawing allocates nothing.
  std::vector<std::int32_t> FRowLeft, FRowRight;  // wide-line spans per row
  std::vector<std::uint8_t> FVisited;             // flood-fill marks
  // The fill's seed stack: pixel numbers (y * FStride + x).
  std::unique_ptr<std::uint32_t[]> FSeeds;
};
