#include "Tasks.h"

#include <algorithm>
#include <cmath>

#include "CountFrame.h"
#include "CutFrame.h"
#include "FamilyFrame.h"
#include "Frame.h"
#include "LetterMarks.h"
#include "MotionFrame.h"
#include "MotionGraphFrame.h"
#include "MotionTask.h"
#include "PathFrame.h"
#include "RunErrors.h"
#include "SectionSteps.h"
#include "SectionWords.h"
#include "ShownSolid.h"
#include "StepsFrame.h"
#include "SolidFacts.h"
#include "SolidFamily.h"
#include "SolidWords.h"
#include "SurfacePathWords.h"
#include "UnfoldedTrace.h"
#include "Unfolding.h"
#include "ViewsFrame.h"
#include "Words.h"

namespace {

using enum TTask;
using enum TTaskPlace;

std::string None(const TTaskFrame&, bool) { return {}; }

std::string DualJson(const TTaskFrame& Frame, bool English) {
  const int dual = FactsOf(Frame.View.SolidNo).Dual;
  const TCounts c = FactsOf(dual).Counts;
  return "\"dualDrawn\": {\"name\": \"" + std::string(SolidName(dual, English)) + "\", \"V\": " + std::to_string(c.V) +
         ", \"E\": " + std::to_string(c.E) + ", \"F\": " + std::to_string(c.F) + "}";
}

void StepUnfolding(TTaskState& Tasks, int Ticks) { Tasks.UnfoldTick += Ticks; }

void StepCount(TTaskState& Tasks, int Ticks) {
  if (Tasks.Count && Tasks.Count->Run > 0) Tasks.Count->Tick += Ticks;
}

// The unfolding's faces leave their places: nothing there to count.
bool CountUnfolded(const TTaskRow& A, const TTaskRow& B) {
  return (A.Task == TTask::Count && B.Task == TTask::Unfold) || (B.Task == TTask::Count && A.Task == TTask::Unfold);
}

void StepFamily(TTaskState& Tasks, int Ticks) {
  if (Tasks.FamilyRun <= 0) return;
  const double cycle = 2.0 * Tasks.FamilyRun;
  Tasks.FamilyTick = std::fmod(Tasks.FamilyTick + Ticks + cycle, cycle);
}

void StepCut(TTaskState& Tasks, int Ticks) {
  if (!Tasks.Cut || Tasks.Cut->ApartRun <= 0) return;
  const double cycle = 2.0 * Tasks.Cut->ApartRun;
  Tasks.Cut->ApartTick = std::fmod(Tasks.Cut->ApartTick + Ticks + cycle, cycle);
}

// The construction's numbered lines after the cut's facts where asked:
// for the plane through the three points, so not for a plane moved.
std::string CutStepsText(const TCutState& Cut, bool English) {
  if (!Cut.Steps || Cut.ShiftTenths != 0) return "";
  return std::string(English ? "section's construction:\n" : "切り口の作図：\n") +
         SectionStepsText(SectionSteps(Cut.SolidNo, Cut.Points), English);
}

// The cut's facts worked out exactly from its points (asked rarely, so
// worked out afresh), the section's decimals alone should the exact cut
// find no section where the decimals do.
std::string CutFacts(const TTaskFrame& f, bool English) {
  if (!f.Section) return "";
  const TExactCut cut = ExactCutOf(f.Tasks.Cut->SolidNo, f.Tasks.Cut->Points, f.Tasks.Cut->ShiftTenths);
  if (cut.Problem != TCutProblem::None) return SectionFactsText(*f.Section, English);
  return CutFactsText(cut, English) + CutStepsText(*f.Tasks.Cut, English);
}

std::string CutJson(const TTaskFrame& f, bool English) {
  if (!f.Section) return "";
  const TExactCut cut = ExactCutOf(f.Tasks.Cut->SolidNo, f.Tasks.Cut->Points, f.Tasks.Cut->ShiftTenths);
  if (cut.Problem != TCutProblem::None) return "\"section\": " + SectionJson(*f.Section, English);
  std::string json = CutMembersJson(cut, English);
  if (f.Tasks.Cut->Steps && f.Tasks.Cut->ShiftTenths == 0)
    json += ",\n  " + SectionStepsJson(SectionSteps(f.Tasks.Cut->SolidNo, f.Tasks.Cut->Points), English);
  return json;
}

// The path's facts and drawing, worked out afresh from its points: a
// frame's few faces cost little beside the solid's own drawing.
std::string PathFacts(const TTaskFrame& f, bool English) { return f.Path ? SurfacePathText(*f.Path, English) : ""; }
std::string PathJson(const TTaskFrame& f, bool) { return f.Path ? SurfacePathJson(*f.Path) : ""; }

// How many of the construction's steps the cut's picture shows, -1 for the cut itself.
int CutStepsDrawn(const TTaskFrame& f) {
  return f.Steps && f.Tasks.Cut && f.Section ? StepsDrawnOf(*f.Tasks.Cut, *f.Steps) : -1;
}

// The corners' letters where the picture has the solid's corners: on the
// solid, whole or cut, and the dual over it; on the unfolding, at every
// place a corner is; on the family only at 0, the solid itself, since its
// other shapes' corners are not the solid's.
void DrawLetters(const TTaskFrame& f) {
  TLetteredSolid solid;
  if (f.Tasks.Unfolding) {
    solid.Unfolded = UnfoldAmountAt(f.Tasks.UnfoldTick);
    solid.NetNumber = NetNumberOn(f.Tasks, f.View.SolidNo);
  } else if (const std::optional<double> t = FamilyTNow(f.Tasks)) {
    if (*t != 0) return;
  } else {
    if (f.Section && f.Tasks.Cut && f.Tasks.Cut->SolidNo == f.View.SolidNo && CutStepsDrawn(f) < 0) {
      solid.Section = &*f.Section;
      solid.Away = f.Tasks.Cut->Away;
      solid.Pieces = f.Tasks.Cut->Pieces;
      solid.Apart = CutApartNow(*f.Tasks.Cut);
    }
    solid.Dual = f.Tasks.Dual;
  }
  DrawLetterMarks(f.View, f.Image, solid);
}

constexpr TTaskRow Rows[] = {
    {Views, "views", TMenuCommand::Views, Alone, false, nullptr,
     [](const TTaskState& t, int) { return t.ViewsTurn.has_value(); },
     [](const TTaskFrame& f) {
       if (!f.Section) return DrawViewsFrame(f.View, f.Image, f.Views);
       DrawViewsFrame(f.View, f.Image, f.Views, &*f.Section, f.Tasks.Cut->Pieces);
     },
     None, None, true},
    {Unfold, "unfold", TMenuCommand::Unfold, Alone, true, StepUnfolding, [](const TTaskState& t, int) { return t.Unfolding; },
     [](const TTaskFrame& f) {
       const double open = UnfoldAmountAt(f.Tasks.UnfoldTick);
       const int net = NetNumberOn(f.Tasks, f.View.SolidNo);
       DrawUnfolded(f.View, f.Image, open, net);
       if (f.Section) DrawUnfoldedTrace(f.View, f.Image, open, *f.Section, net);
     },
     None, None, true},
    {Family, "morph", TMenuCommand::Family, Alone, true, StepFamily, [](const TTaskState& t, int) { return t.FamilyT.has_value(); },
     [](const TTaskFrame& f) { DrawFamilyFrame(f.View, f.Image, *FamilyTNow(f.Tasks)); },
     [](const TTaskFrame& f, bool English) { return FamilyFactsText(f.View.SolidNo, *FamilyTNow(f.Tasks), English); },
     [](const TTaskFrame& f, bool English) {
       return "\"family\": " + FamilyJson(f.View.SolidNo, *FamilyTNow(f.Tasks), English);
     }},
    {Cut, "cut", TMenuCommand::Cut, OfSolid, true, StepCut,
     [](const TTaskState& t, int solid) { return t.Cut && t.Cut->SolidNo == solid; },
     [](const TTaskFrame& f) {
       if (!f.Section) return DrawSolid(f.View, f.Image);
       const TCutState& cut = *f.Tasks.Cut;
       // Step by step the solid stays whole under the lines drawn so far.
       if (const int shown = CutStepsDrawn(f); shown >= 0)
         return DrawStepsFrame(f.View, f.Image, *f.Steps, shown, !f.Tasks.Letters);
       DrawCutSolid(f.View, f.Image, *f.Section, cut.Away, cut.Pieces, CutApartNow(cut));
     },
     CutFacts, CutJson},
    {Dual, "dual", TMenuCommand::Dual, OverSolid, true, nullptr, [](const TTaskState& t, int) { return t.Dual; },
     [](const TTaskFrame& f) { DrawDualLines(f.View, f.Image); },
     [](const TTaskFrame& f, bool English) { return DualDrawnText(f.View.SolidNo, English); }, DualJson},
    // The path goes over the solid, whole or cut, with the dual and the
    // letters, not with the views or the family, whose pictures take the
    // solid's place.
    {Path, "path", TMenuCommand::Path, OverSolid, true, nullptr,
     [](const TTaskState& t, int solid) { return t.Path && t.Path->SolidNo == solid; },
     [](const TTaskFrame& f) {
       if (f.Path) DrawSurfacePath(f.View, f.Image, *f.Path);
     },
     PathFacts, PathJson},
    // The moving points go over the solid, cut or whole, as the path does;
    // their clock runs once to the end and stands there.
    {Move, "move", TMenuCommand::Motion, OverSolid, true,
     [](TTaskState& t, int Ticks) { StepMotion(*t.Motion, Ticks); },
     [](const TTaskState& t, int solid) { return t.Motion && t.Motion->SolidNo == solid; },
     [](const TTaskFrame& f) { DrawMotion(f.View, f.Image, *f.Tasks.Motion); },
     [](const TTaskFrame& f, bool English) {
       return MotionFactsText(*f.Tasks.Motion, f.Graph ? &*f.Graph : nullptr, English);
     },
     [](const TTaskFrame& f, bool English) {
       return MotionFactsJson(*f.Tasks.Motion, f.Graph ? &*f.Graph : nullptr, English);
     }},
    {Letters, "letters", TMenuCommand::Letters, OverCorners, false, nullptr,
     [](const TTaskState& t, int) { return t.Letters; }, DrawLetters, None, None},
    // The count goes over the solid wherever its faces stand as they are:
    // on the solid, the family's and a cut's pieces, not the unfolding's
    // (CountUnfolded).
    {Count, "count", TMenuCommand::Count, OverCorners, false, StepCount,
     [](const TTaskState& t, int) { return t.Count.has_value(); },
     [](const TTaskFrame& f) { DrawCount(f.View, f.Image, CountShownOf(f.View, f.Tasks, f.Section), *f.Tasks.Count); },
     [](const TTaskFrame& f, bool English) {
       return CountFactsText(CountShownOf(f.View, f.Tasks, f.Section), *f.Tasks.Count, English);
     },
     [](const TTaskFrame& f, bool) { return CountJson(CountShownOf(f.View, f.Tasks, f.Section), *f.Tasks.Count); }},
};

}  // namespace

