// The moving points' graph on the picture itself, in the canvas's own
// glyphs so that the window, the page and vorn-render draw the same pixels:
// a box beside the solid (on its right, or under it on a picture taller
// than wide) with the axes x and y, the times where a point reaches a
// corner and the measures there as the examinations mark them, the curve,
// the time shown marked on it, and each piece's formula. While the points
// run the curve grows with the time; still, it is drawn whole.
#pragma once

#include <cstdint>

#include "Graphics.h"
#include "KivoImage.h"
#include "MovingPoints.h"

// Where the graph goes on a picture: its box, the solid's centre moved by
// (ShiftX, ShiftY) pixels to make room, and the glyphs' scale.
struct TMotionGraphBox {
  TRect Box;
  std::int32_t ShiftX = 0, ShiftY = 0;
  std::int32_t Scale = 1;  // pixels a glyph pixel
};
TMotionGraphBox MotionGraphBoxOf(const TKivoImage& Image);

// Where the plot's axes are in the box: time 0 at X0, the last time at X1,
// measure 0 at Y0 and the largest at Y1 (above it), in pixels.
struct TMotionPlot {
  double X0 = 0, X1 = 0, Y0 = 0, Y1 = 0;
  double TEnd = 0, YTop = 0;
  std::int32_t PixelX(double Time) const;
  std::int32_t PixelY(double Measure) const;
};
TMotionPlot MotionPlotOf(const TMotionGraphBox& Box, const TMotionGraph& Graph);

// Whether a frame draws the graph beside the solid: a motion with its graph
// asked for and a figure whose graph there is.
bool MotionGraphBeside(const TMotionState& Motion, const TMotionGraph* Graph);

// The graph in its box at time Now, where the figure's measure is
// MeasureNow, its curve in colour code Colour (bright; its dim 8 on), over
// what the frame holds there.
void DrawMotionGraphBox(TKivoImage& Image, const TMotionState& Motion, const TMotionGraph& Graph, const TRational& Now,
                        double MeasureNow, std::uint8_t Colour);
