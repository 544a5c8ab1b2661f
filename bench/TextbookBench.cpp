// The frames beside the designed one, as the timer draws them in the same
// scene (perspective, axes, the cross fill, 525 x 500): the family past the
// midpoints (t = 0.75) and at the dual, the dual drawn over the solid, the
// solid cut through three edge midpoints with its letters, and the views.
#include <benchmark/benchmark.h>

#include "CutChoice.h"
#include "FrameScene.h"

namespace {

enum TAddition { Family, FamilyDual, Dual, CutLettered, Views };

void BM_TextbookFrame(benchmark::State& state) {
  TFrameScene scene(static_cast<int>(state.range(0)), 525, 500);
  scene.View.MarkOutlines({TShapeMode::Regular});
  TTaskState tasks;
  switch (static_cast<TAddition>(state.range(1))) {
    case Family: ShowFamilyAt(tasks, 0.75); break;
    case FamilyDual: ShowFamilyAt(tasks, 1); break;
    case Dual: tasks.Dual = true; break;
    case CutLettered: {
      TCutChoice choice;
      choice.Points = {"AB:0.5", "BC:0.5", "CD:0.5"};
      choice.ShiftTenths = -2;
      tasks.Cut = CutOfChoice(scene.View.SolidNo, choice, false).Cut;
      tasks.Letters = true;
      break;
    }
    case Views: tasks.ViewsTurn = 30; break;
  }
  scene.SetTasks(tasks);
  for (auto _ : state) scene.TickInCircle();
}
BENCHMARK(BM_TextbookFrame)->ArgsProduct({{1, 2, 3, 4, 5}, {Family, FamilyDual, Dual, CutLettered, Views}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
