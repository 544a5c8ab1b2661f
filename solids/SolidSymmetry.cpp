#include "SolidSymmetry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ExactCorners.h"
#include "RunErrors.h"
#include "SolidTables.h"

namespace {

double Determinant(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c) { return Dot(a, Cross(b, c)); }

// Every permutation of the corners that keeps the edge graph, by
// backtracking: the corners are taken in breadth-first order from the first,
// so that each one's image must be a free neighbour of its parent's image.
std::vector<TSolidSymmetry> Find(int SolidNo) {
  const TExactSolid& s = ExactSolid(SolidNo);
  const std::vector<int>& corners = s.Shape.Vertices;
  const std::size_t n = corners.size();
  std::vector<std::vector<bool>> joined(VertexCount + 1, std::vector<bool>(VertexCount + 1, false));
  for (const int a : corners)
    for (const int b : corners) {
      const TPoint3D d = Minus(s.At(a), s.At(b));
      joined[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
          a != b && std::abs(std::sqrt(Dot(d, d)) - s.Edge) < 1e-9;
    }
  const auto edge = [&](int a, int b) { return joined[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]; };
  std::vector<int> order{corners.front()}, parent{0};
  for (std::size_t at = 0; at < order.size(); ++at)
    for (const int c : corners)
      if (edge(order[at], c) && std::find(order.begin(), order.end(), c) == order.end()) {
        order.push_back(c);
        parent.push_back(static_cast<int>(at));
      }
  if (order.size() != n) throw ERangeError();

  std::vector<TSolidSymmetry> found;
  std::vector<int> image(VertexCount + 1, 0);
  std::vector<bool> used(VertexCount + 1, false);
  const auto extend = [&](const auto& self, std::size_t k) -> void {
    if (k == n) {
      TSolidSymmetry g;
      g.Vertex = image;
      found.push_back(std::move(g));
      return;
    }
    const int v = order[k];
    for (const int w : corners) {
      if (used[static_cast<std::size_t>(w)]) continue;
      if (k > 0 && !edge(image[static_cast<std::size_t>(order[static_cast<std::size_t>(parent[k])])], w)) continue;
      bool keeps = true;
      for (std::size_t j = 0; j < k && keeps; ++j)
        keeps = edge(order[j], v) == edge(image[static_cast<std::size_t>(order[j])], w);
      if (!keeps) continue;
      image[static_cast<std::size_t>(v)] = w, used[static_cast<std::size_t>(w)] = true;
      self(self, k + 1);
      image[static_cast<std::size_t>(v)] = 0, used[static_cast<std::size_t>(w)] = false;
    }
  };
  extend(extend, 0);

  // The faces and edges follow their corners; the sense of turning tells a
  // rotation from a mirror image.
  const TSolidShape& shape = s.Shape;
  std::vector<std::vector<int>> faceSets;
  for (std::vector<int> f : shape.Faces) {
    std::sort(f.begin(), f.end());
    faceSets.push_back(std::move(f));
  }
  const std::vector<int>& f0 = shape.Faces.front();
  const int a = f0[0], b = f0[1], c = f0[2];
  const double before = Determinant(s.At(a), s.At(b), s.At(c));
  for (TSolidSymmetry& g : found) {
    const auto to = [&](int v) { return g.Vertex[static_cast<std::size_t>(v)]; };
    for (const std::vector<int>& f : faceSets) {
      std::vector<int> moved;
      for (const int v : f) moved.push_back(to(v));
      std::sort(moved.begin(), moved.end());
      const auto at = std::find(faceSets.begin(), faceSets.end(), moved);
      if (at == faceSets.end()) throw ERangeError();
      g.Face.push_back(static_cast<int>(at - faceSets.begin()));
    }
    for (const TSolidEdge& e : shape.Edges) {
      const int p = std::min(to(e.A), to(e.B)), q = std::max(to(e.A), to(e.B));
      const auto at = std::find_if(shape.Edges.begin(), shape.Edges.end(),
                                   [&](const TSolidEdge& o) { return o.A == p && o.B == q; });
      if (at == shape.Edges.end()) throw ERangeError();
      g.Edge.push_back(static_cast<int>(at - shape.Edges.begin()));
    }
    g.Rotation = Determinant(s.At(to(a)), s.At(to(b)), s.At(to(c))) * before > 0;
  }
  // The identity first: the search maps the first corner to itself first,
  // but not necessarily every other corner, so put it there.
  const auto identity = std::find_if(found.begin(), found.end(), [&](const TSolidSymmetry& g) {
    return std::all_of(corners.begin(), corners.end(), [&](int v) { return g.Vertex[static_cast<std::size_t>(v)] == v; });
  });
  if (identity == found.end()) throw ERangeError();
  std::iter_swap(found.begin(), identity);
  return found;
}

}  // namespace

const std::vector<TSolidSymmetry>& SymmetriesOf(int SolidNo) {
  static const std::array<std::vector<TSolidSymmetry>, SolidCount> all = [] {
    std::array<std::vector<TSolidSymmetry>, SolidCount> groups;
    for (int n = 1; n <= SolidCount; ++n) groups[static_cast<std::size_t>(n - 1)] = Find(n);
    return groups;
  }();
  RangeChecked(SolidNo, 1, SolidCount);
  return all[static_cast<std::size_t>(SolidNo - 1)];
}
