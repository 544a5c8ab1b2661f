// The truncation family: along t every face is planar, convex and turned
// outward, the counts are those of the faces' own corners and edges with
// V − E + F = 2 and change only at the stops, at 1 the corners are the
// solid's face centres (the dual: V and F swapped); the five stops' exact t,
// names and faces in both languages, a face said to be regular exactly
// where it is, a t within a millionth of a stop taken as it and the slider
// landing on each. Its frames: at 0, the tables' ratio and 0.5 the
// designed outlines' frames, and past them to the dual; a run goes there
// and back.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "CanvasTestUtil.h"
#include "FamilyChoice.h"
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

double StopOf(int Solid, TFamilyStop Stop) { return FamilyStops(Solid)[static_cast<std::size_t>(Stop)]; }

// Every side of the polygon as long and every corner as far from its centre.
bool IsRegular(const std::vector<TPoint3D>& Corners) {
  const std::size_t n = Corners.size();
  TPoint3D c;
  for (const TPoint3D& p : Corners) c = Plus(c, p);
  c = Mix(1.0 / static_cast<double>(n), c, 0, c);
  const double side = Length(Minus(Corners[1], Corners[0])), radius = Length(Minus(Corners[0], c));
  for (std::size_t i = 0; i < n; ++i)
    if (std::abs(Length(Minus(Corners[(i + 1) % n], Corners[i])) - side) > 1e-9 ||
        std::abs(Length(Minus(Corners[i], c)) - radius) > 1e-9)
      return false;
  return true;
}

TEST(SolidFamily, EveryStopExactlyNamedWithItsFaces) {
  using enum TFamilyStop;
  const struct {
    int Solid;
    TFamilyStop Stop;
    const char *Exact, *Name, *Faces, *EnglishName, *EnglishFaces;
  } rows[] = {
      {1, Truncated, "1/3", "切頂四面体", "正六角形 4、正三角形 4", "truncated tetrahedron",
       "regular hexagon × 4, equilateral triangle × 4"},
      {1, Midpoints, "1/2", "正八面体", "正三角形 8", "octahedron", "equilateral triangle × 8"},
      {1, TruncatedDual, "4/5", "切頂四面体", "正三角形 4、正六角形 4", "truncated tetrahedron",
       "equilateral triangle × 4, regular hexagon × 4"},
      {1, Dual, "1", "正四面体", "正三角形 4", "tetrahedron", "equilateral triangle × 4"},
      {2, Solid, "0", "正六面体（立方体）", "正方形 6", "cube", "square × 6"},
      {2, Truncated, "(2 - √2)/2", "切頂六面体", "正八角形 6、正三角形 8", "truncated cube",
       "regular octagon × 6, equilateral triangle × 8"},
      {2, Midpoints, "1/2", "立方八面体", "正方形 6、正三角形 8", "cuboctahedron", "square × 6, equilateral triangle × 8"},
      {2, TruncatedDual, "3/4", "切頂八面体", "正方形 6、正六角形 8", "truncated octahedron",
       "square × 6, regular hexagon × 8"},
      {2, Dual, "1", "正八面体", "正三角形 8", "octahedron", "equilateral triangle × 8"},
      {3, Truncated, "1/3", "切頂八面体", "正六角形 8、正方形 6", "truncated octahedron", "regular hexagon × 8, square × 6"},
      {3, TruncatedDual, "5 - 3√2", "切頂六面体", "正三角形 8、正八角形 6", "truncated cube",
       "equilateral triangle × 8, regular octagon × 6"},
      {4, Truncated, "(5 - √5)/10", "切頂十二面体", "正十角形 12、正三角形 20", "truncated dodecahedron",
       "regular decagon × 12, equilateral triangle × 20"},
      {4, Midpoints, "1/2", "二十・十二面体", "正五角形 12、正三角形 20", "icosidodecahedron",
       "regular pentagon × 12, equilateral triangle × 20"},
      {4, TruncatedDual, "(29 - √5)/38", "切頂二十面体", "正五角形 12、正六角形 20", "truncated icosahedron",
       "regular pentagon × 12, regular hexagon × 20"},
      {5, Truncated, "1/3", "切頂二十面体", "正六角形 20、正五角形 12", "truncated icosahedron",
       "regular hexagon × 20, regular pentagon × 12"},
      {5, TruncatedDual, "(23 - 3√5)/22", "切頂十二面体", "正三角形 20、正十角形 12", "truncated dodecahedron",
       "equilateral triangle × 20, regular decagon × 12"},
      {5, Dual, "1", "正十二面体", "正五角形 12", "dodecahedron", "regular pentagon × 12"},
  };
  for (const auto& r : rows) {
    const double t = StopOf(r.Solid, r.Stop);
    const std::string at = std::to_string(r.Solid) + " at stop " + std::to_string(static_cast<int>(r.Stop));
    EXPECT_EQ(WrittenForm(FamilyStopExact(r.Solid, r.Stop)), r.Exact) << at;
    EXPECT_EQ(t, static_cast<double>(DecimalOf(FamilyStopExact(r.Solid, r.Stop)))) << at;
    EXPECT_EQ(FamilyName(r.Solid, t, false), r.Name) << at;
    EXPECT_EQ(FamilyFacesText(r.Solid, t, false), r.Faces) << at;
    EXPECT_EQ(FamilyName(r.Solid, t, true), r.EnglishName) << at;
    EXPECT_EQ(FamilyFacesText(r.Solid, t, true), r.EnglishFaces) << at;
  }
  // Between the stops no name, and the faces that are not regular said so.
  for (const auto& [solid, t, faces] : {std::tuple{2, 0.2, "八角形 6、正三角形 8"}, {2, 0.7, "正方形 6、六角形 8"},
                                        {4, 0.75, "正五角形 12、六角形 20"}}) {
    EXPECT_EQ(FamilyName(solid, t, false), "") << solid << " at " << t;
    EXPECT_EQ(FamilyFacesText(solid, t, false), faces) << solid << " at " << t;
  }
}

