// The frames the benchmarks time: timer ticks with every outline mode, the
// axes and perspective (and the cross fill unless asked otherwise), after a
// warm-up of frames, going round one circle of the orbit again and again.
#pragma once

#include <cstdint>

#include "Frame.h"
#include "SolidTables.h"

// Ticks of one full circle of the orbit.
inline constexpr int OrbitFrames = 120;

struct TFrameScene {
  TKivoImage Image;
  TViewSettings View = StartViewSettings();
  std::int32_t Longitude = 0;

  TFrameScene(int solid, std::int32_t width, std::int32_t height, int paintNo = 2) {
    Image.SetSize(width, height);
    Image.Paint();
    Image.SetZoom(4.0, 4.0);
    Image.UsePerspective();
    View.SolidNo = static_cast<std::uint8_t>(solid);
    View.FaceStart = FaceStartOf(solid);
    View.ShapeModes = {TShapeMode::Regular, TShapeMode::Truncated, TShapeMode::Midpoint};
    View.PaintNo = static_cast<std::uint8_t>(paintNo);
    View.AxisOn = true;
    for (int i = 0; i < 30; ++i) StepOrbit(View, Image);
    Longitude = View.OrbitLon;
  }

  // One timer tick; the orbit's plane is kept where it was after the
  // warm-up, so that every OrbitFrames ticks the same frames come again.
  void Tick() {
    // The tick that closes the circle turns the plane by 3 degrees first.
    if ((View.OrbitLat + 3) % 360 == 0) View.OrbitLon = (Longitude + 357) % 360;
    StepOrbit(View, Image);
  }
};
