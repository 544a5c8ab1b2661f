// A solid to hold in the hand: closed convex polyhedra (a regular solid, or
// the pieces a cut makes) made into triangle meshes for a 3-D printer, in
// millimetres, each face a fan of triangles turned outward, every edge in
// exactly two triangles once each way, every body lying on one of its faces
// on the build plate (z = 0) and the whole centred over x = y = 0. Bodies
// stay apart: a slicer takes each as an object of its own. Headless; the
// files are written elsewhere (BinaryStl.h, and 3MF on the desktop).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Point3D.h"

// A closed convex polyhedron: its corners, and its faces as indices into
// them (counter-clockwise seen from outside, though a face turned the other
// way is turned round). RestOn is the face that lies on the build plate.
struct TClosedPolyhedron {
  std::vector<TPoint3D> Points;
  std::vector<std::vector<int>> Faces;
  int RestOn = 0;
};

struct TMeshBody {
  std::vector<TPoint3D> Points;                  // millimetres
  std::vector<std::array<std::uint32_t, 3>> Triangles;  // counter-clockwise from outside
};

struct TPrintMesh {
  std::vector<TMeshBody> Bodies;
};

// The regular solid 1..5 with its exact corners (ExactCorners.h), lying on
// its first face.
TClosedPolyhedron WholeSolidPolyhedron(int SolidNo);

// The bodies at Scale millimetres a unit of their coordinates, each turned
// to lie on its RestOn face, side by side along x with GapMm between them,
// the whole centred on the plate. Throws std::invalid_argument for a body
// that is no closed polyhedron (a face of fewer than three corners, an
// index out of range, an edge not in exactly two faces once each way).
TPrintMesh MeshForPrinting(const std::vector<TClosedPolyhedron>& Bodies, double Scale, double GapMm);

// The mesh's volume (cubic millimetres) by the divergence theorem: positive
// for triangles turned outward.
double MeshVolume(const TMeshBody& Body);
double MeshVolume(const TPrintMesh& Mesh);

// Why a mesh is not watertight: an edge in other than two triangles, or in
// two the same way; "" when every edge is in two triangles, once each way.
std::string MeshLeak(const TMeshBody& Body);

// The default edge of a printed solid: a hand's size.
inline constexpr double PrintEdgeMm = 40;
// The gap between pieces printed side by side when none is asked, in edges.
inline constexpr double PrintPiecesGapEdges = 0.2;
