// Whole frames of the turning solid, checked at chosen pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "CanvasTestUtil.h"
#include "FrameTestUtil.h"
#include "OrbitAnimation.h"
#include "RunErrors.h"
#include "SolidTables.h"

namespace {

constexpr TColor Bright = 0x0000FF, Dim = 0x0000BF, White = 0xFFFFFF, Black = 0x000000;
constexpr double A = 0.577;  // the cube's corner coordinate

using Colours = std::set<TColor>;

TEST(Frame, FirstTickAfterStart) {
  TFrameFixture t;
  StepOrbit(t.View, t.Image);
  EXPECT_EQ(t.View.OrbitLat, 3);
  EXPECT_EQ(t.View.OrbitLon, 60);
  EXPECT_NEAR(t.View.EyePos.X, 2.4966, 1e-4);
  EXPECT_NEAR(t.View.EyePos.Y, 0.2617, 1e-4);
  EXPECT_NEAR(t.View.EyePos.Z, -4.3242, 1e-4);
  // The first face's corners on their pixels, each with something drawn.
  const TPoint corners[4] = {{309, 187}, {311, 267}, {219, 267}, {217, 187}};
  const TPoint3D world[4] = {{A, A, A}, {-A, A, A}, {-A, -A, A}, {A, -A, A}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.PixelOf(world[i].X, world[i].Y, world[i].Z), corners[i]) << "corner " << i;
    EXPECT_NE(t.ColoursNear(corners[i]), Colours{Black}) << "corner " << i;
  }
  // Corners 6-7 join the first face (back) and the -X face (back): a dotted
  // dim line whose gaps are white, since no front face has set the brush
  // colour yet in this first frame.
  Colours edge;
  for (std::int32_t x = 230; x <= 300; ++x) edge.insert(t.Pixel(x, 267));
  EXPECT_EQ(edge, (Colours{Dim, White}));

  // From the next frame on the gaps take the bright colour of the last front
  // face, which the clear restores.
  StepOrbit(t.View, t.Image);
  const TPoint a = t.PixelOf(-A, A, A), b = t.PixelOf(-A, -A, A);
  edge.clear();
  for (int k = 2; k <= 8; ++k) {
    const TPoint p{a.X + (b.X - a.X) * k / 10, a.Y + (b.Y - a.Y) * k / 10};
    for (const TColor c : t.ColoursNear(p)) edge.insert(c);
  }
  EXPECT_TRUE(edge.count(Dim) && edge.count(Bright)) << edge.size();
  EXPECT_EQ(t.Count(White), 0);
}

TEST(Frame, FirstFramePerspectiveCorners) {
  TFrameFixture t;
  t.Image.UsePerspective();
  StepOrbit(t.View, t.Image);
  const TPoint corners[4] = {{307, 189}, {305, 265}, {225, 265}, {219, 190}};
  const TPoint3D world[4] = {{A, A, A}, {-A, A, A}, {-A, -A, A}, {A, -A, A}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(t.PixelOf(world[i].X, world[i].Y, world[i].Z), corners[i]) << "corner " << i;
    EXPECT_NE(t.ColoursNear(corners[i]), Colours{Black}) << "corner " << i;
  }
}

// An edge between two back faces is dim and dotted; once both turn to the
// eye it is bright and solid.
TEST(Frame, FrontAndBackFacesSwitchAsTheEyeMoves) {
  TFrameFixture t;
  t.DrawAt(3, 60);
  const TPoint back = t.PixelOf(-A, 0, A);  // midpoint of the edge 6-7
  EXPECT_FALSE(t.ColoursNear(back, 3).count(Bright));
  EXPECT_TRUE(t.ColoursNear(back, 3).count(Dim));
  t.DrawAt(180, 60);
  const TPoint front = t.PixelOf(-A, 0, A);
  EXPECT_TRUE(t.ColoursNear(front).count(Bright));
  EXPECT_FALSE(t.ColoursNear(front).count(Dim));
}

