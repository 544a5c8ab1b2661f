#include "OrbitAnimation.h"

#include "Frame.h"

TOrbitAnimation::TOrbitAnimation(TKivoImage& Shown, const TViewSettings& Settings) : FView(Settings) {
  FImage.SetSize(Shown.Width(), Shown.Height());
  FImage.SetOrigin(Shown.Width() / 2, Shown.Height() / 2);
  FImage.SetDots(Shown.Dots());
  FImage.SetZoom(Shown.Zoom().X, Shown.Zoom().Y);
  FImage.SetTurn(Shown.Turn());
  FImage.SetShift(Shown.Shift().X, Shown.Shift().Y);
  Shown.Parallel() ? FImage.UseParallel() : FImage.UsePerspective();
  // What a frame takes over from the one before: the pen (the axes keep its
  // mode) and the brush (the dotted lines' gaps follow it). A surface that
  // has drawn nothing yet has a new canvas's.
  if (Shown.HasPicture()) {
    FImage.Canvas().Pen = Shown.Canvas().Pen;
    FImage.Canvas().Brush = Shown.Canvas().Brush;
  }
}

const TCanvas& TOrbitAnimation::NextFrame() {
  StepOrbit(FView, FImage);
  return FImage.Canvas();
}
