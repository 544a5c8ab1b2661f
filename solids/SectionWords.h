// A section's facts in words (vorn-render --cut … --facts, and the window's
// and the page's facts of a cut solid): its shape, corners, sides,
// perimeter and area for edge 1, exact and decimal; and the two pieces the
// cut makes, the ratio of their volumes and the edges it divides.
#pragma once

#include <string>

#include "ExactCut.h"
#include "Section.h"

// Lines of text, as the solid's facts are written.
std::string SectionFactsText(const TExactCut& Cut, bool English);
// {"corners": N, "shape": …, "sides": […], "perimeter": …, "area": …}, the
// exact forms beside ("sidesExact", …), then the corners' names
// ("cornerNames": ["A", "AB:1/3"]) and PiecesJson's members.
std::string SectionJson(const TExactCut& Cut, bool English);

// The pieces, a few lines each (name and counts, corners, volume, surface
// area), the volumes' ratio and the edges divided.
std::string PiecesFactsText(const TExactCut& Cut, bool English);
// "pieces": [{"corners": ["A", …], "counts": {"corners": 4, "edges": 6,
// "faces": 4}, "name": "三角錐", "volume": 0.1666…, "volumeExact": "1/6",
// "surface": …, "surfaceExact": …}, …], "volumeRatio": "1:5" (null with
// one piece), "meets": [{"edge": "AB", "ratio": "1:2", "fraction": …,
// "fractionExact": "1/3"}, …]: members for an object.
std::string PiecesJson(const TExactCut& Cut, bool English);

// The same for a section alone, whose points are not known: exact forms
// only where a simple one fits its decimal (null in JSON where none does).
std::string SectionFactsText(const TSection& Section, bool English);
std::string SectionJson(const TSection& Section, bool English);
