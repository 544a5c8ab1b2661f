#pragma once

#include <cmath>

// A point or vector in space.
struct TPoint3D {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  friend bool operator==(const TPoint3D&, const TPoint3D&) = default;
};

inline TPoint3D Plus(const TPoint3D& a, const TPoint3D& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
inline TPoint3D Minus(const TPoint3D& a, const TPoint3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
inline TPoint3D Half(const TPoint3D& a) { return {a.X / 2.0, a.Y / 2.0, a.Z / 2.0}; }
// s*a + t*b, per coordinate.
inline TPoint3D Mix(double s, const TPoint3D& a, double t, const TPoint3D& b) {
  return {s * a.X + t * b.X, s * a.Y + t * b.Y, s * a.Z + t * b.Z};
}
inline double Dot(const TPoint3D& a, const TPoint3D& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline TPoint3D Cross(const TPoint3D& a, const TPoint3D& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
// The vector of length 1 along a (not the zero vector).
inline TPoint3D Unit(const TPoint3D& a) {
  const double l = std::sqrt(Dot(a, a));
  return {a.X / l, a.Y / l, a.Z / l};
}
