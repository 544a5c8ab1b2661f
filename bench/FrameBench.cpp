// One whole frame as the timer draws it, clear included.
#include <benchmark/benchmark.h>

#include "FrameScene.h"

namespace {

void BM_DrawSolid(benchmark::State& state) {
  TFrameScene scene(static_cast<int>(state.range(0)), static_cast<std::int32_t>(state.range(1)),
                    static_cast<std::int32_t>(state.range(2)));
  for (auto _ : state) StepOrbit(scene.View, scene.Image);
}
BENCHMARK(BM_DrawSolid)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {525}, {500}})
    ->ArgsProduct({{1, 2, 3, 4, 5}, {1920}, {1080}})
    ->ArgsProduct({{1, 2, 3, 4, 5}, {3840}, {2160}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