std::span<const TTaskRow> TaskRows() { return Rows; }

const TTaskRow& TaskRow(TTask Task) {
  for (const TTaskRow& row : Rows)
    if (row.Task == Task) return row;
  throw ERangeError();
}

TShownTasks TasksShown(const TTaskState& Tasks, int SolidNo) {
  const TTaskRow* alone = nullptr;
  for (const TTaskRow& row : Rows)
    if (alone == nullptr && row.Place == Alone && row.On(Tasks, SolidNo)) alone = &row;
  TShownTasks shown;
  if (alone != nullptr) shown.Add(alone);
  for (const TTaskRow& row : Rows)
    if (row.Place != Alone && row.On(Tasks, SolidNo) &&
        (alone == nullptr || (row.Place == OverCorners && alone->Corners && !CountUnfolded(row, *alone)) || (row.Task == Cut && alone->Trace)))
      shown.Add(&row);
  return shown;
}

void StepTasks(TTaskState& Tasks, int SolidNo, int Ticks) {
  for (const TTaskRow& row : Rows)
    if (row.Step != nullptr && row.On(Tasks, SolidNo)) row.Step(Tasks, Ticks);
}

bool TasksGoTogether(TTask A, TTask B) {
  const TTaskRow& a = TaskRow(A);
  const TTaskRow& b = TaskRow(B);
  if (CountUnfolded(a, b)) return false;
  return (a.Place != Alone && b.Place != Alone) || (a.Place == OverCorners && b.Corners) ||
         (b.Place == OverCorners && a.Corners) || (a.Task == Cut && b.Trace) || (b.Task == Cut && a.Trace);
}

