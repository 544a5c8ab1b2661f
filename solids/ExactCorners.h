// A solid's corners where the regular solid has them exactly: the tables
// keep three decimals, which is plenty for a picture but not for telling a
// square from a rhombus or writing √2/2 for a section. The exact corners lie
// within the tables' rounding of theirs (so that what is drawn from either
// meets), on the same unit sphere.
#pragma once

#include <vector>

#include "Point3D.h"
#include "SolidShape.h"

struct TExactSolid {
  TSolidShape Shape;
  std::vector<TPoint3D> Corner;  // by vertex number (index 0 unused), on the unit sphere
  double Edge = 0;               // the edge's length on that sphere

  const TPoint3D& At(int VertexNo) const { return Corner[static_cast<std::size_t>(VertexNo)]; }
};

// Solid 1..5 (a number outside raises the range error).
const TExactSolid& ExactSolid(int SolidNo);
