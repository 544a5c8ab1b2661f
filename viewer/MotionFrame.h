// The moving points drawn over the solid, cut or whole, at the time shown:
// each point's chain of corners faintly dotted, the figure through the
// points in its own colour (a segment; a polygon hatched dim within its
// bright sides, as the section is; a solid's edges bright on the faces
// turned to the eye and dim dots on those turned away, as the designed
// faces), and each point as a ringed
// dot with its letter. The graph beside the solid is the frame's to draw
// last (MotionGraphFrame.h).
#pragma once

#include <cstdint>

#include "KivoImage.h"
#include "MovingPoints.h"
#include "ViewSettings.h"

// The figure's colour for a solid drawn in ColorNo (1..6): cyan, or green
// on a cyan solid, neither the solid's, the section's white nor the path's;
// its dim one 8 on.
std::uint8_t MotionPenColor(std::uint8_t ColorNo);

// Where point Index is at Time, on the unit-sphere solid's surface.
TPoint3D MovingPointPlace(const TMotionState& Motion, int Index, const TRational& Time);

// Over the frame the surface holds. The pen is left as found.
void DrawMotion(const TViewSettings& View, TKivoImage& Image, const TMotionState& Motion);
