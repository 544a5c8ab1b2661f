// A view brought by a link or vorn's command line: each setting read on its
// own, bad ones left out alone, and the link of a view reads back as it.
#include <gtest/gtest.h>

#include "ChosenView.h"
#include "FamilyChoice.h"
#include "SolidFamily.h"
#include "Viewer.h"

namespace {

TEST(ChosenViewTest, ALinkGivesEachGoodSettingAndLeavesOutEachBadOne) {
  struct TCase {
    const char* Query;
    TChosenView Expected;
  };
  const TCase cases[] = {
      {"", {}},
      {"?lang=en", {}},
      {"?solid=icosahedron&color=Yellow&stopped",
       {.Solid = 4, .Color = 2, .Stopped = true}},
      {"solid=4&outline=truncated,midpoint&fill=cross&perspective&axes=1&speed=200&look-at=0.5,-0.25,1",
       {.Solid = 0, .Outlines = 6, .Fill = 2, .Perspective = true, .LookAt = std::array{50, -25, 100}, .Axes = true,
        .Speed = 200}},
      // Rounded to the fields' hundredths; "+" for a blank, percent escapes.
      {"look-at=0.125,-0.005,%2B.5&solid=%64odecahedron", {.Solid = 3, .LookAt = std::array{13, -1, 50}}},
      {"look-at=25e-2,-1E0,1e-400", {.LookAt = std::array{25, -100, 0}}},
      // Each of these alone is bad; the good one beside them stays.
      {"solid=7&color=red&outline=&outline=cone&look-at=1.01,0,0&look-at=0,0&look-at=1e400,0,0&look-at=1e,0,0&speed=0&speed=201"
       "&speed=-5&axes=maybe&fill=%zz&%zz=1&perspective=&unknown&=x",
       {.Color = 0, .Perspective = true}},
      // The last of a setting given twice counts.
      {"solid=cube&solid=octahedron&stopped&stopped=0", {.Solid = 2, .Stopped = false}},
  };
  for (const TCase& c : cases) EXPECT_EQ(ViewOfLink(c.Query), c.Expected) << c.Query;
}

TEST(ChosenViewTest, TheLinkOfAViewBringsItBackAndLeavesOutTheStartValues) {
  EXPECT_EQ(LinkOfView(StartChosenView()), "");
  TChosenView view = StartChosenView();
  view.Solid = 4;
  view.Outlines = 5;
  view.Color = 5;
  view.Fill = 1;
  view.Perspective = true;
  view.LookAt = std::array{-100, 5, 30};
  view.Axes = true;
  view.Speed = 1;
  view.Stopped = true;
  const std::string link = LinkOfView(view);
  EXPECT_EQ(link, "solid=icosahedron&outline=regular,midpoint&color=cyan&fill=diagcross&perspective"
                  "&look-at=-1,0.05,0.3&axes&speed=1&stopped");
  EXPECT_EQ(ViewOfLink(link), (TChosenView{.Solid = 4, .Outlines = 5, .Color = 5, .Fill = 1, .Perspective = true,
                                           .LookAt = std::array{-100, 5, 30}, .Axes = true, .Speed = 1,
                                           .Stopped = true}));
}

TEST(ChosenViewTest, AnOptionWithABadValueSaysWhatItWantedAndChangesNothing) {
  TChosenView view;
  EXPECT_EQ(ChooseSetting(view, "solid", "7"), "one of tetrahedron, cube, octahedron, dodecahedron, icosahedron, 4, 6, "
                                                 "8, 12, 20");
  EXPECT_EQ(ChooseSetting(view, "look-at", "0,0,2"), "X,Y,Z each from -1.00 to 1.00");
  EXPECT_EQ(ChooseSetting(view, "speed", "0"), "a whole number from 1 to 200");
  EXPECT_EQ(ChooseSetting(view, "size", "1"), "a setting of the view");
  EXPECT_TRUE(view.IsEmpty());
  EXPECT_EQ(ChooseSetting(view, "outline", "MIDPOINT"), "");
  EXPECT_EQ(view.Outlines, 4);
}

// The pose, the zoom and the tasks in the link's words: read with their
// ranges (bad ones left out alone), and written back as they were read.
TEST(ChosenViewTest, ThePoseTheZoomAndEveryTaskInALink) {
  struct TCase {
    const char* Query;
    TChosenView Expected;
  };
  const TCase cases[] = {
      {"lat=35&lon=0&zoom=1.26&stopped", {.Stopped = true, .Lat = 35, .Lon = 0, .Zoom = 1}},
      // The zoom to the nearest third of an octave, within the wheel's reach.
      {"zoom=0.25", {.Zoom = -6}}, {"zoom=8", {.Zoom = 9}}, {"zoom=1.4", {.Zoom = 1}},
      // 大きく表示, and a number after it, whose last counts.
      {"zoom=FIT", {.ZoomFit = true}}, {"zoom=fit&zoom=2", {.Zoom = 3}},
      {"letters&cut=B,D,E&cut-shift=-0.3&cut-away=hidden",
       {.Letters = true, .Cut = std::array<std::string, 3>{"B", "D", "E"}, .CutShift = -3, .CutAway = TCutAway::Hidden}},
      {"views&turn=-45.5&dual&unfold=0.25", {.Views = true, .Turn = -45.5, .Dual = true, .Unfold = 0.25}},
      // The pieces: both or one alone, their gap (a tenth while still, any
      // with a run), the run there and back.
      {"cut=A,C,H&cut-piece=BOTH&cut-apart=0.5",
       {.Cut = std::array<std::string, 3>{"A", "C", "H"}, .CutPiece = TCutPieces::Both, .CutApart = 0.5}},
      {"cut-piece=1&cut-piece=2&cut-apart=0.25&cut-apart-run=40",
       {.CutPiece = TCutPieces::Second, .CutApart = 0.25, .CutApartRun = 40}},
      {"cut-piece=3&cut-piece=as-cut&cut-apart=1.1&cut-apart=-0.1&cut-apart-run=0&cut-apart-run=10001", {}},
      {"cut-apart=0.25", {}},
      {"morph=0.263&morph-run=120", {.Morph = 0.263, .MorphRun = 120}},
      // The dual among the outlines, as vorn-render takes it; alone it is
      // drawn over the regular outline.
      {"outline=truncated,dual", {.Outlines = 2, .Dual = true}}, {"outline=dual", {.Outlines = 1, .Dual = true}},
      // Each of these alone is bad: out of range, not in tenths, or a cut of
      // points the solid has not (Z) or that lie on one line.
      {"lat=360&lon=-3&zoom=9&zoom=0.2&cut-shift=0.25&cut-shift=2&turn=361&morph=1.5&morph-run=0&unfold=-1"
       "&cut-away=gone&letters=maybe&look-at=1.001,0,0",
       {}},
      {"cut=B,D,Z", {}}, {"cut=A,B,AB:0.5", {}}, {"solid=tetrahedron&cut=E,F,G", {.Solid = 0}},
      // The link may be a whole address, and the part after "#" is not its.
      {"https://example.org/vorn/?letters&stopped#top", {.Stopped = true, .Letters = true}},
  };
  for (const TCase& c : cases) EXPECT_EQ(ViewOfLink(c.Query), c.Expected) << c.Query;

  TChosenView view = StartChosenView();
  view.Letters = true;
  view.Cut = std::array<std::string, 3>{"AB:0.25", "C", "G"};
  view.CutShift = 2;
  view.CutAway = TCutAway::Hidden;
  view.CutPiece = TCutPieces::First;
  view.CutApart = 0.3;
  view.CutApartRun = 90;
  view.Views = true;
  view.Turn = 30;
  view.Morph = FamilyStops(2)[1];  // the cube's truncation, a stop
  view.MorphRun = 60;
  view.Dual = true;
  view.Unfold = 0.5;
  view.Lat = 36;
  view.Lon = 90;
  view.Zoom = -2;
  view.Stopped = true;
  const std::string link = LinkOfView(view);
  EXPECT_EQ(link, "letters&cut=AB:0.25,C,G&cut-shift=0.2&cut-away=hidden&cut-piece=1&cut-apart=0.3&cut-apart-run=90&views&turn=30&morph=0.292893&morph-run=60&dual"
                  "&unfold=0.5&lat=36&lon=90&zoom=0.63&stopped");
  TChosenView back = ViewOfLink(link);
  EXPECT_EQ(back.Cut, view.Cut);
  EXPECT_EQ(back.CutPiece, view.CutPiece);
  EXPECT_EQ(back.CutApart, view.CutApart);
  EXPECT_EQ(back.CutApartRun, view.CutApartRun);
  EXPECT_EQ(back.Zoom, view.Zoom);
  EXPECT_EQ(SnappedToStop(2, *back.Morph, FamilyLinkReach), *view.Morph);  // the stop again, as the viewer takes it
  // A link whose stop was written with four decimals still names it.
  EXPECT_EQ(SnappedToStop(2, *ViewOfLink("morph=0.2929").Morph, FamilyLinkReach), *view.Morph);
  // A t between the dialogs' thousandths keeps every digit it needs.
  view.Morph = 0.2638;
  EXPECT_NE(LinkOfView(view).find("morph=0.2638&"), std::string::npos);
}

// The last of a repeated "lang" counts, as of every other setting.
TEST(ChosenViewTest, ALinksLanguageIsItsLastLang) {
  EXPECT_EQ(LanguageOfLink("?lang=ja&solid=cube&lang=en"), "en");
  EXPECT_EQ(LanguageOfLink("solid=cube"), "");
}

}  // namespace

