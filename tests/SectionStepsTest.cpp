// The section found step by step by the textbook's three rules: the cube's
// textbook cuts with the rules in the order a teacher draws them, and over
// random cuts of every solid a construction a student could follow — each
// step from points known before it, joins on one face, parallels on
// parallel faces, helpers on the plane and on both lines extended — whose
// sides are exactly the section's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "ExactCut.h"
#include "Section.h"
#include "SectionSteps.h"
#include "SectionTrace.h"

namespace {

double Length(const TPoint3D& v) { return std::sqrt(Dot(v, v)); }
double Distance(const TPoint3D& a, const TPoint3D& b) { return Length(Minus(a, b)); }

constexpr double Close = 1e-7;

// Whether x lies on the line through a and b (a ≠ b).
bool OnLine(const TPoint3D& x, const TPoint3D& a, const TPoint3D& b) {
  const TPoint3D u = Minus(b, a);
  return Length(Cross(Minus(x, a), u)) < Close * Length(u) * std::max(1.0, Length(x));
}

// Whether x lies on the segment from a to b.
bool OnSegment(const TPoint3D& x, const TPoint3D& a, const TPoint3D& b) {
  const TPoint3D u = Minus(b, a);
  const double t = Dot(Minus(x, a), u) / Dot(u, u);
  return OnLine(x, a, b) && t > -Close && t < 1 + Close;
}

struct TFacePlane {
  TPoint3D Normal;
  double Offset;
};

TFacePlane PlaneOf(int SolidNo, int Face) {
  const TExactSolid& s = ExactSolid(SolidNo);
  const std::vector<int>& f = s.Shape.Faces.at(static_cast<std::size_t>(Face));
  const TPoint3D n = Unit(Cross(Minus(s.At(f[1]), s.At(f[0])), Minus(s.At(f[2]), s.At(f[0]))));
  return {n, Dot(n, s.At(f[0]))};
}

bool OnPlane(const TPoint3D& x, const TPoint3D& Normal, double Offset) {
  return std::abs(Dot(Normal, x) - Offset) < Close * std::max(1.0, Length(x));
}

bool OnFacePlane(int SolidNo, int Face, const TPoint3D& x) {
  const TFacePlane p = PlaneOf(SolidNo, Face);
  return OnPlane(x, p.Normal, p.Offset);
}

std::array<TCutPoint, 3> Read(int SolidNo, const std::array<const char*, 3>& Texts) {
  std::array<TCutPoint, 3> points;
  for (std::size_t i = 0; i < 3; ++i) {
    const TCutPointText p = ReadCutPoint(SolidNo, Texts[i]);
    EXPECT_EQ(p.Error, "") << Texts[i];
    points[i] = p.Point;
  }
  return points;
}

std::string RulesOf(const TSectionSteps& Steps) {
  std::string rules;
  for (const TSectionStep& s : Steps.Steps)
    rules += std::string(rules.empty() ? "" : " ") +
             (s.Rule == TStepRule::Join ? "join" : s.Rule == TStepRule::Parallel ? "parallel" : "extend");
  return rules;
}

// Every step a student may take, and the sides drawn the section's, each
// once; what fails is said with Label (the cut) and the steps' words.
void ExpectConstruction(const TSectionSteps& Steps, const std::string& Label) {
  const std::string where = Label + "\n" + SectionStepsText(Steps, false) + SectionStepsText(Steps, true);
  ASSERT_EQ(Steps.Error, "") << where;
  ASSERT_FALSE(Steps.Steps.empty()) << where;
  const TSection& section = Steps.Section;
  const int solid = section.SolidNo;
  const std::size_t n = section.Corners.size();
  std::vector<int> drawnAt(n, -1);  // the step that drew each side
  const auto sideEnd = [&](std::size_t k, int end) { return section.Corners[(k + static_cast<std::size_t>(end)) % n]; };
  for (std::size_t i = 0; i < Steps.Steps.size(); ++i) {
    const TSectionStep& s = Steps.Steps[i];
    const std::string at = where + "step " + std::to_string(i + 1);
    EXPECT_FALSE(s.Words.empty()) << at;
    EXPECT_FALSE(s.EnglishWords.empty()) << at;
    for (std::size_t u : s.Uses) {
      ASSERT_LT(u, Steps.Points.size()) << at;
      EXPECT_LT(Steps.Points[u].Step, static_cast<int>(i)) << at << ": uses " << Steps.Points[u].Name;
    }
    for (std::size_t f : s.Found) {
      ASSERT_LT(f, Steps.Points.size()) << at;
      EXPECT_EQ(Steps.Points[f].Step, static_cast<int>(i)) << at;
      EXPECT_TRUE(OnPlane(Steps.Points[f].At, section.Normal, section.Offset)) << at << ": " << Steps.Points[f].Name;
    }
    // The section is a face: one step, all its sides, the face's plane the plane's.
    if (s.Sides.size() > 1) {
      EXPECT_EQ(Steps.Steps.size(), 1u) << at;
      EXPECT_EQ(s.Sides.size(), n) << at;
      for (const TPoint3D& c : section.Corners) EXPECT_TRUE(OnFacePlane(solid, s.Face, c)) << at;
      for (std::size_t k : s.Sides) drawnAt[k] = static_cast<int>(i);
      continue;
    }
    // An extension only where no join and no parallel was open: on no
    // face holding a side not yet drawn two points known, nor one with a
    // side drawn on the face opposite or parallel to the face's plane.
    if (s.Rule == TStepRule::Extend) {
      const std::size_t faces = ExactSolid(solid).Shape.Faces.size();
      for (std::size_t k = 0; k < n; ++k) {
        if (drawnAt[k] >= 0) continue;
        for (std::size_t f = 0; f < faces; ++f) {
          const int face = static_cast<int>(f);
          if (!OnFacePlane(solid, face, sideEnd(k, 0)) || !OnFacePlane(solid, face, sideEnd(k, 1))) continue;
          std::vector<TPoint3D> known;
          for (const TStepPoint& p : Steps.Points)
            if (p.Step < static_cast<int>(i) && OnFacePlane(solid, face, p.At) &&
                std::none_of(known.begin(), known.end(), [&](const TPoint3D& q) { return Distance(p.At, q) < Close; }))
              known.push_back(p.At);
          EXPECT_LT(known.size(), 2u) << at << ": a join was open on face " << FaceLetters(solid, face);
          if (known.empty()) continue;
          for (std::size_t j = 0; j < n; ++j) {
            if (drawnAt[j] < 0) continue;
            const TPoint3D d = Minus(sideEnd(j, 1), sideEnd(j, 0));
            const TFacePlane here = PlaneOf(solid, face);
            bool facing = false;
            for (std::size_t g = 0; g < faces; ++g) {
              const TFacePlane there = PlaneOf(solid, static_cast<int>(g));
              facing = facing || (Dot(here.Normal, there.Normal) < -1 + 1e-9 &&
                                  OnPlane(sideEnd(j, 0), there.Normal, there.Offset) &&
                                  OnPlane(sideEnd(j, 1), there.Normal, there.Offset));
            }
            const bool alongFace = std::abs(Dot(here.Normal, d)) < 1e-9 * Length(d);
            EXPECT_FALSE(facing || alongFace) << at << ": a parallel was open on face " << FaceLetters(solid, face);
          }
        }
      }
    }
    switch (s.Rule) {
      case TStepRule::Join:
        ASSERT_EQ(s.Uses.size(), 2u) << at;
        for (std::size_t u : s.Uses) {
          EXPECT_TRUE(OnFacePlane(solid, s.Face, Steps.Points[u].At)) << at << ": " << Steps.Points[u].Name;
          EXPECT_TRUE(OnSegment(Steps.Points[u].At, s.From, s.To)) << at;
        }
        // At least one of the two is on the face itself, not a helper.
        EXPECT_FALSE(Steps.Points[s.Uses[0]].Helper && Steps.Points[s.Uses[1]].Helper &&
                     s.Found.size() < 2) << at;
        break;
      case TStepRule::Parallel: {
        ASSERT_EQ(s.Uses.size(), 1u) << at;
        const TStepPoint& r = Steps.Points[s.Uses[0]];
        EXPECT_TRUE(OnFacePlane(solid, s.Face, r.At)) << at;
        EXPECT_TRUE(OnSegment(r.At, s.From, s.To)) << at;
        // Parallel to a side drawn before on the other face, which is
        // parallel to this one, or runs parallel to this face's plane.
        const bool facing = Dot(PlaneOf(solid, s.Face).Normal, PlaneOf(solid, s.Other).Normal) < -1 + 1e-9;
        bool parallel = false;
        for (std::size_t k = 0; k < n; ++k) {
          if (drawnAt[k] < 0 || !OnFacePlane(solid, s.Other, sideEnd(k, 0)) || !OnFacePlane(solid, s.Other, sideEnd(k, 1)))
            continue;
          const TPoint3D d = Minus(sideEnd(k, 1), sideEnd(k, 0)), e = Minus(s.To, s.From);
          const bool alongFace = std::abs(Dot(PlaneOf(solid, s.Face).Normal, d)) < Close * Length(d);
          if (Length(Cross(d, e)) < Close * Length(d) * Length(e) && (facing || alongFace)) parallel = true;
        }
        EXPECT_TRUE(parallel) << at;
        break;
      }
      case TStepRule::Extend: {
        ASSERT_EQ(s.Found.size(), 1u) << at;
        const TStepPoint& x = Steps.Points[s.Found[0]];
        EXPECT_TRUE(x.Helper) << at;
        EXPECT_TRUE(OnPlane(x.At, section.Normal, section.Offset)) << at;
        EXPECT_TRUE(OnFacePlane(solid, s.Other, x.At)) << at;
        EXPECT_TRUE(OnSegment(x.At, s.From, s.To)) << at;
        EXPECT_TRUE(OnSegment(x.At, s.AlongFrom, s.AlongTo)) << at;
        // Outside the solid: beyond every face's plane but within none.
        bool outside = false;
        for (std::size_t f = 0; f < ExactSolid(solid).Shape.Faces.size(); ++f) {
          const TFacePlane p = PlaneOf(solid, static_cast<int>(f));
          if (Dot(p.Normal, x.At) > p.Offset + Close) outside = true;
        }
        EXPECT_TRUE(outside) << at;
        ASSERT_EQ(s.Uses.size(), 2u) << at;
        if (s.Edge[0] != 0) {
          // An edge of the face extended, and the line of a side drawn on it.
          const TExactSolid& e = ExactSolid(solid);
          EXPECT_TRUE(Distance(s.From, e.At(s.Edge[0])) < Close) << at;
          EXPECT_TRUE(OnSegment(e.At(s.Edge[1]), s.From, s.To)) << at;
          EXPECT_TRUE(OnFacePlane(solid, s.Face, e.At(s.Edge[0])) && OnFacePlane(solid, s.Face, e.At(s.Edge[1]))) << at;
          EXPECT_TRUE(OnFacePlane(solid, s.Other, e.At(s.Edge[0])) && OnFacePlane(solid, s.Other, e.At(s.Edge[1]))) << at;
          for (std::size_t u : s.Uses) EXPECT_TRUE(OnSegment(Steps.Points[u].At, s.AlongFrom, s.AlongTo)) << at;
        } else {
          // A line through two known points, met in the face's plane by its shadow there.
          for (std::size_t u : s.Uses) EXPECT_TRUE(OnSegment(Steps.Points[u].At, s.From, s.To)) << at;
          EXPECT_TRUE(OnFacePlane(solid, s.Other, s.AlongFrom) && OnFacePlane(solid, s.Other, s.AlongTo)) << at;
        }
        EXPECT_TRUE(s.Sides.empty()) << at;
        break;
      }
    }
    if (s.Rule == TStepRule::Extend) continue;
    ASSERT_EQ(s.Sides.size(), 1u) << at;
    const std::size_t k = s.Sides[0];
    ASSERT_LT(k, n) << at;
    EXPECT_EQ(drawnAt[k], -1) << at << ": side " << k << " drawn twice";
    drawnAt[k] = static_cast<int>(i);
    // The side is on the line drawn, within it, on the face.
    EXPECT_TRUE(OnSegment(sideEnd(k, 0), s.From, s.To) && OnSegment(sideEnd(k, 1), s.From, s.To)) << at;
    EXPECT_TRUE(OnFacePlane(solid, s.Face, sideEnd(k, 0)) && OnFacePlane(solid, s.Face, sideEnd(k, 1))) << at;
    // Its ends known once it is drawn.
    for (int end = 0; end < 2; ++end) {
      bool known = false;
      for (const TStepPoint& p : Steps.Points)
        if (!p.Helper && p.Step <= static_cast<int>(i) && Distance(p.At, sideEnd(k, end)) < Close) known = true;
      EXPECT_TRUE(known) << at;
    }
  }
  for (std::size_t k = 0; k < n; ++k) EXPECT_GE(drawnAt[k], 0) << where << "side " << k << " never drawn";
}

struct TTextbookCut {
  std::array<const char*, 3> Points;
  const char* Rules;
  std::vector<const char*> Words;  // the steps' Japanese
};

const TTextbookCut CubeCuts[] = {
    // The equilateral triangle: three joins.
    {{"B", "D", "E"}, "join join join", {"面ABCD上の2点B, Dを結ぶ", "面ABFE上の2点B, Eを結ぶ", "面ADHE上の2点D, Eを結ぶ"}},
    // The trapezoid through A, C and the midpoint of FG: the side on the top parallel to AC.
    {{"A", "C", "FG:0.5"},
     "join join parallel join",
     {"面ABCD上の2点A, Cを結ぶ", "面BCGF上の2点C, Rを結ぶ", "面EFGHに、ACに平行な線をRから引き、辺EFとの交点をSとする",
      "面ABFE上の2点A, Sを結ぶ"}},
    // The pentagon through the midpoints of AB and AD and corner G: PQ
    // extended to the line of CB, whose point X joins G on face BCGF.
    {{"AB:0.5", "AD:0.5", "G"},
     "join extend join join parallel join",
     {"面ABCD上の2点P, Qを結ぶ", "直線PQと辺CBの延長の交点をXとする", "面BCGF上で、XとGを結び、辺BFとの交点をTとする",
      "面ABFE上の2点P, Tを結ぶ", "面ADHEに、GTに平行な線をQから引き、辺DHとの交点をSとする", "面CDHG上の2点G, Sを結ぶ"}},
    // The regular hexagon through the midpoints: one extension, then parallels.
    {{"BC:0.5", "CD:0.5", "DH:0.5"},
     "join join extend join parallel parallel join",
     {"面ABCD上の2点P, Qを結ぶ", "面CDHG上の2点Q, Rを結ぶ", "直線PQと辺ADの延長の交点をXとする",
      "面ADHE上で、XとRを結び、辺EHとの交点をSとする"}},
    // A face's own plane: one step.
    {{"A", "B", "C"}, "join", {"3点は面ABCD上にあるので、切り口は面ABCDそのものになる"}},
    // No two of the points on one face: the line through two of them met in a face's plane.
    {{"AE:0.5", "CD:0.5", "FG:0.5"},
     "extend join join parallel join parallel join",
     {"直線PQを延ばし、面BCGFを広げた平面との交点をXとする", "面BCGF上で、XとRを結び、辺CGとの交点をTとする"}},
    // A plane along an edge: the rectangle ABGH, its sides on AB and GH.
    {{"A", "B", "G"}, "join join parallel join", {}},
};

TEST(SectionStepsTest, TextbookCutsOfTheCubeTakeTheRulesInTheTextbooksOrder) {
  for (const TTextbookCut& c : CubeCuts) {
    const std::string label = std::string("cube ") + c.Points[0] + "," + c.Points[1] + "," + c.Points[2];
    const TSectionSteps steps = SectionSteps(2, Read(2, c.Points));
    ExpectConstruction(steps, label);
    const std::string text = SectionStepsText(steps, false);
    EXPECT_EQ(RulesOf(steps), c.Rules) << label << "\n" << text;
    for (std::size_t i = 0; i < c.Words.size() && i < steps.Steps.size(); ++i)
      EXPECT_EQ(steps.Steps[i].Words, c.Words[i]) << label << "\n" << text;
  }
}

// A point on an edge at a fraction picked at random (fixed seed): a corner
// one time in five, a decimal one in five, else a fraction of small terms.
TCutPoint RandomPoint(std::mt19937& Random, int SolidNo) {
  const TExactSolid& s = ExactSolid(SolidNo);
  const TSolidEdge& e = s.Shape.Edges[std::uniform_int_distribution<std::size_t>(0, s.Shape.Edges.size() - 1)(Random)];
  const int kind = std::uniform_int_distribution<int>(0, 9)(Random);
  if (kind < 2) return {e.A, 0, 0, 0, 0};
  // A decimal of three places as typed ("0.237"), near a corner now and then.
  if (kind == 2 || kind == 3) {
    const std::int64_t num = std::uniform_int_distribution<std::int64_t>(1, kind == 2 ? 999 : 20)(Random);
    return {e.A, e.B, static_cast<double>(num) / 1000, num, 1000};
  }
  const std::int64_t den = std::uniform_int_distribution<std::int64_t>(2, 6)(Random);
  const std::int64_t num = std::uniform_int_distribution<std::int64_t>(1, den - 1)(Random);
  return {e.A, e.B, static_cast<double>(num) / static_cast<double>(den), num, den};
}

std::string Named(int SolidNo, const std::array<TCutPoint, 3>& Points) {
  std::string name = "solid " + std::to_string(SolidNo) + ":";
  for (const TCutPoint& p : Points) name += " " + CutPointWords(SolidNo, p);
  return name;
}

// The sanitizer build, some ten times slower, takes a fifth of the cuts.
#if defined(__SANITIZE_ADDRESS__)
constexpr int RandomCuts = 20;
#else
constexpr int RandomCuts = 100;
#endif

TEST(SectionStepsTest, RandomCutsOfEverySolidAreFoundStepByStep) {
  std::mt19937 random(20270104);
  for (int solid = 1; solid <= 5; ++solid) {
    int cuts = 0, parallels = 0, extensions = 0;
    for (int round = 0; round < 400 && cuts < RandomCuts; ++round) {
      const std::array<TCutPoint, 3> points{RandomPoint(random, solid), RandomPoint(random, solid),
                                            RandomPoint(random, solid)};
      const TSectionResult section = CutSolid(solid, points);
      const TSectionSteps steps = SectionSteps(solid, points);
      if (section.Problem != TCutProblem::None) {
        EXPECT_NE(steps.Error, "") << Named(solid, points);
        EXPECT_TRUE(steps.Steps.empty()) << Named(solid, points);
        continue;
      }
      ++cuts;
      ExpectConstruction(steps, Named(solid, points));
      ASSERT_EQ(steps.Section.Corners.size(), section.Section.Corners.size()) << Named(solid, points);
      for (const TSectionStep& s : steps.Steps) {
        parallels += s.Rule == TStepRule::Parallel;
        extensions += s.Rule == TStepRule::Extend;
      }
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(cuts, RandomCuts) << "solid " << solid;
    // Every solid but the tetrahedron has parallel faces to use.
    if (solid != 1) {
      EXPECT_GT(parallels, 0) << "solid " << solid;
    }
    EXPECT_GT(extensions, 0) << "solid " << solid;
  }
}

// The other solids' textbook cuts: the tetrahedron's square through
// midpoints, whose third side runs parallel to an edge of the face it is
// drawn on, and the octahedron's through two midpoints and a corner.
TEST(SectionStepsTest, TheTetrahedronsSquareTakesTheParallelToAnEdge) {
  const TSectionSteps steps = SectionSteps(1, Read(1, {"AB:0.5", "AC:0.5", "BD:0.5"}));
  ExpectConstruction(steps, "tetrahedron AB:0.5,AC:0.5,BD:0.5");
  EXPECT_EQ(RulesOf(steps), "join join parallel join");
  ASSERT_EQ(steps.Steps.size(), 4u);
  EXPECT_EQ(steps.Steps[2].Words, "PRは辺ADに平行なので、面ACDに、PRに平行な線をQから引き、辺CDとの交点をSとする");
  EXPECT_EQ(steps.Steps[2].EnglishWords,
            "PR is parallel to edge AD, so on face ACD, draw the line through Q parallel to PR; it meets edge CD at S");
  const TSectionSteps octahedron = SectionSteps(3, Read(3, {"AB:0.5", "AD:0.5", "F"}));
  ExpectConstruction(octahedron, "octahedron AB:0.5,AD:0.5,F");
}

// The points found are named as the net names them (SectionTrace.h), with
// the exact cut's ratio from the earlier letter; the helpers' names are
// none of those nor a corner's.
TEST(SectionStepsTest, ItsPointsAreNamedAsTheTraceNamesThem) {
  const struct {
    int SolidNo;
    std::array<const char*, 3> Points;
  } cuts[] = {
      {2, {"AB:0.5", "AD:0.5", "G"}},      {2, {"AB:1/3", "BC:1:2", "G"}}, {2, {"AE:0.5", "CD:0.5", "FG:0.5"}},
      {4, {"AB:0.5", "FK:0.3", "PQ:0.5"}}, {5, {"A", "CD:0.5", "GH:0.5"}}, {5, {"AB:0.5", "BC:0.5", "GH:0.5"}},
  };
  for (const auto& c : cuts) {
    const std::array<TCutPoint, 3> points = Read(c.SolidNo, c.Points);
    const std::string label = Named(c.SolidNo, points);
    const TSectionSteps steps = SectionSteps(c.SolidNo, points);
    ExpectConstruction(steps, label);
    const TSectionTrace trace = TraceOf(steps.Section);
    const TExactCut cut = ExactCutOf(c.SolidNo, points);
    const std::vector<TTraceWords> words = TraceWordsOf(c.SolidNo, trace, points, 0);
    const TExactSolid& s = ExactSolid(c.SolidNo);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < trace.Count; ++i)
      names.push_back(words[i].Name.empty() ? std::string(1, CornerLetters(c.SolidNo).LetterOf(trace.Point[i].A))
                                            : words[i].Name);
    for (int v : s.Shape.Vertices) names.push_back(std::string(1, CornerLetters(c.SolidNo).LetterOf(v)));
    std::vector<std::string> helpers;
    for (const TStepPoint& p : steps.Points) {
      if (p.Helper) {
        EXPECT_EQ(std::find(names.begin(), names.end(), p.Name), names.end()) << label << ": " << p.Name;
        EXPECT_EQ(std::find(helpers.begin(), helpers.end(), p.Name), helpers.end()) << label << ": " << p.Name;
        helpers.push_back(p.Name);
        continue;
      }
      bool found = false;
      for (std::size_t i = 0; i < trace.Count; ++i) {
        if (Distance(WhereOnSolid(c.SolidNo, trace.Point[i]), p.At) > Close) continue;
        found = true;
        EXPECT_EQ(p.Name, names[i]) << label;
        if (trace.Point[i].B != 0) {
          const std::string edge{CornerLetters(c.SolidNo).LetterOf(trace.Point[i].A),
                                 CornerLetters(c.SolidNo).LetterOf(trace.Point[i].B)};
          EXPECT_EQ(p.Edge, edge) << label;
          bool exact = false;
          for (const TEdgeMeet& m : cut.Meets) exact = exact || (m.Edge == p.Edge && m.Ratio == p.Ratio);
          EXPECT_TRUE(exact) << label << ": " << p.Name << " " << p.Ratio;
        }
      }
      EXPECT_TRUE(found) << label << ": " << p.Name;
    }
  }
  // Found corners given as whole ratios, exactly: AB:1/3, BC:1:2, G meets EH at 1:1 and AE at 1:3.
  const TSectionSteps steps = SectionSteps(2, Read(2, {"AB:1/3", "BC:1:2", "G"}));
  std::vector<std::string> found;
  for (const TStepPoint& p : steps.Points)
    if (!p.Helper && !p.Edge.empty()) found.push_back(p.Name + " " + p.Edge + " " + p.Ratio);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"P AB 1:2", "Q BC 1:2", "S EH 1:1", "T AE 1:3"}));
}

