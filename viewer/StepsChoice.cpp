#include "StepsChoice.h"

#include <algorithm>
#include <stdexcept>

#include "SectionSteps.h"
#include "StepsSheet.h"
#include "SvgSheetPainter.h"
#include "Viewer.h"

namespace {

const char* RuleWords(TStepRule Rule, bool English) {
  switch (Rule) {
    case TStepRule::Join: return English ? "two points on one face are joined" : "同じ面上の2点は結ぶ";
    case TStepRule::Parallel: return English ? "parallel faces are cut in parallel lines" : "平行な面には平行な切り口";
    case TStepRule::Extend: return English ? "extend an edge to find where it meets" : "辺を延長して交点を求める";
  }
  return "";
}

// "P, Q, R" as the steps name them.
std::string GivenNames(const TSectionSteps& Steps, bool English) {
  std::string names;
  int given = 0, count = 0;
  for (const TStepPoint& p : Steps.Points) count += p.Step < 0;
  for (const TStepPoint& p : Steps.Points) {
    if (p.Step >= 0) continue;
    ++given;
    names += (given == 1 ? "" : given == count && English ? " and " : ", ") + p.Name;
  }
  return names;
}

// The steps of the cut shown, none where it has none.
const TCutState* StepsCut(const TViewer& Viewer) {
  const std::optional<TCutState>& cut = Viewer.Tasks().Cut;
  return cut && cut->SolidNo == Viewer.View.SolidNo && Viewer.Section() ? &*cut : nullptr;
}

}  // namespace

TStepsShown StepsShownOf(const TViewer& Viewer, bool English) {
  TStepsShown shown;
  const TCutState* cut = StepsCut(Viewer);
  if (cut == nullptr)
    return shown.Words = English ? "The steps are shown for a cut." : "手順は、切断したときに示します。", shown;
  if (cut->ShiftTenths != 0)
    return shown.Words = English ? "The steps are for the plane through the three points, not moved."
                                 : "手順は、3点を通る平面（動かさない）のときに示します。",
           shown;
  const TSectionSteps steps = SectionSteps(cut->SolidNo, cut->Points);
  if (!steps.Error.empty() || steps.Steps.empty()) return shown.Words = steps.Error, shown;
  shown.Possible = true;
  shown.Count = static_cast<int>(steps.Steps.size());
  shown.Shown = cut->StepShown < 0 ? shown.Count : std::min(cut->StepShown, shown.Count);
  shown.Guess = cut->Guess;
  if (shown.Guess)
    shown.Words = English ? "Guess the section's shape through " + GivenNames(steps, true) + ", then Show the answer."
                          : GivenNames(steps, false) + "を通る切り口の形を予想してから「答えを見る」。";
  else
    shown.Words = StepLineOf(steps, shown.Shown, English);
  return shown;
}

std::string StepLineOf(const TSectionSteps& Steps, int Shown, bool English) {
  const std::string of = std::to_string(Steps.Steps.size());
  if (Shown <= 0)
    return English ? "Step 0/" + of + ": the three points " + GivenNames(Steps, true) + " are given."
                   : "手順 0/" + of + ": 3点" + GivenNames(Steps, false) + "が与えられている";
  const TSectionStep& step = Steps.Steps.at(static_cast<std::size_t>(Shown - 1));
  const std::string at = std::to_string(Shown) + "/" + of;
  return English ? "Step " + at + ": " + step.EnglishWords + " (" + RuleWords(step.Rule, true) + ")"
                 : "手順 " + at + ": " + step.Words + "（" + RuleWords(step.Rule, false) + "）";
}

void MoveStep(TViewer& Viewer, TStepMove Move) {
  const TStepsShown shown = StepsShownOf(Viewer, false);
  if (!shown.Possible) return;
  Viewer.ChangeTasks([&](TTaskState& t) {
    TCutState& cut = *t.Cut;
    switch (Move) {
      case TStepMove::Next: cut.StepShown = std::min(shown.Shown + 1, shown.Count); break;
      case TStepMove::Back: cut.StepShown = std::max(shown.Shown - 1, 0); break;
      case TStepMove::First: cut.StepShown = 0; break;
      case TStepMove::Guess: cut.Guess = true; break;
      case TStepMove::NoGuess: cut.Guess = false; break;
      case TStepMove::Answer:
        cut.Guess = false;
        cut.StepShown = -1;
        break;
    }
    if (Move == TStepMove::Next || Move == TStepMove::Back || Move == TStepMove::First) cut.Guess = false;
  });
}

TSectionSteps StepsForSheet(const TViewer& Viewer, bool English) {
  const TStepsShown shown = StepsShownOf(Viewer, English);
  if (!shown.Possible) throw std::invalid_argument(shown.Words);
  if (shown.Count + 1 > StepsSheetMostPictures)
    throw std::invalid_argument(English ? std::to_string(shown.Count) + " steps are more than a sheet holds."
                                        : "手順が" + std::to_string(shown.Count) + "あり、1枚に入りません。");
  return SectionSteps(Viewer.View.SolidNo, Viewer.Tasks().Cut->Points);
}

std::string StepsSheetSvg(const TViewer& Viewer, bool English) {
  const TSectionSteps steps = StepsForSheet(Viewer, English);
  TSvgSheetPainter painter;
  PaintStepsSheet(painter, Viewer.View.SolidNo, steps, English);
  return painter.Document();
}
