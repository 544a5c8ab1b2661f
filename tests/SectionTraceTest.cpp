// The section's trace on the net and in the views: every side on a face,
// its ends on that face's edges at the section's corners (mapped back from
// the paper to the solid), the sides of faces glued along an edge meeting
// at the same point of it so that the folded model closes the cut, one side
// for each of the section's; the views' outline at the section's corners
// projected; the names and ratios a textbook writes; a sheet without a cut
// as it always was, and the frames that carry the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "ExactCorners.h"
#include "FrameTestUtil.h"
#include "NetChoice.h"
#include "NetPage.h"
#include "NetTrace.h"
#include "SectionTrace.h"
#include "SectionViews.h"
#include "SolidNet.h"
#include "TaskState.h"
#include "Tasks.h"
#include "ViewsPage.h"

namespace {

struct TCutCase {
  int SolidNo;
  const char* Points[3];
  int ShiftTenths;
};

const TCutCase Cuts[] = {
    {2, {"B", "D", "E"}, 0},                    // the cube's equilateral triangle
    {2, {"BC:0.5", "CD:0.5", "DH:0.5"}, 0},     // its regular hexagon
    {2, {"AB:1/3", "BC:0.5", "CG:1:2"}, 0},     // a pentagon of points on edges
    {2, {"A", "B", "C"}, 0},                    // a face's own plane: its sides along edges
    {2, {"B", "D", "E"}, 3},                    // moved off the given points
    {1, {"AB:0.5", "AC:0.5", "BD:0.5"}, 0},     // the tetrahedron's square
    {3, {"AB:0.5", "AC:0.25", "F"}, 0},
    {4, {"AB:0.5", "FK:0.3", "PQ:0.5"}, 0},
    {5, {"A", "CD:0.5", "GH:0.5"}, 0},
    {5, {"AB:0.5", "BC:0.5", "GH:0.5"}, -2},    // near the regular decagon
};

std::string Named(const TCutCase& c) {
  return std::to_string(c.SolidNo) + " " + c.Points[0] + "," + c.Points[1] + "," + c.Points[2] + " shift " +
         std::to_string(c.ShiftTenths);
}

// The tasks holding only the cut.
TTaskState CutTasks(const TCutState& Cut) {
  TTaskState tasks;
  tasks.Cut = Cut;
  return tasks;
}

TCutState StateOf(const TCutCase& c) {
  TCutState cut;
  cut.SolidNo = c.SolidNo;
  for (std::size_t i = 0; i < 3; ++i) {
    const TCutPointText point = ReadCutPoint(c.SolidNo, c.Points[i]);
    EXPECT_EQ(point.Error, "") << Named(c);
    cut.Points[i] = point.Point;
  }
  cut.ShiftTenths = c.ShiftTenths;
  return cut;
}

// Cuts by planes through three points on edges picked at random (fixed
// seed), each printed when it fails.
std::vector<TCutState> RandomCuts() {
  std::mt19937 random(20240611);
  std::vector<TCutState> cuts;
  for (int solid = 1; solid <= 5; ++solid) {
    const TExactSolid& s = ExactSolid(solid);
    std::uniform_int_distribution<std::size_t> edge(0, s.Shape.Edges.size() - 1);
    std::uniform_int_distribution<int> tenth(1, 9);
    while (cuts.size() < static_cast<std::size_t>(solid) * 12) {
      TCutState cut;
      cut.SolidNo = solid;
      for (TCutPoint& p : cut.Points) {
        const TSolidEdge& e = s.Shape.Edges[edge(random)];
        const int t = tenth(random);
        p = {e.A, e.B, t / 10.0, t, 10};
      }
      if (SectionOfCut(cut)) cuts.push_back(cut);
    }
  }
  return cuts;
}

std::vector<TCutState> AllCuts() {
  std::vector<TCutState> all;
  for (const TCutCase& c : Cuts) all.push_back(StateOf(c));
  const std::vector<TCutState> random = RandomCuts();
  all.insert(all.end(), random.begin(), random.end());
  return all;
}

std::string Named(const TCutState& c) {
  std::string name = "solid " + std::to_string(c.SolidNo) + " cut ";
  for (const TCutPoint& p : c.Points) name += CutPointWords(c.SolidNo, p) + " ";
  return name + "shift " + std::to_string(c.ShiftTenths);
}

double Distance(const TPoint3D& a, const TPoint3D& b) {
  const TPoint3D d = Minus(a, b);
  return std::sqrt(Dot(d, d));
}
double Distance(const TPoint2D& a, const TPoint2D& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// A point of a net face back on the solid: the face is laid flat whole, so
// the plane's map through three of its corners takes it to its place.
TPoint3D BackOnSolid(const TNet& net, std::size_t netFace, const TPoint2D& p) {
  const TNetFace& f = net.Faces[netFace];
  const TExactSolid& s = ExactSolid(net.SolidNo);
  const std::vector<int>& v = s.Shape.Faces[static_cast<std::size_t>(f.Face)];
  const TPoint2D a = Minus(f.Corners[1], f.Corners[0]), b = Minus(f.Corners[2], f.Corners[0]), q = Minus(p, f.Corners[0]);
  const double det = a.X * b.Y - a.Y * b.X;
  const double u = (q.X * b.Y - q.Y * b.X) / det, w = (a.X * q.Y - a.Y * q.X) / det;
  return Plus(s.At(v[0]), Plus(Mix(u, Minus(s.At(v[1]), s.At(v[0])), 0, {}), Mix(w, Minus(s.At(v[2]), s.At(v[0])), 0, {})));
}

// Whether a point lies on the outline of a net face.
bool OnOutline(const TNetFace& f, const TPoint2D& p) {
  for (std::size_t j = 0; j < f.Corners.size(); ++j) {
    const TPoint2D a = f.Corners[j], b = f.Corners[(j + 1) % f.Corners.size()];
    const TPoint2D ab = Minus(b, a);
    const double t = std::clamp(((p.X - a.X) * ab.X + (p.Y - a.Y) * ab.Y) / (ab.X * ab.X + ab.Y * ab.Y), 0.0, 1.0);
    if (Distance(Plus(a, Times(t, ab)), p) < 1e-9) return true;
  }
  return false;
}

TEST(SectionTrace, OnTheNetEverySideEndsOnItsFacesEdgesAtTheSectionsCorners) {
  for (const TCutState& cut : AllCuts()) {
    const std::optional<TSection> section = SectionOfCut(cut);
    ASSERT_TRUE(section) << Named(cut);
    const TSectionTrace trace = TraceOf(*section);
    const TNet net = NetOf(cut.SolidNo);
    const std::vector<TNetTraceSide> sides = TraceOnNet(net, trace);
    const std::size_t k = section->Corners.size();
    ASSERT_EQ(sides.size(), k) << Named(cut);
    for (std::size_t i = 0; i < k; ++i) {
      const TNetTraceSide& side = sides[i];
      const TNetFace& face = net.Faces[side.NetFace];
      EXPECT_TRUE(OnOutline(face, side.Segment.From) && OnOutline(face, side.Segment.To)) << Named(cut) << " side " << i;
      // Side i runs from the section's corner i to corner i + 1.
      EXPECT_LT(Distance(BackOnSolid(net, side.NetFace, side.Segment.From), section->Corners[i]), 1e-9)
          << Named(cut) << " side " << i;
      EXPECT_LT(Distance(BackOnSolid(net, side.NetFace, side.Segment.To), section->Corners[(i + 1) % k]), 1e-9)
          << Named(cut) << " side " << i;
    }
  }
}

TEST(SectionTrace, SidesOfFacesFoldedTogetherMeetAtTheSamePointOfTheirEdge) {
  for (const TCutState& cut : AllCuts()) {
    const TSectionTrace trace = TraceOf(*SectionOfCut(cut));
    const TNet net = NetOf(cut.SolidNo);
    const std::vector<TNetTraceSide> sides = TraceOnNet(net, trace);
    const std::size_t k = sides.size();
    for (std::size_t i = 0; i < k; ++i) {
      // Side i ends where side i + 1 begins: on the solid, the same point
      // of the edge the two faces share.
      const TNetTraceSide& a = sides[i];
      const TNetTraceSide& b = sides[(i + 1) % k];
      ASSERT_EQ(a.To, b.From);
      const TTracePoint& p = trace.Point[a.To];
      EXPECT_LT(Distance(BackOnSolid(net, a.NetFace, a.Segment.To), BackOnSolid(net, b.NetFace, b.Segment.From)), 1e-9)
          << Named(cut) << " point " << a.To;
      // On the paper too where the faces hang together at that edge.
      const TNetFace& fa = net.Faces[a.NetFace];
      const TNetFace& fb = net.Faces[b.NetFace];
      const auto hinge = [&](const TNetFace& child, std::size_t parent) {
        return child.Parent == static_cast<int>(parent) && p.B != 0 &&
               ((child.HingeA == p.A && child.HingeB == p.B) || (child.HingeA == p.B && child.HingeB == p.A));
      };
      if (a.NetFace == b.NetFace || hinge(fa, b.NetFace) || hinge(fb, a.NetFace)) {
        EXPECT_LT(Distance(a.Segment.To, b.Segment.From), 1e-9) << Named(cut) << " point " << a.To;
      }
    }
  }
}

TEST(SectionTrace, OnTheSheetOneSideForEachOfTheSectionsAndTheirPointsNamed) {
  for (const TCutCase& c : Cuts) {
    const TCutState cut = StateOf(c);
    TNetPageOptions options;
    options.Cut = NetCutOf(CutTasks(cut));
    const TNetPage page = LayOutNetPage(c.SolidNo, options);
    EXPECT_EQ(page.Trace.size(), SectionOfCut(cut)->Corners.size()) << Named(c);
    for (const TNetSegment& s : page.Trace)
      for (const TPoint2D& p : {s.From, s.To})
        EXPECT_TRUE(p.X >= NetMarginMm && p.X <= page.WidthMm - NetMarginMm && p.Y >= NetMarginMm &&
                    p.Y <= page.HeightMm - NetMarginMm - NetCaptionMm - NetCaptionLineMm)
            << Named(c);
    // The caption says how the trace is drawn, under the net's own lines.
    EXPECT_EQ(NetCaption(page, c.SolidNo, false).size(), 4u);
  }
  // Named as a textbook does: the given P, Q, R with their exact ratios
  // from the earlier letter, the others on round the section.
  TNetPageOptions options;
  options.Cut = NetCutOf(CutTasks(StateOf(Cuts[2])));
  std::vector<std::string> texts;
  for (const TNetLabel& l : LayOutNetPage(2, options).Points) texts.push_back(l.Text);
  for (const char* want : {"P 1:2", "Q 1:1", "R 1:2", "S 5:1", "T 1:5"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end()) << want;
  // The triangle through three corners has no points of its own to name.
  options.Cut = NetCutOf(CutTasks(StateOf(Cuts[0])));
  EXPECT_TRUE(LayOutNetPage(2, options).Points.empty());
}

TEST(SectionTrace, WordsOfItsPoints) {
  const struct {
    TCutCase Cut;
    std::vector<std::string> Words;  // "name ratio" of the points on edges, in the section's order from P
  } rows[] = {
      {{2, {"BA:0.25", "BC:0.5", "F"}, 0}, {"P 3:1", "Q 1:1"}},  // 0.25 from B is 3:1 from A
      {{2, {"AB:0.5", "BC:1/3", "CG:0.5"}, 0}, {"P 1:1", "Q 1:2", "R 1:1"}},
      {{4, {"AB:0.5", "FK:0.5", "PQ:0.5"}, 0}, {"p 1:1", "q 1:1", "r 1:1"}},  // the dodecahedron's corners run to T
      // The corners found, not given, exactly too.
      {{2, {"AB:1/3", "BC:1:2", "G"}, 0}, {"P 1:2", "Q 1:2", "S 1:1", "T 1:3"}},
  };
  for (const auto& row : rows) {
    const TCutState cut = StateOf(row.Cut);
    const TSectionTrace trace = TraceOf(*SectionOfCut(cut));
    const std::vector<TTraceWords> words = TraceWordsOf(cut.SolidNo, trace, cut.Points, cut.ShiftTenths);
    std::vector<std::string> named;
    for (const TTraceWords& w : words)
      if (!w.Name.empty()) named.push_back(w.Name + " " + w.Ratio);
    for (const std::string& want : row.Words)
      EXPECT_NE(std::find(named.begin(), named.end(), want), named.end()) << Named(row.Cut) << ": " << want;
  }
  EXPECT_EQ(RatioWords(0.25), "1:3");
  EXPECT_EQ(RatioWords(2.0 / 3), "2:1");
  EXPECT_EQ(RatioWords(0.5), "1:1");
  EXPECT_EQ(RatioWords((std::sqrt(5.0) - 1) / 2), "0.618:0.382");
}

TEST(SectionTrace, InTheViewsItsCornersAreTheSectionsProjected) {
  for (const TCutState& cut : AllCuts())
    for (const double turn : {0.0, 20.0, -135.0}) {
      const TSection section = *SectionOfCut(cut);
      const TTwoViews views = TwoViewsOf(cut.SolidNo, turn);
      const TSectionViews lines = SectionViewsOf(views, section);
      const std::size_t k = section.Corners.size();
      const auto near = [](const std::array<double, 2>& a, const std::array<double, 2>& b) {
        return std::hypot(a[0] - b[0], a[1] - b[1]) < 1e-9;
      };
      // Every side is a side of the projected polygon: its ends two corners
      // that follow each other round the section.
      const auto check = [&](const std::array<TViewLine, MaxTraceSides>& list, std::size_t count, auto project) {
        EXPECT_LE(count, k);
        for (std::size_t i = 0; i < count; ++i) {
          bool found = false;
          for (std::size_t j = 0; j < k && !found; ++j)
            found = near(list[i].From, project(section.Corners[j])) && near(list[i].To, project(section.Corners[(j + 1) % k]));
          EXPECT_TRUE(found) << Named(cut) << " turn " << turn << " side " << i;
        }
      };
      check(lines.Front, lines.FrontCount, [&](const TPoint3D& p) { return FrontPointOf(views, cut.SolidNo, p); });
      check(lines.Top, lines.TopCount, [&](const TPoint3D& p) { return TopPointOf(views, cut.SolidNo, p); });
    }
  // The cube's hexagon seen from above: the one side on the bottom face is hidden.
  const TSectionViews hexagon = SectionViewsOf(TwoViewsOf(2, 0), *SectionOfCut(StateOf(Cuts[1])));
  EXPECT_EQ(hexagon.TopCount, 6u);
  EXPECT_EQ(std::count_if(hexagon.Top.begin(), hexagon.Top.begin() + 6, [](const TViewLine& l) { return l.Hidden; }), 1);
}

TEST(SectionTrace, TheViewsSheetCarriesItInItsColourAndASheetWithoutACutIsAsBefore) {
  const TSection section = *SectionOfCut(StateOf(Cuts[1]));
  const TNetPage plain = LayOutViewsPage(2, 0, TPaper::A4), cut = LayOutViewsPage(2, 0, TPaper::A4, &section);
  EXPECT_EQ(cut.Section.size() + cut.SectionHidden.size(), 6u + 6u);  // front and top
  EXPECT_EQ(cut.SectionHidden.size(), 1u + 1u);  // the one on the back face in front, on the bottom one from above
  const std::vector<std::string> caption = ViewsCaption(2, 0, plain.EdgeMm, false);
  EXPECT_EQ(NetPageSvg(LayOutViewsPage(2, 0, TPaper::A4, nullptr), caption), NetPageSvg(plain, caption));
  EXPECT_NE(NetPageSvg(cut, caption).find("stroke=\"#d01818\""), std::string::npos);
  // Another solid's section leaves the sheet alone, on a net too.
  EXPECT_EQ(NetPageSvg(LayOutViewsPage(3, 0, TPaper::A4, &section), caption),
            NetPageSvg(LayOutViewsPage(3, 0, TPaper::A4), caption));
  TNetPageOptions other;
  other.Cut = NetCutOf(CutTasks(StateOf(Cuts[1])));
  const TNetPage net = LayOutNetPage(4, other);
  EXPECT_EQ(NetPageSvg(net, NetCaption(net, 4, true)), NetPageSvg(LayOutNetPage(4, {}), NetCaption(4, net.EdgeMm, true)));
}

// The views and the unfolding carry the cut: their frames with it differ
// from those without it by the trace alone, in the section's white.
TEST(SectionTrace, TheViewsAndTheUnfoldingOnScreenDrawIt) {
  const TCutState cut = StateOf(Cuts[1]);
  const auto frame = [&](bool views, bool withCut) {
    TFrameFixture viewer(300, 300);
    TTaskState tasks;
    if (views) tasks.ViewsTurn = 0;
    else ShowUnfoldingAt(tasks, 0.5);
    if (withCut) tasks.Cut = cut;
    viewer.ShowTasks(tasks);
    viewer.Redraw();
    std::vector<TColor> pixels;
    for (std::int32_t y = 0; y < 300; ++y)
      for (std::int32_t x = 0; x < 300; ++x) pixels.push_back(viewer.Pixel(x, y));
    return pixels;
  };
  for (const bool views : {true, false}) {
    const std::vector<TColor> with = frame(views, true), without = frame(views, false);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < with.size(); ++i) changed += with[i] != without[i];
    EXPECT_GT(changed, 100u) << (views ? "views" : "unfolding");
    EXPECT_TRUE(TasksGoTogether(views ? TTask::Views : TTask::Unfold, TTask::Cut));
  }
}

}  // namespace
