// Projection of world points in both projections, far points in
// perspective, and world drawing through the whole chain down to pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "CanvasTestUtil.h"
#include "KivoImage.h"

namespace {

struct ProjCase {
  TPoint3D World;
  double PX, PY;
};

void ExpectProjections(const TImageIII& s, std::initializer_list<ProjCase> cases, const char* what) {
  for (const ProjCase& c : cases) {
    double px = 0, py = 0;
    s.WorldToPlane(c.World.X, c.World.Y, c.World.Z, px, py);
    const double tol = 1e-6 * std::max(1.0, std::fabs(c.PX) + std::fabs(c.PY));
    EXPECT_NEAR(px, c.PX, tol) << what << " (" << c.World.X << ", " << c.World.Y << ", " << c.World.Z << ")";
    EXPECT_NEAR(py, c.PY, tol) << what << " (" << c.World.X << ", " << c.World.Y << ", " << c.World.Z << ")";
  }
}

// The camera of the viewer's frame at orbit angles (lat, lon), looking at
// the origin from distance 5.
void PlaceOrbitCamera(TImageIII& s, int lat, int lon) {
  const double a = lat * 0.017453292519943295, b = lon * 0.017453292519943295;
  const double ex = 5 * std::cos(b) * std::cos(a), ey = 5 * std::sin(a), ez = -5 * std::sin(b) * std::cos(a);
  s.SetEye(ex, ey, ez);
  s.SetTarget(0, 0, 0);
  s.SetDirection(ex, ey, ez);
  s.SetUpVector(std::sin(b), 0, std::cos(b));
}

TEST(Projection, CameraDefaults) {
  TKivoImage s;
  ExpectProjections(s,
                    {{{0, 0, 0}, 0, 0},
                     {{1, 0, 0}, 1, 0},
                     {{0, 1, 0}, 0, 1},
                     {{0, 0, 1}, -0.288675, -0.166667},
                     {{1, 1, 1}, 0.711325, 0.833333}},
                    "parallel");
  s.UsePerspective();
  ExpectProjections(s,
                    {{{0, 0, 0}, 0, 0},
                     {{1, 0, 0}, 1, 0},
                     {{0, 0, 1}, -0.346410, -0.2},
                     {{1, 1, 3}, 0.267949, 1},
                     {{0, 0, -6}, 0.866025, 0.5},
                     // level with the eye, behind it, and the eye itself
                     {{0, 0, 6}, -1.732051e20, -1e20},
                     {{0, 0, 7}, -1.732051e20, -1e20},
                     {{std::sqrt(3.0), 1, 6}, 1.732051, 1}},
                    "perspective");
}

TEST(Projection, ViewerFrameAtOrbitZero) {
  TKivoImage s;
  PlaceOrbitCamera(s, 0, 0);
  ExpectProjections(s,
                    {{{0, 0.2, 0}, 0.2, 0},
                     {{0, 0, 0.2}, 0, 0.2},
                     {{0.2, 0, 0}, 0, 0},
                     {{0.5, 0.5, 0.5}, 0.5, 0.5},
                     {{-0.5, 0.5, 0.5}, 0.5, 0.5}},
                    "parallel");
  s.UsePerspective();
  ExpectProjections(s,
                    {{{0, 0.2, 0}, 0.2, 0},
                     {{0, 0, 0.2}, 0, 0.2},
                     {{0.2, 0, 0}, 0, 0},
                     {{0.5, 0.5, 0.5}, 0.555556, 0.555556},
                     {{-0.5, 0.5, 0.5}, 0.454545, 0.454545}},
                    "perspective");
}

// A direction from the eye toward the target puts the target's side behind
// the eye: only points beyond the eye are projected centrally.
TEST(Projection, ReversedDirection) {
  TKivoImage s;
  s.SetEye(0, 0, 5);
  s.SetDirection(0, 0, -1);
  s.UsePerspective();
  ExpectProjections(s, {{{0, 0, 0}, 0, 0}, {{1, 0, 7}, 2.5, 0}}, "reversed");
}

// Lines to far points run off the picture toward the point's side, clipped,
// without hanging.
TEST(Projection, FarPointsDrawAsClippedLines) {
  TKivoImage s;
  s.SetSize(200, 200);
  s.Paint();
  s.ClearImage(clBlack);
  s.SetPenColor(1);
  s.UsePerspective();
  for (const TPoint3D far : {TPoint3D{0, 0, 6}, TPoint3D{0.5, 0.3, 9}, TPoint3D{-3, 2, 100}}) {
    s.MoveToWorld(0, 0, 0);
    s.LineToWorld(far.X, far.Y, far.Z);
  }
  s.SetPenWidth(2);
  s.MoveToWorld(0, 0, 0);
  s.LineToWorld(0, 0, 50);
  const PixelSet drawn = PixelsNot(s.Canvas(), clBlack);
  EXPECT_GT(drawn.size(), 100u);
  EXPECT_TRUE(drawn.count({100, 100}));  // every line starts at the target
}

// Through every layer: the viewer's zoom of 4, Dots 20 and origin (262, 250)
// put the first frame's cube corners on the expected pixels.
TEST(Projection, ViewerZoomPutsWorldPointsOnTheirPixels) {
  const TPoint3D corners[4] = {{0.577, 0.577, 0.577}, {-0.577, 0.577, 0.577}, {-0.577, -0.577, 0.577},
                               {0.577, -0.577, 0.577}};
  const TPoint parallel[4] = {{47, -63}, {49, 17}, {-43, 17}, {-45, -63}};
  const TPoint perspective[4] = {{45, -61}, {43, 15}, {-37, 15}, {-43, -60}};
  TKivoImage s;
  s.SetSize(525, 500);
  s.Paint();
  s.SetZoom(4, 4);
  PlaceOrbitCamera(s, 3, 60);
  for (const bool par : {true, false}) {
    par ? s.UseParallel() : s.UsePerspective();
    for (int i = 0; i < 4; ++i) {
      double px = 0, py = 0;
      std::int32_t x = 0, y = 0;
      s.WorldToPlane(corners[i].X, corners[i].Y, corners[i].Z, px, py);
      s.PlaneToPixel(px, py, x, y);
      const TPoint want = par ? parallel[i] : perspective[i];
      EXPECT_EQ(x - 262, want.X) << (par ? "parallel" : "perspective") << " corner " << i;
      EXPECT_EQ(y - 250, want.Y) << (par ? "parallel" : "perspective") << " corner " << i;
    }
  }
  // The axes at orbit (0, 0): Y to the right, Z up, X seen end-on.
  PlaceOrbitCamera(s, 0, 0);
  s.UseParallel();
  s.ClearImage(clBlack);
  s.SetPenColor(87);
  s.DrawAxes(0, 0.2, 0, 0.2, 0, 0.2);
  const PixelSet drawn = PixelsNot(s.Canvas(), clBlack);
  EXPECT_TRUE(drawn.count({262, 250}));
  EXPECT_TRUE(drawn.count({277, 250}));
  EXPECT_FALSE(drawn.count({278, 250}));  // end pixels are left out
  EXPECT_TRUE(drawn.count({262, 235}));
  EXPECT_EQ(drawn.size(), 31u);  // 16 + 16 sharing the origin; X is a zero-length line
  EXPECT_EQ(s.Canvas().PenPos(), (TPoint{262, 234}));
}

TEST(Projection, FillAtWorldPassesTheStyleOn) {
  TKivoImage s;
  s.SetSize(100, 100);
  s.Paint();
  s.SetZoom(4, 4);
  PlaceOrbitCamera(s, 0, 0);
  s.ClearImage(clBlack);
  s.SetPenColor(1);
  s.MoveToWorld(0, -0.5, -0.5);
  for (const TPoint3D p : {TPoint3D{0, 0.5, -0.5}, TPoint3D{0, 0.5, 0.5}, TPoint3D{0, -0.5, 0.5}, TPoint3D{0, -0.5, -0.5}})
    s.LineToWorld(p.X, p.Y, p.Z);
  s.Canvas().SetPixel(50, 50, 0x808080);
  s.SetBrushColor(2);
  s.FillAtWorld(TFillStyle::Border, 0, 0.1, 0.1);
  EXPECT_EQ(s.Canvas().Pixel(50, 50), 0x00FF00u);  // border fill goes over other colours
  EXPECT_EQ(s.Canvas().Pixel(2, 2), clBlack);
}

}  // namespace
