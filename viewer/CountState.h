// Counting the solid shown one at a time (Counting.h), as one plain value
// of the tasks: what is counted, how many so far, and its run, a step on
// every Run ticks that counts to the end, rests there and starts again.
#pragma once

#include "Counting.h"

// The most a count may stand at (the family's icosahedron has 90 edges),
// and the longest run's ticks a step.
inline constexpr int MaxCounted = 200;
inline constexpr int MaxCountRun = 600;
// Steps a run rests at the end before it starts again.
inline constexpr int CountRestSteps = 2;

// Counted of What so far (0..MaxCounted, the total shown where more); while
// running, a step on every Run ticks, Tick the ticks since it stood at
// Counted.
struct TCountState {
  TCountWhat What = TCountWhat::Corners;
  int Counted = 0;
  int Run = 0;
  double Tick = 0;
  friend bool operator==(const TCountState&, const TCountState&) = default;
};

// How many are counted now of Total, moving with the run.
int CountedNow(const TCountState& Count, int Total);