// A face is said to be regular exactly where its sides and its corners'
// distances from its centre are all equal: at the stops and between them.
TEST(SolidFamily, AFaceIsSaidRegularWhereItIs) {
  for (int solid = 1; solid <= 5; ++solid) {
    std::vector<double> ts = FamilyStops(solid);
    for (int k = 1; k < 40; ++k) ts.push_back(k / 40.0);
    for (double t : ts)
      for (const TFamilyFace& f : FamilyShapeOf(solid, t).Faces)
        ASSERT_EQ(f.Regular, IsRegular(f.Corners))
            << solid << " at " << t << (f.OfFace ? ": the remains of face " : ": the face of corner ") << f.Source;
  }
}

// Written with any digits, a t within a millionth of a stop is the stop:
// its name, its faces and its digits; a hundred thousandth off it is not.
TEST(SolidFamily, ATWithinAMillionthOfAStopIsTheStop) {
  for (int solid = 1; solid <= 5; ++solid)
    for (int k = 0; k < FamilyStopCount; ++k) {
      const TFamilyStop stop = static_cast<TFamilyStop>(k);
      const double t = StopOf(solid, stop), inward = k == FamilyStopCount - 1 ? -1 : 1;
      const std::string at = std::to_string(solid) + " at stop " + std::to_string(k);
      for (const double near : {t + inward * 0.99e-6, t - inward * 0.99e-6, t + inward * 0.5e-6}) {
        if (near < 0 || near > 1) continue;
        EXPECT_EQ(FamilyStopAt(solid, near), stop) << at << ": " << near;
        EXPECT_EQ(FamilyName(solid, near, true), FamilyName(solid, t, true)) << at << ": " << near;
        EXPECT_EQ(FamilyFacesText(solid, near, true), FamilyFacesText(solid, t, true)) << at << ": " << near;
        EXPECT_EQ(FamilyTDigits(solid, near), FamilyTDigits(solid, t)) << at << ": " << near;
      }
      const double off = t + inward * 1e-5;
      EXPECT_EQ(FamilyStopAt(solid, off), std::nullopt) << at;
      EXPECT_EQ(FamilyName(solid, off, true), "") << at;
      // The digits the stop is written with read back as the stop.
      EXPECT_EQ(FamilyStopAt(solid, std::stod(FamilyTDigits(solid, t))), stop) << at << ": " << FamilyTDigits(solid, t);
    }
  EXPECT_EQ(FamilyName(1, 0.333333333333, true), "truncated tetrahedron");
  EXPECT_EQ(FamilyFacesText(1, 0.333333333333, true), "regular hexagon × 4, equilateral triangle × 4");
  EXPECT_EQ(FamilyName(1, 0.3333, true), "");
}

