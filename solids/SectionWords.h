// A section's facts in words (vorn-render --cut … --facts, and the window's
// and the page's facts of a cut solid): its shape, corners, sides,
// perimeter and area for edge 1, exact where simple and decimal always.
#pragma once

#include <string>

#include "Section.h"

// Lines of text, as the solid's facts are written.
std::string SectionFactsText(const TSection& Section, bool English);
// {"corners": N, "shape": …, "sides": […], "perimeter": …, "area": …}, the
// exact forms beside ("sidesExact", …: null where none is simple).
std::string SectionJson(const TSection& Section, bool English);
