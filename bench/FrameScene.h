// The frames the benchmarks time: timer ticks with every outline mode, the
// axes and perspective (and the cross fill unless asked otherwise), after a
// warm-up of frames, going round one circle of the orbit again and again.
#pragma once

#include <cstdint>

#include "Viewer.h"

// Ticks of one full circle of the orbit.
inline constexpr int OrbitFrames = 120;

struct TFrameScene : TViewer {
  std::int32_t Longitude = 0;

  // Ratio: device pixels a pixel, as on a high-DPI screen (the size is in
  // device pixels).
  TFrameScene(int solid, std::int32_t width, std::int32_t height, int paintNo = 2, double ratio = 1.0)
      : TViewer(width, height) {
    SetPixelRatio(ratio);
    Image.UsePerspective();
    SelectSolid(solid);
    View.ShapeModes = {TShapeMode::Regular, TShapeMode::Truncated, TShapeMode::Midpoint};
    View.PaintNo = static_cast<std::uint8_t>(paintNo);
    View.AxisOn = true;
    for (int i = 0; i < 30; ++i) Tick();
    Longitude = View.OrbitLon;
  }

  // One timer tick with the orbit's plane kept where it was after the
  // warm-up, so that every OrbitFrames ticks the same frames come again.
  void TickInCircle() {
    // The tick that closes the circle turns the plane by 3 degrees first.
    if ((View.OrbitLat + 3) % 360 == 0) View.OrbitLon = (Longitude + 357) % 360;
    Tick();
  }
};
