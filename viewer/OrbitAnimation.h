// The ticks a viewer would show next, drawn on a viewer of their own: a copy
// of the view settings, of the surface's state (picture size, projection,
// zoom, pen and brush) and of the unfolding's point in its cycle starts it,
// and each NextFrame is one tick. The given viewer does not change, so an animation can be taken from
// the window while the window goes on.
#pragma once

#include "Viewer.h"

class TOrbitAnimation {
public:
  // One full circle of the orbit.
  static constexpr int CircleTicks = 120;

  explicit TOrbitAnimation(TViewer& Shown);

  // Draws the next tick and returns its picture.
  const TCanvas& NextFrame();
  int Width() const { return FViewer.Image.Width(); }
  int Height() const { return FViewer.Image.Height(); }

private:
  TViewer FViewer;
};
