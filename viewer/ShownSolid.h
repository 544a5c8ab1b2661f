// What the picture menu tells of the solid shown, for the window, the page
// and vorn-render alike: its facts, with the counts of the derived outlines
// drawn, the family's shape, the section and the dual while shown, and its
// net on a sheet with the caption (lettered while the corners are), in a
// language.
#pragma once

#include <string>
#include <vector>

#include "NetPage.h"
#include "ViewSettings.h"

class TViewer;

// The facts of solid 1..5 as text, with a line for each of the truncated
// and the midpoint outlines among Outlines, named as the panel names them.
std::string SolidFactsText(int SolidNo, TShapeModes Outlines, bool English);
// The line of the dual drawn over solid 1..5: its name and counts.
std::string DualDrawnText(int SolidNo, bool English);
// The solid's facts, with those of the tasks shown (Tasks.h): the
// family's shape, the section while cut, the dual drawn.
std::string ShownSolidFacts(TViewer& Viewer, bool English);

// Solid 1..5's net on the sheet Options asks for, with its caption.
TNetSheet NetSheet(int SolidNo, const TNetPageOptions& Options, bool English);
// The shown solid's net on an A4 sheet at the largest edge that fits,
// lettered while the corners are.
TNetSheet ShownSolidNet(const TViewer& Viewer, bool English);
