// The net of a regular solid: an edge unfolding along a spanning tree of
// its faces, laid flat in the plane of the first face (the one with the
// face mark), the faces exact regular polygons of edge 1. The tree is taken
// from the solid tables by the rule that gives the familiar nets: the first
// face with the faces around it, the opposite face with the faces around
// it, the two joined by the one hinge that lays them flattest without
// overlap (the tetrahedron's big triangle, the cube's cross, the
// dodecahedron's two flowers); the icosahedron's faces as the strip of
// ten with its two caps of five. Each seam (an edge the tree cuts) carries
// one glue tab, on one of its two sides, overlapping nothing.
#pragma once

#include <array>
#include <vector>

#include "NetTrees.h"
#include "Point2D.h"

struct TNetFace {
  int Face = 0;                   // the solid's face, 0-based in the tables' order
  int Parent = -1;                // the net face it hangs from (an index into Faces); -1 for the first
  int HingeA = 0, HingeB = 0;     // vertex numbers of the fold with the parent
  std::vector<TPoint2D> Corners;  // in the face's order, counter-clockwise seen from outside
};

struct TNetSegment {
  TPoint2D From, To;
};

// An edge of the solid that the net cuts: it lies twice on the net's outline,
// once on each face it joins, and one side carries the glue tab.
struct TNetSeam {
  std::array<TNetSegment, 2> Sides;
  int TabSide = 0;               // 0 or 1
  std::array<TPoint2D, 4> Tab;  // the tab on that side: the side's ends, then the tab's outer corners
};

struct TNet {
  int SolidNo = 0;
  std::vector<TNetFace> Faces;    // parents before children; Faces[0] is the first face
  std::vector<TNetSegment> Folds; // the hinges between faces
  std::vector<TNetSeam> Seams;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;  // the box around faces and tabs
};

// The net of solid 1..5, edge 1 (a number outside raises the range error).
TNet NetOf(int SolidNo);
// The tree NetOf unfolds along: its folds over ShapeOf's edges.
TNetTree DesignedNetTree(int SolidNo);

// Sets the net's box around its faces and tabs.
void PutBoxAround(TNet& Net);

// The same net turned by Angle (radians, counter-clockwise) about the origin.
TNet Turned(const TNet& Net, double Angle);

// Whether two convex polygons (counter-clockwise) overlap in more than an
// edge or a corner (by more than 1e-9).
bool Overlap(const std::vector<TPoint2D>& A, const std::vector<TPoint2D>& B);