// Bad points and planes get the exact cut's error and no steps.
TEST(SectionStepsTest, NoStepsWithoutASection) {
  TCutPoint nowhere{99, 0, 0, 0, 0};
  const std::array<TCutPoint, 3> onALine = Read(2, {"A", "AB:0.5", "B"});
  const TCutPoint g = Read(2, {"G", "A", "B"})[0];
  const TCutPoint offEdge{onALine[0].From, g.From, 0.5, 1, 2};  // A to G is no edge of the cube
  const TCutPoint tooFar{onALine[1].From, onALine[1].To, 1.5, 3, 2};
  const struct {
    std::array<TCutPoint, 3> Points;
    TCutProblem Problem;
  } rows[] = {
      {{nowhere, onALine[1], onALine[2]}, TCutProblem::NoCorner},
      {{offEdge, onALine[1], onALine[2]}, TCutProblem::NoEdge},
      {{tooFar, onALine[1], g}, TCutProblem::Malformed},
      {onALine, TCutProblem::OnOneLine},
  };
  for (const auto& row : rows) {
    const TSectionSteps steps = SectionSteps(2, row.Points);
    EXPECT_EQ(steps.Problem, row.Problem) << Named(2, row.Points);
    EXPECT_NE(steps.Error, "");
    EXPECT_TRUE(steps.Steps.empty());
    EXPECT_EQ(SectionStepsText(steps, false), "");
    EXPECT_EQ(SectionStepsJson(steps, true), "\"steps\": []");
  }
}

