// The section's trace on the faces of the solid as it opens into its net
// (Unfolding.h): each side carried with the face it lies on, in the
// section's pens (SectionPens.h) by whether that face turns to the eye, so
// that the cut is followed from the solid onto the flat net and back.
#pragma once

#include "KivoImage.h"
#include "Section.h"
#include "ViewSettings.h"

// Over a frame DrawUnfolded drew at T for the view's solid and net
// NetNumber; the pen is left as it was found. Allocates nothing.
void DrawUnfoldedTrace(const TViewSettings& View, TKivoImage& Image, double T, const TSection& Section,
                       int NetNumber = 0);
