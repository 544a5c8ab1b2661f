// A headless viewer at the window's start: its drawing surface and settings,
// and ways to look at the pixels it draws.
#pragma once

#include <cstdint>
#include <set>

#include "Frame.h"
#include "Viewer.h"

struct TFrameFixture : TViewer {
  explicit TFrameFixture(std::int32_t width = 525, std::int32_t height = 500) : TViewer(width, height) {}

  // The tasks changed as a front end changes them: read, changed and set
  // whole; Show draws at once.
  template <class TChange>
  void SetTasksBy(TChange Change) {
    TTaskState tasks = Tasks();
    Change(tasks);
    SetTasks(tasks);
  }
  template <class TChange>
  void ShowTasksBy(TChange Change) {
    TTaskState tasks = Tasks();
    Change(tasks);
    ShowTasks(tasks);
  }

  void DrawAt(int lat, int lon) {
    View.OrbitLat = lat;
    View.OrbitLon = lon;
    DrawSolid(View, Image);
  }

  // The pixel a world point lands on.
  TPoint PixelOf(double x, double y, double z) const {
    double px = 0, py = 0;
    std::int32_t ix = 0, iy = 0;
    Image.WorldToPlane(x, y, z, px, py);
    Image.PlaneToPixel(px, py, ix, iy);
    return {ix, iy};
  }

  TColor Pixel(std::int32_t x, std::int32_t y) { return Image.Canvas().Pixel(x, y); }

  // Colours within `radius` pixels of (x, y).
  std::set<TColor> ColoursNear(TPoint p, int radius = 1) {
    std::set<TColor> s;
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) s.insert(Pixel(p.X + dx, p.Y + dy));
    return s;
  }

  int Count(TColor c) {
    int n = 0;
    TCanvas& canvas = Image.Canvas();
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
      for (std::int32_t x = 0; x < canvas.Width(); ++x) n += canvas.Pixel(x, y) == c;
    return n;
  }
};
