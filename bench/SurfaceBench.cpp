// Costs of the canvas and drawing-surface operations.
#include <benchmark/benchmark.h>

#include "Viewer.h"

namespace {

void BM_ClearImage(benchmark::State& state) {
  TKivoImage s;
  s.SetSize(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
  TColor c = 0;
  for (auto _ : state) {
    // Alternate colours so that every clear repaints the whole picture.
    s.ClearImage(c);
    c ^= 0x102030;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_ClearImage)->Args({525, 500})->Args({1920, 1080})->Args({3840, 2160});

// A line between points far outside the picture through its middle: the cost
// is that of the visible pixels.
void BM_LineToFarOutside(benchmark::State& state) {
  TKivoImage s;
  s.SetSize(525, 500);
  s.ClearImage(0);
  TCanvas& c = s.Canvas();
  c.Pen.SetColor(0x0000FF);
  c.Pen.SetMode(TPenMode::Xor);
  for (auto _ : state) {
    c.MoveTo(-2147483647, -2147483000);
    c.LineTo(2147483647, 2147483000);
  }
}
BENCHMARK(BM_LineToFarOutside);

void BM_FloodFillWhole(benchmark::State& state) {
  TKivoImage s;
  s.SetSize(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)));
  s.ClearImage(0);
  TCanvas& c = s.Canvas();
  TColor from = 0, to = 0x00FF00;
  for (auto _ : state) {
    c.Brush.SetColor(to);
    c.FloodFill(10, 10, from, TFillStyle::Surface);
    std::swap(from, to);
  }
}
BENCHMARK(BM_FloodFillWhole)->Args({525, 500})->Args({1920, 1080});

void LineToWorldIn(benchmark::State& state, bool parallel) {
  TViewer viewer(525, 500);  // the window's surface at its start
  TKivoImage& s = viewer.Image;
  s.SetEye(2.4966, 0.2617, -4.3242);
  s.SetDirection(2.4966, 0.2617, -4.3242);
  s.SetUpVector(0.866, 0, 0.5);
  parallel ? s.UseParallel() : s.UsePerspective();
  s.ClearImage(0);
  s.SetPenColor(1);
  s.SetPenWidth(2);
  s.MoveToWorld(0.577, 0.577, 0.577);
  double y = 0.577;
  for (auto _ : state) {
    s.LineToWorld(-0.577, y, 0.577);
    y = -y;
  }
}
void BM_LineToWorldParallel(benchmark::State& state) { LineToWorldIn(state, true); }
void BM_LineToWorldPerspective(benchmark::State& state) { LineToWorldIn(state, false); }
BENCHMARK(BM_LineToWorldParallel);
BENCHMARK(BM_LineToWorldPerspective);

}  // namespace