// The text a numbered line a step; the JSON a member whose steps carry
// their rule, words, points and lines, each extension its edge and the
// face's plane.
TEST(SectionStepsTest, TheStepsInWordsAndAsJson) {
  const TSectionSteps steps = SectionSteps(2, Read(2, {"AB:0.5", "AD:0.5", "G"}));
  const std::string japanese = SectionStepsText(steps, false), english = SectionStepsText(steps, true);
  EXPECT_EQ(japanese.substr(0, japanese.find('\n')), "1. 面ABCD上の2点P, Qを結ぶ");
  EXPECT_EQ(std::count(english.begin(), english.end(), '\n'), 6);
  EXPECT_EQ(std::count(japanese.begin(), japanese.end(), '\n'), 6);
  EXPECT_NE(english.find("2. Extend PQ and edge CB to meet at X\n"), std::string::npos) << english;
  const std::string json = SectionStepsJson(steps, false);
  EXPECT_EQ(json.rfind("\"steps\": [{\"rule\": \"join\", \"words\": \"面ABCD上の2点P, Qを結ぶ\", \"face\": \"ABCD\", "
                       "\"uses\": [\"P\", \"Q\"], \"from\": [",
                       0),
            0u)
      << json;
  EXPECT_NE(json.find("{\"rule\": \"extend\", \"words\": \"直線PQと辺CBの延長の交点をXとする\", \"face\": \"ABCD\", \"uses\": [\"P\", \"Q\"]"),
            std::string::npos) << json;
  EXPECT_NE(json.find("\"point\": \"X\", \"points\": [{\"name\": \"X\", \"edge\": null, \"ratio\": null, \"helper\": true"),
            std::string::npos) << json;
  EXPECT_NE(json.find("\"sides\": [], \"edge\": \"CB\", \"plane\": \"BCGF\", \"along\": {\"from\": ["), std::string::npos)
      << json;
  EXPECT_NE(json.find("\"rule\": \"parallel\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"parallelTo\": \"BCGF\""), std::string::npos) << json;
  EXPECT_EQ(json.find("-0.000"), std::string::npos) << json;
  // Brackets and braces balance, outside the words.
  int depth = 0, least = 0;
  bool quoted = false;
  for (const char c : json) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    least = std::min(least, depth);
  }
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(least, 0);
  EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 0);
  const std::string english_json = SectionStepsJson(steps, true);
  EXPECT_NE(english_json.find("\"words\": \"Join P and Q, two points on face ABCD\""), std::string::npos);
  // The faces by their letters, as a textbook names them.
  EXPECT_EQ(FaceLetters(2, 0), "ABCD");
  std::vector<std::string> cube;
  for (int f = 0; f < 6; ++f) cube.push_back(FaceLetters(2, f));
  std::sort(cube.begin(), cube.end());
  EXPECT_EQ(cube, (std::vector<std::string>{"ABCD", "ABFE", "ADHE", "BCGF", "CDHG", "EFGH"}));
}

}  // namespace
