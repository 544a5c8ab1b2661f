#include "ExactCorners.h"

#include <array>
#include <cmath>
#include <algorithm>
#include <numbers>

#include "SolidFacts.h"
#include "SolidTables.h"

namespace {

// The tables' corners moved, a little at a time, until every face is a
// regular polygon of the solid's edge on the unit sphere: each pair of a
// face's corners pulled or pushed to its distance in the regular polygon,
// then each corner put back on the sphere. The faces' corner pairs hold the
// faces rigid, the shared edges the solid; from three decimals away this
// settles to the last bit in a few hundred rounds.
TExactSolid Settle(int SolidNo) {
  TExactSolid s;
  s.Shape = ShapeOf(SolidNo);
  const TSolidFacts facts = FactsOf(SolidNo);
  s.Edge = 1.0 / facts.Circumradius;
  s.Corner.assign(VertexCount + 1, TPoint3D{});
  for (int v : s.Shape.Vertices) s.Corner[static_cast<std::size_t>(v)] = Unit(Vertices(v));
  const int p = s.Shape.Corners;
  const double pi = std::numbers::pi;
  for (int round = 0; round < 2000; ++round) {
    double worst = 0;
    for (const std::vector<int>& face : s.Shape.Faces)
      for (int i = 0; i < p; ++i)
        for (int k = 1; k <= p / 2; ++k) {
          TPoint3D& a = s.Corner[static_cast<std::size_t>(face[static_cast<std::size_t>(i)])];
          TPoint3D& b = s.Corner[static_cast<std::size_t>(face[static_cast<std::size_t>((i + k) % p)])];
          const double want = s.Edge * std::sin(k * pi / p) / std::sin(pi / p);
          const TPoint3D d = Minus(b, a);
          const double length = std::sqrt(Dot(d, d));
          const double off = (length - want) / length / 2;
          worst = std::max(worst, std::abs(length - want));
          a = Mix(1, a, off, d);
          b = Mix(1, b, -off, d);
        }
    for (int v : s.Shape.Vertices) {
      TPoint3D& c = s.Corner[static_cast<std::size_t>(v)];
      worst = std::max(worst, std::abs(std::sqrt(Dot(c, c)) - 1));
      c = Unit(c);
    }
    if (worst < 1e-15) break;
  }
  return s;
}

}  // namespace

const TExactSolid& ExactSolid(int SolidNo) {
  static const std::array<TExactSolid, SolidCount> solids = [] {
    std::array<TExactSolid, SolidCount> all;
    for (int n = 1; n <= SolidCount; ++n) all[static_cast<std::size_t>(n - 1)] = Settle(n);
    return all;
  }();
  SolidFaces(SolidNo);  // checks the range
  return solids[static_cast<std::size_t>(SolidNo - 1)];
}
