// The moving figure's graph worked out exactly, as a change of the motion
// asks for it: the cube's examination problem (the tetrahedron AEPQ, P and
// Q leaving A at 1 and 2 cm/s) and a point running five edges of the
// dodecahedron with a tetrahedron through it, every number in Q(√5); and
// the figure at one time alone, as a frame asks for it.
#include <benchmark/benchmark.h>

#include "MovingPoints.h"

namespace {

struct TBenchMotion {
  int SolidNo;
  const char* Points[2];
  const char* Figure;
  std::int64_t Edge;
};

constexpr TBenchMotion Motions[] = {
    {2, {"P:A-B-C", "Q:A-D-C@2"}, "AEPQ", 6},
    {4, {"U:A-B-C-D-E-A", nullptr}, "UFKT", 0},
};

TMotionState MotionOf(const TBenchMotion& b) {
  TMotionState m;
  m.SolidNo = b.SolidNo;
  for (const char* words : b.Points)
    if (words) m.Points[static_cast<std::size_t>(m.PointCount++)] = ReadMovingPoint(b.SolidNo, words).Point;
  m.EdgeLength = b.Edge;
  for (std::size_t i = 0; b.Figure[i] != 0; ++i) m.Figure[i] = b.Figure[i];
  return m;
}

void BM_MotionGraph(benchmark::State& state) {
  const TMotionState m = MotionOf(Motions[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(MotionGraphOf(m));
}
BENCHMARK(BM_MotionGraph)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_FigureAt(benchmark::State& state) {
  const TMotionState m = MotionOf(Motions[state.range(0)]);
  const TRational t(7, 3);
  for (auto _ : state) benchmark::DoNotOptimize(FigureAt(m, t));
}
BENCHMARK(BM_FigureAt)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
