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
#include "PixelMemory.h"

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

class TCanvas;
// Sees every FloodFill whose start lies in the picture, with the brush in
// force, before it paints; the canvas still shows the picture it fills.
class TFillObserver {
public:
  virtual ~TFillObserver() = default;
  virtual void FillStarting(const TCanvas& canvas, TPoint at, TColor color, TFillStyle style,
                            const TBrush& brush) = 0;
};

// A stretch of a row a flood fill has still to look at: row Y over [Left,
// Right], next to row Y - Dy, which is painted there.
struct TFillSegment {
  std::int32_t Y, Left, Right, Dy;
};

class TCanvas {
public:
  TPen Pen;
  TBrush Brush;

  // Stretches the fill's stack holds; a region that needs more is filled
  // all the same, only more slowly.
  static constexpr std::size_t FillStackSegments = 1u << 14;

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
  // draws round ends and includes it (a line of no length draws nothing
  // with any pen). Each pixel is combined once. A one-pixel pen at a scale k
  // above 1 draws, at each step, the pixels from (k - 1) / 2 before the
  // step's pixel to k / 2 after it on the minor axis, and its pattern bit of
  // step i is the one of step i / k.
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
  // Row y of the bitmap: FWidth pixel words in the display's order,
  // 0xFFRRGGBB (PixelOps.h turns them into colour values); rows lie Stride()
  // words apart, so a window can show the bitmap from this memory.
  const std::uint32_t* ScanLine(std::int32_t y) const {
    return FPixels.data() + static_cast<std::size_t>(y) * FStride;
  }
  std::size_t Stride() const { return FStride; }
  void SetListener(TCanvasListener* listener) { FListener = listener; }
  void SetLineObserver(TLineObserver* observer) { FLineObserver = observer; }
  void SetFillObserver(TFillObserver* observer) { FFillObserver = observer; }
  // The part of the bitmap changed since the last call (may be empty).
  TRect TakeChangedRect();
  // Whether every pixel outside Drawn() has the colour Background(): since
  // the last clear of the whole bitmap, or since it was made (not so for
  // the part a resize kept), so that a host whose copy is all of that colour
  // needs only that part.
  bool HasBackground() const { return FHasBackground; }
  TColor Background() const { return FBackground; }
  TRect Drawn() const { return FDirty; }

  // Draws with the plain routines the fast paths are checked against (by
  // the tests and the fuzzer); the pictures are the same either way.
  void UseReferenceRoutines(bool on) { FReference = on; }

private:
  std::uint32_t* Row(std::int32_t y) { return FPixels.data() + static_cast<std::size_t>(y) * FStride; }
  // Records that pixels inside r (already clipped) may have changed. Inline:
  // every line and run calls it.
  void Touch(const TRect& r) {
    if (r.IsEmpty()) return;
    if (FChanged.IsEmpty()) return TouchFirst(r);
    if (FDirty.IsEmpty())
      FDirty = r;  // a clear has just taken it
    else
      Widen(FDirty, r);
    Widen(FChanged, r);
  }
  // Touch when nothing was changed since the host last looked.
  void TouchFirst(const TRect& r);
  // a becomes the union of a (not empty) and r (not empty).
  static void Widen(TRect& a, const TRect& r) {
    a.Left = a.Left < r.Left ? a.Left : r.Left, a.Top = a.Top < r.Top ? a.Top : r.Top;
    a.Right = a.Right > r.Right ? a.Right : r.Right, a.Bottom = a.Bottom > r.Bottom ? a.Bottom : r.Bottom;
  }
  void FillRectWithBrush(const TRect& r);
  void FillSpanWithBrush(std::int32_t y, std::int32_t x0, std::int32_t x1);
  void FloodFillFast(std::int32_t x, std::int32_t y, TColor color, TFillStyle style, const TFillBounds* bounds);
  void FloodFillReference(std::int32_t x, std::int32_t y, TColor color, TFillStyle style,
                          const TFillBounds* bounds);
  // Whether p lies in the bitmap with `margin` pixels to spare on every side.
  bool Holds(TPoint p, std::int32_t margin = 0) const;
  void DrawThinLine(TPoint from, TPoint to);
  void DrawThinLineReference(TPoint from, TPoint to);
  // The one-pixel pen at a scale above 1: plain, since only pictures for
  // screens of more than one device pixel a pixel take it.
  void DrawScaledThinLine(TPoint from, TPoint to, std::int32_t scale);
  void DrawTwoPixelLine(TPoint from, TPoint to);
  // Any width; the reference for the 2-pixel pen.
  void DrawWideLine(TPoint from, TPoint to, std::int32_t width);

  std::int32_t FWidth = 0;
  // Words from one row to the next: the width padded to an odd number of
  // 64-byte cache lines, so that pixels above one another do not all fall
  // into the same few cache sets (a 3840-pixel row is exactly 240 lines).
  std::size_t FStride = 0;
  std::int32_t FHeight = 0;
  std::vector<std::uint32_t, THugePageAllocator<std::uint32_t>> FPixels;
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
  TFillObserver* FFillObserver = nullptr;
  bool FReference = false;

  // Scratch space kept between calls so that drawing allocates nothing.
  // Per row: the span a wide line covers, the part a fill painted.
  std::vector<std::int32_t> FRowLeft, FRowRight;
  // The fill's stack: stretches of rows next to painted runs, still to look
  // at. Its size does not follow the bitmap's: when it runs full, the fill
  // finds the pixels it skipped by looking over what it has painted.
  std::unique_ptr<TFillSegment[]> FFillStack;
  // The reference fill's marks and seed stack (pixel numbers y * FStride +
  // x), made when it first runs on a bitmap of this size.
  std::vector<std::uint8_t> FVisited;
  std::unique_ptr<std::uint32_t[]> FSeeds;
};
