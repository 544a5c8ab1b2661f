#include "Viewer.h"

#include <algorithm>
#include <cmath>

#include "Frame.h"
#include "MotionTask.h"
#include "RunErrors.h"
#include "NetTrees.h"
#include "Unfolding.h"

// Three steps double the zoom: step 3 gives StartZoom * 2, step -3 half of it.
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
  const double zoom = FZoomFit ? FitZoom() : ZoomAt(FZoomStep) * Image.PixelRatio();
  Image.SetZoom(zoom, zoom);
}

double TViewer::FitZoom() const {
  // The corners lie on the unit sphere; seen in perspective from the orbit,
  // the sphere's outline is a little wider than the sphere.
  const double radius = Image.Parallel() ? 1.0 : 1.0 / std::sqrt(1.0 - 1.0 / (OrbitRadius * OrbitRadius));
  const double side = std::max<std::int32_t>(1, std::min(Image.Width(), Image.Height()));
  return FitShare * side / (2.0 * radius * std::max<double>(1, Image.Dots()));
}

void TViewer::SetZoomFit(bool On) {
  FZoomFit = On;
  ApplyZoom();
}

void TViewer::Tick() {
  if (TasksShown(FTasks, View.SolidNo).empty()) return StepOrbit(View, Image);
  AdvanceOrbit(View);
  StepTasks(FTasks, View.SolidNo, +1);
  DrawFrame();
}

void TViewer::TickBack() {
  if (TasksShown(FTasks, View.SolidNo).empty()) return StepOrbitBack(View, Image);
  RetreatOrbit(View);
  StepTasks(FTasks, View.SolidNo, -1);
  DrawFrame();
}

void TViewer::DrawFrame() {
  // Fitted, the zoom follows the projection chosen meanwhile.
  if (FZoomFit) ApplyZoom();
  FollowTasks();
  DrawTasksFrame(TaskFrame());
}

TTaskFrame TViewer::TaskFrame() {
  FollowTasks();
  return {View, Image, FTasks, Section(), FViews, FPath, FGraph, FGraphPixels, FSteps};
}

void TViewer::FollowTasks() {
  // The views follow the solid selected, made once for it and the turn.
  if (FTasks.ViewsTurn && FViewsSolid != View.SolidNo) {
    FViews = TwoViewsOf(View.SolidNo, *FTasks.ViewsTurn);
    FViewsSolid = View.SolidNo;
  }
}

