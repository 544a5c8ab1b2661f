/*
 * Scales unit coordinates to pixels about the origin, flipping y because pixel rows count
 * downwards, and passes the rounded point to the canvas.
 */
#include "ImageI.h"

#include <cmath>

#include "RunErrors.h"

std::int32_t RoundToPixel(double v) {
  CheckedDouble(v);
  constexpr double Limit = 2147483647.0;
  // Tested before the cast, which is undefined for values an int32 can't hold; 2.5 gives 2.
  if (std::fabs(v) <= Limit) return static_cast<std::int32_t>(std::nearbyint(v));
  return v > 0 ? 2147483647 : -2147483647;
}

void TImageI::UnitToPixel(double X, double Y, std::int32_t& PixelX, std::int32_t& PixelY) const {
  const double vx = FDots * X + FOrigin.X;
  const double vy = FOrigin.Y - FDots * Y;
  PixelX = RoundToPixel(vx);
  PixelY = RoundToPixel(vy);
}

void TImageI::MoveToUnit(double X, double Y) {
  std::int32_t px = 0, py = 0;
  UnitToPixel(X, Y, px, py);
  Canvas().MoveTo(px, py);
}

void TImageI::LineToUnit(double X, double Y) {
  std::int32_t px = 0, py = 0;
  UnitToPixel(X, Y, px, py);
  Canvas().LineTo(px, py);
}