const char* LettersWhyNot(const TTaskState& Tasks, int SolidNo) {
  if (!Tasks.Letters) return nullptr;
  const TShownTasks shown = TasksShown(Tasks, SolidNo);
  if (shown.empty()) return nullptr;
  if (shown.front()->Task == Views) return TWords::LettersNotOnViews;
  if (shown.front()->Task == Family && FamilyTNow(Tasks).value_or(0) != 0) return TWords::LettersOnSolidOnly;
  return nullptr;
}

namespace {

void DrawShownTasks(const TTaskFrame& Frame, const TShownTasks& shown) {
  // The solid as designed under what goes over it, unless a task draws it.
  if (shown.empty() || shown.front()->Place == OverSolid || shown.front()->Place == OverCorners)
    DrawSolid(Frame.View, Frame.Image);
  // A task alone that carries the cut's trace draws it itself.
  for (const TTaskRow* row : shown)
    if (row == shown.front() || row->Place != OfSolid) row->Draw(Frame);
}

}  // namespace

namespace {

bool GraphBeside(const TShownTasks& Shown, const TTaskState& Tasks, const std::optional<TMotionGraph>& Graph) {
  return std::find_if(Shown.begin(), Shown.end(), [](const TTaskRow* row) { return row->Task == Move; }) !=
             Shown.end() &&
         MotionGraphBeside(*Tasks.Motion, Graph ? &*Graph : nullptr);
}

}  // namespace

