// The corners' letters (CornerLetters.h) beside the solid in a frame: each
// just outside its corner, away from the solid's centre as the picture shows
// it; a front corner's letter bright, a back corner's dim, in the solid's
// colour, the same size on every screen.
#pragma once

#include "KivoImage.h"
#include "ViewSettings.h"

// Over the frame the surface holds, drawn for the view's angles (after
// DrawSolid or a cut's frame).
void DrawLetterMarks(const TViewSettings& View, TKivoImage& Image);
