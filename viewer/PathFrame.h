// The string over the surface (SurfacePath.h) drawn over the solid in its
// own colour: on a face that leans to the eye bright, thick and solid, on
// one turned away dim dots merged in, as the designed back faces; its two
// ends ringed on their faces.
#pragma once

#include <cstdint>

#include "KivoImage.h"
#include "SurfacePath.h"
#include "ViewSettings.h"

// The path's colour for a solid drawn in ColorNo (1..6): yellow, or cyan
// on a yellow solid, so that it is neither the solid's nor the section's
// white; its dim one 8 on.
std::uint8_t PathPenColor(std::uint8_t ColorNo);

// Over the frame the surface holds; nothing for a path with an error.
void DrawSurfacePath(const TViewSettings& View, TKivoImage& Image, const TSurfacePath& Path);
