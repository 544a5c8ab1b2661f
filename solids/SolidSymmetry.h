// The symmetries of a regular solid, rotations and mirror images alike,
// found from its exact corners: a symmetry is a permutation of the corners
// that keeps the edge graph (corners an edge apart stay an edge apart), and
// the regular solids have no others. Each also moves the faces and the
// edges, in the orders ShapeOf gives them. There are 24, 48, 48, 120, 120.
#pragma once

#include <vector>

struct TSolidSymmetry {
  std::vector<int> Vertex;  // the image of each vertex number (index by vertex number; unused ones map to 0)
  std::vector<int> Face;    // the image of each face, 0-based as in ShapeOf
  std::vector<int> Edge;    // the image of each edge, by index into ShapeOf's Edges
  bool Rotation = true;     // false for a mirror image (it turns the solid inside out)
};

// Solid 1..5, the identity first (a number outside raises the range error).
const std::vector<TSolidSymmetry>& SymmetriesOf(int SolidNo);
