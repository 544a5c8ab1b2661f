// A cut of a solid worked out exactly (ExactNumber.h) for edge 1, as an
// entrance exam asks it: the section's corners, sides, perimeter and area,
// the two pieces the plane splits the solid into (their corners, counts,
// names, volumes and surfaces, and their faces for drawing), the ratio of
// their volumes, the ratio each edge the plane crosses is divided in, a
// corner's distance from the plane and the angle the section makes with a
// face. The plane is CutSolid's (Section.h): through the three points,
// moved along its unit normal by ShiftTenths tenths of an edge.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ExactPoint.h"
#include "Point3D.h"
#include "Section.h"

// A length, an area, a volume: the decimal, the written form and the exact value.
struct TExactMeasure {
  double Value = 0;
  std::string Exact;
  TRootSum Root;
};
TExactMeasure MeasureOf(TRootSum Root);
// The ratio First : Second in whole numbers ("1:2"), or "1 : x" with x
// exact where it is none.
std::string ExactRatioWords(const TExactNumber& First, const TExactNumber& Second);

// A piece of the solid: a convex polyhedron, the section one of its faces.
struct TCutPiece {
  // Its corners in words: the solid's corners it holds, by letter, then
  // the section's, in the section's order ("B", "AB:1/3").
  std::vector<std::string> Corners;
  int CornerCount = 0, EdgeCount = 0, FaceCount = 0;
  std::string Name, EnglishName;  // "三角錐", "triangular pyramid"
  TExactMeasure Volume, Surface;  // for edge 1
  // For drawing and for files: the corners as Corners says, on ExactSolid's
  // unit sphere; the faces as indices into Points, counter-clockwise seen
  // from outside; the solid's face (0-based) each face lies in, -1 for
  // the section; the section's face; each face's area for edge 1.
  std::vector<TPoint3D> Points;
  std::vector<std::vector<int>> Faces;
  std::vector<int> FaceOf;
  int SectionFace = -1;
  std::vector<TRootSum> FaceAreas;
};

// An edge the plane crosses strictly inside: its letters, the earlier
// first ("AB"), the ratio AP:PB it is divided in ("1:2", or "1 : x" with x
// exact where it is no ratio of whole numbers) and AP over AB.
struct TEdgeMeet {
  std::string Edge, Ratio;
  TExactMeasure Fraction;
};

struct TExactCut {
  int SolidNo = 0;
  std::string Error;  // why there is no cut, as CutSolid says it
  TCutProblem Problem = TCutProblem::None;
  TSection Section;   // CutSolid's, in decimals, for drawing and its shape's name
  // The section's corners in CutSolid's order, in words ("A", "AB:1/3",
  // from the earlier letter), and where they are on ExactSolid's sphere.
  std::vector<std::string> Corners;
  std::vector<TPoint3D> CornerPoints;
  std::vector<TExactMeasure> Sides;  // Corners[i] to Corners[i + 1]
  TExactMeasure Perimeter, Area;
  // The piece holding corner A first (for a plane through A, the one
  // holding the first corner by letter off the plane); one piece alone,
  // the solid, where the plane holds one of its faces.
  std::vector<TCutPiece> Pieces;
  std::string VolumeRatio;  // first : second ("1:5"), "" with one piece
  std::vector<TEdgeMeet> Meets;  // by the edges' letters
  // The plane exactly: Dot(Normal, x) == Offset in SurdSolid's coordinates.
  TExactPoint Normal;
  TExactNumber Offset;
};

// The cut of solid 1..5 through the three points, moved by ShiftTenths
// tenths of an edge; Error and Problem say why there is none (a point no
// corner or on no edge, the points on one line, the plane off the solid).
TExactCut ExactCutOf(int SolidNo, const std::array<TCutPoint, 3>& Points, int ShiftTenths = 0);

// How far corner VertexNo (a vertex number) is from the cut's plane, for edge 1.
TExactMeasure CornerDistance(const TExactCut& Cut, int VertexNo);

// The angle between the section's plane and face Face (0-based) of the
// solid, the smaller of the two: its cosine exactly, the degrees in decimals.
struct TFaceAngle {
  TExactMeasure Cos;
  double Degrees = 0;
};
TFaceAngle SectionFaceAngle(const TExactCut& Cut, int Face);
