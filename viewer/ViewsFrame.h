// The solid's 投影図 (TwoViews.h) in the picture, as the window and the page
// show them in place of the turning solid: the front view above the top
// view, each corner's point in one right above its point in the other, the
// ground line under the front view, at the size the turning solid has. A
// visible edge is drawn as a front face's line (bright, thick, solid), a
// hidden one as a back face's (dim, thin, dotted, with nothing in the gaps
// between the dots), the ground line thin and white; a cut's section as its
// outline on the faces (SectionViews.h) in the section's pens over them;
// one piece of the cut alone (PieceViews.h) drawn the same way, its section
// in the section's pens. The surface's zoom and pixel ratio apply as to the
// solid.
#pragma once

#include "CutFrame.h"
#include "KivoImage.h"
#include "Section.h"
#include "TwoViews.h"
#include "ViewSettings.h"

// The room left between the ground line and the top view, and how far the
// ground line reaches past the views on either side (plane units).
inline constexpr double ViewsGap = 0.3;
inline constexpr double ViewsGroundPast = 0.25;
// The views' dialog turns the solid from -ViewsTurnLimit to ViewsTurnLimit
// degrees, a degree a step.
inline constexpr int ViewsTurnLimit = 180;

// Clears the picture and draws the views of the view's solid, made for it
// by TwoViewsOf, with the section of the solid when there is one, and of
// it the pieces Pieces says (ViewsSheet.h); the pen and brush are left as
// they were found, so that the designed frames go on as if the views had
// never been shown.
void DrawViewsFrame(const TViewSettings& View, TKivoImage& Image, const TTwoViews& Views,
                    const TSection* Section = nullptr, TCutPieces Pieces = TCutPieces::AsCut);
