#pragma once

// A point or vector in space.
struct TPoint3D {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
};
