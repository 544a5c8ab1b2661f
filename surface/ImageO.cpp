#include "ImageO.h"

#include <cmath>

#include "RunErrors.h"

TImageO::TImageO() {
  SetWidth(100);
  SetHeight(100);
}

void TImageO::Paint() {
  TImage::Paint();
  SetOrigin(Width() / 2, Height() / 2);
}

void TImageO::ClearImage(TColor Color) {
  TCanvas& canvas = Canvas();
  const TColor oldColor = canvas.Brush.Color();
  const TBrushStyle oldStyle = canvas.Brush.Style();
  canvas.Brush.SetColor(Color);
  canvas.Brush.SetStyle(TBrushStyle::Solid);
  canvas.FillRect(canvas.ClipRect());
  // Colour before style: a clear brush turned solid by the colour gets its
  // clear style (and with it white) back last.
  canvas.Brush.SetColor(oldColor);
  canvas.Brush.SetStyle(oldStyle);
}

void TImageO::SetPixelRatio(double Ratio) {
  if (!(Ratio > 0.0 && Ratio <= MaxPixelRatio)) throw ERangeError();
  FPixelRatio = Ratio;
}

std::int32_t TImageO::DevicePixels(std::int32_t Length) const {
  const double device = std::floor(Length * FPixelRatio);
  return device < 1.0 ? 1 : device > 2147483647.0 ? 2147483647 : static_cast<std::int32_t>(device);
}
