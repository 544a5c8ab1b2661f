// The frames of the textbook's tasks: a cut solid (the corner cut away
// keeps no bright edge, the section shows in its own colour when it faces
// the eye and only dim when it does not) and the two views in the picture
// (visible edges bright, hidden ones dim, the ground line white); without
// them the designed frame is drawn unchanged, and a saved animation goes on
// with them as the viewer would. The corners' letters: LetterMarksTest.cpp.
#include <gtest/gtest.h>

#include "CanvasTestUtil.h"
#include "ColorCodes.h"
#include "CornerLetters.h"
#include "FrameTestUtil.h"
#include "OrbitAnimation.h"
#include "Section.h"
#include "SolidTables.h"
#include "ViewsFrame.h"

namespace {

TEST(CutFrame, TheCornerCutAwayIsDimAndTheSectionShowsWhereItFacesTheEye) {
  std::array<TCutPoint, 3> points;
  for (std::size_t i = 0; i < 3; ++i) points[i] = ReadCutPoint(2, std::string(1, "BDE"[i])).Point;
  const TSection section = CutSolid(2, points).Section;
  const TCutState bde{2, points, 0, TCutAway::Dotted};
  const TPoint3D a = Vertices(CornerLetters(2).VertexOf('A'));
  int facing = 0, away = 0;
  // The section's outward side: A's.
  const double outward = Dot(section.Normal, a) > section.Offset ? 1 : -1;
  for (int lat = 0; lat < 360; lat += 30) {
    TFrameFixture cut;
    cut.DrawAt(lat, cut.View.OrbitLon);
    cut.SetTasksBy([&](TTaskState& t) { t.Cut = bde; });
    cut.Redraw();
    const bool front = outward * Dot(Minus(cut.View.EyePos, cut.View.LookAt), section.Normal) > 0;
    (front ? facing : away) += 1;
    if (front) {
      EXPECT_GT(cut.Count(CodeToColor(7)), 100) << lat;
      EXPECT_FALSE(cut.ColoursNear(cut.PixelOf(a.X, a.Y, a.Z), 2).contains(CodeToColor(1))) << lat;
      // Left out rather than dotted: nothing of the solid where A was.
      TFrameFixture hidden;
      hidden.View.OrbitLat = lat;
      hidden.SetTasksBy([&](TTaskState& t) { t.Cut = TCutState{2, points, 0, TCutAway::Hidden}; });
      hidden.Redraw();
      const std::set<TColor> near = hidden.ColoursNear(hidden.PixelOf(a.X, a.Y, a.Z), 2);
      EXPECT_FALSE(near.contains(CodeToColor(1)) || near.contains(CodeToColor(9))) << lat;
    } else {
      EXPECT_EQ(cut.Count(CodeToColor(7)), 0) << lat;
      EXPECT_GT(cut.Count(CodeToColor(15)), 0) << lat;
    }
    // The same whatever came before: here a designed frame, there nothing.
    TFrameFixture fresh;
    fresh.View.OrbitLat = lat;
    fresh.SetTasksBy([&](TTaskState& t) { t.Cut = bde; });
    fresh.Redraw();
    EXPECT_EQ(FirstDifference(cut.Image.Canvas(), fresh.Image.Canvas()), "") << lat;
    // The cut gone: the designed frame, pixel for pixel, as if it had never been.
    cut.SetTasksBy([](TTaskState& t) { t.Cut.reset(); });
    cut.Redraw();
    TFrameFixture designed;
    designed.DrawAt(lat, cut.View.OrbitLon);
    designed.DrawAt(lat, cut.View.OrbitLon);
    EXPECT_EQ(FirstDifference(cut.Image.Canvas(), designed.Image.Canvas()), "") << lat;
  }
  EXPECT_GT(facing, 0);
  EXPECT_GT(away, 0);
}

// What is drawn over a cut solid (the dual) on a screen of two device pixels
// a pixel is the same whatever frame came before: the pen's scale is the
// screen's, not the frame before's.
TEST(CutFrame, WhatGoesOverItIsTheSameAfterAnyFrameAtRatio2) {
  std::array<TCutPoint, 3> points;
  for (std::size_t i = 0; i < 3; ++i) points[i] = ReadCutPoint(2, std::string(1, "BDE"[i])).Point;
  const auto cutWithDual = [&](TTaskState& t) {
    t.Cut = TCutState{2, points, 0, TCutAway::Dotted};
    t.Dual = true;
  };
  TFrameFixture fresh(300, 200), after(300, 200);
  for (TFrameFixture* f : {&fresh, &after}) f->SetPixelRatio(2);
  after.Redraw();  // a designed frame first
  for (TFrameFixture* f : {&fresh, &after}) {
    f->SetTasksBy(cutWithDual);
    f->Redraw();
  }
  EXPECT_EQ(FirstDifference(fresh.Image.Canvas(), after.Image.Canvas()), "");
}

// The views in place of the solid: the front view's visible edges in the
// solid's bright colour, its hidden ones dim, the ground line white, drawn
// for whichever solid is selected; gone, the designed frame returns.
TEST(ViewsFrame, VisibleBrightHiddenDimOnAWhiteGroundLineAndThenTheDesignedFrame) {
  for (int solid = 1; solid <= 5; ++solid) {
    TFrameFixture views, expected;
    views.Redraw();
    views.ShowTasksBy([](TTaskState& t) { t.ViewsTurn = 30; });
    views.SelectSolid(solid);
    views.Tick();
    expected.SelectSolid(solid);
    expected.SetTasksBy([](TTaskState& t) { t.ViewsTurn = 30; });
    expected.Redraw();
    EXPECT_EQ(FirstDifference(views.Image.Canvas(), expected.Image.Canvas()), "") << solid;
    EXPECT_GT(views.Count(CodeToColor(1)), 200) << solid;
    // The tetrahedron standing on a face hides no edge from the front at
    // this turn; every other solid hides some behind its front faces.
    if (solid > 1) {
      EXPECT_GT(views.Count(CodeToColor(9)), 0) << solid;
    }
    // Where no edge stands on it, past the views on either side.
    EXPECT_GT(views.Count(CodeToColor('w')), 2 * 0.9 * ViewsGroundPast * 80) << solid;
    // Nothing of the turning solid: the same picture at any angle.
    views.TurnBy(7, 3);
    EXPECT_EQ(FirstDifference(views.Image.Canvas(), expected.Image.Canvas()), "") << solid;
    // Gone, the designed frame follows the one before the views.
    views.ShowTasksBy([](TTaskState& t) { t.ViewsTurn.reset(); });
    TFrameFixture designed;
    designed.Redraw();
    designed.SelectSolid(solid);
    designed.View.OrbitLat = views.View.OrbitLat;
    designed.View.OrbitLon = views.View.OrbitLon;
    designed.Redraw();
    EXPECT_EQ(FirstDifference(views.Image.Canvas(), designed.Image.Canvas()), "") << solid;
  }
}

// A saved animation starts from the additions shown and goes on with them,
// tick for tick as the viewer would.
TEST(OrbitAnimation, GoesOnCutLetteredOrWithTheViews) {
  std::array<TCutPoint, 3> points;
  for (std::size_t i = 0; i < 3; ++i) points[i] = ReadCutPoint(4, std::array{"A", "C", "H"}[i]).Point;
  for (int kind = 0; kind < 3; ++kind) {
    TFrameFixture shown;
    shown.SelectSolid(4);
    shown.View.PaintNo = 2;
    if (kind == 0) shown.SetTasksBy([&](TTaskState& t) { t.Cut = TCutState{4, points, 1, TCutAway::Hidden}; });
    if (kind <= 1) shown.SetTasksBy([](TTaskState& t) { t.Letters = true; });
    if (kind == 2) shown.SetTasksBy([](TTaskState& t) { t.ViewsTurn = -45; });
    shown.Tick();
    TOrbitAnimation animation(shown);
    for (int tick = 0; tick < 3; ++tick) {
      const TCanvas& frame = animation.NextFrame();
      shown.Tick();
      EXPECT_EQ(FirstDifference(frame, shown.Image.Canvas()), "") << kind << " tick " << tick;
    }
  }
}

}  // namespace
