// The string over the surface (SurfacePath.h) laid on a net: its piece on
// each face it goes over, on the net's copy of that face, so that folded,
// the pieces of faces glued along an edge meet at the same point of it and
// the paper model shows the string; and the names of its ends.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "Section.h"
#include "SolidNet.h"
#include "SurfacePath.h"

struct TNetPathSide {
  std::size_t NetFace = 0;       // into the net's Faces
  TNetSegment Segment;           // in the net's plane
  std::size_t From = 0, To = 0;  // the path's points at its ends (TSurfacePath::Points)
};

// The path's pieces on the net of its solid, from the start to the end.
std::vector<TNetPathSide> PathOnNet(const TNet& Net, const TSurfacePath& Path);

// The names of a path's ends on solid SolidNo: a corner its letter, a point
// on an edge P (the start) and Q (the end), small where the solid's own
// letters reach P (the dodecahedron's run to T).
std::array<std::string, 2> PathEndNames(int SolidNo, const TCutPoint& From, const TCutPoint& To);
