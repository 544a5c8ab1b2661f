// The section's construction (SectionSteps.h) drawn a step at a time over
// the whole solid, as a class draws it on the board: the given points
// ringed, the lines of the steps so far in the section's colour (a side
// bright where its face is seen, dim dots where not; the part of an
// extended edge or line outside the solid thin and dashed), the newest
// step's lines the widest, and every point known so far marked and named
// (a helper outside the solid too). At the end of the steps the cut is
// drawn as it is (CutFrame.h), not here.
#pragma once

#include "KivoImage.h"
#include "SectionSteps.h"
#include "TaskState.h"
#include "ViewSettings.h"

// How many steps the cut shows drawn (0: the given points alone), or -1
// where it shows the section as cut: not stepping, at the last step, or a
// plane moved off its points (whose steps are none).
int StepsDrawnOf(const TCutState& Cut, const TSectionSteps& Steps);

// The whole solid as designed and over it the first Shown steps; a corner
// among the points is named only with CornerNames, where the corners'
// letters are not drawn anyway. What it draws depends on the settings and
// the angles alone, not on the frame before.
void DrawStepsFrame(TViewSettings& View, TKivoImage& Image, const TSectionSteps& Steps, int Shown,
                    bool CornerNames = true);
