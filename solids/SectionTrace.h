// The section's trace on the solid's faces: each side of the section lies in
// one face, from a point on one of its edges (or a corner) to another, so
// that a net, the unfolding and the two views can draw the cut on the faces
// themselves. A side along an edge of the solid is carried by one of the two
// faces at it (the first in the tables' order), so that the sides are
// counted once. And the points' names and ratios, as a textbook writes them
// beside a net: the three points given are P, Q and R, the others S, T, U, …
// in order round the section from P (a point at a corner of the solid is
// that corner, named by its letter and not again); the dodecahedron, whose
// corners run to T, names them in small letters (p, q, r, …). A point's
// ratio is the one it divides its edge in from the corner with the earlier
// letter: AP:PB = 1:2.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "Point3D.h"
#include "Section.h"

// A section has a side on each face at most.
inline constexpr std::size_t MaxTraceSides = 20;

// A corner of the section where it lies on the solid: on the edge from
// vertex A (the earlier letter) to vertex B at fraction T from A, or at
// corner A itself (B 0, T 0).
struct TTracePoint {
  int A = 0, B = 0;
  double T = 0;
};

// A side of the section on face Face (0-based in the tables' order), from
// Point[From] to Point[To] of the trace.
struct TTraceSide {
  int Face = 0;
  std::size_t From = 0, To = 0;
};

// The section's corners as points on the solid, in the section's order, and
// its sides on the faces, side k from corner k to corner k + 1. Fixed in
// size, so that a frame makes it without allocating.
struct TSectionTrace {
  std::array<TTracePoint, MaxTraceSides> Point{};
  std::array<TTraceSide, MaxTraceSides> Side{};
  std::size_t Count = 0;
};

// The trace of a section of its solid; a corner found on no edge, or a side
// in no face, raises the range error (a section CutSolid made has none).
TSectionTrace TraceOf(const TSection& Section);
// Where a trace point is on the solid's exact corners (ExactCorners.h).
TPoint3D WhereOnSolid(int SolidNo, const TTracePoint& Point);
// Whether a trace point lies on a face (its corners as vertex numbers): its
// corner, or its edge's two ends, are the face's.
bool OnFace(const std::vector<int>& Face, const TTracePoint& Point);
// The outward unit normal of solid SolidNo's face (its corners as vertex
// numbers, counter-clockwise seen from outside), on ExactSolid's corners.
TPoint3D FaceNormal(int SolidNo, const std::vector<int>& Face);

// A trace point's words beside a net: its name ("" for a corner of the
// solid) and its ratio ("1:2", "" for a corner).
struct TTraceWords {
  std::string Name, Ratio;
};
// The words of each corner of the trace, in its order, for the cut through
// the three points Given moved by ShiftTenths tenths of an edge: each given
// point the plane still passes through (not moved) keeps its name; every
// ratio is the exact cut's (ExactCut.h), "1:2" or "1 : x" with x exact.
std::vector<TTraceWords> TraceWordsOf(int SolidNo, const TSectionTrace& Trace, const std::array<TCutPoint, 3>& Given,
                                      int ShiftTenths);
// The ratio a point at fraction T of an edge divides it in, T : 1 − T: in
// small whole numbers where it is such a ratio to 1e-9 ("1:2", "1:1"),
// otherwise in decimals ("0.382:0.618").
std::string RatioWords(double T);
