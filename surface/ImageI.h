// Unit layer: real coordinates from the pixel origin, y up, Dots pixels a unit.
#pragma once

#include <cstdint>

#include "ImageO.h"

class TImageI : public TImageO {
public:
  TImageI() { SetDefaults(); }

  std::uint16_t Dots() const { return FDots; }
  void SetDots(std::uint16_t Dots) { FDots = Dots; }

  // Nearest pixel, halves to the even one; magnitudes above 2147483647 are
  // clamped to +-2147483647. A value beyond the Double range raises the
  // floating-point error.
  void UnitToPixel(double X, double Y, std::int32_t& PixelX, std::int32_t& PixelY) const;
  void MoveToUnit(double X, double Y);
  void LineToUnit(double X, double Y);

protected:
  std::uint16_t FDots = 0;

private:
  void SetDefaults() { FDots = 20; }
};

// The rounding and clamping rule of UnitToPixel for one coordinate.
std::int32_t RoundToPixel(double v);
