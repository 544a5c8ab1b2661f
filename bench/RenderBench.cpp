// Frames as vorn-render writes them: drawn, then encoded as PNG into memory;
// the palette PNG against the 24-bit RGB PNG that earlier versions wrote
// (zlib level 4 and libpng's adaptive filters, as Qt's PNG writer used), and
// a whole animation as one GIF.
#include <benchmark/benchmark.h>

#include "FrameScene.h"
#include "GifEncoder.h"
#include "PngEncoder.h"

namespace {

void RenderFrames(benchmark::State& state, const TPngOptions& options) {
  TFrameScene scene(static_cast<int>(state.range(0)), 525, 500);
  TMemorySink sink;
  for (auto _ : state) {
    scene.Tick();
    sink.Clear();
    WritePng(scene.Image.Canvas(), sink, options);
    benchmark::DoNotOptimize(sink.Bytes().data());
  }
  state.counters["bytes"] = static_cast<double>(sink.Bytes().size());
}

void BM_RenderFrame(benchmark::State& state) { RenderFrames(state, {}); }
BENCHMARK(BM_RenderFrame)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void BM_RenderFrameRgb(benchmark::State& state) { RenderFrames(state, {false, 4}); }
BENCHMARK(BM_RenderFrameRgb)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// 120 frames of solid S at 525 x 500 as one animated GIF in memory.
void BM_RenderAnimation(benchmark::State& state) {
  TMemorySink sink;
  for (auto _ : state) {
    TFrameScene scene(static_cast<int>(state.range(0)), 525, 500);
    sink.Clear();
    TGifWriter gif(sink, 525, 500, 50);
    for (int i = 0; i < 120; ++i) {
      scene.Tick();
      gif.AddFrame(scene.Image.Canvas());
    }
    gif.Finish();
  }
  state.counters["bytes"] = static_cast<double>(sink.Bytes().size());
}
BENCHMARK(BM_RenderAnimation)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