TPoint TasksSolidShift(const TTaskState& Tasks, int SolidNo, const TKivoImage& Image,
                       const std::optional<TMotionGraph>& Graph) {
  if (!GraphBeside(TasksShown(Tasks, SolidNo), Tasks, Graph)) return {};
  const TMotionGraphBox box = MotionGraphBoxOf(Image);
  return {box.ShiftX, box.ShiftY};
}

void DrawTasksFrame(const TTaskFrame& Frame) {
  const TShownTasks shown = TasksShown(Frame.Tasks, Frame.View.SolidNo);
  // The moving points' graph beside the solid takes a part of the picture:
  // the solid moves aside for this frame.
  const TPoint origin = Frame.Image.Origin();
  const bool graph = GraphBeside(shown, Frame.Tasks, Frame.Graph);
  if (graph) {
    const TPoint shift = TasksSolidShift(Frame.Tasks, Frame.View.SolidNo, Frame.Image, Frame.Graph);
    Frame.Image.SetOrigin(origin.X + shift.X, origin.Y + shift.Y);
  }
  DrawShownTasks(Frame, shown);
  Frame.Image.SetOrigin(origin.X, origin.Y);
  // The graph last, over whatever else reaches into its box.
  if (graph)
    DrawMotionGraphBox(Frame.Image, *Frame.Tasks.Motion, *Frame.Graph, MotionTimeNow(*Frame.Tasks.Motion),
                       MotionPenColor(Frame.View.ColorNo), Frame.GraphPixels);
}

std::string TasksFactsText(const TTaskFrame& Frame, bool English) {
  std::string text;
  for (const TTaskRow* row : TasksShown(Frame.Tasks, Frame.View.SolidNo)) text += row->Facts(Frame, English);
  return text;
}

std::string TasksFactsJson(const TTaskFrame& Frame, bool English) {
  std::string json;
  for (const TTaskRow* row : TasksShown(Frame.Tasks, Frame.View.SolidNo))
    if (const std::string member = row->Json(Frame, English); !member.empty()) json += ",\n  " + member;
  return json;
}
