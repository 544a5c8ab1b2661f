// The moving points as a task of the viewer: their words in a link come back
// whole, a bad one goes alone; the frame draws each point ringed where the
// motion puts it and the figure's sides between the points; the graph beside
// the solid marks the time shown where its plot puts that time; a run goes
// once to the end and stands there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChosenView.h"
#include "CornerLetters.h"
#include "CutChoice.h"
#include "ExactCorners.h"
#include "FrameTestUtil.h"
#include "MotionFrame.h"
#include "MotionGraphFrame.h"
#include "MotionTask.h"

namespace {

void ShowLink(TViewer& Viewer, const std::string& Link) {
  const TChosenView view = ViewOfLink(Link);
  if (view.Solid) Viewer.SelectSolid(*view.Solid + 1);
  SetChosenTasks(Viewer, view, false);
}

TTaskState TasksOfLink(const std::string& Link) {
  TFrameFixture viewer;
  ShowLink(viewer, Link);
  return viewer.Tasks();
}

std::string LinkShown(const TViewer& Viewer, bool Stopped) {
  TChosenView read;
  read.Solid = Viewer.View.SolidNo - 1;
  ReadShownTasks(read, Viewer, Stopped);
  return LinkOfView(read);
}

TEST(MotionTask, TheWordsOfALinkComeBackAndABadOneGoesAlone) {
  const struct {
    const char* Link;
    const char* Back;
  } rows[] = {
      {"move=P:A-B-C-D", "move=P:A-B-C-D"},
      {"move=P:A-B-C-D@2&move=Q:E-F@1/2&move-edge=6cm&move-figure=AEPQ&move-at=3/2&move-run=40&move-graph=0",
       "move=P:A-B-C-D@2&move=Q:E-F@1/2&move-edge=6cm&move-figure=AEPQ&move-at=3/2&move-run=40&move-graph=0"},
      {"move=P:A-B&move=P:C-D", "move=P:C-D"},           // a letter given again: the last counts
      {"move=P:A-B&move-at=0.5", "move=P:A-B&move-at=0.5"},  // as typed
      {"move=P:A-B&move-at=5", "move=P:A-B"},            // past the end: the time goes alone
      {"move=P:A-B&move-figure=AXP", "move=P:A-B"},      // no corner nor point X
      {"move=P:A-B&move-edge=6.5cm", "move=P:A-B"},
      {"move=P:A-B&move-edge=6", "move=P:A-B&move-edge=6"},
      {"move=P:A-B&move-run=0", "move=P:A-B"},
      {"move=A:B-C", ""},       // a corner's letter
      {"move=P:A-C", ""},       // no edge joins A and C
      {"move=p:A-B", ""},       // a letter in capitals
      {"move-figure=AEP", ""},  // no point moving
      {"solid=tetrahedron&move=P:A-H", "solid=tetrahedron"},
      {"move=P:A-B&move=Q:B-C&move=R:C-D&move=S:D-A", "move=P:A-B&move=Q:B-C&move=R:C-D"},
  };
  for (const auto& r : rows) EXPECT_EQ(LinkOfView(ViewOfLink(r.Link)), r.Back) << r.Link;
}

TEST(MotionTask, WhatTheViewerShowsComesBackWholeFromItsLink) {
  for (const char* link : {"move=P:A-B-C-D&move-figure=AEP&move-at=5/2",
                           "move=P:A-B-C@1/2&move=Q:E-F-G&move-edge=6cm&move-figure=APQ&move-run=30",
                           "solid=octahedron&move=P:A-B-C&move-figure=APF&move-at=1/3&move-run=7&move-graph=0"}) {
    SCOPED_TRACE(link);
    TFrameFixture shown;
    ShowLink(shown, link);
    ASSERT_TRUE(shown.Tasks().Motion.has_value());
    EXPECT_EQ(TasksOfLink(LinkShown(shown, true)), shown.Tasks()) << LinkShown(shown, true);
  }
  // A run moved on: stopped, its link stands where it is; turning, it starts
  // again where it was set.
  TFrameFixture running;
  ShowLink(running, "move=P:A-B-C&move-at=1/2&move-run=10");
  for (int tick = 0; tick < 3; ++tick) running.Tick();
  EXPECT_EQ(MotionTimeNow(*running.Tasks().Motion), TRational(11, 10));
  EXPECT_TRUE(LinkShown(running, true).starts_with("move=P:A-B-C&move-at=11/10&move-run=10")) << LinkShown(running, true);
  EXPECT_TRUE(LinkShown(running, false).starts_with("move=P:A-B-C&move-at=1/2&move-run=10")) << LinkShown(running, false);
}

// A moving point's letter stands for a point of the cut and the path's ends:
// where the point is at the time shown.
TEST(MotionTask, AMovingPointsLetterIsAPointOfTheCutAndThePath) {
  const TTaskState named = TasksOfLink("move=P:A-B-C&move=Q:E-F-G&move-at=3/2&cut=P,Q,G&path=P,H");
  const TTaskState placed = TasksOfLink("move=P:A-B-C&move=Q:E-F-G&move-at=3/2&cut=BC:1/2,FG:1/2,G&path=BC:1/2,H");
  ASSERT_TRUE(named.Cut && named.Path);
  EXPECT_EQ(named, placed);
  // As typed in the link; a letter that moves nowhere is no point.
  EXPECT_EQ(LinkOfView(ViewOfLink("move=P:A-B&cut=P,C,G")), "cut=P,C,G&move=P:A-B");
  EXPECT_EQ(LinkOfView(ViewOfLink("move=P:A-B&cut=Q,C,G")), "move=P:A-B");
  EXPECT_FALSE(TasksOfLink("cut=P,C,G").Cut.has_value());
}

// With the graph beside it the solid stands aside, and a click on a corner
// as drawn there picks that corner for the cut.
TEST(MotionTask, AClickPicksTheCornerWhereTheSolidStandsAside) {
  for (const char* graph : {"", "&move-graph=0"}) {
    SCOPED_TRACE(graph);
    TFrameFixture viewer;
    ShowLink(viewer, std::string("move=P:A-B-C-D&move-figure=AEP&move-at=1/2") + graph);
    viewer.Redraw();
    const TPoint shift = TasksSolidShift(viewer.Tasks(), viewer.View.SolidNo, viewer.Image, viewer.MotionGraph());
    EXPECT_EQ(shift.X != 0, *graph == 0);
    const TPoint3D g = ExactSolid(2).At(CornerLetters(2).VertexOf('G'));
    const TPoint at = viewer.PixelOf(g.X, g.Y, g.Z);
    EXPECT_EQ(PickCutPoint(viewer, at.X + shift.X, at.Y + shift.Y), "G");
  }
}

TEST(MotionTask, ARunGoesOnceToTheEndAndStandsThereATickBackGoesBack) {
  TMotionState m = TasksOfLink("move=P:A-B-C-D&move-run=6").Motion.value();
  const struct {
    int Ticks;
    TRational Time;
  } steps[] = {{+1, TRational(1, 2)}, {+4, TRational(5, 2)}, {+1, 3}, {+5, 3}, {-1, TRational(5, 2)}, {-9, 0}, {+1, 0},
               {+1, TRational(1, 2)}};
  for (const auto& s : steps) {
    StepMotion(m, s.Ticks);
    EXPECT_EQ(MotionTimeNow(m), s.Time) << s.Ticks << " ticks to tick " << m.Tick;
  }
}

TColor FigureColour(const TViewer& Viewer) { return CodeToColor(MotionPenColor(Viewer.View.ColorNo)); }

// Whether the ring of a point centred at At, of the design's radius, has the
// figure's colour on its four sides.
bool RingedAt(TFrameFixture& Viewer, TPoint At) {
  const std::int32_t r = Viewer.Image.DevicePixels(5);
  const TColor c = FigureColour(Viewer);
  return Viewer.Pixel(At.X + r, At.Y) == c && Viewer.Pixel(At.X - r, At.Y) == c && Viewer.Pixel(At.X, At.Y + r) == c &&
         Viewer.Pixel(At.X, At.Y - r) == c && Viewer.Pixel(At.X, At.Y) == c;
}

TEST(MotionTask, EachPointRingedWhereTheMotionPutsItAndTheFiguresSidesBetween) {
  const struct {
    const char* Link;
    double Ratio;
  } rows[] = {
      {"move=P:A-B-C-D&move=Q:E-F-G&move-figure=APQ&move-at=1/2&move-graph=0", 1},
      {"move=P:A-B-C-D&move=Q:E-F-G&move-figure=APQ&move-at=7/4&move-graph=0", 2},
      {"solid=dodecahedron&move=X:A-B-C&move-figure=XA&move-at=3/2&move-graph=0", 1},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Link);
    TFrameFixture viewer(400, 300);
    viewer.SetPixelRatio(r.Ratio);
    viewer.Resize(static_cast<std::int32_t>(400 * r.Ratio), static_cast<std::int32_t>(300 * r.Ratio));
    ShowLink(viewer, r.Link);
    viewer.Redraw();
    ASSERT_TRUE(viewer.Tasks().Motion.has_value());
    const TMotionState& m = *viewer.Tasks().Motion;
    const TRational now = MotionTimeNow(m);
    std::vector<TPoint> points;
    for (int k = 0; k < m.PointCount; ++k) {
      const TPoint3D p = MovingPointPlace(m, k, now);
      points.push_back(viewer.PixelOf(p.X, p.Y, p.Z));
      EXPECT_TRUE(RingedAt(viewer, points.back())) << "point " << m.Points[static_cast<std::size_t>(k)].Name << " at "
                                                   << points.back().X << "," << points.back().Y;
    }
    // The figure's side between the first two points, half way.
    const TFigureAt figure = FigureAt(m, now);
    ASSERT_TRUE(figure.Error.empty()) << figure.Error;
    const TPoint3D a = figure.Corners[0], b = figure.Corners[1];
    const TPoint half = viewer.PixelOf((a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2);
    EXPECT_TRUE(viewer.ColoursNear(half, 1).contains(FigureColour(viewer))) << half.X << "," << half.Y;
  }
}

TEST(MotionTask, TheGraphMarksTheTimeShownWhereItsTimeLiesOnTheAxis) {
  const std::string link = "move=P:A-B-C-D&move-edge=6cm&move-figure=AEP&move-at=";
  // The mark's x at the start and at the end, which the others lie between
  // in proportion to their times.
  const auto markAt = [&](TFrameFixture& Viewer, const char* At) {
    SetChosenTasks(Viewer, ViewOfLink(link + At), false);
    Viewer.Redraw();
    const TMotionGraph graph = MotionGraphOf(*Viewer.Tasks().Motion);
    const TGraphLayout layout =
        MotionGraphPixels(MotionGraphBoxOf(Viewer.Image), graph, MotionTimeNow(*Viewer.Tasks().Motion));
    EXPECT_EQ(layout.Dots.size(), 1u);
    return layout.Dots.empty() ? TPoint2D{} : layout.Dots.front().At;
  };
  for (const double ratio : {1.0, 2.0}) {
    TFrameFixture viewer;
    viewer.SetPixelRatio(ratio);
    viewer.Resize(static_cast<std::int32_t>(525 * ratio), static_cast<std::int32_t>(500 * ratio));
    const double x0 = markAt(viewer, "0").X, x1 = markAt(viewer, "18").X;
    const TMotionGraphBox box = MotionGraphBoxOf(viewer.Image);
    EXPECT_GT(x0, box.Box.Left);
    EXPECT_LT(x1, box.Box.Right);
    for (const char* at : {"1/2", "5/2", "6", "31/3", "18"}) {
      SCOPED_TRACE(std::string(at) + " at ratio " + std::to_string(ratio));
      const TPoint2D mark = markAt(viewer, at);
      TRational time;
      ASSERT_TRUE(ReadExactTime(at, time));
      EXPECT_NEAR(mark.X, x0 + (x1 - x0) * static_cast<double>(time) / 18, 1e-9);
      // Drawn there, in the mark's white, beside the curve's own colour.
      const TPoint pixel{static_cast<std::int32_t>(std::lround(mark.X)), static_cast<std::int32_t>(std::lround(mark.Y))};
      EXPECT_EQ(viewer.Pixel(pixel.X, pixel.Y), CodeToColor(7));
      EXPECT_TRUE(viewer.ColoursNear(pixel, 4 * box.Scale).contains(FigureColour(viewer)));
    }
  }
}

// The graph's drawing kept from the frame before is the one worked out
// afresh: after another time, another motion and another picture size.
TEST(MotionTask, TheGraphKeptBetweenFramesIsTheGraphDrawnAfresh) {
  const std::string steps[] = {"move=P:A-B-C-D&move-edge=6cm&move-figure=AEP&move-at=5",
                               "move=P:A-B-C-D&move-edge=6cm&move-figure=AEP&move-at=9",
                               "move=P:A-D-C&move-edge=6cm&move-figure=ABP&move-at=9", "resize"};
  TFrameFixture kept;
  std::string last;
  for (const std::string& step : steps) {
    SCOPED_TRACE(step);
    if (step == "resize") kept.Resize(360, 640);
    else ShowLink(kept, last = step);
    kept.Redraw();
    kept.Redraw();
    TFrameFixture fresh(kept.Image.Width(), kept.Image.Height());
    ShowLink(fresh, last);
    fresh.Redraw();
    // The graph's box (the solid's pixels take over some from the frame before).
    const TRect box = MotionGraphBoxOf(kept.Image).Box;
    std::int64_t differ = 0;
    for (std::int32_t y = box.Top; y < box.Bottom; ++y)
      for (std::int32_t x = box.Left; x < box.Right; ++x) differ += kept.Pixel(x, y) != fresh.Pixel(x, y);
    EXPECT_EQ(differ, 0);
  }
}

// The words of the graph beside the solid as the glyphs draw them, for
// motions whose formulas are long (roots, a dodecahedron's surds) or many,
// and one with a constant piece: inside the box and clear of each other, at
// ratio 1 and 2 on the designed picture, wider ones, one with the graph
// under the solid and a phone's. The glyphs are the same in either language.
TEST(MotionTask, TheGraphsWordsStandClearOfEachOther) {
  const std::string motions[] = {
      "move=P:A-B-C-D&move=Q:E-F@2&move-edge=6cm&move-figure=AEPQ",
      "move=P:A-B-C-D&move-edge=6cm&move-figure=AEP",
      "move=P:A-D-C&move-edge=6cm&move-figure=ABP",
      "move=P:A-B-C-D-A-B-C-D-A-B-C-D@1/7&move-figure=ACP",
      "solid=dodecahedron&move=U:A-B-C-D-E&move-figure=ABU",
      "solid=dodecahedron&move=U:A-B-C-D-E&move-figure=FGU",
  };
  const std::pair<std::int32_t, std::int32_t> sizes[] = {{525, 500}, {640, 500}, {860, 600}, {480, 600}, {360, 640}};
  for (const std::string& motion : motions) {
    // The graph stands whatever the time shown: worked out once.
    const TMotionGraph graph = MotionGraphOf(*TasksOfLink(motion).Motion);
    ASSERT_EQ(graph.Error, "") << motion;
    for (const double ratio : {1.0, 2.0}) {
      TFrameFixture viewer;
      viewer.SetPixelRatio(ratio);
      for (const auto& [w, h] : sizes) {
        viewer.Resize(static_cast<std::int32_t>(w * ratio), static_cast<std::int32_t>(h * ratio));
        for (const char* at : {"0", "5/2", "9", "100"}) {
          const std::string link = motion + "&move-at=" + at;
          SCOPED_TRACE(link + " at " + std::to_string(w) + "x" + std::to_string(h) + ", ratio " + std::to_string(ratio));
          ShowLink(viewer, link);
          ASSERT_TRUE(viewer.Tasks().Motion);
          const TMotionGraphBox box = MotionGraphBoxOf(viewer.Image);
          const TGraphLayout g = MotionGraphPixels(box, graph, MotionTimeNow(*viewer.Tasks().Motion));
          std::vector<TRect> taken;
          for (const TGraphText& text : g.Texts) {
            const TRect r = MotionGraphWordsRect(text, box.Scale);
            EXPECT_TRUE(r.Left >= box.Box.Left && r.Right <= box.Box.Right && r.Top >= box.Box.Top &&
                        r.Bottom <= box.Box.Bottom)
                << text.Text << " at " << r.Left << "," << r.Top << " to " << r.Right << "," << r.Bottom;
            for (std::size_t i = 0; i < taken.size(); ++i) {
              const TRect& o = taken[i];
              EXPECT_FALSE(r.Left < o.Right && o.Left < r.Right && r.Top < o.Bottom && o.Top < r.Bottom)
                  << "'" << text.Text << "' over '" << g.Texts[i].Text << "'";
            }
            taken.push_back(r);
          }
        }
      }
    }
  }
}

}  // namespace
