/*
 * Takes plane points through zoom, turn and shift to unit coordinates, then leaves pixels and
 * drawing to the unit layer. The cosine and sine are stored by SetTurn, so converting a point
 * needs no trigonometry. Fills go by pixel and take their reference colour from the pen or the
 * canvas.
 */
#include "ImageII.h"

#include <cmath>

#include "RunErrors.h"

namespace {
constexpr double DegToRad = 0.017453292519943295;  // pi / 180
}

void TImageII::SetDefaults() {
  SetZoom(1.0, 1.0);
  // Needed even for no turn: the stored cosine starts at 0, which would collapse every point onto
  // the shift.
  SetTurn(0.0);
  SetShift(0.0, 0.0);
}

void TImageII::SetTurn(double Angle) {
  // Worked out in full before anything is stored, so a failure leaves the
  // turn and its cosine and sine together.
  const double r = CheckedDouble(Angle * DegToRad);
  const double c = CheckedDouble(std::cos(r));
  const double s = CheckedDouble(std::sin(r));
  FTurn = Angle;
  FTurnCos = c;
  FTurnSin = s;
}

void TImageII::PlaneToUnit(double X, double Y, double& UnitX, double& UnitY) const {
  const double x1 = X * FZoom.X;
  const double y1 = Y * FZoom.Y;
  // With zoom (2, 1), a turn of 90 and shift (5, 0), the point (1, 0) becomes (2, 0), then (0, 2),
  // then (5, 2).
  double ux = x1 * FTurnCos - y1 * FTurnSin;
  double uy = x1 * FTurnSin + y1 * FTurnCos;
  ux = ux + FShift.X;
  uy = uy + FShift.Y;
  UnitX = CheckedDouble(ux);
  UnitY = CheckedDouble(uy);
}

void TImageII::PlaneToPixel(double X, double Y, std::int32_t& PixelX, std::int32_t& PixelY) const {
  double ux = 0.0, uy = 0.0;
  PlaneToUnit(X, Y, ux, uy);
  UnitToPixel(ux, uy, PixelX, PixelY);
}

void TImageII::MoveToPlane(double X, double Y) {
  double ux = 0.0, uy = 0.0;
  PlaneToUnit(X, Y, ux, uy);
  MoveToUnit(ux, uy);
}

void TImageII::LineToPlane(double X, double Y) {
  double ux = 0.0, uy = 0.0;
  PlaneToUnit(X, Y, ux, uy);
  LineToUnit(ux, uy);
}

void TImageII::FillAtPlane(TFillStyle FillStyle, double X, double Y) {
  std::int32_t px = 0, py = 0;
  PlaneToPixel(X, Y, px, py);
  FillAtPixel(FillStyle, px, py, nullptr);
}

void TImageII::FillAtPixel(TFillStyle FillStyle, std::int32_t X, std::int32_t Y, const TFillBounds* Bounds) {
  TCanvas& canvas = Canvas();
  // A surface fill must read the pixel before FloodFill paints over it.
  const TColor c = FillStyle == TFillStyle::Border ? canvas.Pen.Color() : canvas.Pixel(X, Y);
  canvas.FloodFill(X, Y, c, FillStyle, Bounds);
}
