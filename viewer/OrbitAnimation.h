// The ticks a surface would show next, drawn on a surface of their own: a
// copy of the view settings and of the surface's state (picture size,
// projection, zoom, pen and brush) starts it, and each NextFrame is one
// StepOrbit. Neither the given surface nor the given settings change, so an
// animation can be taken from the window while the window goes on.
#pragma once

#include "KivoImage.h"
#include "ViewSettings.h"

class TOrbitAnimation {
public:
  // One full circle of the orbit.
  static constexpr int CircleTicks = 120;

  TOrbitAnimation(TKivoImage& Shown, const TViewSettings& Settings);

  // Draws the next tick and returns its picture.
  const TCanvas& NextFrame();
  int Width() const { return FImage.Width(); }
  int Height() const { return FImage.Height(); }

private:
  TKivoImage FImage;
  TViewSettings FView;
};
