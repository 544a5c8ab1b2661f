// What the picture menu tells of the solid shown, for the window, the page
// and vorn-render alike: its facts, with the counts of the derived outlines
// drawn, and its net on a sheet with the caption, in a language.
#pragma once

#include <string>
#include <vector>

#include "NetPage.h"
#include "ViewSettings.h"

// The facts of solid 1..5 as text, with a line for each of the truncated
// and the midpoint outlines among Outlines, named as the panel names them.
std::string SolidFactsText(int SolidNo, TShapeModes Outlines, bool English);
inline std::string ShownSolidFacts(const TViewSettings& View, bool English) {
  return SolidFactsText(View.SolidNo, View.ShapeModes, English);
}

struct TNetSheet {
  TNetPage Page;
  std::vector<std::string> Caption;
};

// Solid 1..5's net on the sheet Options asks for, with its caption.
TNetSheet NetSheet(int SolidNo, const TNetPageOptions& Options, bool English);
// The shown solid's net on an A4 sheet at the largest edge that fits.
inline TNetSheet ShownSolidNet(const TViewSettings& View, bool English) {
  return NetSheet(View.SolidNo, {}, English);
}
