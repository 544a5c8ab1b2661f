// The textbook's tasks on the solids: the section of a solid by a plane
// through three points with its shape and measures, on the exact corners;
// and the two views.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <set>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "ExactCut.h"
#include "Section.h"
#include "SolidFacts.h"
#include "TwoViews.h"

namespace {

int V(int SolidNo, char Letter) { return CornerLetters(SolidNo).VertexOf(Letter); }

TEST(ExactCorners, EveryEdgeHasTheSameLengthOnTheUnitSphereNearTheTables) {
  for (int n = 1; n <= 5; ++n) {
    const TExactSolid& s = ExactSolid(n);
    EXPECT_NEAR(s.Edge, 1 / FactsOf(n).Circumradius, 1e-15);
    for (const TSolidEdge& e : s.Shape.Edges) {
      const TPoint3D d = Minus(s.At(e.A), s.At(e.B));
      EXPECT_NEAR(std::sqrt(Dot(d, d)), s.Edge, 1e-13) << n;
    }
  }
}

struct TCut {
  const char* Points[3];
  const char* Shape;
  std::size_t Corners;
  const char* Area;
  const char* Side;  // the first side, exactly, or "" where they differ
};

TSectionResult Cut(int SolidNo, const TCut& c) {
  std::array<TCutPoint, 3> points;
  for (int i = 0; i < 3; ++i) {
    const TCutPointText p = ReadCutPoint(SolidNo, c.Points[i]);
    EXPECT_EQ(p.Error, "") << c.Points[i];
    points[static_cast<std::size_t>(i)] = p.Point;
  }
  return CutSolid(SolidNo, points);
}

// The cube's cuts a textbook asks about, edge 1.
TEST(Section, TheTextbooksCutsOfTheCube) {
  const TCut cuts[] = {
      {{"A", "B", "C"}, "正方形", 4, "1", "1"},
      {{"B", "D", "E"}, "正三角形", 3, "√3/2", "√2"},
      {{"A", "C", "G"}, "長方形", 4, "√2", ""},
      {{"ab:0.5", "BC:0.5", "GH:0.5"}, "正六角形", 6, "3√3/4", "√2/2"},
      {{"A", "C", "FG:0.5"}, "等脚台形", 4, "9/8", ""},
      {{"B", "H", "AE:0.5"}, "ひし形", 4, "√6/2", "√5/2"},
      {{"AB:0.5", "AD:0.5", "G"}, "五角形", 5, "7√17/24", ""},
      {{"AB:0.5", "BC:0.5", "F"}, "二等辺三角形", 3, "3/8", ""},
  };
  for (const TCut& c : cuts) {
    const TSectionResult r = Cut(2, c);
    ASSERT_EQ(r.Error, "") << c.Points[0] << c.Points[1] << c.Points[2];
    EXPECT_EQ(r.Section.Corners.size(), c.Corners) << c.Shape;
    EXPECT_EQ(SectionShapeName(r.Section, false), c.Shape);
    EXPECT_EQ(ExactForm(r.Section.Area), c.Area) << c.Shape << " " << r.Section.Area;
    if (*c.Side) {
      EXPECT_EQ(ExactForm(r.Section.Sides[0]), c.Side) << c.Shape;
    }
  }
  EXPECT_EQ(SectionShapeName(Cut(2, cuts[3]).Section, true), "regular hexagon");
}

TEST(Section, BadPointsAreSaidAndCutNothing) {
  const char* const malformed =
      "a corner (A to H) or a point on an edge (AB:0.25, from 0 to 1; a fraction AB:1/3; the ratio AP:PB, AB:1:2)";
  const struct {
    const char* Text;
    const char* Error;
  } bad[] = {
      {"Q", "is no corner of the cube (A to H)"},
      {"AC:0.5", "is on no edge of the cube"},
      {"AB:1.5", malformed},
      {"AB", malformed},
      {"AB:", malformed},
  };
  for (const auto& b : bad) EXPECT_EQ(ReadCutPoint(2, b.Text).Error, b.Error) << b.Text;
  const TSectionResult line = Cut(2, {{"A", "AB:0.5", "B"}, "", 0, "", ""});
  EXPECT_EQ(line.Error, "the three points lie on one line");
  EXPECT_TRUE(line.Section.Corners.empty());
  // AB:0 and AB:1 are the corners A and B.
  EXPECT_EQ(ReadCutPoint(2, "AB:1").Point.From, V(2, 'B'));
}

// Points close together are on one line only when they are: a tiny triangle
// at a corner cuts, as the exact cut finds it does, and points on one line
// stay refused however close or far apart.
TEST(Section, PointsAreOnOneLineOnlyWhenTheExactCutSaysSo) {
  const struct {
    int SolidNo;
    TCut Points;
    bool OnOneLine;
  } rows[] = {
      {2, {{"AB:0.00001", "AD:0.00001", "AE:0.00001"}, "", 0, "", ""}, false},
      {2, {{"AB:0.000000001", "AD:0.000000001", "AE:0.000000001"}, "", 0, "", ""}, false},
      {2, {{"AB:0.00001", "AD:0.00001", "G"}, "", 0, "", ""}, false},
      {1, {{"AB:0.00001", "AC:0.00001", "AD:0.00001"}, "", 0, "", ""}, false},
      {2, {{"A", "AB:0.00001", "B"}, "", 0, "", ""}, true},
      {2, {{"AB:0.00001", "AB:0.00002", "B"}, "", 0, "", ""}, true},
      {2, {{"A", "AB:0.5", "B"}, "", 0, "", ""}, true},
      {2, {{"A", "A", "G"}, "", 0, "", ""}, true},
  };
  for (const auto& r : rows) {
    std::array<TCutPoint, 3> points;
    for (std::size_t i = 0; i < 3; ++i) points[i] = ReadCutPoint(r.SolidNo, r.Points.Points[i]).Point;
    const std::string asked = std::string(r.Points.Points[0]) + "," + r.Points.Points[1] + "," + r.Points.Points[2];
    const TSectionResult c = CutSolid(r.SolidNo, points);
    const TExactCut exact = ExactCutOf(r.SolidNo, points);
    EXPECT_EQ(c.Problem == TCutProblem::OnOneLine, r.OnOneLine) << r.SolidNo << " " << asked << ": " << c.Error;
    EXPECT_EQ(exact.Problem == TCutProblem::OnOneLine, r.OnOneLine) << r.SolidNo << " " << asked << ": " << exact.Error;
    if (!r.OnOneLine) {
      EXPECT_EQ(c.Error, "") << asked;
      EXPECT_GE(c.Section.Corners.size(), 3u) << asked;
    }
  }
}

// A point's fraction as a textbook writes it, read exactly, and written
// back in the words a link carries.
TEST(Section, FractionsAreReadExactlyInEveryFormAndWrittenBack) {
  const struct {
    const char* Text;
    std::int64_t Numerator, Denominator;
    const char* Words;
  } rows[] = {
      {"AB:0.25", 1, 4, "AB:0.25"},   {"AB:.5", 1, 2, "AB:0.5"},      {"AB:5e-1", 1, 2, "AB:0.5"},
      {"AB:2.5E-1", 1, 4, "AB:0.25"}, {"AB:1/3", 1, 3, "AB:1/3"},     {"AB:2/6", 1, 3, "AB:1/3"},
      {"AB:1:2", 1, 3, "AB:1/3"},     {"AB:3:1", 3, 4, "AB:0.75"},    {"AB:0.1", 1, 10, "AB:0.1"},
      {"AB:0.500000000000000000000", 1, 2, "AB:0.5"},
      {"AB:0.000000000000000001", 1, 1000000000000000000, "AB:0.000000000000000001"},
      {"AB:2/3", 2, 3, "AB:2/3"},     {"AB:1:1", 1, 2, "AB:0.5"},
  };
  for (const auto& r : rows) {
    const TCutPointText p = ReadCutPoint(2, r.Text);
    ASSERT_EQ(p.Error, "") << r.Text;
    EXPECT_EQ(p.Point.Numerator, r.Numerator) << r.Text;
    EXPECT_EQ(p.Point.Denominator, r.Denominator) << r.Text;
    EXPECT_EQ(p.Point.Fraction, static_cast<double>(r.Numerator) / static_cast<double>(r.Denominator)) << r.Text;
    EXPECT_EQ("AB:" + FractionWords(p.Point), r.Words) << r.Text;
  }
  // The ends are the corners, however written.
  EXPECT_EQ(ReadCutPoint(2, "AB:0/5").Point, ReadCutPoint(2, "A").Point);
  EXPECT_EQ(ReadCutPoint(2, "AB:1e0").Point, ReadCutPoint(2, "B").Point);
  EXPECT_EQ(ReadCutPoint(2, "AB:0:1").Point, ReadCutPoint(2, "A").Point);
  for (const char* bad : {"AB:4/3", "AB:1/0", "AB:0:0", "AB:1e1", "AB:5e", "AB:1e-99", "AB:-0.5", "AB:1/3.0",
                          "AB:0.0000000000000000001", "AB:1::2", "AB:e-1", "AB:1234567890123456789/9999999999999999999"})
    EXPECT_EQ(ReadCutPoint(2, bad).Problem, TCutProblem::Malformed) << bad;
}

// Over every solid, planes through random points of its edges: the
// section's corners lie on the plane and on the solid's edges, it is
// convex, and its area is the same as a fan of triangles gives.
TEST(Section, RandomCutsOfEverySolidAreConvexPolygonsOnThePlaneAndTheEdges) {
  std::mt19937 random(29);
  for (int n = 1; n <= 5; ++n) {
    const TExactSolid& s = ExactSolid(n);
    for (int trial = 0; trial < 200; ++trial) {
      std::array<TCutPoint, 3> points;
      for (TCutPoint& p : points) {
        const TSolidEdge& e = s.Shape.Edges[random() % s.Shape.Edges.size()];
        p = {e.A, e.B, std::uniform_real_distribution<double>(0.01, 0.99)(random)};
      }
      const TSectionResult r = CutSolid(n, points);
      if (!r.Error.empty()) continue;
      const TSection& c = r.Section;
      const std::size_t k = c.Corners.size();
      ASSERT_GE(k, 3u);
      double fan = 0;
      for (std::size_t i = 0; i < k; ++i) {
        const TPoint3D& a = c.Corners[i];
        const TPoint3D& b = c.Corners[(i + 1) % k];
        const TPoint3D& d = c.Corners[(i + 2) % k];
        EXPECT_NEAR(Dot(c.Normal, a), c.Offset, 1e-12);
        // Convex: every turn the same way about the normal.
        EXPECT_GT(Dot(Cross(Minus(b, a), Minus(d, b)), c.Normal), 0) << n << " " << trial;
        const bool onEdge = std::any_of(s.Shape.Edges.begin(), s.Shape.Edges.end(), [&](const TSolidEdge& e) {
          const TPoint3D ab = Minus(s.At(e.B), s.At(e.A)), ap = Minus(a, s.At(e.A));
          const double t = Dot(ap, ab) / Dot(ab, ab);
          const TPoint3D off = Minus(ap, Mix(t, ab, 0, ab));
          return t > -1e-12 && t < 1 + 1e-12 && Dot(off, off) < 1e-20;
        });
        EXPECT_TRUE(onEdge);
        if (i >= 1 && i + 1 < k) {
          const TPoint3D area = Cross(Minus(a, c.Corners[0]), Minus(b, c.Corners[0]));
          fan += std::sqrt(Dot(area, area)) / 2;
        }
      }
      EXPECT_NEAR(fan / (s.Edge * s.Edge), c.Area, 1e-12);
    }
  }
}

// A plane moved past a corner: the cube's cut through B, D and E has three
// corners; a little towards the centre it cuts six edges, a little away
// three again, and past A nothing.
TEST(Section, AMovedPlaneChangesItsCornersAtTheSolidsCorners) {
  std::array<TCutPoint, 3> points;
  for (int i = 0; i < 3; ++i) points[static_cast<std::size_t>(i)] = ReadCutPoint(2, std::string(1, "BDE"[i])).Point;
  const TSectionResult through = CutSolid(2, points);
  // Which way the centre lies.
  const double inward = through.Section.Offset > 0 ? -1 : 1;
  EXPECT_EQ(CutSolid(2, points, 0.0).Section.Corners.size(), 3u);
  EXPECT_EQ(CutSolid(2, points, inward * 0.05).Section.Corners.size(), 6u);
  EXPECT_EQ(CutSolid(2, points, -inward * 0.05).Section.Corners.size(), 3u);
  EXPECT_EQ(CutSolid(2, points, -inward * 0.6).Error, "the plane does not cut the solid");
}

}  // namespace

