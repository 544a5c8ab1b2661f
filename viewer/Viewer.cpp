#include "Viewer.h"

#include <algorithm>
#include <cmath>

#include "FamilyFrame.h"
#include "Frame.h"
#include "LetterMarks.h"
#include "RunErrors.h"
#include "ViewsFrame.h"
#include "Unfolding.h"

double TViewer::ZoomAt(int Step) { return StartZoom * std::exp2(Step / 3.0); }

TViewer::TViewer(std::int32_t Width, std::int32_t Height) : View(StartViewSettings()) {
  if (StartsInPerspective()) Image.UsePerspective();
  Start(Width, Height);
}

void TViewer::Start(std::int32_t Width, std::int32_t Height) {
  Image.SetSize(Width, Height);
  Image.Paint();
  FZoomStep = 0;
  ApplyZoom();
}

void TViewer::SetPixelRatio(double Ratio) {
  Image.SetPixelRatio(Ratio);
  ApplyZoom();
}

void TViewer::ApplyZoom() {
  const double zoom = ZoomAt(FZoomStep) * Image.PixelRatio();
  Image.SetZoom(zoom, zoom);
}

void TViewer::Tick() {
  if (!DrawsAdditions()) return StepOrbit(View, Image);
  AdvanceOrbit(View);
  if (FUnfolding) FUnfoldTick += 1;
  if (FFamily && FFamilyRun > 0) FFamilyTick = std::fmod(FFamilyTick + 1, 2.0 * FFamilyRun);
  DrawFrame();
}

void TViewer::TickBack() {
  if (!DrawsAdditions()) return StepOrbitBack(View, Image);
  RetreatOrbit(View);
  if (FUnfolding) FUnfoldTick -= 1;
  if (FFamily && FFamilyRun > 0) FFamilyTick = std::fmod(FFamilyTick - 1 + 2.0 * FFamilyRun, 2.0 * FFamilyRun);
  DrawFrame();
}

void TViewer::DrawFrame() {
  if (FViewsTurn) {
    // The views follow the solid selected, made once for it and the turn.
    if (FViewsSolid != View.SolidNo) {
      FViews = TwoViewsOf(View.SolidNo, *FViewsTurn);
      FViewsSolid = View.SolidNo;
    }
    return DrawViewsFrame(View, Image, FViews);
  }
  if (FUnfolding) return DrawUnfolded(View, Image, UnfoldAmount());
  if (FFamily) return DrawFamilyFrame(View, Image, *Family());
  FCut && FCut->SolidNo == View.SolidNo ? DrawCutSolid(View, Image, *FCut, FCutAway) : DrawSolid(View, Image);
  if (FDual) DrawDualLines(View, Image);
  if (FLetters) DrawLetterMarks(View, Image);
}

void TViewer::SetFamily(std::optional<double> T) {
  if (T && !(*T >= 0 && *T <= 1)) throw ERangeError();
  FFamily = T;
  // A run goes on from the new t, rising.
  FFamilyTick = T ? *T * FFamilyRun : 0;
}

void TViewer::ShowFamily(std::optional<double> T) {
  SetFamily(T);
  if (Image.HasPicture()) Redraw();
}

void TViewer::RunFamily(int RunTicks) {
  if (RunTicks < 0) throw ERangeError();
  const std::optional<double> t = Family();
  FFamilyRun = RunTicks;
  if (t) SetFamily(t);
}

std::optional<double> TViewer::Family() const {
  if (!FFamily || FFamilyRun == 0) return FFamily;
  // There and back: up to 1 over one run, down to 0 over the next.
  const double k = FFamilyTick / FFamilyRun;
  return k <= 1 ? k : 2 - k;
}

void TViewer::FollowFamily(std::optional<double> T, int RunTicks, double Tick) {
  if (RunTicks < 0 || (T && !(*T >= 0 && *T <= 1))) throw ERangeError();
  FFamily = T;
  FFamilyRun = RunTicks;
  FFamilyTick = Tick;
}

void TViewer::ShowDual(bool On) {
  SetDual(On);
  if (Image.HasPicture()) Redraw();
}

void TViewer::SetCut(const std::optional<TSection>& Section, TCutAway Away) {
  FCut = Section && Section->Corners.size() >= 3 ? Section : std::nullopt;
  FCutAway = Away;
}

void TViewer::ShowCut(const std::optional<TSection>& Section, TCutAway Away) {
  SetCut(Section, Away);
  if (Image.HasPicture()) Redraw();
}

void TViewer::ShowLetters(bool On) {
  SetLetters(On);
  if (Image.HasPicture()) Redraw();
}

void TViewer::SetViews(std::optional<double> TurnDegrees) {
  if (TurnDegrees && !(*TurnDegrees >= -360 && *TurnDegrees <= 360)) throw ERangeError();
  FViewsTurn = TurnDegrees;
  FViewsSolid = 0;
}

void TViewer::ShowViews(std::optional<double> TurnDegrees) {
  SetViews(TurnDegrees);
  if (Image.HasPicture()) Redraw();
}

void TViewer::SetUnfolding(bool On) {
  FUnfolding = On;
  FUnfoldTick = 0;
}

void TViewer::ShowUnfolding(bool On) {
  SetUnfolding(On);
  if (Image.HasPicture()) Redraw();
}

void TViewer::StartUnfoldingAt(double T) {
  FUnfolding = true;
  FUnfoldTick = UnfoldTickOf(T);
}

double TViewer::UnfoldAmount() const { return FUnfolding ? UnfoldAmountAt(FUnfoldTick) : 0; }

void TViewer::TurnBy(int LatSteps, int LonSteps) {
  if (LatSteps == 0 && LonSteps == 0) return;
  TurnOrbit(View, LatSteps, LonSteps);
  Redraw();
}

void TViewer::ZoomBy(int Steps) {
  const auto step =
      static_cast<int>(std::clamp<std::int64_t>(std::int64_t{FZoomStep} + Steps, MinZoomStep, MaxZoomStep));
  if (step == FZoomStep) return;
  FZoomStep = step;
  ApplyZoom();
  Redraw();
}

void TViewer::ResetView() {
  View.LookAt = {};
  const bool zoomed = FZoomStep != 0;
  ResetZoom();
  if (!zoomed && Image.HasPicture()) Redraw();
}

void TViewer::Resize(std::int32_t Width, std::int32_t Height) {
  Image.SetSize(Width, Height);
  if (Image.HasPicture()) Redraw();
}

void TViewer::Redraw() {
  // What the next paint would do, done first so that the frame is centred.
  Image.SetOrigin(Image.Width() / 2, Image.Height() / 2);
  DrawFrame();
}