// Looking straight at the cube's +X face (orbit angles 0, 0), with world Y to
// the right and Z up: points on the corner cut and on the turned square
// inside the face light up only in their own outline modes.
TEST(Frame, OutlineModesAloneAndCombined) {
  struct Row {
    TShapeModes Modes;
    bool Cut, Turned, Corner;
  };
  using enum TShapeMode;
  const Row rows[] = {
      {{Regular}, false, false, true},
      {{Truncated}, true, false, false},
      {{Midpoint}, false, true, false},
      {{Regular, Truncated, Midpoint}, true, true, true},
      {{}, false, false, true},  // nothing marked still draws the regular outline
  };
  for (const Row& r : rows) {
    TFrameFixture t;
    t.View.MarkOutlines(r.Modes);
    t.View.LookAt = {0, 0.05, 0.05};  // edge-on faces turn away; the +X face stays in front
    t.DrawAt(0, 0);
    const TPoint cut = t.PixelOf(A, 0.408, 0.408);      // across the corner (A, A, A)
    const TPoint turned = t.PixelOf(A, 0.2885, 0.2885);  // on the square through the edge midpoints
    const TPoint corner = t.PixelOf(A, A - 0.1, A);     // on the face's edge near a corner
    EXPECT_EQ(t.ColoursNear(cut).count(Bright) > 0, r.Cut) << int(r.Modes.Bits());
    EXPECT_EQ(t.ColoursNear(turned).count(Bright) > 0, r.Turned) << int(r.Modes.Bits());
    EXPECT_EQ(t.ColoursNear(corner).count(Bright) > 0, r.Corner) << int(r.Modes.Bits());
  }
}

// On the tetrahedron the cut points sit a third along each edge. Seen
// nearly straight onto its first face: the middle third of each edge is
// drawn, the corners are cut away.
TEST(Frame, TetrahedronTruncationKeepsTheMiddleThirds) {
  TFrameFixture t;
  t.SelectSolid(1);
  t.View.ShapeModes = {TShapeMode::Truncated};
  t.DrawAt(235, 90);
  for (int j = 1; j <= 3; ++j) {
    const TPoint3D& p = Vertices(FaceList(j));
    const TPoint3D& q = Vertices(FaceList(j % 3 + 1));
    auto along = [&](double s) {
      return t.PixelOf(p.X + s * (q.X - p.X), p.Y + s * (q.Y - p.Y), p.Z + s * (q.Z - p.Z));
    };
    EXPECT_TRUE(t.ColoursNear(along(0.5)).count(Bright)) << "edge " << j;
    EXPECT_FALSE(t.ColoursNear(along(0.15)).count(Bright)) << "edge " << j;
    EXPECT_FALSE(t.ColoursNear(along(0.0), 3).count(Bright)) << "corner " << j;
  }
}

// The +X face (D > 0) is hatched; the first face, edge-on faces (D = 0) and
// back faces are not; the fill stays inside the outline.
TEST(Frame, FillsOnlyFrontFacesStrictly) {
  TFrameFixture t;
  t.View.PaintNo = 2;  // cross
  t.DrawAt(0, 0);
  // Inside the face: hatch lines (every 8th row and column) bright, gaps black.
  EXPECT_EQ(t.Pixel(264, 241), Bright);
  EXPECT_EQ(t.Pixel(267, 240), Bright);
  EXPECT_EQ(t.Pixel(267, 243), Black);
  EXPECT_EQ(t.Pixel(330, 320), Black);  // outside: untouched
  EXPECT_EQ(t.Image.Canvas().Brush.Style(), TBrushStyle::Cross);

  // The hatch brush stays after the pattern goes back to none: from then on
  // dotted gaps leave the picture as it is.
  t.View.PaintNo = 0;
  t.DrawAt(3, 60);
  EXPECT_EQ(t.Image.Canvas().Brush.Style(), TBrushStyle::Cross);
  Colours edge;
  for (std::int32_t x = 230; x <= 300; ++x) edge.insert(t.Pixel(x, 267));
  EXPECT_EQ(edge, (Colours{Dim, Black}));
}

TEST(Frame, DiagonalCrossFillAndAxes) {
  TFrameFixture t;
  t.View.PaintNo = 1;
  t.View.AxisOn = true;
  t.DrawAt(0, 0);
  EXPECT_EQ(t.Image.Canvas().Brush.Style(), TBrushStyle::DiagCross);
  EXPECT_EQ(t.Pixel(262 + 10, 250), 0xBFBFBFu);  // the Y axis, drawn before the faces
  TFrameFixture axes;
  axes.View.AxisOn = true;
  axes.View.ShapeModes = {TShapeMode::Regular};
  axes.SelectSolid(1);
  axes.DrawAt(0, 0);
  EXPECT_EQ(axes.Pixel(262 + 10, 250), 0xBFBFBFu);
  EXPECT_EQ(axes.Pixel(262, 250 - 10), 0xBFBFBFu);
}

TEST(Frame, OrbitWrapsAndTurnsItsPlane) {
  TFrameFixture t;
  struct Row {
    int Lat, Lon, NextLat, NextLon;
  };
  for (const Row r : {Row{0, 60, 3, 60}, Row{357, 60, 0, 63}, Row{357, 357, 0, 0}, Row{354, 357, 357, 357}}) {
    t.View.OrbitLat = r.Lat;
    t.View.OrbitLon = r.Lon;
    StepOrbit(t.View, t.Image);
    EXPECT_EQ(t.View.OrbitLat, r.NextLat);
    EXPECT_EQ(t.View.OrbitLon, r.NextLon);
    EXPECT_NEAR(std::hypot(t.View.EyePos.X, t.View.EyePos.Y, t.View.EyePos.Z), 5.0, 1e-12);
  }
  t.View.OrbitLat = 2147483647;
  EXPECT_THROW(StepOrbit(t.View, t.Image), EIntOverflow);
}

