// Every net of a solid listed afresh: all spanning trees of the faces grown
// once, each kept where it is the least of its orbit, the kept ones laid flat
// and checked for overlap. The dodecahedron and icosahedron visit 5 184 000
// trees each under 120 symmetries.
#include <benchmark/benchmark.h>

#include "NetLayout.h"
#include "NetTrees.h"

namespace {

void BM_ListNetTrees(benchmark::State& state) {
  const int solid = static_cast<int>(state.range(0));
  ListNetTrees(1);  // the symmetries and tables, made once
  for (auto _ : state) benchmark::DoNotOptimize(ListNetTrees(solid));
}
BENCHMARK(BM_ListNetTrees)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void BM_CountNetsBySymmetry(benchmark::State& state) {
  const int solid = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(NetCountBySymmetry(solid));
}
BENCHMARK(BM_CountNetsBySymmetry)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// A gallery's drawing: net N laid flat, turned tidy, with its tabs.
void BM_LaidFlat(benchmark::State& state) {
  const int solid = static_cast<int>(state.range(0));
  const TNetTree tree = NetTreeOf(solid, NetCount(solid));
  for (auto _ : state) benchmark::DoNotOptimize(LaidFlat(tree));
}
BENCHMARK(BM_LaidFlat)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
