// Flood fill and rectangle fill: regions, brushes, hatches fixed to the
// bitmap, and fills that end whatever the brush.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CanvasTestUtil.h"

namespace {

constexpr TColor Red = 0x0000FF, Green = 0x00FF00, Grey = 0x404040;

// A black canvas with a red one-pixel square outline from (10,10) to (30,30).
TCanvas OutlinedSquare() {
  TCanvas c(50, 50);
  Fill(c, clBlack);
  c.Pen.SetColor(Red);
  c.MoveTo(10, 10);
  for (const TPoint p : {TPoint{30, 10}, TPoint{30, 30}, TPoint{10, 30}, TPoint{10, 10}}) c.LineTo(p.X, p.Y);
  return c;
}

TEST(CanvasFill, SurfaceFillPaintsExactlyTheInside) {
  TCanvas c = OutlinedSquare();
  c.Brush.SetColor(Green);
  c.FloodFill(20, 20, clBlack, TFillStyle::Surface);
  for (std::int32_t y = 0; y < 50; ++y)
    for (std::int32_t x = 0; x < 50; ++x) {
      const bool inside = x > 10 && x < 30 && y > 10 && y < 30;
      const bool edge = (x >= 10 && x <= 30 && (y == 10 || y == 30)) || (y >= 10 && y <= 30 && (x == 10 || x == 30));
      ASSERT_EQ(c.Pixel(x, y), inside ? Green : edge ? Red : clBlack) << x << ", " << y;
    }
}

TEST(CanvasFill, BorderFillStopsAtTheColour) {
  TCanvas c = OutlinedSquare();
  c.SetPixel(15, 15, Grey);  // not the border colour: filled over
  c.Brush.SetColor(Green);
  c.FloodFill(20, 20, Red, TFillStyle::Border);
  EXPECT_EQ(c.Pixel(15, 15), Green);
  EXPECT_EQ(c.Pixel(29, 29), Green);
  EXPECT_EQ(c.Pixel(5, 5), clBlack);
  EXPECT_EQ(c.Pixel(10, 20), Red);
}

// Bounds hold a fill like a border: on an open picture a fill bounded by a
// triangle paints exactly the bounds' pixels, on every row, including
// runs that the bounds cut off from the start row's run on either side.
TEST(CanvasFill, BoundsHoldTheFill) {
  TCanvas c(60, 50);
  Fill(c, clBlack);
  const TPoint corners[] = {{5, 40}, {30, -20}, {70, 30}};  // reaching out of the picture
  for (const std::int32_t grow : {0, 2}) {
    TFillBounds bounds;
    bounds.SetConvexOutline(corners, 3, grow, c.Height());
    Fill(c, clBlack);
    c.Brush.SetColor(Green);
    c.FloodFill(30, 20, clBlack, TFillStyle::Surface, &bounds);
    for (std::int32_t y = 0; y < 50; ++y)
      for (std::int32_t x = 0; x < 60; ++x) {
        const bool in = y >= bounds.Top() && y < bounds.Bottom() && x >= bounds.Left(y) && x <= bounds.Right(y);
        ASSERT_EQ(c.Pixel(x, y), in ? Green : clBlack) << x << ", " << y << " grow " << grow;
      }
  }
  // A start pixel outside the bounds paints nothing.
  TFillBounds bounds;
  bounds.SetConvexOutline(corners, 3, 0, c.Height());
  Fill(c, clBlack);
  c.FloodFill(1, 1, clBlack, TFillStyle::Surface, &bounds);
  EXPECT_EQ(PixelsNot(c, clBlack), PixelSet{});
}

// Whether the closed square of half side r about (x, y) meets the convex
// polygon: no separating axis among the square's and the edges' normals.
bool SquareMeets(const std::vector<TPoint>& poly, std::int64_t x, std::int64_t y, std::int64_t r) {
  const auto separated = [&](std::int64_t nx, std::int64_t ny) {
    std::int64_t lo = INT64_MAX, hi = INT64_MIN;
    for (const TPoint& p : poly) lo = std::min(lo, nx * p.X + ny * p.Y), hi = std::max(hi, nx * p.X + ny * p.Y);
    const std::int64_t c = nx * x + ny * y, e = r * (std::abs(nx) + std::abs(ny));
    return c + e < lo || c - e > hi;
  };
  if (separated(1, 0) || separated(0, 1)) return false;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const TPoint a = poly[i], b = poly[(i + 1) % poly.size()];
    if (separated(-(std::int64_t{b.Y} - a.Y), std::int64_t{b.X} - a.X)) return false;
  }
  return true;
}