// A failed range check ends the frame where it stands: what was drawn stays.
// A tick back undoes a tick, the plane's turn at the circle's end included,
// and draws the same picture as the tick it undoes.
TEST(Frame, StepBackUndoesAStep) {
  const struct {
    int Lat, Lon;
  } starts[] = {{0, 60}, {357, 60}, {0, 0}, {357, 357}, {3, 0}};
  for (const auto& s : starts) {
    TFrameFixture t, before;
    t.DrawAt(s.Lat, s.Lon);
    before.DrawAt(s.Lat, s.Lon);
    before.DrawAt(s.Lat, s.Lon);
    StepOrbit(t.View, t.Image);
    StepOrbitBack(t.View, t.Image);
    EXPECT_EQ(t.View.OrbitLat, s.Lat);
    EXPECT_EQ(t.View.OrbitLon, s.Lon);
    EXPECT_EQ(FirstDifference(t.Image.Canvas(), before.Image.Canvas()), "") << s.Lat << ", " << s.Lon;
    StepOrbitBack(t.View, t.Image);
    StepOrbit(t.View, t.Image);
    EXPECT_EQ(t.View.OrbitLat, s.Lat);
    EXPECT_EQ(t.View.OrbitLon, s.Lon);
  }
}

TEST(Frame, TurningByHandWrapsEachAngleOnItsOwn) {
  const struct {
    int Lat, Lon, LatSteps, LonSteps, WantLat, WantLon;
  } cases[] = {
      {357, 357, 1, 1, 0, 0},  {0, 0, -1, -1, 357, 357}, {0, 60, 0, 0, 0, 60},
      {3, 60, 240, -360, 3, 60}, {3, 60, 121, 2, 6, 66},  {0, 60, -2147483647, 2147483647, 339, 81},
  };
  for (const auto& c : cases) {
    TViewSettings v = StartViewSettings();
    v.OrbitLat = c.Lat, v.OrbitLon = c.Lon;
    TurnOrbit(v, c.LatSteps, c.LonSteps);
    EXPECT_EQ(v.OrbitLat, c.WantLat) << c.LatSteps;
    EXPECT_EQ(v.OrbitLon, c.WantLon) << c.LonSteps;
  }
}

// An animation taken from a surface mid-run draws exactly the ticks that
// surface shows next, and leaves the surface and the settings alone.
TEST(OrbitAnimation, DrawsTheTicksTheSurfaceWouldShowNext) {
  // The window's surface, and a twin that goes on ticking as the reference.
  TFrameFixture window(301, 260), twin(301, 260);
  for (TFrameFixture* t : {&window, &twin}) {
    t->SelectSolid(4);
    t->View.PaintNo = 1;
    t->View.AxisOn = true;
    t->View.OrbitLat = 350;
    t->Image.UsePerspective();
    t->Image.SetZoom(5.0, 5.0);
    for (int i = 0; i < 3; ++i) StepOrbit(t->View, t->Image);
  }
  const TViewSettings settings = window.View;
  TCanvas picture(301, 260);
  for (std::int32_t y = 0; y < 260; ++y)
    for (std::int32_t x = 0; x < 301; ++x) picture.SetPixel(x, y, window.Pixel(x, y));

  TOrbitAnimation animation(window);
  for (int tick = 0; tick < 130; ++tick) {
    const TCanvas& frame = animation.NextFrame();
    StepOrbit(twin.View, twin.Image);
    ASSERT_EQ(FirstDifference(frame, twin.Image.Canvas()), "") << "tick " << tick;
  }
  EXPECT_EQ(window.View.OrbitLat, settings.OrbitLat);
  EXPECT_EQ(window.View.OrbitLon, settings.OrbitLon);
  EXPECT_EQ(FirstDifference(window.Image.Canvas(), picture), "");
}

// Taken while the solid unfolds, the animation goes on opening and folding
// from where the surface is.
TEST(OrbitAnimation, GoesOnUnfoldingFromWhereTheSurfaceIs) {
  TFrameFixture window(301, 260), twin(301, 260);
  for (TFrameFixture* t : {&window, &twin}) {
    t->SelectSolid(4);  // the dodecahedron
    t->SetTasksBy([](TTaskState& s) { ShowUnfoldingAt(s, 0.3); });
    for (int i = 0; i < 5; ++i) t->Tick();
  }
  TOrbitAnimation animation(window);
  for (int tick = 0; tick < 130; ++tick) {
    const TCanvas& frame = animation.NextFrame();
    twin.Tick();
    ASSERT_EQ(FirstDifference(frame, twin.Image.Canvas()), "") << "tick " << tick;
  }
}

