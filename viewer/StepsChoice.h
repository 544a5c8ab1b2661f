// The 手順 group of the cut's dialogs (window and page), written once for
// both: the construction of the cut shown (SectionSteps.h) stepped through
// with 次へ, 戻る and 最初から, or the given points alone until 答えを見る
// (予想してから), and the line of the step shown. Only for a plane through
// the three points: a plane moved has no construction, and says why.
#pragma once

#include <string>

#include "SectionSteps.h"

class TViewer;

// What the group shows for the viewer's cut of the solid shown.
struct TStepsShown {
  bool Possible = false;  // a section of the plane through the three points
  int Count = 0;          // its steps
  int Shown = 0;          // drawn so far, 0..Count (Count: the section as cut)
  bool Guess = false;     // the given points alone, the section hidden
  // The step shown in the language asked, as 「手順 2/5: 面BCGF上の2点Q, Sを
  // 結ぶ（同じ面上の2点は結ぶ）」; while guessing what to do; where there
  // is no construction, why.
  std::string Words;
};

TStepsShown StepsShownOf(const TViewer& Viewer, bool English);
// The line of step Shown (0: the given points) of Steps, as the group says it.
std::string StepLineOf(const TSectionSteps& Steps, int Shown, bool English);

enum class TStepMove { Next, Back, First, Guess, NoGuess, Answer };

// The viewer's cut moved a step on or back, to the given points, to the
// guess (the points alone) or off it, or to the answer (the section as
// cut), shown at once; nothing where there is no construction.
void MoveStep(TViewer& Viewer, TStepMove Move);

// The construction of the viewer's cut for its sheet (StepsSheet.h), as
// 手順を保存… takes it; where there is none, or more steps than a sheet
// holds, std::invalid_argument with the words of why, in the language asked.
TSectionSteps StepsForSheet(const TViewer& Viewer, bool English);
// That sheet as SVG, as vorn-render --steps -o NAME.svg writes it.
std::string StepsSheetSvg(const TViewer& Viewer, bool English);
