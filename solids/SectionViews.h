// The section's outline in the two views (TwoViews.h): each side of its
// trace projected as the solid's edges are, hidden where the faces it lies
// on all turn away from the eye (both faces, for a side along an edge, as
// TwoViews decides for an edge; a face seen edge-on hides nothing). Fixed
// in size, so that a frame makes it without allocating.
#pragma once

#include <array>
#include <cstddef>

#include "Section.h"
#include "SectionTrace.h"
#include "TwoViews.h"

struct TSectionViews {
  std::array<TViewLine, MaxTraceSides> Front{}, Top{};
  std::size_t FrontCount = 0, TopCount = 0;  // a side seen end-on (a point) is left out
};

// The outline of a section of the solid the views are of, in their units.
TSectionViews SectionViewsOf(const TTwoViews& Views, const TSection& Section);
// Where a point of the solid is in the front view and in the top view.
std::array<double, 2> FrontPointOf(const TTwoViews& Views, int SolidNo, const TPoint3D& Point);
std::array<double, 2> TopPointOf(const TTwoViews& Views, int SolidNo, const TPoint3D& Point);
