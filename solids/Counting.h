// Counting a solid's corners, edges and faces one at a time, as a teacher
// counts them at the board: ring by ring from the top down (the lettering's
// axis: the first face, or the corner the letters start at), each ring in
// the lettering's turning sense, so that none is counted twice and none is
// missed, also where faces hide behind others. On the five solids the
// corners so come in their letters' order. The solid is any convex one
// given by its corners and faces: a regular solid, a solid of the family,
// a piece of a cut.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Point3D.h"
#include "Section.h"

enum class TCountWhat : std::uint8_t { Corners, Edges, Faces };

// A convex solid: its corners, each one's letter ('\0' for a corner the
// solid's lettering has not, such as a section's), and its faces as
// indices into Corners, counter-clockwise seen from outside.
struct TCountedSolid {
  std::vector<TPoint3D> Corners;
  std::vector<char> Letters;
  std::vector<std::vector<int>> Faces;
};

struct TCountedEdge {
  int A = 0, B = 0;  // corners, A < B
  friend bool operator==(const TCountedEdge&, const TCountedEdge&) = default;
};

// The order to count in: corners, edges and faces, each an index into the
// solid's corners, its edges (below) and its faces.
struct TCountOrder {
  std::vector<int> Corners;
  std::vector<TCountedEdge> Edges;
  std::vector<int> Faces;

  int V() const { return static_cast<int>(Corners.size()); }
  int E() const { return static_cast<int>(Edges.size()); }
  int F() const { return static_cast<int>(Faces.size()); }
  int Total(TCountWhat What) const;
};

// The order on Solid about the axis Up, each ring turning from Start (both
// of length 1, Start across Up), as the solid's lettering stands.
TCountOrder CountOrder(const TCountedSolid& Solid, const TPoint3D& Up, const TPoint3D& Start);
// The same about solid SolidNo's lettering axis (CornerLetters.h), which
// its family and its pieces share.
TCountOrder CountOrderOn(const TCountedSolid& Solid, int SolidNo);

// Solid 1..5 at the tables' corners, as its frame draws it, lettered.
TCountedSolid CountedRegularSolid(int SolidNo);
// Solid 1..5's family at T (SolidFamily.h): its corners where its faces
// meet, unlettered but at 0, where it is the solid.
TCountedSolid CountedFamilySolid(int SolidNo, double T);
// The piece of the solid Section cuts on Side of its plane (+1 where
// Dot(Normal, x) > Offset, -1 where less), its section a face of it: the
// solid's corners on that side keep their letters.
TCountedSolid CountedPiece(const TSection& Section, double Side);

// Element Index (0-based) of What in the order: where it stands (a corner,
// an edge's midpoint, a face's centre) and the direction it faces outward,
// which tells whether it is seen.
struct TCountedPlace {
  TPoint3D At, Facing;
};
TCountedPlace CountedPlaceOf(const TCountedSolid& Solid, const TCountOrder& Order, TCountWhat What, int Index);

// The label beside element Index: a corner's letter where it has one, else
// its number in the count (1-based), as the picture writes it ("A", "7").
std::string CountLabel(const TCountedSolid& Solid, const TCountOrder& Order, TCountWhat What, int Index);

// V − E + F as it is worked out: "8 - 12 + 6 = 2".
std::string EulerWords(const TCountOrder& Order);