// A convex outline's bounds on each row: the pixels within `grow` of the
// polygon along rows and columns, by brute force, give or take one pixel of
// rounding outwards.
TEST(FillBounds, RowsOfAConvexOutline) {
  struct TCase {
    std::vector<TPoint> Corners;
    std::int32_t Grow;
  };
  const TCase cases[] = {
      {{{10, 10}, {30, 12}, {18, 25}}, 0},
      {{{10, 10}, {30, 12}, {18, 25}}, 2},
      {{{3, 7}, {40, 8}}, 2},                        // a sliver: a segment
      {{{20, 20}}, 1},                                // a point
      {{{0, 0}, {47, 0}, {47, 29}, {0, 29}}, 0},      // the whole picture
      {{{-5, -30}, {80, 4}, {12, 60}, {-40, 9}}, 1},  // beyond every side
      {{{10, 10}, {30, 12}, {18, 25}}, 5},            // margins wider than a power of two
      {{{3, 2}, {9, 27}, {4, 20}}, 7},
      {{{25, 14}}, 16},
  };
  const std::int32_t rows = 30;
  for (const TCase& t : cases) {
    TFillBounds b;
    b.SetConvexOutline(t.Corners.data(), t.Corners.size(), t.Grow, rows);
    for (std::int32_t y = 0; y < rows; ++y) {
      std::int64_t lo = INT64_MAX, hi = INT64_MIN;
      for (std::int64_t x = -100; x <= 150; ++x)
        if (SquareMeets(t.Corners, x, y, t.Grow)) lo = std::min(lo, x), hi = std::max(hi, x);
      const bool some = lo <= hi;
      ASSERT_EQ(y >= b.Top() && y < b.Bottom(), some) << "row " << y;
      if (!some) continue;
      EXPECT_LE(b.Left(y), lo) << "row " << y;
      EXPECT_GE(b.Left(y), lo - 1) << "row " << y;
      EXPECT_GE(b.Right(y), hi) << "row " << y;
      EXPECT_LE(b.Right(y), hi + 1) << "row " << y;
    }
  }
}

// Fills are 4-connected: a one-pixel diagonal line (8-connected) holds them.
TEST(CanvasFill, DiagonalLineHoldsTheFill) {
  TCanvas c(40, 40);
  Fill(c, clBlack);
  c.Pen.SetColor(Red);
  c.MoveTo(0, 0);
  c.LineTo(40, 40);
  c.Brush.SetColor(Green);
  c.FloodFill(30, 5, clBlack, TFillStyle::Surface);
  EXPECT_EQ(c.Pixel(39, 0), Green);
  EXPECT_EQ(c.Pixel(0, 39), clBlack);
  EXPECT_EQ(c.Pixel(1, 0), Green);
  EXPECT_EQ(c.Pixel(0, 1), clBlack);
}

// Brushes that leave the old colour behind must still end: the solid brush
// of the colour being replaced, and hatches whose gaps keep it.
TEST(CanvasFill, EndsWhateverTheBrush) {
  for (int s = 0; s < BrushStyleCount; ++s) {
    TCanvas c = OutlinedSquare();
    c.Brush.SetColor(clBlack);
    c.Brush.SetStyle(BrushStyleOf(s));
    c.FloodFill(20, 20, clBlack, TFillStyle::Surface);
    EXPECT_EQ(c.Pixel(5, 5), clBlack) << "style " << s;  // never leaked
    c.Brush.SetColor(Green);
    c.Brush.SetStyle(BrushStyleOf(s));
    c.FloodFill(20, 20, clBlack, TFillStyle::Surface);
    EXPECT_EQ(c.Pixel(5, 5), clBlack) << "style " << s;
  }
}

