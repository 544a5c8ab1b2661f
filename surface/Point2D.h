#pragma once

#include <cmath>

// A point or vector in a plane.
struct TPoint2D {
  double X = 0.0;
  double Y = 0.0;
};

inline TPoint2D Plus(const TPoint2D& a, const TPoint2D& b) { return {a.X + b.X, a.Y + b.Y}; }
inline TPoint2D Minus(const TPoint2D& a, const TPoint2D& b) { return {a.X - b.X, a.Y - b.Y}; }
inline TPoint2D Times(double s, const TPoint2D& a) { return {s * a.X, s * a.Y}; }
// a turned by angle (radians) counter-clockwise about the origin.
inline TPoint2D Rotated(const TPoint2D& a, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {c * a.X - s * a.Y, s * a.X + c * a.Y};
}
