// A solid's faces, corners and edges as the solid tables give them: which
// corners each face has (counter-clockwise from outside), each edge with
// the faces on either side, and the faces that meet at a corner.
#pragma once

#include <vector>

#include "Point3D.h"

struct TSolidEdge {
  int A = 0, B = 0;          // vertex numbers, A < B
  int Left = 0, Right = 0;   // the face (0-based) that runs A to B, and the one that runs B to A
};

struct TSolidShape {
  int SolidNo = 0;
  int Corners = 0;                          // of every face
  std::vector<std::vector<int>> Faces;      // vertex numbers, counter-clockwise from outside
  std::vector<int> Vertices;                // the distinct vertex numbers, ascending
  std::vector<TSolidEdge> Edges;
  int FacesAtCorner = 0;                    // the same at every corner of a regular solid

  // The face on the other side of face Face's edge from corner A to corner B.
  int Neighbour(int Face, int A, int B) const;
  // The corner positions of a face, from the tables.
  std::vector<TPoint3D> CornersOf(int Face) const;
};

// Solid 1..5 read from the tables (a number outside raises the range error).
TSolidShape ShapeOf(int SolidNo);