// A hatch paints its lines in the brush colour and nothing between them, and
// which pixels are lines depends on the bitmap alone, not the start point.
TEST(CanvasFill, HatchIsFixedToTheBitmapAndLeavesGaps) {
  for (const TBrushStyle style : {TBrushStyle::Horizontal, TBrushStyle::Vertical, TBrushStyle::FDiagonal,
                                  TBrushStyle::BDiagonal, TBrushStyle::Cross, TBrushStyle::DiagCross}) {
    TCanvas a = OutlinedSquare(), b = OutlinedSquare(), r(50, 50);
    Fill(r, clBlack);
    for (TCanvas* c : {&a, &b, &r}) {
      c->Brush.SetColor(Green);
      c->Brush.SetStyle(style);
    }
    a.FloodFill(11, 11, clBlack, TFillStyle::Surface);
    b.FloodFill(28, 17, clBlack, TFillStyle::Surface);
    r.FillRect({0, 0, 50, 50});
    EXPECT_EQ(FirstDifference(a, b), "");
    int lines = 0, gaps = 0;
    for (std::int32_t y = 11; y < 30; ++y)
      for (std::int32_t x = 11; x < 30; ++x) {
        ASSERT_EQ(a.Pixel(x, y), r.Pixel(x, y)) << x << ", " << y;
        (a.Pixel(x, y) == Green ? lines : gaps) += 1;
        ASSERT_TRUE(a.Pixel(x, y) == Green || a.Pixel(x, y) == clBlack);
      }
    EXPECT_GT(lines, 0);
    EXPECT_GT(gaps, 0);
  }
}

TEST(CanvasFill, StartOutsidePaintsNothing) {
  TCanvas c(20, 20);
  Fill(c, clBlack);
  c.Brush.SetColor(Green);
  for (const TPoint p : {TPoint{-1, 5}, TPoint{5, -1}, TPoint{20, 5}, TPoint{5, 20}, TPoint{-2147483647, 2147483647}})
    c.FloodFill(p.X, p.Y, clBlack, TFillStyle::Surface);
  EXPECT_TRUE(PixelsNot(c, clBlack).empty());
}

TEST(CanvasFill, WholeBitmapRegionAndLongSerpentine) {
  TCanvas whole(640, 480);
  Fill(whole, clBlack);
  whole.Brush.SetColor(Green);
  whole.FloodFill(320, 240, clBlack, TFillStyle::Surface);
  EXPECT_TRUE(PixelsNot(whole, Green).empty());

  // A one-pixel corridor winding through the whole bitmap: a fill that
  // recursed per pixel would run out of stack here.
  TCanvas maze(401, 401);
  Fill(maze, Red);
  for (std::int32_t y = 0; y < 401; y += 2)
    for (std::int32_t x = 0; x < 401; ++x) maze.SetPixel(x, y, clBlack);
  for (std::int32_t y = 1; y < 401; y += 2) maze.SetPixel((y / 2) % 2 ? 0 : 400, y, clBlack);
  maze.Brush.SetColor(Green);
  maze.FloodFill(0, 0, clBlack, TFillStyle::Surface);
  for (std::int32_t y = 0; y < 401; ++y)
    for (std::int32_t x = 0; x < 401; ++x) ASSERT_NE(maze.Pixel(x, y), clBlack) << x << ", " << y;
}

TEST(CanvasFill, FillRectKeepsEdgesAndIgnoresThePenMode) {
  TCanvas c(10, 10);
  Fill(c, Grey);
  c.Pen.SetMode(TPenMode::Xor);
  c.Brush.SetColor(Red);
  c.FillRect({2, 3, 5, 7});
  EXPECT_EQ(PixelsNot(c, Grey).size(), 12u);
  EXPECT_EQ(c.Pixel(2, 3), Red);
  EXPECT_EQ(c.Pixel(4, 6), Red);
  EXPECT_EQ(c.Pixel(5, 6), Grey);
  EXPECT_EQ(c.Pixel(4, 7), Grey);
  c.Brush.SetStyle(TBrushStyle::Clear);
  c.FillRect(c.ClipRect());
  EXPECT_EQ(c.Pixel(0, 0), Grey);
}

}  // namespace