// The path's words: path=X,Y and path-over=F1,F2 come back as given; a path
// that is none of the solid's goes, and its chain with it; a chain alone
// is none.
TEST(ChosenViewTest, ThePathInALink) {
  const struct {
    const char* Link;
    const char* Back;
  } rows[] = {
      {"solid=cube&path=A,G", "path=A,G"},
      {"solid=cube&path=AB:1/3,G&path-over=abcd,BCGF", "path=AB:1/3,G&path-over=abcd,BCGF"},
      {"solid=dodecahedron&path=A,R", "solid=dodecahedron&path=A,R"},
      {"solid=tetrahedron&path=A,G", "solid=tetrahedron"},
      {"solid=cube&path=A,G&path-over=ABFE,CDHG", ""},
      {"solid=cube&path=A,G&path-over=ABFE,XYZW", ""},
      {"solid=cube&path-over=ABFE,BCGF", ""},
      {"solid=cube&path=A", ""},
      {"solid=cube&path=A,G&path-over=", "path=A,G"},
  };
  for (const auto& r : rows) EXPECT_EQ(LinkOfView(ViewOfLink(r.Link)), r.Back) << r.Link;
  // The viewer's path read back is the link's, its faces by FaceLetters.
  TViewer viewer;
  viewer.SelectSolid(2);
  SetChosenTasks(viewer, ViewOfLink("path=G,AB:1/3&path-over=bfgc,abcd"), false);
  ASSERT_TRUE(viewer.Tasks().Path.has_value());
  TChosenView read;
  read.Solid = 1;
  ReadShownTasks(read, viewer, true);
  ASSERT_TRUE(read.Path && read.PathOver);
  EXPECT_EQ((*read.Path)[0], "G");
  EXPECT_EQ(*read.PathOver, (std::vector<std::string>{"BCGF", "ABCD"}));
  TViewer back;
  back.SelectSolid(2);
  SetChosenTasks(back, ViewOfLink(LinkOfView(read)), false);
  EXPECT_EQ(back.Tasks(), viewer.Tasks()) << LinkOfView(read);
}

