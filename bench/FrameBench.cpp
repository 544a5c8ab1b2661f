// Whole frames as the timer draws them, clear included: with the cross fill
// at three picture sizes, and the same frames without fills.
#include <benchmark/benchmark.h>

#include "FrameScene.h"

namespace {

void BM_DrawSolid(benchmark::State& state) {
  TFrameScene scene(static_cast<int>(state.range(0)), static_cast<std::int32_t>(state.range(1)),
                    static_cast<std::int32_t>(state.range(2)));
  for (auto _ : state) scene.TickInCircle();
}
BENCHMARK(BM_DrawSolid)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {525}, {500}})
    ->ArgsProduct({{1, 2, 3, 4, 5}, {1920}, {1080}})
    ->ArgsProduct({{1, 2, 3, 4, 5}, {3840}, {2160}})
    ->Unit(benchmark::kMicrosecond);

void BM_DrawSolidLines(benchmark::State& state) {
  TFrameScene scene(static_cast<int>(state.range(0)), 525, 500, 0);
  for (auto _ : state) scene.TickInCircle();
}
BENCHMARK(BM_DrawSolidLines)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

// The window's frames on a screen of two device pixels a pixel: four times
// the pixels, the one-pixel lines two thick (the plain scaled-pen routine).
void BM_DrawSolidAtRatio2(benchmark::State& state) {
  TFrameScene scene(static_cast<int>(state.range(0)), 1050, 1000, 2, 2.0);
  for (auto _ : state) scene.TickInCircle();
}
BENCHMARK(BM_DrawSolidAtRatio2)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
