#include "OrbitAnimation.h"

TOrbitAnimation::TOrbitAnimation(TViewer& Viewer) {
  FViewer.View = Viewer.View;
  FViewer.FollowUnfolding(Viewer);
  TKivoImage& Shown = Viewer.Image;
  TKivoImage& image = FViewer.Image;
  image.SetSize(Shown.Width(), Shown.Height());
  image.SetOrigin(Shown.Width() / 2, Shown.Height() / 2);
  image.SetDots(Shown.Dots());
  image.SetPixelRatio(Shown.PixelRatio());
  image.SetZoom(Shown.Zoom().X, Shown.Zoom().Y);
  image.SetTurn(Shown.Turn());
  image.SetShift(Shown.Shift().X, Shown.Shift().Y);
  Shown.Parallel() ? image.UseParallel() : image.UsePerspective();
  // What a frame takes over from the one before: the pen (the axes keep its
  // mode) and the brush (the dotted lines' gaps follow it). A surface that
  // has drawn nothing yet has a new canvas's.
  if (Shown.HasPicture()) {
    image.Canvas().Pen = Shown.Canvas().Pen;
    image.Canvas().Brush = Shown.Canvas().Brush;
  }
}

const TCanvas& TOrbitAnimation::NextFrame() {
  FViewer.Tick();
  return FViewer.Image.Canvas();
}
