// The corners of the five solids exactly, in Q(√5): the tetrahedron, the
// cube and the octahedron on (±1, ±1, ±1) and (±1, 0, 0), the icosahedron
// on (0, ±1, ±φ) and the dodecahedron on (±1, ±1, ±1) and (0, ±1/φ, ±φ),
// φ the golden ratio. Each table vertex number has the exact corner a
// turn of the exact solid onto the tables' (ExactCorners.h) gives it, so
// that the faces and the edges are the tables' and a plane through
// points of both has the same side for every corner.
#pragma once

#include <vector>

#include "ExactPoint.h"

struct TSurdSolid {
  std::vector<TExactPoint> Corner;  // by vertex number (index 0 unused)
  TExactNumber EdgeSquare;          // the square of the edge's length
  double Scale = 0;                 // the tables' unit sphere over these coordinates

  const TExactPoint& At(int VertexNo) const { return Corner[static_cast<std::size_t>(VertexNo)]; }
};

// Solid 1..5 (a number outside raises the range error).
const TSurdSolid& SurdSolid(int SolidNo);
