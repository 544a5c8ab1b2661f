// Plane layer: a 2D plane zoomed per axis, turned counter-clockwise in
// degrees and shifted (in units) before it lands in unit coordinates.
#pragma once

#include <cstdint>

#include "ImageI.h"
#include "Point2D.h"

class TImageII : public TImageI {
public:
  TImageII() { SetDefaults(); }

  void SetZoom(double ZoomX, double ZoomY) { FZoom = {ZoomX, ZoomY}; }
  // Keeps Angle as given and its cosine and sine with it.
  void SetTurn(double Angle);
  void SetShift(double X, double Y) { FShift = {X, Y}; }

  TPoint2D Zoom() const { return FZoom; }
  double Turn() const { return FTurn; }
  TPoint2D Shift() const { return FShift; }

  // Zoom, then turn, then shift.
  void PlaneToUnit(double X, double Y, double& UnitX, double& UnitY) const;
  void PlaneToPixel(double X, double Y, std::int32_t& PixelX, std::int32_t& PixelY) const;
  void MoveToPlane(double X, double Y);
  void LineToPlane(double X, double Y);
  // Surface: fills the area of the colour under the point; border: fills up
  // to lines in the current pen colour. Paints with the current brush.
  void FillAtPlane(TFillStyle FillStyle, double X, double Y);

protected:
  // The fill of FillAtPlane from its pixel, kept inside Bounds if given.
  void FillAtPixel(TFillStyle FillStyle, std::int32_t X, std::int32_t Y, const TFillBounds* Bounds);

  TPoint2D FShift;
  double FTurn = 0.0;
  double FTurnCos = 0.0;
  double FTurnSin = 0.0;
  TPoint2D FZoom;

private:
  void SetDefaults();
};
