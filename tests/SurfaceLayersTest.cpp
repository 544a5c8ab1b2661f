// Canvas, unit and plane layers of the drawing surface: colour codes,
// clearing, the origin, and the unit and plane transforms with their
// rounding and clamping.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "CanvasTestUtil.h"
#include "KivoImage.h"
#include "RunErrors.h"

namespace {

TEST(ColorCodes, EveryCodeGivesItsPaletteColour) {
  const std::map<int, TColor> named = {
      {1, 0x0000FF},   {2, 0x00FF00},   {3, 0x00FFFF},   {4, 0xFF0000},   {5, 0xFF00FF},   {6, 0xFFFF00},
      {7, 0xFFFFFF},   {8, 0x404040},   {9, 0x0000BF},   {10, 0x00BF00},  {11, 0x00BFBF},  {12, 0xBF0000},
      {13, 0xBF00BF},  {14, 0xBFBF00},  {15, 0xBFBFBF},  {'r', 0x0000FF}, {'g', 0x00FF00}, {'l', 0x00FF00},
      {'o', 0x00FFFF}, {'y', 0x00FFFF}, {'b', 0xFF0000}, {'m', 0xFF00FF}, {'p', 0xFF00FF}, {'a', 0xFFFF00},
      {'c', 0xFFFF00}, {'w', 0xFFFFFF}, {'D', 0x404040}, {'N', 0x404040}, {'R', 0x0000BF}, {'G', 0x00BF00},
      {'L', 0x00BF00}, {'O', 0x00BFBF}, {'Y', 0x00BFBF}, {'B', 0xBF0000}, {'M', 0xBF00BF}, {'P', 0xBF00BF},
      {'A', 0xBFBF00}, {'C', 0xBFBF00}, {'W', 0xBFBFBF}};
  for (int code = 0; code < 256; ++code) {
    const auto it = named.find(code);
    EXPECT_EQ(CodeToColor(static_cast<std::uint8_t>(code)), it == named.end() ? clBlack : it->second)
        << "code " << code;
  }
}

TEST(ClearImage, NewSurfaceClearsBlackAndKeepsAWhiteSolidBrush) {
  TKivoImage s;
  s.ClearImage(0);
  EXPECT_TRUE(PixelsNot(s.Canvas(), clBlack).empty());
  EXPECT_EQ(s.Canvas().Brush.Color(), clWhite);
  EXPECT_EQ(s.Canvas().Brush.Style(), TBrushStyle::Solid);
}

// Colour restored before style leaves the brush as it was, in every style;
// the pen mode does not act on the clear, and the pen is untouched.
TEST(ClearImage, RestoresTheBrushInEveryStyle) {
  for (int style = 0; style < BrushStyleCount; ++style) {
    TKivoImage s;
    s.SetBrushColor(4);
    s.SetBrushStyle(BrushStyleOf(style));
    const TBrush before = s.Canvas().Brush;
    s.SetPenMode(TPenMode::Merge);
    s.SetPenColor(1);
    s.Canvas().MoveTo(7, 9);
    s.ClearImage(0x00BF00);
    EXPECT_TRUE(PixelsNot(s.Canvas(), 0x00BF00).empty()) << "style " << style;
    EXPECT_EQ(s.Canvas().Brush.Color(), before.Color()) << "style " << style;
    EXPECT_EQ(s.Canvas().Brush.Style(), before.Style()) << "style " << style;
    EXPECT_EQ(s.Canvas().Pen.Mode(), TPenMode::Merge);
    EXPECT_EQ(s.Canvas().Pen.Color(), 0x0000FFu);
    EXPECT_EQ(s.Canvas().PenPos(), (TPoint{7, 9}));
  }
}

TEST(ImageO, OriginFollowsTheCentreAfterPaint) {
  TKivoImage s;
  EXPECT_EQ(s.Width(), 100);
  EXPECT_EQ(s.Height(), 100);
  s.SetSize(525, 500);
  EXPECT_EQ(s.Origin(), (TPoint{0, 0}));
  s.Paint();
  EXPECT_EQ(s.Origin(), (TPoint{262, 250}));
  s.SetSize(1921, 1081);
  EXPECT_EQ(s.Origin(), (TPoint{262, 250}));  // moves at the next paint only
  s.Paint();
  EXPECT_EQ(s.Origin(), (TPoint{960, 540}));
}

TEST(ImageO, PenSettersFollowTheCanvasRules) {
  TKivoImage s;
  s.SetPenWidth(3);
  s.SetPenWidth(-1);
  EXPECT_EQ(s.Canvas().Pen.Width(), 3);
  s.SetPenColor(107);  // 'k' is no code: black
  EXPECT_EQ(s.Canvas().Pen.Color(), clBlack);
  s.SetBrushStyle(TBrushStyle::Clear);
  s.SetBrushColor(9);
  EXPECT_EQ(s.Canvas().Brush.Style(), TBrushStyle::Solid);
  EXPECT_EQ(s.Canvas().Brush.Color(), 0x0000BFu);
}

struct UnitCase {
  double Ox, Oy, Dots, X, Y;
  std::int32_t Px, Py;
};

// Halves go to the even integer; beyond +-2147483647 values clamp to it.
TEST(UnitLayer, RoundsHalvesToEvenAndClamps) {
  const UnitCase cases[] = {
      {0, 0, 20, 0.125, 0.125, 2, -2},  // 2.5 -> 2, -2.5 -> -2
      {0, 0, 20, 0.375, 0, 8, 0},       // 7.5 -> 8
      {0, 0, 20, 1e9, 1e9, 2147483647, -2147483647},
      {0, 0, 20, -1e9, -1e9, -2147483647, 2147483647},
      {0, 0, 1, 2147483647.0, -2147483647.0, 2147483647, 2147483647},
      {0, 0, 1, 2147483646.5, 0, 2147483646, 0},
      {0, 0, 1, 2147483647.5, -2147483647.5, 2147483647, 2147483647},
      {0, 0, 1, -2147483647.5, 0, -2147483647, 0},
      {262, 250, 20, 1, 1, 282, 230},
      {262, 250, 0, 123.4, -55, 262, 250},  // Dots 0: everything on the origin
  };
  for (const UnitCase& c : cases) {
    TImageI s;
    s.SetOrigin(static_cast<std::int32_t>(c.Ox), static_cast<std::int32_t>(c.Oy));
    s.SetDots(static_cast<std::uint16_t>(c.Dots));
    std::int32_t px = 0, py = 0;
    s.UnitToPixel(c.X, c.Y, px, py);
    EXPECT_EQ(px, c.Px) << c.X << ", " << c.Y;
    EXPECT_EQ(py, c.Py) << c.X << ", " << c.Y;
  }
}

TEST(UnitLayer, ValuesBeyondTheDoubleRangeRaiseTheFloatingPointError) {
  TImageI s;
  std::int32_t px = 0, py = 0;
  EXPECT_THROW(s.UnitToPixel(1e307, 0, px, py), EOverflow);  // 20 * 1e307
  EXPECT_THROW(s.UnitToPixel(std::nan(""), 0, px, py), EInvalidOp);
  EXPECT_THROW(s.UnitToPixel(0, std::numeric_limits<double>::infinity(), px, py), EOverflow);
  EXPECT_EQ(std::string(EInvalidOp().what()), "Invalid floating point operation");
  EXPECT_EQ(std::string(EOverflow().what()), "Floating point overflow");
  EXPECT_EQ(std::string(EZeroDivide().what()), "Floating point division by zero");
  EXPECT_EQ(std::string(ERangeError().what()), "Range check error");
}

struct PlaneCase {
  double ZoomX, ZoomY, Turn, ShiftX, ShiftY, X, Y, UnitX, UnitY;
};

TEST(PlaneLayer, ZoomThenTurnThenShift) {
  const PlaneCase cases[] = {
      {1, 1, 0, 0, 0, 1, 1, 1, 1},
      {4, 4, 0, 0, 0, 0.5, 0.25, 2, 1},
      {1, 1, 90, 0, 0, 1, 0, 0, 1},
      {1, 1, -90, 0, 0, 1, 0, 0, -1},
      {2, 1, 90, 0, 0, 1, 0, 0, 2},     // stretched along plane x, then turned
      {1, 1, 90, 1, 0, 1, 0, 1, 1},     // the shift is neither zoomed nor turned
      {1, 1, 450, 0, 0, 1, 0, 0, 1},
      {0, 0, 33, 1.5, -2, 7, 9, 1.5, -2},  // zoom 0: everything on the shift
      {-1, 1, 0, 0, 0, 3, 2, -3, 2},    // a negative zoom mirrors
  };
  for (const PlaneCase& c : cases) {
    TImageII s;
    s.SetZoom(c.ZoomX, c.ZoomY);
    s.SetTurn(c.Turn);
    s.SetShift(c.ShiftX, c.ShiftY);
    double ux = 0, uy = 0;
    s.PlaneToUnit(c.X, c.Y, ux, uy);
    EXPECT_NEAR(ux, c.UnitX, 1e-12) << "turn " << c.Turn;
    EXPECT_NEAR(uy, c.UnitY, 1e-12) << "turn " << c.Turn;
  }
}

TEST(PlaneLayer, TurnKeepsItsAngleAndPixelsMatchTheUnitPoint) {
  TImageII s;
  s.SetOrigin(262, 250);
  s.SetTurn(450);
  EXPECT_EQ(s.Turn(), 450);
  std::int32_t px = 0, py = 0;
  s.PlaneToPixel(1, 0, px, py);
  EXPECT_EQ(px, 262);
  EXPECT_EQ(py, 230);
  s.SetTurn(0);
  s.SetZoom(4, 4);
  s.PlaneToPixel(0.5, 0.25, px, py);
  EXPECT_EQ(px, 302);
  EXPECT_EQ(py, 230);
  EXPECT_THROW(s.SetTurn(std::numeric_limits<double>::infinity()), EMathError);
  EXPECT_EQ(s.Turn(), 0);
  s.SetZoom(1e300, 1);
  EXPECT_THROW(s.PlaneToPixel(1e10, 0, px, py), EOverflow);
}

// Plane fills through the whole chain: surface fills the area of the colour
// under the point, border fills up to the pen colour.
TEST(PlaneLayer, FillAtPlane) {
  TImageII s;
  s.SetSize(60, 60);
  s.Paint();  // origin (30, 30)
  s.ClearImage(clBlack);
  s.SetPenColor(1);
  s.MoveToPlane(-1, -1);
  for (const TPoint2D p : {TPoint2D{1, -1}, TPoint2D{1, 1}, TPoint2D{-1, 1}, TPoint2D{-1, -1}}) s.LineToPlane(p.X, p.Y);
  s.SetBrushColor(2);
  s.FillAtPlane(TFillStyle::Surface, 0, 0);
  TCanvas& c = s.Canvas();
  EXPECT_EQ(c.Pixel(30, 30), 0x00FF00u);
  EXPECT_EQ(c.Pixel(5, 5), clBlack);
  EXPECT_EQ(c.Pixel(10, 30), 0x0000FFu);  // the outline
  // Starting on the line refills the line's own pixels.
  s.SetBrushColor(4);
  s.FillAtPlane(TFillStyle::Surface, -1, 0);
  EXPECT_EQ(c.Pixel(10, 30), 0xFF0000u);
  EXPECT_EQ(c.Pixel(30, 30), 0x00FF00u);
  // Border fill: up to lines of the pen colour, whatever lies inside.
  s.ClearImage(clBlack);
  s.SetPenColor(1);
  s.MoveToPlane(-1, -1);
  for (const TPoint2D p : {TPoint2D{1, -1}, TPoint2D{1, 1}, TPoint2D{-1, 1}, TPoint2D{-1, -1}}) s.LineToPlane(p.X, p.Y);
  c.SetPixel(30, 30, 0x808080);  // not the pen colour: filled over
  s.SetBrushColor(3);
  s.FillAtPlane(TFillStyle::Border, 0.5, 0.5);
  EXPECT_EQ(c.Pixel(30, 30), 0x00FFFFu);
  EXPECT_EQ(c.Pixel(31, 31), 0x00FFFFu);
  EXPECT_EQ(c.Pixel(5, 5), clBlack);
  // Outside the picture: nothing.
  s.FillAtPlane(TFillStyle::Surface, 100, 100);
  EXPECT_EQ(c.Pixel(5, 5), clBlack);
}

}  // namespace