namespace {

// Whether the way from p towards the eye passes through a face of the solid
// other than those at the edge from A to B: p is then behind that face.
bool BehindAFace(const TExactSolid& s, const TPoint3D& p, const TPoint3D& eye, int A, int B) {
  for (const std::vector<int>& f : s.Shape.Faces) {
    if (std::find(f.begin(), f.end(), A) != f.end() && std::find(f.begin(), f.end(), B) != f.end()) continue;
    const TPoint3D n = Unit(Cross(Minus(s.At(f[1]), s.At(f[0])), Minus(s.At(f[2]), s.At(f[1]))));
    const double along = Dot(n, eye);
    if (std::abs(along) < 1e-12) continue;
    const double t = Dot(n, Minus(s.At(f[0]), p)) / along;
    if (t <= 1e-9) continue;
    const TPoint3D hit = Mix(1, p, t, eye);
    bool inside = true;
    for (std::size_t i = 0; i < f.size(); ++i)
      inside = inside && Dot(Cross(Minus(s.At(f[(i + 1) % f.size()]), s.At(f[i])), Minus(hit, s.At(f[i]))), n) > 1e-12;
    if (inside) return true;
  }
  return false;
}

// The views of every solid at turns: each corner's front and top
// points share their x, the front view stands on y = 0 and reaches the
// solid's height on a face, and the hidden edges are exactly those behind a
// face nearer the eye.
TEST(TwoViews, AlignedOnTheGroundWithExactlyTheEdgesBehindAFaceHidden) {
  for (int n = 1; n <= 5; ++n)
    // At turns where no hidden edge lies exactly behind a visible one.
    for (double turn : {0.0, 17.0, 33.0}) {
      const TTwoViews v = TwoViewsOf(n, turn);
      const TExactSolid& s = ExactSolid(n);
      double low = 1e9, high = -1e9;
      for (const TViewLine& l : v.Front)
        for (const auto& p : {l.From, l.To}) low = std::min(low, p[1]), high = std::max(high, p[1]);
      EXPECT_NEAR(low, 0, 1e-12) << n;
      EXPECT_NEAR(high, v.Height, 1e-12) << n;
      // Height on a face: twice the inradius, or the tetrahedron's √6/3.
      EXPECT_NEAR(v.Height, n == 1 ? std::sqrt(6.0) / 3 : 2 * FactsOf(n).Inradius, 1e-12) << n;
      // The same x for a corner in both views: the sets of x agree.
      std::multiset<long> front, top;
      for (const TViewLine& l : v.Front) front.insert(std::lround(l.From[0] * 1e6)), front.insert(std::lround(l.To[0] * 1e6));
      for (const TViewLine& l : v.Top) top.insert(std::lround(l.From[0] * 1e6)), top.insert(std::lround(l.To[0] * 1e6));
      EXPECT_EQ(std::set<long>(front.begin(), front.end()), std::set<long>(top.begin(), top.end())) << n;
      for (const auto& [lines, eye] : {std::pair{&v.Front, v.Toward}, std::pair{&v.Top, v.Up}})
        for (const TViewLine& l : *lines) {
          const TPoint3D p = Mix(0.63, s.At(l.A), 0.37, s.At(l.B));
          EXPECT_EQ(l.Hidden, BehindAFace(s, p, eye, l.A, l.B)) << n << " turn " << turn << " " << l.A << "-" << l.B;
        }
    }
}

// At turn 0, as the README says: AB runs from left to right square to the
// line of sight, the front side of the first face on top, and on the
// tetrahedron the back side of the face it stands on, C towards the viewer.
TEST(TwoViews, AtTurnZeroABRunsLeftToRight) {
  for (int n = 1; n <= 5; ++n) {
    const TTwoViews v = TwoViewsOf(n, 0);
    const TCornerLetters& letters = CornerLetters(n);
    const int a = letters.VertexOf('A'), b = letters.VertexOf('B');
    std::optional<TViewLine> front, top;
    for (const TViewLine& l : v.Front)
      if ((l.A == a && l.B == b) || (l.A == b && l.B == a)) front = l;
    for (const TViewLine& l : v.Top)
      if ((l.A == a && l.B == b) || (l.A == b && l.B == a)) top = l;
    ASSERT_TRUE(front && top) << n;
    const bool fromA = top->A == a;
    EXPECT_LT((fromA ? top->From : top->To)[0], (fromA ? top->To : top->From)[0]) << n << ": A on the left";
    EXPECT_NEAR(top->From[1], top->To[1], 1e-12) << n << ": square to the line of sight";
    EXPECT_NEAR(front->From[1], front->To[1], 1e-12) << n;
    EXPECT_NEAR(front->From[1], n == 1 ? 0 : v.Height, 1e-12) << n << (n == 1 ? ": on the ground" : ": on top");
    // The first face's other corners behind AB, but for the tetrahedron's C.
    const TExactSolid& s = ExactSolid(n);
    for (int corner : s.Shape.Faces.front()) {
      if (corner == a || corner == b) continue;
      const double depth = Dot(s.At(corner), v.Toward) - Dot(s.At(a), v.Toward);
      if (n == 1)
        EXPECT_GT(depth, 0.5) << "the tetrahedron's " << letters.LetterOf(corner) << " towards the viewer";
      else
        EXPECT_LT(depth, -0.1) << n << ": " << letters.LetterOf(corner) << " behind AB";
    }
  }
}

}  // namespace
