#include "ImageO.h"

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
