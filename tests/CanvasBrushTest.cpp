// Brush rules, the picture model, and clearing that repaints only what was
// drawn on yet leaves the same bitmap as a full clear.
#include <gtest/gtest.h>

#include <new>
#include <random>

#include "CanvasTestUtil.h"
#include "Image.h"
#include "RunErrors.h"

namespace {

TEST(CanvasBrush, ColourOnClearBrushMakesItSolidAndClearStyleMakesItWhite) {
  TBrush b;
  EXPECT_EQ(b.Style(), TBrushStyle::Solid);
  EXPECT_EQ(b.Color(), clWhite);
  b.SetColor(0x123456);
  b.SetStyle(TBrushStyle::Clear);
  EXPECT_EQ(b.Color(), clWhite);
  b.SetColor(0x0000FF);
  EXPECT_EQ(b.Style(), TBrushStyle::Solid);
  b.SetStyle(TBrushStyle::Cross);
  b.SetColor(0x00FF00);
  EXPECT_EQ(b.Style(), TBrushStyle::Cross);  // only a clear brush turns solid
}

TEST(CanvasBrush, NewCanvasPen) {
  TPen p;
  EXPECT_EQ(p.Color(), clBlack);
  EXPECT_EQ(p.Style(), TPenStyle::Solid);
  EXPECT_EQ(p.Mode(), TPenMode::Copy);
  EXPECT_EQ(p.Width(), 1);
}

TEST(CanvasBrush, OrdinalsOutOfRangeRaiseTheRangeCheckError) {
  EXPECT_EQ(PenModeOf(15), TPenMode::NotXor);
  EXPECT_THROW(PenModeOf(16), ERangeError);
  EXPECT_THROW(PenStyleOf(-1), ERangeError);
  EXPECT_THROW(BrushStyleOf(8), ERangeError);
  EXPECT_THROW(FillStyleOf(2), ERangeError);
}

class CountingListener : public TCanvasListener {
public:
  int Calls = 0;
  void CanvasChanged() override { ++Calls; }
};

TEST(PictureModel, BitmapIsCreatedOnFirstUseWithTheControlSize) {
  TImage image;
  image.SetSize(30, 20);
  EXPECT_FALSE(image.HasPicture());
  image.SetSize(70, 40);
  TCanvas& c = image.Canvas();
  EXPECT_EQ(c.Width(), 70);
  EXPECT_EQ(c.Height(), 40);
  image.SetSize(-5, 10);
  EXPECT_EQ(image.Width(), 0);
  EXPECT_EQ(c.Width(), 0);
  c.LineTo(5, 5);  // nothing to draw on, nothing breaks
  c.FloodFill(0, 0, clWhite, TFillStyle::Surface);
}

// A control that grows takes its bitmap along; what overlaps is kept, and
// the new pixels take the last clear colour (white before any clear).
TEST(PictureModel, ResizeKeepsTheOverlap) {
  TImage image;
  image.SetSize(20, 10);
  TCanvas& c = image.Canvas();
  image.SetSize(25, 10);
  EXPECT_EQ(c.Pixel(24, 9), clWhite);
  Fill(c, 0x112233);
  c.SetPixel(19, 9, 0x0000FF);
  c.Brush.SetColor(0x00FF00);
  c.FillRect({0, 0, 5, 5});  // not a clear: the clear colour stays
  image.SetSize(50, 40);
  EXPECT_EQ(c.Width(), 50);
  EXPECT_EQ(c.Pixel(19, 9), 0x0000FFu);
  EXPECT_EQ(c.Pixel(0, 0), 0x00FF00u);
  EXPECT_EQ(c.Pixel(49, 39), 0x112233u);
  EXPECT_EQ(c.Pixel(20, 0), 0x112233u);
  image.SetSize(10, 5);
  EXPECT_EQ(c.Pixel(9, 4), 0x112233u);
  EXPECT_EQ(c.Pixel(19, 9), clInvalid);
}

// A size that cannot be had leaves the bitmap and the control's size as
// they were, still drawable.
TEST(PictureModel, ImpossibleSizeLeavesTheBitmapAsItWas) {
  TImage image;
  image.SetSize(30, 20);
  TCanvas& c = image.Canvas();
  Fill(c, clBlack);
  EXPECT_THROW(c.Resize(2147483647, 2147483647), std::bad_alloc);
  EXPECT_THROW(image.SetSize(70000, 70000), std::bad_alloc);
  EXPECT_EQ(image.Width(), 30);
  EXPECT_EQ(image.Height(), 20);
  EXPECT_EQ(c.Width(), 30);
  EXPECT_EQ(c.Height(), 20);
  EXPECT_EQ(c.Pixel(29, 19), clBlack);
  c.Pen.SetWidth(5);
  c.MoveTo(-10, -10);
  c.LineTo(40, 30);
  c.Brush.SetColor(0x00FF00);
  c.FloodFill(29, 0, clBlack, TFillStyle::Surface);
  EXPECT_EQ(c.Pixel(29, 0), 0x00FF00u);
}

TEST(PictureModel, HostIsToldOncePerBurstOfChanges) {
  TImage image;
  image.SetSize(40, 40);
  CountingListener host;
  image.SetListener(&host);
  TCanvas& c = image.Canvas();
  EXPECT_EQ(host.Calls, 1);
  EXPECT_EQ(c.TakeChangedRect(), (TRect{0, 0, 40, 40}));
  c.MoveTo(2, 3);
  c.LineTo(10, 3);
  c.LineTo(10, 20);
  EXPECT_EQ(host.Calls, 2);
  EXPECT_EQ(c.TakeChangedRect(), (TRect{2, 3, 11, 20}));
  EXPECT_TRUE(c.TakeChangedRect().IsEmpty());
}

// Random drawing, then a clear: the bitmap must be the same as after a clear
// of every pixel, whatever was drawn and whichever colour clears.
TEST(CanvasClear, RepeatedClearEqualsFullClear) {
  std::mt19937 rng(7);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const TColor colours[] = {clBlack, clWhite, 0x0000FF, 0x404040, 0x00BFBF};
  TCanvas c(90, 70);
  for (int round = 0; round < 300; ++round) {
    for (int op = any(0, 6); op > 0; --op) {
      c.Pen.SetColor(colours[any(0, 4)]);
      c.Pen.SetWidth(any(0, 6));
      c.Pen.SetMode(PenModeOf(any(0, 15)));
      c.Pen.SetStyle(PenStyleOf(any(0, 6)));
      c.Brush.SetColor(colours[any(0, 4)]);
      c.Brush.SetStyle(BrushStyleOf(any(0, 7)));
      switch (any(0, 4)) {
        case 0: c.MoveTo(any(-30, 120), any(-30, 100)); break;
        case 1: c.LineTo(any(-30, 120), any(-30, 100)); break;
        case 2: c.FillRect({any(-10, 90), any(-10, 70), any(0, 100), any(0, 80)}); break;
        case 3: c.FloodFill(any(0, 89), any(0, 69), c.Pixel(any(0, 89), any(0, 69)), TFillStyle::Surface); break;
        default: c.SetPixel(any(0, 89), any(0, 69), colours[any(0, 4)]);
      }
    }
    const TColor clear = colours[any(0, 4)];
    c.Brush.SetStyle(TBrushStyle::Solid);
    c.Brush.SetColor(clear);
    c.FillRect(c.ClipRect());
    ASSERT_TRUE(PixelsNot(c, clear).empty()) << "round " << round;
  }
}

}  // namespace
