// Copies canvas pixels into a Qt image: the canvas keeps red in the low
// byte and ignores the top byte; Qt's RGB32 wants 0xFFRRGGBB.
#pragma once

#include <QImage>

#include "Canvas.h"

inline QRgb CanvasPixelToQRgb(std::uint32_t p) {
  return 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// Copies rect (inside both) from the canvas into image, an RGB32 image of
// the canvas's size.
inline void CopyCanvasRect(const TCanvas& canvas, const TRect& rect, QImage& image) {
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    const std::uint32_t* src = canvas.ScanLine(y);
    auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (std::int32_t x = rect.Left; x < rect.Right; ++x) dst[x] = CanvasPixelToQRgb(src[x]);
  }
}

// The whole canvas as a new RGB32 image; a null image when there is no
// memory for it.
inline QImage CanvasToQImage(const TCanvas& canvas) {
  QImage image(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
  if (!image.isNull()) CopyCanvasRect(canvas, canvas.ClipRect(), image);
  return image;
}