// The construction's step and guess: cut-step=N and cut-guess come back as
// given; a step past the last, or of a plane moved, goes with the guess,
// the cut staying.
TEST(ChosenViewTest, TheCutsStepsInALink) {
  const struct {
    const char* Link;
    const char* Back;
  } rows[] = {
      {"solid=cube&cut=B,D,E&cut-step=2", "cut=B,D,E&cut-step=2"},
      {"solid=cube&cut=B,D,E&cut-step=0&cut-guess", "cut=B,D,E&cut-step=0&cut-guess"},
      {"solid=cube&cut=B,D,E&cut-step=3", "cut=B,D,E&cut-step=3"},
      {"solid=cube&cut=B,D,E&cut-step=4", "cut=B,D,E"},
      {"solid=cube&cut=B,D,E&cut-step=-1&cut-step=1.5&cut-guess=maybe", "cut=B,D,E"},
      {"solid=cube&cut=B,D,E&cut-shift=0.1&cut-step=1&cut-guess", "cut=B,D,E&cut-shift=0.1"},
      {"solid=cube&cut-step=1", ""},
      {"solid=cube&cut=AB:0.5,AD:0.5,G&cut-step=3&cut-guess=0", "cut=AB:0.5,AD:0.5,G&cut-step=3"},
  };
  for (const auto& r : rows) EXPECT_EQ(LinkOfView(ViewOfLink(r.Link)), r.Back) << r.Link;
  // What the viewer shows comes back whole from its link.
  for (const char* link : {"cut=AB:0.5,AD:0.5,G&cut-step=2", "cut=BC:0.5,CD:0.5,DH:0.5&cut-step=1&cut-guess"}) {
    TViewer viewer;
    viewer.SelectSolid(2);
    SetChosenTasks(viewer, ViewOfLink(link), false);
    ASSERT_TRUE(viewer.Tasks().Cut.has_value()) << link;
    EXPECT_GE(viewer.Tasks().Cut->StepShown, 1) << link;
    TChosenView read;
    read.Solid = 1;
    ReadShownTasks(read, viewer, true);
    TViewer back;
    back.SelectSolid(2);
    SetChosenTasks(back, ViewOfLink(LinkOfView(read)), false);
    EXPECT_EQ(back.Tasks(), viewer.Tasks()) << LinkOfView(read);
  }
}
