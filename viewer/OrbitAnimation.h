// The ticks a viewer would show next, drawn on a viewer of their own: a copy
// of the view settings, of the surface's state (picture size, projection,
// zoom, pen and brush) and of the tasks shown starts it, and each NextFrame
// is one tick. The given viewer does not change, so an
// animation can be taken from the window while the window goes on.
#pragma once

#include <cstdint>
#include <type_traits>

#include "Graphics.h"
#include "Viewer.h"

// Where an animation starts: all of the shown viewer that its frames depend
// on, as plain values, so that a viewer elsewhere (the page's worker, with a
// core of its own) can start there as well as one beside it.
struct TOrbitStart {
  TViewSettings View;
  int ZoomStep = 0;
  // The textbook's tasks as shown, whole.
  TTaskState Tasks;
  std::int32_t Width = 0, Height = 0;
  std::uint16_t Dots = 0;
  double PixelRatio = 1;
  double ZoomX = 0, ZoomY = 0, Turn = 0, ShiftX = 0, ShiftY = 0;
  bool Parallel = true;
  // What a frame takes over from the one before: the pen (the axes keep its
  // mode) and the brush (the dotted lines' gaps follow it). A surface that
  // has drawn nothing yet has a new canvas's.
  bool HasPicture = false;
  TPen Pen;
  TBrush Brush;
};
static_assert(std::is_trivially_copyable_v<TOrbitStart>, "TOrbitStart travels as bytes");

TOrbitStart OrbitStartOf(TViewer& Shown);

class TOrbitAnimation {
public:
  // One full circle of the orbit.
  static constexpr int CircleTicks = 120;

  explicit TOrbitAnimation(TViewer& Shown) : TOrbitAnimation(OrbitStartOf(Shown)) {}
  explicit TOrbitAnimation(const TOrbitStart& Start);

  // Draws the next tick and returns its picture.
  const TCanvas& NextFrame();
  int Width() const { return FViewer.Image.Width(); }
  int Height() const { return FViewer.Image.Height(); }

private:
  TViewer FViewer;
};
