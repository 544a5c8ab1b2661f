// The shortest string over a regular solid's surface (糸をかける問題) between
// two points, each a corner or a point on an edge (Section.h's TCutPoint): a
// straight line on a chain of faces unfolded into one plane, found over the
// chains that give the shortest or drawn over a chain a teacher chooses. The
// length is exact for edge 1 (ExactNumber.h): a face unfolded about an edge
// keeps its corners in the solid's number field (Q for the cube, Q with √3
// for the triangles, Q(√5) with √((5 + √5)/8) for the pentagons), so a
// length's square is always in Q(√5) and the type writes every length.
#pragma once

#include <string>
#include <vector>

#include "ExactCut.h"
#include "Point2D.h"
#include "Point3D.h"
#include "Section.h"

// A point of the flat chain exactly, for edge 1.
struct TFlatExactPoint {
  TExactNumber X, Y;
};

// Where the path goes over an edge from one face of its chain to the next.
struct TPathCrossing {
  int From = 0, To = 0;           // the edge's corners (vertex numbers), From the earlier letter
  int FaceBefore = 0, FaceAfter = 0;  // 0-based, the tables' order
  std::string Edge, Ratio;        // "AB"; FromP:PTo as "1:2", or "1 : x" where x is no ratio of whole numbers
  TExactMeasure Fraction;         // FromP over the edge
};

struct TSurfacePath {
  int SolidNo = 0;
  // Why there is no path: a point that is none of the solid's, a chain that
  // is none, the straight line leaving the chain; "" for a path.
  std::string Error;
  TExactMeasure Length;                 // for edge 1
  std::vector<int> Faces;               // the chain, 0-based, the start's face first
  std::vector<std::string> FaceWords;   // each face as FaceLetters names it ("ABCD", "ABFE")
  std::vector<TPathCrossing> Crossings;  // Faces[i] to Faces[i + 1]
  // The start, the crossings and the end: on ExactSolid's unit sphere for
  // drawing on the solid, and on the chain unfolded flat for edge 1 (the
  // first face's first corner at the origin, its second at (1, 0), the
  // faces seen from outside) for drawing on a net.
  std::vector<TPoint3D> Points;
  std::vector<TPoint2D> FlatPoints;
  std::vector<TFlatExactPoint> ExactFlatPoints;
  std::vector<std::vector<TPoint2D>> FlatFaces;  // each face's corners flat, in the tables' order of the face
  long ChainsUnfolded = 0;                       // by the search, to see what the pruning saves
};

// The shortest path over the surface of solid 1..5 from From to To, over
// the chain of faces that gives it (of equal ones the first the search
// meets); Error says why there is none.
TSurfacePath ShortestSurfacePath(int SolidNo, const TCutPoint& From, const TCutPoint& To);

// The straight line from From to To over FaceChain (0-based faces, each
// sharing an edge with the next, From on the first and To on the last),
// refused with the reason in Error where the chain is none or the line
// leaves it, meets a corner or runs along an edge on the way.
TSurfacePath SurfacePathOver(int SolidNo, const TCutPoint& From, const TCutPoint& To, const std::vector<int>& FaceChain);
