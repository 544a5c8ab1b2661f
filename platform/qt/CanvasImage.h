// The canvas as Qt sees it. The canvas keeps its pixels in Qt's RGB32
// order (0xFFRRGGBB), so an image over the canvas's own memory shows the
// picture with no copy; colour values (red in the low byte) become Qt's
// colours here.
#pragma once

#include <QImage>

#include "Canvas.h"
#include "PixelOps.h"

inline QRgb ColorToQRgb(TColor c) { return PixelOf(c); }

// An RGB32 image over the canvas's pixels, without copying them: read only,
// showing every later drawing, and valid until the canvas is resized or
// destroyed. A picture without pixels gives a null image.
inline QImage CanvasImage(const TCanvas& canvas) {
  if (canvas.Width() <= 0 || canvas.Height() <= 0) return {};
  return QImage(reinterpret_cast<const uchar*>(canvas.ScanLine(0)), canvas.Width(), canvas.Height(),
                static_cast<qsizetype>(canvas.Stride() * sizeof(std::uint32_t)), QImage::Format_RGB32);
}

// The whole canvas as a new RGB32 image; a null image when there is no
// memory for it.
inline QImage CanvasToQImage(const TCanvas& canvas) { return CanvasImage(canvas).copy(); }
