// One frame of the turning solid, and the orbit that moves the eye between
// frames. Headless: the window, the renderer and the tests draw through the
// same routines into a TKivoImage.
#pragma once

#include "KivoImage.h"
#include "ViewSettings.h"

// How far the eye circles from the point looked at, in the solid's units
// (its corners lie on the unit sphere).
inline constexpr double OrbitRadius = 5.0;

// Advances the orbit angles by one step (3 degrees; the orbit's plane turns
// 3 degrees after each full circle) and draws the frame.
void StepOrbit(TViewSettings& View, TKivoImage& Image);
// The same step of the angles alone, and its undoing; draw nothing.
void AdvanceOrbit(TViewSettings& View);
void RetreatOrbit(TViewSettings& View);

// Undoes one StepOrbit (the plane's turn included when the angle along the
// orbit goes back past 0) and draws the frame: the tick before.
void StepOrbitBack(TViewSettings& View, TKivoImage& Image);

// Moves the orbit angles by whole steps of 3 degrees either way, as turning
// the solid by hand does: LatSteps along the orbit, LonSteps the orbit's
// plane, each on its own (no plane turn when the angle along the orbit
// passes 0). Draws nothing.
void TurnOrbit(TViewSettings& View, int LatSteps, int LonSteps);

// Puts the eye on the sphere of radius 5 from the orbit angles and hands eye,
// point looked at, direction and up vector to the camera.
void PlaceCamera(TViewSettings& View, TKivoImage& Image);

// Clears the picture and draws the selected solid in the chosen outlines,
// with the face mark, fills and axes. A failed range check ends the frame
// where it stands (the error travels to the caller).
void DrawSolid(TViewSettings& View, TKivoImage& Image);

// The frame of the regular solid opened by T (0 to 1) into its net
// (Unfolding.h), in the same style: the regular outlines only, the face mark
// on the first face, hatched front faces. At 0 it is DrawSolid's frame of
// the regular outline alone. NetNumber chooses the net (Unfolding.h's).
void DrawUnfolded(TViewSettings& View, TKivoImage& Image, double T, int NetNumber = 0);

// The small line figure in the plane of a face: Edge is the face's first
// edge (corner 1 minus corner 2), Apothem runs from the centre to that
// edge's midpoint, Center is the face centre.
void DrawFaceMark(TKivoImage& Image, TPoint3D Edge, TPoint3D Apothem, TPoint3D Center);
