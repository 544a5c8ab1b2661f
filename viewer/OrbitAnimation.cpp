#include "OrbitAnimation.h"

TOrbitStart OrbitStartOf(TViewer& Shown) {
  TKivoImage& image = Shown.Image;
  TOrbitStart s;
  s.View = Shown.View;
  s.ZoomStep = Shown.ZoomStep();
  s.Tasks = Shown.Tasks();
  s.Width = image.Width();
  s.Height = image.Height();
  s.Dots = image.Dots();
  s.PixelRatio = image.PixelRatio();
  s.ZoomX = image.Zoom().X;
  s.ZoomY = image.Zoom().Y;
  s.Turn = image.Turn();
  s.ShiftX = image.Shift().X;
  s.ShiftY = image.Shift().Y;
  s.Parallel = image.Parallel();
  s.HasPicture = image.HasPicture();
  if (s.HasPicture) {
    s.Pen = image.Canvas().Pen;
    s.Brush = image.Canvas().Brush;
  }
  return s;
}

TOrbitAnimation::TOrbitAnimation(const TOrbitStart& Start) {
  FViewer.View = Start.View;
  FViewer.SetTasks(Start.Tasks);
  FViewer.SetZoomStep(Start.ZoomStep);
  TKivoImage& image = FViewer.Image;
  image.SetSize(Start.Width, Start.Height);
  image.SetOrigin(Start.Width / 2, Start.Height / 2);
  image.SetDots(Start.Dots);
  image.SetPixelRatio(Start.PixelRatio);
  image.SetZoom(Start.ZoomX, Start.ZoomY);
  image.SetTurn(Start.Turn);
  image.SetShift(Start.ShiftX, Start.ShiftY);
  Start.Parallel ? image.UseParallel() : image.UsePerspective();
  if (Start.HasPicture) {
    image.Canvas().Pen = Start.Pen;
    image.Canvas().Brush = Start.Brush;
  }
}

// The picture belongs to FViewer: use it before asking for the next frame and before the animation
// ends.
const TCanvas& TOrbitAnimation::NextFrame() {
  FViewer.Tick();
  return FViewer.Image.Canvas();
}