void TViewer::SetTasks(const TTaskState& Tasks) {
  const auto within = [](double x, double lo, double hi) { return x >= lo && x <= hi; };
  if ((Tasks.ViewsTurn && !within(*Tasks.ViewsTurn, -360, 360)) || (Tasks.FamilyT && !within(*Tasks.FamilyT, 0, 1)) ||
      Tasks.FamilyRun < 0 || !within(Tasks.FamilyTick, 0, 2.0 * Tasks.FamilyRun) || !std::isfinite(Tasks.UnfoldTick))
    throw ERangeError();
  if (Tasks.NetNumber < 0 ||
      (Tasks.NetNumber > 0 && (Tasks.NetSolidNo < 1 || Tasks.NetSolidNo > 5 || Tasks.NetNumber > NetCount(Tasks.NetSolidNo))))
    throw ERangeError();
  if (Tasks.Count && (Tasks.Count->What > TCountWhat::Faces || Tasks.Count->Counted < 0 ||
                      Tasks.Count->Counted > MaxCounted || Tasks.Count->Run < 0 || Tasks.Count->Run > MaxCountRun ||
                      !std::isfinite(Tasks.Count->Tick)))
    throw ERangeError();
  std::optional<TSection> section;
  if (Tasks.Cut) {
    const TCutState& cut = *Tasks.Cut;
    if (cut.SolidNo < 1 || cut.SolidNo > 5 || cut.Pieces > TCutPieces::Second || cut.ApartTenths < 0 ||
        cut.ApartTenths > CutApartSteps || cut.ApartRun < 0 || cut.ApartRun > MaxCutApartRun ||
        !within(cut.ApartTick, 0, 2.0 * cut.ApartRun))
      throw ERangeError();
    section = SectionOfCut(*Tasks.Cut);
  }
  // The construction is worked out again only for other points: a step
  // forward or back draws from the same steps.
  std::optional<TSectionSteps> steps;
  if (section && (Tasks.Cut->StepShown >= 0 || Tasks.Cut->Guess)) {
    const TCutState& cut = *Tasks.Cut;
    if (FSteps && FStepsOf.SolidNo == cut.SolidNo && FStepsOf.Points == cut.Points)
      steps = FSteps;
    else
      steps = SectionSteps(cut.SolidNo, cut.Points);
    if (cut.ShiftTenths != 0 || !steps->Error.empty() || cut.StepShown > static_cast<int>(steps->Steps.size()))
      throw ERangeError();
  }
  if (section && Tasks.Cut->StepShown < -1) throw ERangeError();
  if (Tasks.Motion && !MotionIsWhole(*Tasks.Motion)) throw ERangeError();
  if (Tasks.ViewsTurn != FTasks.ViewsTurn) FViewsSolid = 0;
  FTasks = Tasks;
  if (!section) FTasks.Cut.reset();
  FSection = section;
  FSteps = std::move(steps);
  if (FSteps) FStepsOf = *FTasks.Cut;
  if (!FTasks.Path) {
    FPath.reset();
  } else if (!FPath || !(FPathOf == *FTasks.Path)) {
    FPath = SurfacePathOf(*FTasks.Path);
    FPathOf = *FTasks.Path;
  }
  // The graph stays while only the time shown or the run changes.
  if (!FTasks.Motion) {
    FGraph.reset();
    FGraphPixels.Kept = false;
  } else if (!FGraph || !(MotionWithoutClock(FGraphOf) == MotionWithoutClock(*FTasks.Motion))) {
    FGraph = MotionGraphOf(*FTasks.Motion);
    FGraphOf = *FTasks.Motion;
    FGraphPixels.Kept = false;
  }
}

void TViewer::ShowTasks(const TTaskState& Tasks) {
  SetTasks(Tasks);
  if (Image.HasPicture()) Redraw();
}

const std::optional<TSection>& TViewer::Section() const {
  static const std::optional<TSection> none;
  return FTasks.Cut && FTasks.Cut->SolidNo == View.SolidNo ? FSection : none;
}

double TViewer::UnfoldAmount() const { return FTasks.Unfolding ? UnfoldAmountAt(FTasks.UnfoldTick) : 0; }

void TViewer::TurnBy(int LatSteps, int LonSteps) {
  if (LatSteps == 0 && LonSteps == 0) return;
  TurnOrbit(View, LatSteps, LonSteps);
  Redraw();
}

void TViewer::ZoomBy(int Steps) {
  // The wheel leaves fitting from the step nearest to it.
  const bool fitted = FZoomFit;
  const std::int64_t from =
      fitted ? std::llround(3 * std::log2(FitZoom() / (StartZoom * Image.PixelRatio()))) : FZoomStep;
  FZoomFit = false;
  const auto step = static_cast<int>(std::clamp<std::int64_t>(from + Steps, MinZoomStep, MaxZoomStep));
  if (!fitted && step == FZoomStep) return;
  FZoomStep = step;
  ApplyZoom();
  Redraw();
}

void TViewer::ResetZoom() {
  if (FZoomStep == 0 && !FZoomFit) return;
  FZoomFit = false;
  FZoomStep = 0;
  ApplyZoom();
  Redraw();
}

void TViewer::SetZoomStep(int Step) {
  if (Step < MinZoomStep || Step > MaxZoomStep) throw ERangeError();
  FZoomStep = Step;
  ApplyZoom();
}

void TViewer::ResetView() {
  View.LookAt = {};
  const bool zoomed = FZoomStep != 0 || FZoomFit;
  ResetZoom();
  if (!zoomed && Image.HasPicture()) Redraw();
}

void TViewer::Resize(std::int32_t Width, std::int32_t Height) {
  Image.SetSize(Width, Height);
  if (FZoomFit) ApplyZoom();
  if (Image.HasPicture()) Redraw();
}

void TViewer::Redraw() {
  // What the next paint would do, done first so that the frame is centred.
  Image.SetOrigin(Image.Width() / 2, Image.Height() / 2);
  DrawFrame();
}
