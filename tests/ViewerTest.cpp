// The headless viewer: what every front end does to the surface and the
// settings, checked against frames drawn the plain way (a fresh surface at
// the same angles), with no window.
#include <gtest/gtest.h>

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
