// The parts every frame of the solid is drawn from (Frame.cpp), for the
// frames drawn beside the designed one: the cut solid (CutFrame.cpp), the
// truncation family (FamilyFrame.cpp).
#pragma once

#include <cstdint>

#include "KivoImage.h"
#include "ViewSettings.h"

// The front faces' pen width on the surface's screen.
std::int32_t FrontFacePenWidth(const TKivoImage& Image);

// What every frame does first: the clear, the camera, the pens for the
// screen's pixels and the axes. Answers the front faces' pen width.
std::int32_t BeginFrame(TViewSettings& View, TKivoImage& Image);

// The pens of a face's side, from the direction it turns outward: in front
// (the answer, the eye's side of it, at least 0) bright, thick and solid,
// copied; behind dim dots merged in, so that over a bright edge drawn
// earlier the bright stays.
double SetFacePens(const TViewSettings& View, TKivoImage& Image, const TPoint3D& Facing, std::int32_t frontPenWidth);
// The hatch the panel chooses, at C, kept inside the face's drawn outline
// (its n corners) and a pen's width around it.
void HatchFace(const TViewSettings& View, TKivoImage& Image, const TPoint3D& C, const TPoint3D* corners, int n,
               std::int32_t frontPenWidth);

// One face with the pens of its side: the chosen outlines (the regular one
// only, when Derived is false), the face mark when f is the first face's
// position, the hatch on the others in front. Corners are the face's n
// corners where they are drawn, C their centre, Facing the direction the
// face turns outward.
void DrawFace(TViewSettings& View, TKivoImage& Image, std::uint8_t f, const TPoint3D* corners, int n,
              const TPoint3D& C, const TPoint3D& Facing, std::int32_t frontPenWidth, bool Derived);
