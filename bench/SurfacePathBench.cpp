// The shortest string over a solid's surface: from corner A to the point
// farthest from it through space (the opposite corner, or for the
// tetrahedron the next corner), and over a fixed set of
// random pairs of corners and points on edges, for every solid. The counter
// "chains" is how many chains of faces the search unfolds for one path.
#include <benchmark/benchmark.h>

#include <random>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "SurfacePath.h"

namespace {

double DistanceOf(const TPoint3D& a, const TPoint3D& b) { return std::sqrt(Dot(Minus(a, b), Minus(a, b))); }

TPoint3D SpaceOf(const TExactSolid& Solid, const TCutPoint& p) {
  return p.To == 0 ? Solid.At(p.From) : Mix(1 - p.Fraction, Solid.At(p.From), p.Fraction, Solid.At(p.To));
}

TCutPoint FarthestFromA(int SolidNo) {
  const TExactSolid& solid = ExactSolid(SolidNo);
  const TPoint3D a = solid.At(CornerLetters(SolidNo).VertexOf('A'));
  TCutPoint best;
  double far = -1;
  const auto consider = [&](const TCutPoint& p) {
    if (const double d = DistanceOf(a, SpaceOf(solid, p)); d > far + 1e-9) far = d, best = p;
  };
  for (int v : solid.Shape.Vertices) consider({v, 0, 0, 0, 0});
  for (const TSolidEdge& e : solid.Shape.Edges) consider({e.A, e.B, 0.5, 1, 2});
  return best;
}

void BM_ShortestSurfacePathAcross(benchmark::State& state) {
  const int solid = static_cast<int>(state.range(0));
  const TCutPoint from{CornerLetters(solid).VertexOf('A'), 0, 0, 0, 0}, to = FarthestFromA(solid);
  long chains = 0;
  for (auto _ : state) {
    const TSurfacePath p = ShortestSurfacePath(solid, from, to);
    chains = p.ChainsUnfolded;
    benchmark::DoNotOptimize(p.Length.Value);
  }
  state.counters["chains"] = static_cast<double>(chains);
}
BENCHMARK(BM_ShortestSurfacePathAcross)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// 32 pairs a solid, corners or points at twelfths of an edge; the time is
// for one path.
void BM_ShortestSurfacePathRandom(benchmark::State& state) {
  const int solid = static_cast<int>(state.range(0));
  const TSolidShape& shape = ExactSolid(solid).Shape;
  std::mt19937 random(7);
  std::vector<std::pair<TCutPoint, TCutPoint>> pairs;
  const auto point = [&] {
    const TSolidEdge& e = shape.Edges[std::uniform_int_distribution<std::size_t>(0, shape.Edges.size() - 1)(random)];
    const int k = std::uniform_int_distribution<int>(0, 12)(random);
    return k == 12 ? TCutPoint{e.A, 0, 0, 0, 0} : TCutPoint{e.A, e.B, k / 12.0, k, 12};
  };
  for (int i = 0; i < 32; ++i) {
    const TCutPoint a = point();
    pairs.push_back({a, point()});
  }
  long chains = 0, paths = 0;
  for (auto _ : state)
    for (const auto& [from, to] : pairs) {
      const TSurfacePath p = ShortestSurfacePath(solid, from, to);
      chains += p.ChainsUnfolded, ++paths;
      benchmark::DoNotOptimize(p.Length.Value);
    }
  state.SetItemsProcessed(paths);
  state.counters["chains"] = static_cast<double>(chains) / static_cast<double>(std::max(1L, paths));
}
BENCHMARK(BM_ShortestSurfacePathRandom)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

}  // namespace
