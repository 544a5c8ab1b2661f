// The frame of the truncation family at t (SolidFamily.h), in the designed
// style: the remains of the solid's faces with each face's pens (front
// bright, thick and hatched; back dim and dotted), the face mark on the
// first face's remains (shrunk with it past the midpoints), and past the
// midpoints the lines between two corners' faces with those faces' pens.
// The corners' faces carry no hatch, so that the solid's faces can be
// followed as they shrink to the dual's corners. At 0, at the tables' ratio
// and at 0.5 it is the designed frame of the regular, the truncated and the
// midpoint outline alone.
#pragma once

#include "KivoImage.h"
#include "ViewSettings.h"

// Clears the picture and draws the family at T (0 to 1) for the view's angles.
void DrawFamilyFrame(TViewSettings& View, TKivoImage& Image, double T);

// The dual's edges over the frame the surface holds (the solid's face
// centres joined across each edge), each with the pens of the dual's faces
// at its ends, as those lean to the eye or away.
void DrawDualLines(TViewSettings& View, TKivoImage& Image);
