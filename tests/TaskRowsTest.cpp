// Every task of the table, alone and with those it goes with: on, vorn-render
// draws the viewer's very pixels, from its options and from the link's
// words alike; off, the designed frame is back; a saved animation goes on
// with it; the link of what is shown brings it back whole. And vorn-render
// refuses together exactly the tasks the table says do not go together.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChosenView.h"
#include "FrameTestUtil.h"
#include "OrbitAnimation.h"
#include "PictureDecode.h"
#include "RenderTestUtil.h"
#include "ShownSolid.h"
#include "Tasks.h"
#include "TempFolder.h"

namespace {

constexpr int Lat = 42, Lon = 63;
const std::vector<std::string> Frame = {"--size", "300x200", "--lat", std::to_string(Lat), "--lon", std::to_string(Lon)};

struct TRow {
  const char* Name;
  std::vector<std::string> Options;  // vorn-render's
  const char* Link;                  // the same in the link's words
};

const TRow Rows[] = {
    {"letters", {"--letters"}, "letters"},
    {"cut", {"--cut", "B,D,E", "--cut-shift", "0.2", "--cut-away", "hidden"}, "cut=B,D,E&cut-shift=0.2&cut-away=hidden"},
    {"cut, both pieces apart", {"--cut", "B,D,E", "--piece", "both", "--cut-apart", "0.5", "--fill", "diagcross"},
     "cut=B,D,E&cut-piece=both&cut-apart=0.5&fill=diagcross"},
    {"cut, a piece alone running apart", {"--solid", "12", "--cut", "A,C,K", "--piece", "2", "--cut-apart-run", "30"},
     "solid=dodecahedron&cut=A,C,K&cut-piece=2&cut-apart-run=30"},
    {"views", {"--views", "--on-screen", "--turn", "30"}, "views&turn=30"},
    {"morph", {"--morph", "0.263"}, "morph=0.263"},
    {"morph running", {"--morph", "0.5", "--morph-run", "60"}, "morph=0.5&morph-run=60"},
    {"dual", {"--dual"}, "dual"},
    {"unfold", {"--unfold", "0.5"}, "unfold=0.5"},
    {"cut, letters and dual", {"--solid", "12", "--cut", "A,C,H", "--letters", "--dual", "--fill", "cross", "--axes"},
     "solid=dodecahedron&cut=A,C,H&letters&dual&fill=cross&axes"},
    {"zoomed, in perspective", {"--zoom", "1.59", "--letters", "--perspective"}, "zoom=1.59&letters&perspective"},
    {"fitted to the picture", {"--zoom", "fit", "--letters", "--solid", "8"}, "zoom=fit&letters&solid=octahedron"},
    {"path", {"--solid", "cube", "--path", "A,G"}, "solid=cube&path=A,G"},
    {"count", {"--count", "corners", "--count-at", "5", "--letters"}, "letters&count=corners&count-at=5"},
    {"count running over the family", {"--morph", "0.5", "--count", "edges", "--count-at", "3", "--count-run", "2"},
     "morph=0.5&count=edges&count-at=3&count-run=2"},
    {"count of a piece apart", {"--solid", "12", "--cut", "A,C,K", "--piece", "2", "--cut-apart", "0.5", "--count", "faces", "--count-at", "9"},
     "solid=dodecahedron&cut=A,C,K&cut-piece=2&cut-apart=0.5&count=faces&count-at=9"},
    {"path over a chosen chain, cut, with letters and dual",
     {"--solid", "12", "--path", "A,R", "--over", "ABCDE,CDIMH,HLQRM", "--cut", "A,C,H", "--letters", "--dual"},
     "solid=dodecahedron&path=A,R&path-over=ABCDE,CDIMH,HLQRM&cut=A,C,H&letters&dual"},
    {"moving points and their figure's graph",
     {"--move", "P:A-B-C-D", "--move", "Q:E-F", "--edge-length", "6cm", "--figure", "AEPQ", "--at", "5/2"},
     "move=P:A-B-C-D&move=Q:E-F&move-edge=6cm&move-figure=AEPQ&move-at=5/2"},
    {"moving points running over a cut, lettered, without the graph",
     {"--move", "P:B-C-G@1/2", "--figure", "PDH", "--move-run", "20", "--no-graph", "--cut", "B,D,E", "--letters"},
     "move=P:B-C-G@1/2&move-figure=PDH&move-run=20&move-graph=0&cut=B,D,E&letters"},
    {"a cut through moving points", {"--move", "P:A-B-C", "--move", "Q:E-F-G", "--at", "3/2", "--cut", "P,Q,G", "--letters"},
     "move=P:A-B-C&move=Q:E-F-G&move-at=3/2&cut=P,Q,G&letters"},
    {"a moving point's graph growing, on the octahedron", {"--solid", "8", "--move", "P:A-B-C", "--figure", "APF", "--move-run", "9"},
     "solid=octahedron&move=P:A-B-C&move-figure=APF&move-run=9"},
};

// A viewer showing the link's view at the frame's angles: the panel's
// settings as the front ends set them, then its pose and tasks (a tick
// before, where FirstByTick).
void ShowLinkOn(TFrameFixture& Viewer, const std::string& Link, bool FirstByTick = false) {
  const TChosenView view = ViewOfLink(Link);
  if (view.Solid) Viewer.SelectSolid(*view.Solid + 1);
  if (view.Fill) Viewer.View.PaintNo = static_cast<std::uint8_t>(*view.Fill);
  if (view.Perspective.value_or(false)) Viewer.Image.UsePerspective();
  if (view.Axes) Viewer.View.AxisOn = *view.Axes;
  Viewer.View.OrbitLat = Lat;
  Viewer.View.OrbitLon = Lon;
  SetChosenTasks(Viewer, view, FirstByTick);
}

// The options of a row at the frame's size and angles (the views, which no
// angle moves, take none).
std::vector<std::string> RenderArgs(const TRow& Row) {
  if (Row.Options.front() == "--views") return With({"--size", "300x200"}, Row.Options);
  return With(Frame, Row.Options);
}

TPicture RenderedPicture(const std::vector<std::string>& Args) {
  TTempFolder dir;
  const TChildRun run = Render(With(Args, {"-o", dir / "frame.png"}));
  EXPECT_EQ(run.Status, 0) << Joined(Args) << ": " << run.Err;
  return DecodePng(ReadFileBytes(dir / "frame.png")).Picture;
}

TEST(TaskRows, OnOffAnimatedAndLinkedAsTheViewerShowsThem) {
  for (const TRow& row : Rows) {
    SCOPED_TRACE(row.Name);
    TFrameFixture shown(300, 200);
    ShowLinkOn(shown, row.Link);
    shown.Redraw();
    const TPicture picture = PictureOf(shown.Image.Canvas());
    // On: vorn-render's pixels, from its options and from the link.
    EXPECT_EQ(FirstDifference(picture, RenderedPicture(RenderArgs(row))), "");
    const std::string link = std::string(row.Link) + "&lat=" + std::to_string(Lat) + "&lon=" + std::to_string(Lon);
    // A link's pose is a picture stopped there after the tick before it.
    TFrameFixture ticked(300, 200);
    ShowLinkOn(ticked, link, true);
    ticked.Redraw();
    ticked.Tick();
    EXPECT_EQ(FirstDifference(PictureOf(ticked.Image.Canvas()),
                              RenderedPicture({"--size", "300x200", "--link", "?" + link})),
              "");
    // The link of what is shown brings it back whole.
    TChosenView read;
    read.Solid = shown.View.SolidNo - 1;
    ReadShownTasks(read, shown, true);
    TFrameFixture back(300, 200);
    ShowLinkOn(back, LinkOfView(read));
    EXPECT_EQ(back.Tasks(), shown.Tasks()) << LinkOfView(read);
    EXPECT_EQ(back.ZoomStep(), shown.ZoomStep());
    EXPECT_EQ(back.ZoomFits(), shown.ZoomFits());
    // A saved animation goes on with it, tick for tick.
    TOrbitAnimation animation(shown);
    for (int tick = 0; tick < 3; ++tick) {
      const TCanvas& frame = animation.NextFrame();
      shown.Tick();
      EXPECT_EQ(FirstDifference(PictureOf(frame), PictureOf(shown.Image.Canvas())), "") << "tick " << tick;
    }
    // Off: the designed frames return.
    shown.SetTasks({});
    shown.Redraw();
    shown.Redraw();
    TFrameFixture designed(300, 200);
    designed.View = shown.View;
    designed.SetZoomStep(shown.ZoomStep());
    designed.SetZoomFit(shown.ZoomFits());
    if (!shown.Image.Parallel()) designed.Image.UsePerspective();
    designed.Redraw();
    designed.Redraw();
    EXPECT_EQ(FirstDifference(PictureOf(shown.Image.Canvas()), PictureOf(designed.Image.Canvas())), "");
  }
}

// The facts of the tasks shown, in the table's order, are vorn-render's and
// the window's and the page's alike (ShownSolidFacts): the section before the
// dual drawn; the family alone.
TEST(TaskRows, TheFactsInTheTablesOrderForEveryFrontEnd) {
  struct TFacts {
    std::vector<std::string> Options;
    const char* Link;
  };
  const TFacts cases[] = {
      {{"--cut", "B,D,E", "--dual"}, "cut=B,D,E&dual"},
      {{"--solid", "20", "--dual", "--cut", "A,B,C", "--lang", "en"}, "solid=icosahedron&dual&cut=A,B,C"},
      {{"--morph", "0.5"}, "morph=0.5"},
      {{"--count", "edges", "--count-at", "3", "--lang", "en"}, "count=edges&count-at=3"},
  };
  for (const TFacts& c : cases) {
    TFrameFixture viewer(300, 200);
    ShowLinkOn(viewer, c.Link);
    const bool english = std::find(c.Options.begin(), c.Options.end(), "en") != c.Options.end();
    const TChildRun run = Render(With({"--facts"}, c.Options));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, ShownSolidFacts(viewer, english)) << c.Link;
  }
  const TChildRun json = Render({"--facts", "--format", "json", "--cut", "B,D,E", "--dual"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_LT(json.Out.find("\"section\""), json.Out.find("\"dualDrawn\""));
}

// The path's pixels lie on the solid's drawn faces' area: every pixel the
// path changes is within a ring's reach of a row's span of the designed
// frame (the solid is convex, so each row of its picture is one span).
TEST(TaskRows, ThePathLiesOnTheSolidsDrawnFaces) {
  const std::vector<std::vector<std::string>> paths = {
      {"--solid", "cube", "--path", "A,G"},
      {"--solid", "cube", "--path", "AB:1/3,G", "--over", "ABCD,BCGF"},
      {"--solid", "12", "--path", "A,R"},
      {"--solid", "12", "--path", "A,R", "--scale", "2"},
      {"--solid", "20", "--path", "A,L"},
      {"--solid", "8", "--path", "A,F", "--color", "yellow"},
  };
  for (const std::vector<std::string>& path : paths) {
    std::vector<std::string> solid;
    for (std::size_t i = 0; i < path.size(); i += 2)
      if (path[i] != "--path" && path[i] != "--over") solid = With(solid, {path[i], path[i + 1]});
    const TPicture designed = RenderedPicture(With(Frame, solid));
    const TPicture drawn = RenderedPicture(With(Frame, path));
    ASSERT_EQ(designed.Width, drawn.Width);
    const TColor background = designed.At(0, 0);
    const std::int32_t reach = 8 * (designed.Width / 300);
    // Its own colour, bright where seen and dim where not: yellow, cyan on
    // a yellow solid.
    const bool yellow = std::find(path.begin(), path.end(), "yellow") != path.end();
    const TColor own = yellow ? 0xFFFF00 : 0x00FFFF;  // blue, green, red from the top byte down
    int changed = 0, inOwnColour = 0;
    for (std::int32_t y = 0; y < designed.Height; ++y) {
      std::int32_t left = designed.Width, right = -1;
      for (std::int32_t dy = -reach; dy <= reach; ++dy) {
        if (y + dy < 0 || y + dy >= designed.Height) continue;
        for (std::int32_t x = 0; x < designed.Width; ++x)
          if (designed.At(x, y + dy) != background) left = std::min(left, x), right = std::max(right, x);
      }
      for (std::int32_t x = 0; x < designed.Width; ++x)
        if (drawn.At(x, y) != designed.At(x, y)) {
          ++changed;
          inOwnColour += drawn.At(x, y) == own || drawn.At(x, y) == (own & 0xBFBFBF);
          EXPECT_TRUE(x >= left - reach && x <= right + reach) << Joined(path) << ": pixel " << x << "," << y;
        }
    }
    EXPECT_GT(inOwnColour, 20) << Joined(path) << ": " << changed << " pixels changed";
  }
}

// Each task as an option of vorn-render's frames.
std::vector<std::string> OptionsOf(TTask Task) {
  switch (Task) {
    case TTask::Views: return {"--views", "--on-screen"};
    case TTask::Unfold: return {"--unfold", "0.5"};
    case TTask::Family: return {"--morph", "0.3"};
    case TTask::Cut: return {"--cut", "B,D,E"};
    case TTask::Dual: return {"--dual"};
    case TTask::Path: return {"--path", "A,BC:1/2"};
    case TTask::Move: return {"--move", "P:A-B-C", "--figure", "PEG", "--at", "3/2"};
    case TTask::Letters: return {"--letters"};
    case TTask::Count: return {"--count", "faces"};
  }
  return {};
}

TEST(TaskRows, VornRenderRefusesTogetherWhatTheTableKeepsApart) {
  TTempFolder dir;
  for (const TTaskRow& a : TaskRows())
    for (const TTaskRow& b : TaskRows()) {
      if (&a >= &b) continue;
      const std::vector<std::string> args = With(With(OptionsOf(a.Task), OptionsOf(b.Task)), {"-o", dir / "x.png"});
      const TChildRun run = Render(args);
      EXPECT_EQ(run.Status, TasksGoTogether(a.Task, b.Task) ? 0 : 2) << Joined(args) << ": " << run.Err;
    }
}

}  // namespace
