/*
 * Builds a solid's connectivity from the flat face tables in one pass, gathering corners and edges
 * in ordered containers so that both lists come out ascending.
 */
#include "SolidShape.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "RunErrors.h"
#include "SolidTables.h"

TSolidShape ShapeOf(int SolidNo) {
  TSolidShape s;
  s.SolidNo = SolidNo;
  s.Corners = FaceCorners(SolidNo);
  const int faces = SolidFaces(SolidNo);
  int f = FaceStartOf(SolidNo);
  std::set<int> vertices;
  std::map<std::pair<int, int>, TSolidEdge> edges;
  for (int face = 0; face < faces; ++face, f += s.Corners) {
    std::vector<int> corners;
    for (int j = 1; j <= s.Corners; ++j) corners.push_back(FaceList(f + j));
    for (int j = 0; j < s.Corners; ++j) {
      const int a = corners[static_cast<std::size_t>(j)], b = corners[static_cast<std::size_t>((j + 1) % s.Corners)];
      vertices.insert(a);
      // The key is ordered, so both faces of an edge reach the same entry, and the direction of
      // travel tells their sides apart. In the cube, face 0 runs 5 to 6 and becomes Left; face 1
      // runs 6 to 5 and becomes Right.
      TSolidEdge& e = edges[{std::min(a, b), std::max(a, b)}];
      e.A = std::min(a, b), e.B = std::max(a, b);
      (a < b ? e.Left : e.Right) = face;
    }
    s.Faces.push_back(std::move(corners));
  }
  s.Vertices.assign(vertices.begin(), vertices.end());
  for (const auto& [key, e] : edges) s.Edges.push_back(e);
  const int first = s.Vertices.front();
  s.FacesAtCorner = static_cast<int>(
      std::count_if(s.Faces.begin(), s.Faces.end(),
                    [first](const std::vector<int>& c) { return std::find(c.begin(), c.end(), first) != c.end(); }));
  return s;
}

// Face must be one of the edge's two faces, as any other gives Left; corners that form no edge
// raise the range error.
int TSolidShape::Neighbour(int Face, int A, int B) const {
  for (const TSolidEdge& e : Edges)
    if (e.A == std::min(A, B) && e.B == std::max(A, B)) return e.Left == Face ? e.Right : e.Left;
  throw ERangeError();
}

std::vector<TPoint3D> TSolidShape::CornersOf(int Face) const {
  std::vector<TPoint3D> points;
  // The :: reaches the table function, which the member Vertices hides here.
  for (const int v : Faces.at(static_cast<std::size_t>(Face))) points.push_back(::Vertices(v));
  return points;
}
