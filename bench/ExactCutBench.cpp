// The exact cut of a solid as the facts ask for it: the section, the two
// pieces and every written form, for the dodecahedron through three of its
// corners and through points of its edges with the plane moved (a root
// more in every number), and the cube's corner cut for comparison.
#include <benchmark/benchmark.h>

#include "ExactCut.h"
#include "SectionWords.h"

namespace {

struct TBenchCut {
  int SolidNo;
  const char* Points[3];
  int ShiftTenths;
};

constexpr TBenchCut Cuts[] = {
    {4, {"A", "C", "H"}, 0},
    {4, {"AB:0.5", "CD:1/3", "K"}, 3},
    {2, {"B", "D", "E"}, 0},
};

void BM_ExactCut(benchmark::State& state) {
  const TBenchCut& c = Cuts[state.range(0)];
  std::array<TCutPoint, 3> points;
  for (std::size_t i = 0; i < 3; ++i) points[i] = ReadCutPoint(c.SolidNo, c.Points[i]).Point;
  for (auto _ : state) {
    const TExactCut cut = ExactCutOf(c.SolidNo, points, c.ShiftTenths);
    benchmark::DoNotOptimize(SectionJson(cut, false));
  }
}
BENCHMARK(BM_ExactCut)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
