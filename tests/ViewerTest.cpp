// The headless viewer: what every front end does to the surface and the
// settings, checked against frames drawn the plain way (a fresh surface at
// the same angles), with no window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CanvasTestUtil.h"
#include "FrameTestUtil.h"
#include "RunErrors.h"

namespace {

// The frame of the viewer's angles and settings on a fresh surface of the
// given size and zoom, after one frame that sets the brush as the frames
// before it did.
struct TPlainFrame : TFrameFixture {
  TPlainFrame(const TViewer& v, double zoom = TViewer::StartZoom) : TFrameFixture(v.Image.Width(), v.Image.Height()) {
    View = v.View;
    Image.SetZoom(zoom, zoom);
    DrawSolid(View, Image);
    DrawSolid(View, Image);
  }
};

// The one start table every front end starts from is the design's: the
// cube, its regular outline, red, no fill, parallel, no axes, the origin
// looked at, the eye at (0, 60).
TEST(Viewer, StartSettingsAreTheDesigns) {
  TViewSettings design;
  design.SelectSolid(2);
  design.ShapeModes = {TShapeMode::Regular};
  design.ColorNo = 1;
  design.OrbitLon = 60;
  EXPECT_EQ(StartViewSettings(), design);
  EXPECT_FALSE(StartsInPerspective());
}

TEST(Viewer, StartsAsTheWindowDoes) {
  TViewer v(301, 240);
  EXPECT_EQ(v.View, StartViewSettings());
  EXPECT_TRUE(v.Image.Parallel());
  EXPECT_EQ(v.Image.Width(), 301);
  EXPECT_EQ(v.Image.Height(), 240);
  EXPECT_EQ(v.Image.Origin(), (TPoint{150, 120}));
  EXPECT_EQ(v.Image.Zoom().X, 4.0);
  EXPECT_EQ(v.Image.Zoom().Y, 4.0);
  EXPECT_EQ(v.ZoomStep(), 0);
  EXPECT_FALSE(v.Image.HasPicture());  // nothing is drawn before the first tick

  // A window's viewer: zero settings until its controls are read.
  const TViewer window;
  EXPECT_EQ(window.View.SolidNo, 0);
  EXPECT_EQ(window.Image.Zoom().X, 1.0);
}

TEST(Viewer, SelectsTheSolidWithItsFirstFaceOrNothing) {
  TViewer v(100, 100);
  const int faceStart[] = {0, 12, 36, 60, 120};
  for (int solid = 1; solid <= 5; ++solid) {
    v.SelectSolid(solid);
    EXPECT_EQ(v.View.SolidNo, solid);
    EXPECT_EQ(v.View.FaceStart, faceStart[solid - 1]);
  }
  for (const int wrong : {0, 6, -1, 256 + 2}) {
    EXPECT_THROW(v.SelectSolid(wrong), ERangeError) << wrong;
    EXPECT_EQ(v.View.SolidNo, 5) << wrong;
    EXPECT_EQ(v.View.FaceStart, 120) << wrong;
  }
}

TEST(Viewer, TickBackUndoesTickAcrossTheCircle) {
  TViewer v(211, 173);
  v.SelectSolid(4);
  v.View.PaintNo = 1;
  v.View.OrbitLat = 354;  // the plane turns on the way
  v.Tick();
  const TViewSettings before = v.View;
  for (int tick = 0; tick < 4; ++tick) v.Tick();
  EXPECT_EQ(v.View.OrbitLat, 9);
  EXPECT_EQ(v.View.OrbitLon, 63);
  for (int tick = 0; tick < 4; ++tick) v.TickBack();
  EXPECT_EQ(v.View.OrbitLat, before.OrbitLat);
  EXPECT_EQ(v.View.OrbitLon, before.OrbitLon);
  EXPECT_EQ(FirstDifference(v.Image.Canvas(), TPlainFrame(v).Image.Canvas()), "");
}

TEST(Viewer, TurnByHandDrawsTheTurnedFrameAboutTheCentre) {
  TViewer v(260, 200);
  v.Tick();
  v.Image.SetOrigin(0, 0);  // as if the picture had not been painted since a resize
  v.TurnBy(0, 0);
  EXPECT_EQ(v.Image.Origin(), (TPoint{0, 0})) << "no steps, nothing drawn";
  v.TurnBy(-5, 121);  // a whole circle and one step more of the plane
  EXPECT_EQ(v.View.OrbitLat, 348);
  EXPECT_EQ(v.View.OrbitLon, 63);
  EXPECT_EQ(v.Image.Origin(), (TPoint{130, 100}));
  EXPECT_EQ(FirstDifference(v.Image.Canvas(), TPlainFrame(v).Image.Canvas()), "");
}

TEST(Viewer, ZoomStepsHoldTheirRangeAndComeBack) {
  TViewer v(240, 200);
  v.Tick();
  v.ZoomBy(3);
  EXPECT_EQ(v.ZoomStep(), 3);
  EXPECT_EQ(v.Image.Zoom().X, 8.0);  // an octave in three steps
  EXPECT_EQ(FirstDifference(v.Image.Canvas(), TPlainFrame(v, 8.0).Image.Canvas()), "");
  struct Row {
    int Steps, Step;
    double Zoom;
  };
  for (const Row r : {Row{-20, -6, 1.0}, Row{-1, -6, 1.0}, Row{40, 9, 32.0}, Row{INT32_MAX, 9, 32.0},
                      Row{INT32_MIN, -6, 1.0}}) {
    v.ZoomBy(r.Steps);
    EXPECT_EQ(v.ZoomStep(), r.Step) << r.Steps;
    EXPECT_EQ(v.Image.Zoom().X, r.Zoom) << r.Steps;
  }
  v.ResetZoom();
  EXPECT_EQ(v.Image.Zoom().X, 4.0);
  EXPECT_EQ(FirstDifference(v.Image.Canvas(), TPlainFrame(v).Image.Canvas()), "");
}

TEST(Viewer, ResizeDrawsTheSameAnglesAboutTheNewCentre) {
  TViewer v(200, 160);
  v.Resize(300, 250);
  EXPECT_FALSE(v.Image.HasPicture()) << "the first frame starts from a fresh viewer's state";
  v.Tick();
  const int lat = v.View.OrbitLat;
  for (const TPoint size : {TPoint{420, 180}, TPoint{90, 333}, TPoint{1, 1}, TPoint{0, 0}, TPoint{301, 240}}) {
    v.Resize(size.X, size.Y);
    EXPECT_EQ(v.View.OrbitLat, lat) << "no orbit step";
    EXPECT_EQ(v.Image.Origin(), (TPoint{size.X / 2, size.Y / 2}));
    EXPECT_EQ(FirstDifference(v.Image.Canvas(), TPlainFrame(v).Image.Canvas()), "") << size.X << "x" << size.Y;
  }
}

}  // namespace

