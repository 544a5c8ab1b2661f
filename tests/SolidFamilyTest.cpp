// The truncation family: along t every face is planar, convex and turned
// outward, the counts are those of the faces' own corners and edges with
// V − E + F = 2 and change only at the stops, at 1 the corners are the
// solid's face centres (the dual: V and F swapped); the stops' names and
// faces in both languages. Its frames: at 0, the tables' ratio and 0.5 the
// designed outlines' frames, and past them to the dual; a run goes there
// and back.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CanvasTestUtil.h"
#include "ExactCorners.h"
#include "FrameTestUtil.h"
#include "ColorCodes.h"
#include "OrbitAnimation.h"
#include "RunErrors.h"
#include "SolidFacts.h"
#include "SolidFamily.h"
#include "SolidTables.h"

namespace {

double Length(const TPoint3D& v) { return std::sqrt(Dot(v, v)); }

// The corners and edges the faces have, each once.
TCounts CountedFrom(const TFamilyShape& shape) {
  std::vector<TPoint3D> corners;
  const auto index = [&](const TPoint3D& p) {
    for (std::size_t i = 0; i < corners.size(); ++i)
      if (Length(Minus(p, corners[i])) < 1e-9) return i;
    corners.push_back(p);
    return corners.size() - 1;
  };
  std::set<std::pair<std::size_t, std::size_t>> edges;
  for (const TFamilyFace& f : shape.Faces)
    for (std::size_t i = 0; i < f.Corners.size(); ++i) {
      const std::size_t a = index(f.Corners[i]), b = index(f.Corners[(i + 1) % f.Corners.size()]);
      edges.insert({std::min(a, b), std::max(a, b)});
    }
  return {static_cast<int>(corners.size()), static_cast<int>(edges.size()), static_cast<int>(shape.Faces.size())};
}

TEST(SolidFamily, EveryFacePlanarConvexOutwardAndTheCountsChangeOnlyAtTheStops) {
  for (int solid = 1; solid <= 5; ++solid) {
    std::vector<double> ts = FamilyStops(solid);
    for (int k = 1; k < 40; ++k) ts.push_back(k / 40.0);
    TCounts previous{};
    double previousT = -1;
    std::sort(ts.begin(), ts.end());
    for (double t : ts) {
      const TFamilyShape shape = FamilyShapeOf(solid, t);
      const std::string at = std::to_string(solid) + " at " + std::to_string(t);
      for (const TFamilyFace& f : shape.Faces) {
        const std::size_t n = f.Corners.size();
        ASSERT_GE(n, 3u) << at;
        TPoint3D c, normal;
        for (const TPoint3D& p : f.Corners) c = Plus(c, p);
        c = Mix(1.0 / static_cast<double>(n), c, 0, c);
        for (std::size_t i = 0; i < n; ++i) normal = Plus(normal, Cross(f.Corners[i], f.Corners[(i + 1) % n]));
        normal = Unit(normal);
        EXPECT_GT(Dot(normal, c), 0) << at << ": faces outward";
        for (std::size_t i = 0; i < n; ++i) {
          EXPECT_NEAR(Dot(normal, Minus(f.Corners[i], c)), 0, 1e-9) << at << ": planar";
          const TPoint3D turn = Cross(Minus(f.Corners[(i + 1) % n], f.Corners[i]),
                                      Minus(f.Corners[(i + 2) % n], f.Corners[(i + 1) % n]));
          EXPECT_GT(Dot(turn, normal), 1e-12) << at << ": convex";
        }
      }
      const TCounts counted = CountedFrom(shape);
      EXPECT_EQ(counted.V, shape.Counts.V) << at;
      EXPECT_EQ(counted.E, shape.Counts.E) << at;
      EXPECT_EQ(counted.F, shape.Counts.F) << at;
      EXPECT_EQ(counted.V - counted.E + counted.F, 2) << at;
      // Between two stops the counts stay.
      const std::vector<double> stops = FamilyStops(solid);
      const bool stopBetween = std::any_of(stops.begin(), stops.end(), [&](double s) {
        return s == t || s == previousT || (s > previousT && s < t);
      });
      if (previousT >= 0 && !stopBetween) {
        EXPECT_EQ(counted.V, previous.V) << at;
        EXPECT_EQ(counted.F, previous.F) << at;
      }
      previous = counted, previousT = t;
    }
    // At 1 the dual: its corners the solid's face centres, V and F swapped.
    const TExactSolid& s = ExactSolid(solid);
    const TFamilyShape dual = FamilyShapeOf(solid, 1);
    const TCounts counts = FactsOf(solid).Counts;
    EXPECT_EQ(dual.Counts.V, counts.F);
    EXPECT_EQ(dual.Counts.E, counts.E);
    EXPECT_EQ(dual.Counts.F, counts.V);
    for (const TFamilyFace& f : dual.Faces)
      for (const TPoint3D& p : f.Corners) {
        bool centre = false;
        for (const std::vector<int>& face : s.Shape.Faces) {
          TPoint3D c;
          for (int v : face) c = Plus(c, s.At(v));
          centre = centre || Length(Minus(Mix(1.0 / static_cast<double>(face.size()), c, 0, c), p)) < 1e-12;
        }
        EXPECT_TRUE(centre) << solid;
      }
  }
  EXPECT_THROW(FamilyShapeOf(2, 1.5), ERangeError);
  EXPECT_THROW(FamilyShapeOf(2, std::nan("")), ERangeError);
}

TEST(SolidFamily, TheStopsNamesAndFacesInBothLanguages) {
  const struct {
    int Solid;
    double T;
    const char *Name, *Faces, *EnglishName, *EnglishFaces;
  } rows[] = {
      {2, 0, "正六面体（立方体）", "正方形 6", "cube", "square × 6"},
      {2, 0.2929, "切頂六面体", "正八角形 6、正三角形 8", "truncated cube", "regular octagon × 6, equilateral triangle × 8"},
      {2, 0.2, "", "八角形 6、正三角形 8", "", "octagon × 6, equilateral triangle × 8"},
      {2, 0.5, "立方八面体", "正方形 6、正三角形 8", "cuboctahedron", "square × 6, equilateral triangle × 8"},
      {2, 0.75, "", "正方形 6、六角形 8", "", "square × 6, hexagon × 8"},
      {2, 1, "正八面体", "正三角形 8", "octahedron", "equilateral triangle × 8"},
      {1, 0.3333, "切頂四面体", "正六角形 4、正三角形 4", "truncated tetrahedron",
       "regular hexagon × 4, equilateral triangle × 4"},
      {1, 0.5, "正八面体", "正三角形 8", "octahedron", "equilateral triangle × 8"},
      {1, 1, "正四面体", "正三角形 4", "tetrahedron", "equilateral triangle × 4"},
      {3, 0.3333, "切頂八面体", "正六角形 8、正方形 6", "truncated octahedron", "regular hexagon × 8, square × 6"},
      {4, 0.2764, "切頂十二面体", "正十角形 12、正三角形 20", "truncated dodecahedron",
       "regular decagon × 12, equilateral triangle × 20"},
      {4, 0.5, "二十・十二面体", "正五角形 12、正三角形 20", "icosidodecahedron",
       "regular pentagon × 12, equilateral triangle × 20"},
      {5, 0.3333, "切頂二十面体", "正六角形 20、正五角形 12", "truncated icosahedron",
       "regular hexagon × 20, regular pentagon × 12"},
      {5, 1, "正十二面体", "正五角形 12", "dodecahedron", "regular pentagon × 12"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(FamilyName(r.Solid, r.T, false), r.Name) << r.Solid << " at " << r.T;
    EXPECT_EQ(FamilyFacesText(r.Solid, r.T, false), r.Faces) << r.Solid << " at " << r.T;
    EXPECT_EQ(FamilyName(r.Solid, r.T, true), r.EnglishName) << r.Solid << " at " << r.T;
    EXPECT_EQ(FamilyFacesText(r.Solid, r.T, true), r.EnglishFaces) << r.Solid << " at " << r.T;
  }
  // The tables' ratio, and t within reach of a stop moved onto it.
  EXPECT_EQ(SnappedToStop(2, 0.292, 0.0025), 0.2929);
  EXPECT_EQ(SnappedToStop(2, 0.498, 0.0025), 0.5);
  EXPECT_EQ(SnappedToStop(2, 0.296, 0.0025), 0.296);
  // t as the dialogs write it: three decimals, a stop's own four.
  for (const auto& [solid, t, text] : {std::tuple{2, 0.76, "0.760"}, {2, 0.2929, "0.2929"}, {2, 0.5, "0.500"},
                                       {2, 1.0, "1.000"}, {1, 0.3333, "0.3333"}, {2, 0.3333, "0.333"},
                                       {2, 1 / 6.0, "0.167"}})
    EXPECT_EQ(FamilyTDigits(solid, t), text) << solid << " at " << t;
  EXPECT_EQ(FamilyJson(2, 0.5, true),
            "{\"t\": 0.5000, \"name\": \"cuboctahedron\", \"vertices\": 12, \"edges\": 24, \"faces\": 14, "
            "\"faceKinds\": [{\"corners\": 4, \"regular\": true, \"name\": \"square\", \"count\": 6}, {\"corners\": 3, "
            "\"regular\": true, \"name\": \"equilateral triangle\", \"count\": 8}]}");
}

// At the stops the family's frame is the designed frame of that outline
// alone, tick after tick with the hatch, the axes and in perspective; a
// hundredth away it is not.
TEST(FamilyFrame, AtTheStopsTheDesignedOutlinesFrames) {
  for (int solid = 1; solid <= 5; ++solid) {
    const double stops[] = {0, TruncRatios(FaceCorners(solid)).Near, 0.5};
    const TShapeMode modes[] = {TShapeMode::Regular, TShapeMode::Truncated, TShapeMode::Midpoint};
    for (int k = 0; k < 3; ++k) {
      TFrameFixture family, designed;
      for (TFrameFixture* f : {&family, &designed}) {
        f->SelectSolid(solid);
        f->View.PaintNo = 2;
        f->View.AxisOn = true;
        f->Image.UsePerspective();
      }
      designed.View.MarkOutlines({modes[k]});
      family.SetTasksBy([&](TTaskState& t) { ShowFamilyAt(t, stops[k]); });
      for (int tick = 0; tick < 4; ++tick) {
        family.Tick();
        designed.Tick();
        EXPECT_EQ(FirstDifference(family.Image.Canvas(), designed.Image.Canvas()), "")
            << solid << " at " << stops[k] << " tick " << tick;
      }
      family.ShowTasksBy([&](TTaskState& t) { ShowFamilyAt(t, stops[k] + 0.01); });
      EXPECT_NE(FirstDifference(family.Image.Canvas(), designed.Image.Canvas()), "") << solid << " at " << stops[k];
      // Gone, the designed frames go on.
      family.ShowTasksBy([](TTaskState& t) { ShowFamilyAt(t, std::nullopt); });
      family.View.MarkOutlines({modes[k]});
      family.Tick();
      designed.Tick();
      EXPECT_EQ(FirstDifference(family.Image.Canvas(), designed.Image.Canvas()), "") << solid;
    }
  }
}

// Past the midpoints and at the dual the family draws both kinds of face in
// the solid's colours.
TEST(FamilyFrame, DrawsToTheEnd) {
  for (int solid = 1; solid <= 5; ++solid)
    for (double t : {0.75, 0.999, 1.0}) {
      TFrameFixture f;
      f.SelectSolid(solid);
      f.View.PaintNo = 1;
      f.ShowTasksBy([&](TTaskState& tasks) { ShowFamilyAt(tasks, t); });
      f.Redraw();
      EXPECT_GT(f.Count(CodeToColor(1)), 100) << solid << " at " << t;
    }
}

// A run goes up to 1 and back down, a step a tick, from where t was; a
// saved animation goes on with it.
TEST(FamilyFrame, ARunGoesThereAndBack) {
  TFrameFixture f;
  f.SetTasksBy([](TTaskState& t) { ShowFamilyAt(t, 0.5, 4); });
  std::vector<double> seen;
  for (int tick = 0; tick < 8; ++tick) {
    f.Tick();
    seen.push_back(*FamilyTNow(f.Tasks()));
  }
  EXPECT_EQ(seen, (std::vector<double>{0.75, 1, 0.75, 0.5, 0.25, 0, 0.25, 0.5}));
  f.TickBack();
  EXPECT_EQ(*FamilyTNow(f.Tasks()), 0.25);
  TOrbitAnimation animation(f);
  for (int tick = 0; tick < 3; ++tick) {
    const TCanvas& frame = animation.NextFrame();
    f.Tick();
    EXPECT_EQ(FirstDifference(frame, f.Image.Canvas()), "") << tick;
  }
  EXPECT_THROW(f.SetTasksBy([](TTaskState& t) { ShowFamilyAt(t, -0.1); }), ERangeError);
}

}  // namespace
