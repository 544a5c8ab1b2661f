// The face mark: a small line figure in the plane of a solid's first face,
// so that the turning can be followed on the screen and on the folded paper
// model alike.
#pragma once

#include <span>

// One step of drawing the figure: a move (Line false) or a line to the point
// Center + m U Edge + V Apothem of the face, where Edge is the face's first
// edge (corner 1 minus corner 2), Apothem runs from the centre to that
// edge's midpoint and m is the apothem's length over the edge's.
struct TMarkStep {
  bool Line;
  double U, V;
};

// The figure's steps in drawing order.
std::span<const TMarkStep> FaceMarkSteps();
