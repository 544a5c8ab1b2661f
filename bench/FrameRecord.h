// The frames of one circle of the orbit (TFrameScene), recorded once as what
// each asks of the canvas, in order: lines with the pen and brush in force,
// and fills with the region each paints. For drawing the same frames with
// other means and comparing the costs.
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"

// Pixels [Left, Right) of row Y.
struct TRecordedSpan {
  std::int32_t Y, Left, Right;
};

struct TRecordedStep {
  bool IsFill = false;
  // A line:
  TPoint From, To;
  TPen Pen;
  // The brush in force (a line's gaps take its colour while it is solid;
  // a fill paints with it).
  TBrush Brush;
  // A fill: its region, row by row.
  std::vector<TRecordedSpan> Spans;
};

struct TRecordedFrame {
  std::vector<TRecordedStep> Steps;
  std::int32_t Width = 0, Height = 0;
};

// OrbitFrames consecutive frames of solid 1..5 with fill choice paintNo on a
// picture of the given size.
std::vector<TRecordedFrame> RecordOrbit(int solid, int paintNo, std::int32_t width, std::int32_t height);

// Whether the one-pixel pen sets pixel i of a line (by its dash pattern).
bool PenDrawsStep(TPenStyle style, std::int64_t i);
