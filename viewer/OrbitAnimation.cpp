#include "OrbitAnimation.h"

TOrbitStart OrbitStartOf(TViewer& Shown) {
  TKivoImage& image = Shown.Image;
  TOrbitStart s;
  s.View = Shown.View;
  s.Unfolding = Shown.Unfolding();
  s.UnfoldTick = Shown.UnfoldTick();
  s.Letters = Shown.Letters();
  if (Shown.Cut() && Shown.Cut()->SolidNo == Shown.View.SolidNo) {
    s.Cut = true;
    s.CutNormal = Shown.Cut()->Normal;
    s.CutOffset = Shown.Cut()->Offset;
    s.CutAway = Shown.CutAway();
  }
  s.Views = Shown.Views().has_value();
  s.ViewsTurn = Shown.Views().value_or(0);
  s.Family = Shown.Family().has_value();
  s.FamilyT = Shown.Family().value_or(0);
  s.FamilyRun = Shown.FamilyRun();
  s.FamilyTick = Shown.FamilyTick();
  s.Dual = Shown.Dual();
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
  FViewer.FollowUnfolding(Start.Unfolding, Start.UnfoldTick);
  FViewer.SetLetters(Start.Letters);
  if (Start.Cut) FViewer.SetCut(CutSolidByPlane(Start.View.SolidNo, Start.CutNormal, Start.CutOffset).Section, Start.CutAway);
  if (Start.Views) FViewer.SetViews(Start.ViewsTurn);
  FViewer.FollowFamily(Start.Family ? std::optional<double>(Start.FamilyT) : std::nullopt, Start.FamilyRun,
                       Start.FamilyTick);
  FViewer.SetDual(Start.Dual);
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

const TCanvas& TOrbitAnimation::NextFrame() {
  FViewer.Tick();
  return FViewer.Image.Canvas();
}
