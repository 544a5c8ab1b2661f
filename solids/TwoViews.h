// The solid's 投影図 as a textbook draws them: resting on a face on the
// ground, seen from the front (立面図) and from above (平面図), every edge a
// line, hidden edges marked. The tetrahedron stands on its first face; the
// others on the face opposite it, so that the first face (the cube's ABCD)
// is on top. At a turn of 0 the first face's edge from A to B runs left to
// right, square to the line of sight: the front side of the face on top,
// and on the tetrahedron the back side of the face on the ground. A turn
// spins the solid about the vertical, counter-clockwise seen from above.
#pragma once

#include <array>
#include <vector>

#include "Point3D.h"

struct TViewLine {
  std::array<double, 2> From, To;
  bool Hidden = false;  // behind a face nearer the eye
  int A = 0, B = 0;     // the edge's corners (vertex numbers), From at A
};

struct TTwoViews {
  // Front: x to the right, y the height above the ground. Top: x the same
  // (each corner's point right above its point in the front view), y the
  // distance towards the viewer from the solid's vertical axis. Edge 1; a
  // line seen end-on (a point) is left out.
  std::vector<TViewLine> Front, Top;
  double Height = 0;     // of the solid resting on its face
  double HalfWidth = 0;  // the farthest any corner lies left or right of the axis
  double HalfDepth = 0;  // and towards or away from the viewer
  TPoint3D Right, Up, Toward;  // the views' axes in the solid's space, each of length 1
};

// Solid 1..5, turned by Turn degrees.
TTwoViews TwoViewsOf(int SolidNo, double TurnDegrees);
