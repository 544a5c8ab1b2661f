// The moving points' frames as the timer draws them (525 x 500, the scene's
// outlines): the cube's tetrahedron AEPQ still at a time with its graph
// beside the solid, the same without the graph, and running to the end and
// standing there (a run of 60 ticks, the graph growing with it).
#include <benchmark/benchmark.h>

#include "ChosenView.h"
#include "FrameScene.h"

namespace {

enum TShown { StillWithGraph, StillWithoutGraph, Running };

void BM_MotionFrame(benchmark::State& state) {
  TFrameScene scene(2, 525, 500);
  scene.View.MarkOutlines({TShapeMode::Regular});
  const char* links[] = {"move=P:A-B-C-D&move=Q:E-F&move-edge=6cm&move-figure=AEPQ&move-at=5/2",
                         "move=P:A-B-C-D&move=Q:E-F&move-edge=6cm&move-figure=AEPQ&move-at=5/2&move-graph=0",
                         "move=P:A-B-C-D&move=Q:E-F&move-edge=6cm&move-figure=AEPQ&move-run=60"};
  SetChosenTasks(scene, ViewOfLink(links[state.range(0)]), false);
  const TTaskState start = scene.Tasks();
  int ticks = 0;
  for (auto _ : state) {
    // A run starts again after its end and a while standing there.
    if (state.range(0) == Running && ++ticks % 90 == 0) scene.SetTasks(start);
    scene.TickInCircle();
  }
}
BENCHMARK(BM_MotionFrame)->DenseRange(StillWithGraph, Running)->Unit(benchmark::kMicrosecond);

}  // namespace
