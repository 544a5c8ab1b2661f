#include "TaskState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "NetTrees.h"
#include "SurfacePath.h"
#include "Unfolding.h"

std::optional<double> FamilyTNow(const TTaskState& Tasks) {
  if (!Tasks.FamilyT || Tasks.FamilyRun == 0) return Tasks.FamilyT;
  // There and back: up to 1 over one run, down to 0 over the next.
  const double k = Tasks.FamilyTick / Tasks.FamilyRun;
  return k <= 1 ? k : 2 - k;
}

double CutApartNow(const TCutState& Cut) {
  if (Cut.ApartRun <= 0) return Cut.ApartTenths / static_cast<double>(CutApartSteps);
  // There and back: out to an edge over one run, together over the next.
  const double k = Cut.ApartTick / Cut.ApartRun;
  return k <= 1 ? k : 2 - k;
}

void ShowCutApartAt(TCutState& Cut, double Apart, int RunTicks) {
  const double gap = std::clamp(Apart, 0.0, 1.0);
  Cut.ApartTenths = static_cast<int>(std::lround(gap * CutApartSteps));
  Cut.ApartRun = std::clamp(RunTicks, 0, MaxCutApartRun);
  // A run goes on from the gap, widening.
  Cut.ApartTick = gap * Cut.ApartRun;
}

void ShowFamilyAt(TTaskState& Tasks, std::optional<double> T, int RunTicks) {
  Tasks.FamilyT = T;
  Tasks.FamilyRun = T ? RunTicks : 0;
  // A run goes on from t, rising.
  Tasks.FamilyTick = T ? *T * Tasks.FamilyRun : 0;
}

void ShowUnfoldingAt(TTaskState& Tasks, std::optional<double> T) {
  Tasks.Unfolding = T.has_value();
  Tasks.UnfoldTick = T ? UnfoldTickOf(*T) : 0;
}

int NetNumberOn(const TTaskState& Tasks, int SolidNo) {
  if (Tasks.NetNumber <= 0 || Tasks.NetSolidNo != SolidNo || SolidNo < 1 || SolidNo > 5) return 0;
  return Tasks.NetNumber <= NetCount(SolidNo) ? Tasks.NetNumber : 0;
}

void ChooseNet(TTaskState& Tasks, int SolidNo, int Number) {
  Tasks.NetSolidNo = Number > 0 ? SolidNo : 0;
  Tasks.NetNumber = Number > 0 ? Number : 0;
}

std::optional<TSection> SectionOfCut(const TCutState& Cut) {
  const TSectionResult cut = CutSolid(Cut.SolidNo, Cut.Points, Cut.ShiftTenths / 10.0);
  if (cut.Problem != TCutProblem::None || cut.Section.Corners.size() < 3) return std::nullopt;
  return cut.Section;
}

std::string FixedDecimals(double X, int Decimals) {
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.*f", Decimals, X == 0 ? 0.0 : X);
  std::string text = digits;
  // Written for a link or a command line, whatever the locale's decimal mark.
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}

TSurfacePath SurfacePathOf(const TPathState& Path) {
  if (Path.FaceCount == 0) return ShortestSurfacePath(Path.SolidNo, Path.From, Path.To);
  return SurfacePathOver(Path.SolidNo, Path.From, Path.To,
                         std::vector<int>(Path.Faces.begin(), Path.Faces.begin() + Path.FaceCount));
}