TEST(Frame, RangeCheckFailureEndsTheFrame) {
  TFrameFixture t;
  t.View.SolidNo = 6;
  t.View.AxisOn = true;
  EXPECT_THROW(t.DrawAt(0, 0), ERangeError);
  EXPECT_EQ(t.Pixel(272, 250), 0xBFBFBFu);  // the axes were drawn before the check

  TFrameFixture u;
  u.View.SolidNo = 5;
  u.View.FaceStart = 170;  // runs past the end of the face list
  EXPECT_THROW(u.DrawAt(3, 60), ERangeError);
  EXPECT_GT(u.Count(Bright) + u.Count(Dim), 0);

  TFrameFixture v;
  v.View.ColorNo = 250;  // the dim colour code would not fit a byte
  EXPECT_THROW(v.DrawAt(3, 60), ERangeError);
}

// The mark stays inside its face on every solid, seen straight on.
TEST(FaceMark, StaysInsideTheFaceOnEverySolid) {
  for (int s = 1; s <= 5; ++s) {
    TFrameFixture t;
    const int n = FaceCorners(s), f = FaceStartOf(s);
    TPoint3D c, p[5];
    for (int j = 0; j < n; ++j) {
      p[j] = Vertices(FaceList(f + j + 1));
      c = {c.X + p[j].X / n, c.Y + p[j].Y / n, c.Z + p[j].Z / n};
    }
    t.Image.SetEye(c.X * 5, c.Y * 5, c.Z * 5);
    t.Image.SetTarget(0, 0, 0);
    t.Image.SetDirection(c.X, c.Y, c.Z);
    t.Image.SetUpVector(p[0].X - c.X, p[0].Y - c.Y, p[0].Z - c.Z);
    t.Image.ClearImage(Black);
    t.Image.SetPenColor(1);
    const TPoint3D mid{(p[0].X + p[1].X) / 2, (p[0].Y + p[1].Y) / 2, (p[0].Z + p[1].Z) / 2};
    DrawFaceMark(t.Image, {p[0].X - p[1].X, p[0].Y - p[1].Y, p[0].Z - p[1].Z},
                 {mid.X - c.X, mid.Y - c.Y, mid.Z - c.Z}, c);
    TPoint q[5];
    for (int j = 0; j < n; ++j) q[j] = t.PixelOf(p[j].X, p[j].Y, p[j].Z);
    const TPoint centre = t.PixelOf(c.X, c.Y, c.Z);
    auto side = [&](int j, std::int64_t x, std::int64_t y) {
      const TPoint a = q[j], b = q[(j + 1) % n];
      return std::int64_t{b.X - a.X} * (y - a.Y) - std::int64_t{b.Y - a.Y} * (x - a.X);
    };
    int drawn = 0;
    for (std::int32_t y = 0; y < 500; ++y)
      for (std::int32_t x = 0; x < 525; ++x) {
        if (t.Pixel(x, y) != Bright) continue;
        ++drawn;
        for (int j = 0; j < n; ++j)  // on the centre's side of every edge
          ASSERT_GT(side(j, x, y) * side(j, centre.X, centre.Y), 0) << "solid " << s << " pixel " << x << ", " << y;
      }
    EXPECT_GT(drawn, 50) << "solid " << s;
  }
}

// Only the ratio of the lengths scales the figure: twice the solid at half
// the zoom gives the very same pixels.
TEST(FaceMark, OnlyTheLengthRatioMatters) {
  TFrameFixture a, b;
  b.Image.SetZoom(2.0, 2.0);
  for (TFrameFixture* t : {&a, &b}) {
    t->Image.SetEye(1, 2, 5);
    t->Image.SetDirection(1, 2, 5);
    t->Image.ClearImage(Black);
    t->Image.SetPenColor(1);
  }
  DrawFaceMark(a.Image, {0.3, -0.1, 0.2}, {0.1, 0.25, -0.05}, {0.1, 0.2, 0.7});
  DrawFaceMark(b.Image, {0.6, -0.2, 0.4}, {0.2, 0.5, -0.1}, {0.2, 0.4, 1.4});
  EXPECT_GT(a.Count(Bright), 50);
  for (std::int32_t y = 0; y < 500; ++y)
    for (std::int32_t x = 0; x < 525; ++x) ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << x << ", " << y;
}

}  // namespace
