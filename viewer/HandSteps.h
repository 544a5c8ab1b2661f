// Turning the solid by hand: a drag turns it by whole steps of 3 degrees,
// one for every DragStepPixels of the pointer's way (left-right along the
// orbit, up-down the orbit's plane); what is short of a whole step waits for
// the rest of the drag. The window's and the page's drags count alike.
#pragma once

#include <cmath>

struct TTurnSteps {
  int Lat = 0, Lon = 0;
};

class TDragSteps {
public:
  // Pixels of drag for one step of 3 degrees.
  static constexpr int DragStepPixels = 6;

  // The drag starts (or starts again) at a point.
  void Start(double X, double Y) {
    FFromX = X;
    FFromY = Y;
  }
  // The pointer is at a point: the whole steps since the last, counted from
  // where the steps already taken end.
  TTurnSteps MoveTo(double X, double Y) {
    const TTurnSteps steps{static_cast<int>(std::trunc((X - FFromX) / DragStepPixels)),
                           static_cast<int>(std::trunc((Y - FFromY) / DragStepPixels))};
    FFromX += steps.Lat * DragStepPixels;
    FFromY += steps.Lon * DragStepPixels;
    return steps;
  }

  // Whether a press that the pointer has moved (Dx, Dy) from is still a
  // click, not yet a drag: short of a step's way, so it has turned nothing.
  static bool IsClick(double Dx, double Dy) { return std::hypot(Dx, Dy) < DragStepPixels; }

private:
  double FFromX = 0, FFromY = 0;
};
