// The section's construction on paper (SectionSteps.h): an A4 sheet of
// small pictures of the whole solid in one parallel view, one for the
// given points and one for each step after, each with the step's line
// under it as the dialogs word it (StepsChoice.h): the solid's edges black,
// solid where seen and dashed where hidden; the step's sides and what was
// extended in the section's colour, the newest wider, what lies outside the
// solid dashed; the points known so far marked and named.
#pragma once

#include "SectionSteps.h"
#include "SheetPainter.h"

inline constexpr double StepsSheetWidthMm = 210, StepsSheetHeightMm = 297;
// The most pictures a sheet holds; a construction of more steps has none.
inline constexpr int StepsSheetMostPictures = 20;

// The sheet of Steps (of solid 1..5, with no Error) in the language asked.
void PaintStepsSheet(TSheetPainter& Painter, int SolidNo, const TSectionSteps& Steps, bool English);
