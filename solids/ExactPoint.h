// A point or vector in space with exact coordinates (ExactNumber.h): a
// corner of a solid, a point of a cut.
#pragma once

#include "ExactNumber.h"
#include "Point3D.h"

struct TExactPoint {
  TExactNumber X, Y, Z;
};

inline TExactPoint Plus(const TExactPoint& a, const TExactPoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
inline TExactPoint Minus(const TExactPoint& a, const TExactPoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
inline TExactPoint Times(const TExactNumber& s, const TExactPoint& a) { return {s * a.X, s * a.Y, s * a.Z}; }
inline TExactNumber Dot(const TExactPoint& a, const TExactPoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
inline TExactPoint Cross(const TExactPoint& a, const TExactPoint& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline bool IsZero(const TExactPoint& a) { return a.X.IsZero() && a.Y.IsZero() && a.Z.IsZero(); }
inline bool operator==(const TExactPoint& a, const TExactPoint& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }
inline TPoint3D DecimalOf(const TExactPoint& a) {
  return {static_cast<double>(DecimalOf(a.X)), static_cast<double>(DecimalOf(a.Y)), static_cast<double>(DecimalOf(a.Z))};
}