// The slider lands on every stop: from the thousandth nearest it and the
// next ones within reach, not from further.
TEST(FamilyChoice, TheSliderLandsOnEveryStop) {
  for (int solid = 1; solid <= 5; ++solid)
    for (double stop : FamilyStops(solid)) {
      const int step = static_cast<int>(std::lround(stop * FamilySteps));
      for (int d = -4; d <= 4; ++d) {
        if (step + d < 0 || step + d > FamilySteps) continue;
        const double t = FamilyTOfStep(solid, step + d);
        if (std::abs((step + d) / static_cast<double>(FamilySteps) - stop) <= FamilyStopReach)
          EXPECT_EQ(t, stop) << solid << " from step " << step + d;
        else
          EXPECT_EQ(t, (step + d) / static_cast<double>(FamilySteps)) << solid << " from step " << step + d;
      }
      EXPECT_EQ(FamilyTOfStep(solid, step), stop) << solid;
    }
}

TEST(SolidFamily, TheDigitsAndTheJson) {
  // t as the dialogs write it: three decimals, a stop's own six.
  for (const auto& [solid, t, text] : {std::tuple{2, 0.76, "0.760"}, {2, StopOf(2, TFamilyStop::Truncated), "0.292893"},
                                       {2, 0.2929, "0.293"}, {2, 0.5, "0.500"}, {2, 0.75, "0.750"}, {2, 1.0, "1.000"},
                                       {1, 1 / 3.0, "0.333333"}, {1, 0.3333, "0.333"}, {1, 0.8, "0.800"},
                                       {3, StopOf(3, TFamilyStop::TruncatedDual), "0.757359"}, {2, 1 / 6.0, "0.167"}})
    EXPECT_EQ(FamilyTDigits(solid, t), text) << solid << " at " << t;
  EXPECT_EQ(FamilyJson(2, 0.5, true),
            "{\"t\": 0.5000, \"tExact\": \"1/2\", \"name\": \"cuboctahedron\", \"vertices\": 12, \"edges\": 24, "
            "\"faces\": 14, \"faceKinds\": [{\"corners\": 4, \"regular\": true, \"name\": \"square\", \"count\": 6}, "
            "{\"corners\": 3, \"regular\": true, \"name\": \"equilateral triangle\", \"count\": 8}]}");
  EXPECT_EQ(FamilyJson(3, 0.6, true).substr(0, 42), "{\"t\": 0.6000, \"tExact\": null, \"name\": null");
  EXPECT_NE(FamilyFactsText(2, StopOf(2, TFamilyStop::Truncated), true).find("t: (2 - √2)/2 ≈ 0.292893\n"),
            std::string::npos);
  // The tables' ratio near a stop, and t within reach of a stop moved onto it.
  EXPECT_EQ(SnappedToStop(2, 0.292, 0.0025), StopOf(2, TFamilyStop::Truncated));
  EXPECT_EQ(SnappedToStop(2, 0.498, 0.0025), 0.5);
  EXPECT_EQ(SnappedToStop(2, 0.296, 0.0025), 0.296);
}

// At the stops the family's frame is the designed frame of that outline
// alone, tick after tick with the hatch, the axes and in perspective; a
// hundredth away it is not.
TEST(FamilyFrame, AtTheStopsTheDesignedOutlinesFrames) {
  for (int solid = 1; solid <= 5; ++solid) {
    const double stops[] = {0, StopOf(solid, TFamilyStop::Truncated), 0.5};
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
      // Within a millionth, the same frame.
      family.ShowTasksBy([&](TTaskState& t) { ShowFamilyAt(t, stops[k] + 0.9e-6); });
      EXPECT_EQ(FirstDifference(family.Image.Canvas(), designed.Image.Canvas()), "") << solid << " at " << stops[k];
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
