// The pens the section's trace is drawn with on the solid's faces, in the
// unfolding and in the two views: the section's own colour (white), bright,
// thick and solid where its face is seen, dim dots merged in where it is
// not, as a back face's lines are.
#pragma once

#include <cstdint>

#include "KivoImage.h"

inline constexpr std::uint8_t SectionPenColor = 7;
inline constexpr std::uint8_t SectionDimPenColor = SectionPenColor + 8;

// The section's pens for a side seen (Seen) or hidden, the seen one
// FrontWidth device pixels wide.
void SetSectionPens(TKivoImage& Image, bool Seen, std::int32_t FrontWidth);