namespace {

// How far from the picture's centre a frame drew (all but the black
// ground), and whether it drew within the picture's edge rows and columns.
struct TReach {
  double Radius = 0;
  bool OnTheEdge = false;
};
TReach DrawnReach(TFrameFixture& f) {
  TReach r;
  const std::int32_t w = f.Image.Width(), h = f.Image.Height();
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x)
      if (f.Pixel(x, y) != clBlack) {
        r.Radius = std::max(r.Radius, std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0));
        r.OnTheEdge = r.OnTheEdge || x == 0 || y == 0 || x == w - 1 || y == h - 1;
      }
  return r;
}

// 大きく表示: the sphere the solid's corners turn on spans nine tenths of
// the picture's smaller side, in either projection, at any ratio and size,
// following the picture's size: as it turns its corners reach out so far
// and never past the picture; the wheel leaves it for the nearest step and
// the view's reset ends it.
TEST(Viewer, FittedTheSolidsCornersSpanNineTenthsOfThePicturesSmallerSide) {
  struct TSize {
    std::int32_t W, H;
    double Ratio;
  };
  for (const TSize size : {TSize{1920, 1080, 1}, TSize{1280, 800, 2}, TSize{390, 700, 3}})
    for (int solid = 1; solid <= 5; ++solid)
      for (const bool perspective : {false, true}) {
        TFrameFixture f(size.W, size.H);
        f.SetPixelRatio(size.Ratio);
        f.SelectSolid(solid);
        if (perspective) f.Image.UsePerspective();
        f.SetZoomFit(true);
        double farthest = 0;
        for (int lat = 0; lat < 360; lat += 15) {
          f.View.OrbitLat = lat;
          f.Redraw();
          const TReach reach = DrawnReach(f);
          farthest = std::max(farthest, reach.Radius);
          EXPECT_FALSE(reach.OnTheEdge) << solid << " at " << lat;
        }
        const double half = std::min(size.W, size.H) / 2.0;
        EXPECT_GE(farthest, 0.85 * half) << solid << (perspective ? " in perspective" : "");
        EXPECT_LE(farthest, 0.95 * half) << solid << (perspective ? " in perspective" : "");
      }
  TFrameFixture f(600, 400);
  f.SetZoomFit(true);
  f.Redraw();
  const double fitted = f.Image.Zoom().X;
  f.Resize(300, 400);
  EXPECT_DOUBLE_EQ(f.Image.Zoom().X, fitted / 4 * 3);
  // The wheel: from the step nearest to the fit.
  f.ZoomBy(1);
  EXPECT_FALSE(f.ZoomFits());
  EXPECT_EQ(f.ZoomStep(), static_cast<int>(std::lround(3 * std::log2(fitted / 4 * 3 / TViewer::StartZoom))) + 1);
  f.SetZoomFit(true);
  f.ResetView();
  EXPECT_FALSE(f.ZoomFits());
  EXPECT_EQ(f.ZoomStep(), 0);
  EXPECT_DOUBLE_EQ(f.Image.Zoom().X, TViewer::StartZoom);
}

}  // namespace
