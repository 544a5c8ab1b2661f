// The frame the benchmarks time: one timer tick with every outline mode, the
// cross fill, the axes and perspective, after a warm-up of frames.
#pragma once

#include <cstdint>

#include "Frame.h"
#include "SolidTables.h"

struct TFrameScene {
  TKivoImage Image;
  TViewSettings View = StartViewSettings();

  TFrameScene(int solid, std::int32_t width, std::int32_t height) {
    Image.SetSize(width, height);
    Image.Paint();
    Image.SetZoom(4.0, 4.0);
    Image.UsePerspective();
    View.SolidNo = static_cast<std::uint8_t>(solid);
    View.FaceStart = FaceStartOf(solid);
    View.ShapeModes = {TShapeMode::Regular, TShapeMode::Truncated, TShapeMode::Midpoint};
    View.PaintNo = 2;
    View.AxisOn = true;
    for (int i = 0; i < 30; ++i) StepOrbit(View, Image);
  }
};
