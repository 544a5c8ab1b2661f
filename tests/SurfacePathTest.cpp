// The shortest string over a solid's surface: the lengths a textbook knows,
// a chain a teacher chooses and the chains refused, and over random pairs
// of points of every solid a path that really lies on the faces it names,
// crosses the edges it names, is as long as it says, no longer than the
// shortest a fine graph of points on the edges finds and as long as the
// shortest straight line over every chain of faces unfolded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <queue>
#include <random>
#include <set>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "ExactFormEval.h"
#include "SurfacePath.h"

namespace {

TCutPoint PointOf(int SolidNo, const char* Words) {
  const TCutPointText p = ReadCutPoint(SolidNo, Words);
  EXPECT_EQ(p.Error, "") << Words;
  return p.Point;
}

// The face whose corners are Letters, in any order.
int FaceOf(int SolidNo, const std::string& Letters) {
  const TSolidShape& shape = ExactSolid(SolidNo).Shape;
  std::set<int> want;
  for (char c : Letters) want.insert(CornerLetters(SolidNo).VertexOf(c));
  for (std::size_t f = 0; f < shape.Faces.size(); ++f)
    if (std::set<int>(shape.Faces[f].begin(), shape.Faces[f].end()) == want) return static_cast<int>(f);
  ADD_FAILURE() << "no face " << Letters;
  return -1;
}

TPoint3D SpaceOf(int SolidNo, const TCutPoint& p) {
  const TExactSolid& s = ExactSolid(SolidNo);
  if (p.To == 0) return s.At(p.From);
  return Mix(1 - p.Fraction, s.At(p.From), p.Fraction, s.At(p.To));
}

double DistanceOf(const TPoint3D& a, const TPoint3D& b) { return std::sqrt(Dot(Minus(a, b), Minus(a, b))); }

// Lengths for edge 1, worked by hand on the unfolded faces.
// - Cube A to G (opposite corners): over ABFE and BCGF unfolded, G is 2
//   along and 1 up from A: √(4 + 1) = √5.
// - Cube A to the midpoint of GH, the far edge of the top EFGH: over AEHD
//   and DHGC unfolded about DH, the midpoint is 1.5 along and 1 up:
//   √(9/4 + 1) = √13/2; over ABCD and DCGH, or ABFE and EFGH, it is 0.5
//   and 2: √17/2, longer.
// - Tetrahedron A to the midpoint of CD: every edge not through a corner
//   of the tetrahedron lies on a face with it, here ACD, so the string
//   stays on that face: its height √3/2 (over ABC and BCD it would be
//   √(1 + 3/4) = √7/2).
// - Tetrahedron, midpoints of the opposite edges AB and CD: ABC and BCD
//   unfolded about BC make a rhombus whose two long sides hold them, one
//   side apart across it: (1/2, 0) to (1, √3/2), length 1.
// - Octahedron A to F (opposite corners, √2 apart through space): every
//   path crosses the loop BCDE around the middle, at a point P on an edge
//   such as BC; A and F each make a face with BC, so |AP| and |PF| are at
//   least the face's height √3/2 and the path at least √3, which the
//   straight line over ABC and FBC, across the middle of BC, reaches. Not
//   2: that is along the edges A-B-F.
// - Icosahedron A to L (opposite corners): over ABC, BGC, CGH and GLH the
//   faces lie in the lattice of triangles, and L is two edges along one of
//   its directions and one along the next from A: √(4 + 2·2·1·cos 60° + 1)
//   = √7 (that no chain is shorter, the fine graph below confirms).
// - Points on one face: their distance on it (a pentagon's diagonal is φ).
// - Tetrahedron, the midpoint of AB to CD at a quarter from C: over ABC and
//   BCD unfolded, A (0, 0), B (1, 0), C (1/2, √3/2), D (3/2, √3/2), from
//   (1/2, 0) to (3/4, √3/2): √(1/16 + 3/4) = √13/4, across BC at two
//   thirds; over ABC and ACD it is as long, over ABD and BCD √21/4.
// - Octahedron A to the midpoint of BF: ABC and BCF unfolded about BC, B
//   (0, 0), C (1, 0), A (1/2, √3/2), F (1/2, −√3/2), from A to (1/4, −√3/4):
//   √(1/16 + 27/16) = √7/2, across BC at a third; along A-B it is 3/2.
// - Octahedron, the midpoints of the opposite edges AB and DF: no face
//   holding AB meets one holding DF on an edge, so three faces: over ABC,
//   ACD and CDF in a row, C (1, 0), A (1/2, √3/2), D (3/2, √3/2), F (2, 0),
//   from (1/4, √3/4) to (7/4, √3/4): 3/2 (√2 through space).
// The shortest straight line over the chains of faces unfolded (below),
// and its chain.
struct TUnfoldedLength {
  double Length;
  std::vector<int> Faces;
};
double GraphLength(int SolidNo, const TCutPoint& From, const TCutPoint& To, int Steps);
TUnfoldedLength UnfoldedLength(int SolidNo, const TCutPoint& From, const TCutPoint& To, int MostFaces);

struct TKnownPath {
  int SolidNo;
  const char *From, *To, *Exact;
  int Faces;
};

constexpr TKnownPath KnownPaths[] = {
    {2, "A", "G", "√5", 2},
    {2, "A", "GH:1/2", "√13/2", 2},
    {1, "A", "CD:1/2", "√3/2", 1},
    {1, "AB:1/2", "CD:1/2", "1", 2},
    {3, "A", "F", "√3", 2},
    {5, "A", "L", "√7", 4},
    {2, "A", "BC:1/2", "√5/2", 1},
    {4, "A", "C", "(1 + √5)/2", 1},
    {5, "A", "B", "1", 1},
    {2, "AB:1/3", "AB:2/3", "1/3", 1},
    {2, "A", "A", "0", 1},
    {2, "AB:0", "A", "0", 1},
    {1, "AB:1/2", "CD:1/4", "√13/4", 2},
    {3, "A", "BF:1/2", "√7/2", 2},
    {3, "AB:1/2", "DF:1/2", "3/2", 3},
};

// A fraction given as a decimal only counts as its binary value exactly.
TEST(SurfacePath, TakesADecimalFractionAsItsExactValue) {
  const TCornerLetters& cube = CornerLetters(2);
  const TSurfacePath p = ShortestSurfacePath(2, {cube.VertexOf('A'), cube.VertexOf('B'), 0.25, 0, 0}, PointOf(2, "G"));
  EXPECT_EQ(p.Error, "");
  EXPECT_EQ(p.Length.Exact, ShortestSurfacePath(2, PointOf(2, "AB:1/4"), PointOf(2, "G")).Length.Exact);
}

TEST(SurfacePath, KnownLengths) {
  for (const TKnownPath& k : KnownPaths) {
    const TSurfacePath p = ShortestSurfacePath(k.SolidNo, PointOf(k.SolidNo, k.From), PointOf(k.SolidNo, k.To));
    const std::string row = std::to_string(k.SolidNo) + " " + k.From + " " + k.To;
    EXPECT_EQ(p.Error, "") << row;
    EXPECT_EQ(p.Length.Exact, k.Exact) << row;
    const std::optional<long double> v = TExactFormReader::ValueOf(p.Length.Exact);
    ASSERT_TRUE(v) << row << ": " << p.Length.Exact;
    EXPECT_NEAR(static_cast<double>(*v), p.Length.Value, 1e-12) << row;
    EXPECT_EQ(static_cast<int>(p.Faces.size()), k.Faces) << row;
    EXPECT_GE(GraphLength(k.SolidNo, PointOf(k.SolidNo, k.From), PointOf(k.SolidNo, k.To), 40), p.Length.Value - 1e-9) << row;
    // The hand's value is the shortest line over every chain unfolded.
    const std::optional<long double> hand = TExactFormReader::ValueOf(k.Exact);
    ASSERT_TRUE(hand) << row;
    EXPECT_NEAR(UnfoldedLength(k.SolidNo, PointOf(k.SolidNo, k.From), PointOf(k.SolidNo, k.To), 8).Length,
                static_cast<double>(*hand), 1e-9) << row;
  }
}

// A chain chosen by hand, with the edges it crosses and their ratios.
// Tetrahedron A to the midpoint of CD over ABC and BCD: A (0, 0), B (1, 0),
// C (1/2, √3/2), D unfolded to (3/2, √3/2), the midpoint (1, √3/2); the
// line (λ, λ√3/2) meets BC (1 − u/2, u√3/2) at u = 2/3, so BP:PC = 2:1.
TEST(SurfacePath, OverAChosenChain) {
  const TSurfacePath p = SurfacePathOver(1, PointOf(1, "A"), PointOf(1, "CD:1/2"), {FaceOf(1, "ABC"), FaceOf(1, "BCD")});
  ASSERT_EQ(p.Error, "");
  EXPECT_EQ(p.Length.Exact, "√7/2");
  ASSERT_EQ(p.Crossings.size(), 1u);
  EXPECT_EQ(p.Crossings[0].Edge, "BC");
  EXPECT_EQ(p.Crossings[0].Ratio, "2:1");
  EXPECT_EQ(p.Crossings[0].Fraction.Exact, "2/3");
  EXPECT_EQ(p.FaceWords, (std::vector<std::string>{"ABC", "BCD"}));
  ASSERT_EQ(p.ExactFlatPoints.size(), 3u);
  EXPECT_EQ(WrittenForm(p.ExactFlatPoints[2].X), "1");
  EXPECT_EQ(WrittenForm(p.ExactFlatPoints[2].Y), "√3/2");

  // The cube's A to G over the front and the right: the middle of BF.
  const TSurfacePath q = SurfacePathOver(2, PointOf(2, "A"), PointOf(2, "G"), {FaceOf(2, "ABFE"), FaceOf(2, "BCGF")});
  ASSERT_EQ(q.Error, "");
  EXPECT_EQ(q.Length.Exact, "√5");
  ASSERT_EQ(q.Crossings.size(), 1u);
  EXPECT_EQ(q.Crossings[0].Edge, "BF");
  EXPECT_EQ(q.Crossings[0].Ratio, "1:1");
}

// Chains that are none, or that the straight line does not stay on.
// Cube A to the middle of BC over ABFE, EFGH, BCGF: unfolded, the middle of
// BC is at (2, 3/2), and the line from A meets EF's line (y = 1) at x = 4/3,
// beyond F.
struct TRefusedChain {
  int SolidNo;
  const char *From, *To;
  std::vector<std::string> Faces;
  const char* Error;
};

TEST(SurfacePath, RefusesWithItsReason) {
  const TRefusedChain rows[] = {
      {2, "A", "BC:1/2", {"ABFE", "EFGH", "BCGF"},
       "the straight line leaves the chain: it passes edge EF between faces ABFE and EFGH outside the edge"},
      {2, "A", "G", {"ABFE", "CDHG"}, "faces ABFE and CDHG share no edge"},
      {2, "A", "G", {"BCGF"}, "the start is not on the chain's first face BCGF"},
      {2, "A", "G", {"ABCD"}, "the end is not on the chain's last face ABCD"},
      {2, "A", "C", {"ABFE", "BCGF"}, "the straight line meets corner B on edge BF between faces ABFE and BCGF"},
      {2, "AB:1/2", "G", {"ABFE", "ABCD", "BCGF"},
       "the start lies on edge AB between faces ABFE and ABCD: the chain begins with the face after it"},
      {2, "A", "B", {"ABFE", "ABCD"}, "the straight line runs along edge AB between faces ABFE and ABCD"},
      {2, "A", "G", {}, "the chain has no face"},
  };
  for (const TRefusedChain& r : rows) {
    std::vector<int> chain;
    for (const std::string& f : r.Faces) chain.push_back(FaceOf(r.SolidNo, f));
    const TSurfacePath p = SurfacePathOver(r.SolidNo, PointOf(r.SolidNo, r.From), PointOf(r.SolidNo, r.To), chain);
    EXPECT_EQ(p.Error, r.Error) << r.From << " " << r.To;
    EXPECT_TRUE(p.Crossings.empty() && p.Faces.empty());
  }
  const TCornerLetters& cube = CornerLetters(2);
  EXPECT_EQ(SurfacePathOver(2, PointOf(2, "A"), PointOf(2, "G"), {0, 6}).Error, "face 6 is no face of the cube (0 to 5)");
  EXPECT_EQ(ShortestSurfacePath(6, PointOf(2, "A"), PointOf(2, "G")).Error, "no solid numbered 6 (1 to 5)");
  EXPECT_EQ(ShortestSurfacePath(1, PointOf(1, "A"), {0, 0, 0, 0, 0}).Error, "the end's corner is no corner of the tetrahedron");
  EXPECT_EQ(ShortestSurfacePath(2, {cube.VertexOf('A'), cube.VertexOf('C'), 0.5, 1, 2}, PointOf(2, "G")).Error, "the start is on no edge of the cube");
  EXPECT_EQ(ShortestSurfacePath(2, PointOf(2, "A"), {cube.VertexOf('A'), cube.VertexOf('B'), 1.5, 3, 2}).Error, "the end's fraction is not from 0 to 1");
  EXPECT_EQ(ShortestSurfacePath(2, PointOf(2, "A"), {cube.VertexOf('A'), cube.VertexOf('B'), std::nan(""), 0, 0}).Error, "the end's fraction is not from 0 to 1");
}

// ---- the independent search: a fine graph of points on the edges ----

// The shortest path over the graph whose nodes are the corners, Steps − 1
// points inside every edge and the two ends, joined by a straight segment
// wherever two lie on one face. Every such path lies on the surface, so it
// is never shorter than the shortest; and moving each crossing of the
// shortest to the nearest node lengthens it only to second order, so the
// graph's comes down to it as Steps grows.
double GraphLength(int SolidNo, const TCutPoint& From, const TCutPoint& To, int Steps) {
  const TExactSolid& solid = ExactSolid(SolidNo);
  const TSolidShape& shape = solid.Shape;
  std::vector<TPoint3D> nodes{SpaceOf(SolidNo, From), SpaceOf(SolidNo, To)};
  std::vector<std::vector<int>> onFace(shape.Faces.size());
  std::vector<std::vector<int>> facesOf;
  const auto onFaceOf = [&](const TCutPoint& p, int f) {
    const std::vector<int>& face = shape.Faces[static_cast<std::size_t>(f)];
    const auto has = [&](int v) { return std::find(face.begin(), face.end(), v) != face.end(); };
    return has(p.From) && (p.To == 0 || has(p.To) || p.Fraction == 0);
  };
  for (const TCutPoint& p : {From, To}) {
    facesOf.emplace_back();
    const TCutPoint q = p.To != 0 && p.Fraction == 1 ? TCutPoint{p.To, 0, 0, 0, 0} : p;
    for (int f = 0; f < static_cast<int>(shape.Faces.size()); ++f)
      if (onFaceOf(q, f)) facesOf.back().push_back(f);
  }
  for (int v : shape.Vertices) {
    nodes.push_back(solid.At(v));
    facesOf.emplace_back();
    for (int f = 0; f < static_cast<int>(shape.Faces.size()); ++f)
      if (onFaceOf({v, 0, 0, 0, 0}, f)) facesOf.back().push_back(f);
  }
  for (const TSolidEdge& e : shape.Edges)
    for (int i = 1; i < Steps; ++i) {
      const double t = static_cast<double>(i) / Steps;
      nodes.push_back(Mix(1 - t, solid.At(e.A), t, solid.At(e.B)));
      facesOf.push_back({e.Left, e.Right});
    }
  for (std::size_t n = 0; n < nodes.size(); ++n)
    for (int f : facesOf[n]) onFace[static_cast<std::size_t>(f)].push_back(static_cast<int>(n));
  std::vector<double> best(nodes.size(), INFINITY);
  using TItem = std::pair<double, int>;
  std::priority_queue<TItem, std::vector<TItem>, std::greater<>> queue;
  best[0] = 0, queue.push({0, 0});
  while (!queue.empty()) {
    const auto [d, n] = queue.top();
    queue.pop();
    if (d > best[static_cast<std::size_t>(n)]) continue;
    if (n == 1) return d / solid.Edge;
    for (int f : facesOf[static_cast<std::size_t>(n)])
      for (int m : onFace[static_cast<std::size_t>(f)]) {
        const double e = d + DistanceOf(nodes[static_cast<std::size_t>(n)], nodes[static_cast<std::size_t>(m)]);
        if (e < best[static_cast<std::size_t>(m)]) best[static_cast<std::size_t>(m)] = e, queue.push({e, m});
      }
  }
  return INFINITY;
}

// A corner, or a point on an edge at a whole number of twelfths.
TCutPoint RandomPoint(int SolidNo, std::mt19937& Random) {
  const TSolidShape& shape = ExactSolid(SolidNo).Shape;
  const TSolidEdge& e = shape.Edges[std::uniform_int_distribution<std::size_t>(0, shape.Edges.size() - 1)(Random)];
  const int k = std::uniform_int_distribution<int>(0, 15)(Random);
  if (k > 11) return {k % 2 ? e.A : e.B, 0, 0, 0, 0};
  return {e.A, e.B, k / 12.0, k / std::gcd(k, 12), 12 / std::gcd(k, 12)};
}

// Whether P lies on face Face of the solid: in its plane and inside it.
bool LiesOnFace(int SolidNo, int Face, const TPoint3D& P) {
  const TExactSolid& solid = ExactSolid(SolidNo);
  const std::vector<int>& face = solid.Shape.Faces[static_cast<std::size_t>(Face)];
  const TPoint3D a = solid.At(face[0]);
  const TPoint3D n = Unit(Cross(Minus(solid.At(face[1]), a), Minus(solid.At(face[2]), a)));
  if (std::abs(Dot(n, Minus(P, a))) > 1e-9) return false;
  for (std::size_t i = 0; i < face.size(); ++i) {
    const TPoint3D p = solid.At(face[i]), q = solid.At(face[(i + 1) % face.size()]);
    if (Dot(Cross(Minus(q, p), Minus(P, p)), n) < -1e-9) return false;
  }
  return true;
}

TEST(SurfacePath, RandomPairsLieOnTheirFacesAndMatchAFineGraph) {
  std::mt19937 random(20270104);
  for (int n = 1; n <= 5; ++n) {
    const TExactSolid& solid = ExactSolid(n);
    const TCornerLetters& letters = CornerLetters(n);
    double widest = 0;
    int rootRatios = 0;
    for (int trial = 0; trial < 40; ++trial) {
      const TCutPoint from = RandomPoint(n, random), to = RandomPoint(n, random);
      const std::string pair = std::to_string(n) + " " + CutPointWords(n, from) + " to " + CutPointWords(n, to);
      const TSurfacePath p = ShortestSurfacePath(n, from, to);
      ASSERT_EQ(p.Error, "") << pair;
      ASSERT_EQ(p.Faces.size(), p.Crossings.size() + 1) << pair;
      ASSERT_EQ(p.Points.size(), p.Crossings.size() + 2) << pair;
      ASSERT_EQ(p.FlatPoints.size(), p.Points.size()) << pair;
      // Every piece lies on its face, the crossings on the edges named.
      double along = 0;
      for (std::size_t i = 0; i + 1 < p.Points.size(); ++i) {
        EXPECT_TRUE(LiesOnFace(n, p.Faces[i], p.Points[i]) && LiesOnFace(n, p.Faces[i], p.Points[i + 1])) << pair << " piece " << i;
        const double space = DistanceOf(p.Points[i], p.Points[i + 1]) / solid.Edge;
        const TPoint2D d = Minus(p.FlatPoints[i + 1], p.FlatPoints[i]);
        EXPECT_NEAR(std::hypot(d.X, d.Y), space, 1e-9) << pair << " piece " << i;
        along += space;
      }
      for (std::size_t i = 0; i < p.Crossings.size(); ++i) {
        const TPathCrossing& c = p.Crossings[i];
        EXPECT_EQ(c.Edge, (std::string{letters.LetterOf(c.From), letters.LetterOf(c.To)})) << pair;
        EXPECT_LT(letters.LetterOf(c.From), letters.LetterOf(c.To)) << pair;
        bool shared = false;
        for (const TSolidEdge& e : solid.Shape.Edges)
          shared = shared || (e.A == std::min(c.From, c.To) && e.B == std::max(c.From, c.To) &&
                              std::set<int>{e.Left, e.Right} == std::set<int>{p.Faces[i], p.Faces[i + 1]});
        EXPECT_TRUE(shared) << pair << " " << c.Edge;
        EXPECT_TRUE(c.Fraction.Value > 0 && c.Fraction.Value < 1) << pair << " " << c.Edge;
        const TPoint3D on = Mix(1 - c.Fraction.Value, solid.At(c.From), c.Fraction.Value, solid.At(c.To));
        EXPECT_LT(DistanceOf(on, p.Points[i + 1]), 1e-12) << pair << " " << c.Edge;
        // The ratio FromP:PTo, as whole numbers or as 1 : x.
        const std::size_t colon = c.Ratio.find(':');
        ASSERT_NE(colon, std::string::npos) << pair << " " << c.Ratio;
        const std::optional<long double> first = TExactFormReader::ValueOf(c.Ratio.substr(0, colon)),
                                         second = TExactFormReader::ValueOf(c.Ratio.substr(colon + 1));
        ASSERT_TRUE(first && second) << pair << " " << c.Ratio;
        rootRatios += c.Ratio.find("√") != std::string::npos;
        EXPECT_NEAR(static_cast<double>(*first / (*first + *second)), c.Fraction.Value, 1e-12) << pair << " " << c.Ratio;
      }
      // The flat points on one straight line.
      const TPoint2D a = p.FlatPoints.front(), b = p.FlatPoints.back();
      for (const TPoint2D& q : p.FlatPoints)
        EXPECT_NEAR((b.X - a.X) * (q.Y - a.Y) - (b.Y - a.Y) * (q.X - a.X), 0, 1e-9) << pair;
      EXPECT_NEAR(along, p.Length.Value, 1e-9) << pair;
      EXPECT_GE(p.Length.Value, DistanceOf(SpaceOf(n, from), SpaceOf(n, to)) / solid.Edge - 1e-12) << pair;
      const std::optional<long double> v = TExactFormReader::ValueOf(p.Length.Exact);
      ASSERT_TRUE(v) << pair << ": " << p.Length.Exact;
      EXPECT_NEAR(static_cast<double>(*v), p.Length.Value, 1e-9) << pair << ": " << p.Length.Exact;
      // Its own chain, chosen by hand, gives it again; the way back is as long.
      EXPECT_EQ(SurfacePathOver(n, from, to, p.Faces).Length.Exact, p.Length.Exact) << pair;
      EXPECT_EQ(ShortestSurfacePath(n, to, from).Length.Exact, p.Length.Exact) << pair;
      // The flat chain: faces of edge 1, each hinged to the one before on
      // the edge crossed, the crossing on that edge flat too.
      ASSERT_EQ(p.FlatFaces.size(), p.Faces.size()) << pair;
      for (std::size_t i = 0; i < p.FlatFaces.size(); ++i) {
        const std::vector<TPoint2D>& f = p.FlatFaces[i];
        for (std::size_t k = 0; k < f.size(); ++k)
          EXPECT_NEAR(std::hypot(f[(k + 1) % f.size()].X - f[k].X, f[(k + 1) % f.size()].Y - f[k].Y), 1, 1e-12) << pair;
        if (i == 0) continue;
        const TPathCrossing& c = p.Crossings[i - 1];
        const auto flatCorner = [&](std::size_t Face, int Vertex) {
          const std::vector<int>& corners = solid.Shape.Faces[static_cast<std::size_t>(p.Faces[Face])];
          return p.FlatFaces[Face][static_cast<std::size_t>(std::find(corners.begin(), corners.end(), Vertex) - corners.begin())];
        };
        for (int corner : {c.From, c.To}) {
          EXPECT_NEAR(flatCorner(i - 1, corner).X, flatCorner(i, corner).X, 1e-12) << pair;
          EXPECT_NEAR(flatCorner(i - 1, corner).Y, flatCorner(i, corner).Y, 1e-12) << pair;
        }
        const TPoint2D hingeFrom = flatCorner(i, c.From), hingeTo = flatCorner(i, c.To), x = p.FlatPoints[i];
        EXPECT_NEAR(x.X, hingeFrom.X + c.Fraction.Value * (hingeTo.X - hingeFrom.X), 1e-12) << pair;
        EXPECT_NEAR(x.Y, hingeFrom.Y + c.Fraction.Value * (hingeTo.Y - hingeFrom.Y), 1e-12) << pair;
      }
      const double graph = GraphLength(n, from, to, 40);
      EXPECT_GE(graph, p.Length.Value - 1e-9) << pair << ": " << p.Length.Exact;
      EXPECT_LE(graph, p.Length.Value + 2e-3) << pair << ": " << p.Length.Exact;
      widest = std::max(widest, graph - p.Length.Value);
    }
    RecordProperty("graph_gap_" + std::to_string(n), std::to_string(widest));
    // The pentagons' crossings are mostly no ratio of whole numbers.
    if (n == 4) {
      EXPECT_GT(rootRatios, 0);
    }
  }
}

// ---- the independent search: every chain of faces unfolded ----

// A face laid flat: a point X of its plane goes to Origin + a·Flat + b·Flat
// turned a quarter counter-clockwise, a and b being X − At along Along and
// along Across, the outward normal × Along; so every face is seen from
// outside and one unfolded about an edge falls on the far side of it.
struct TFlatMap {
  TPoint3D At, Along, Across;
  TPoint2D Origin, Flat;

  TPoint2D Of(const TPoint3D& X) const {
    const TPoint3D x = Minus(X, At);
    const double a = Dot(x, Along), b = Dot(x, Across);
    return {Origin.X + a * Flat.X - b * Flat.Y, Origin.Y + a * Flat.Y + b * Flat.X};
  }
};

// The faces a corner or a point on an edge lies on.
std::vector<int> FacesHolding(const TSolidShape& Shape, const TCutPoint& P) {
  std::vector<int> corners{P.From};
  if (P.To != 0 && P.Fraction == 1) corners = {P.To};
  else if (P.To != 0 && P.Fraction > 0) corners.push_back(P.To);
  std::vector<int> faces;
  for (std::size_t f = 0; f < Shape.Faces.size(); ++f)
    if (std::all_of(corners.begin(), corners.end(), [&](int v) {
          return std::find(Shape.Faces[f].begin(), Shape.Faces[f].end(), v) != Shape.Faces[f].end();
        }))
      faces.push_back(static_cast<int>(f));
  return faces;
}

double FlatDistanceToSegment(TPoint2D X, TPoint2D P, TPoint2D Q) {
  const TPoint2D u = Minus(Q, P), w = Minus(X, P);
  const double t = std::clamp((u.X * w.X + u.Y * w.Y) / (u.X * u.X + u.Y * u.Y), 0.0, 1.0);
  return std::hypot(w.X - t * u.X, w.Y - t * u.Y);
}

// Every chain of distinct faces, each sharing an edge with the next, from a
// face holding the start, unfolded flat by the corners' places in space;
// where the last face holds the end and the straight segment from the
// start meets every edge unfolded on the way in order, within the edge, it
// is a path over the surface as long as the segment (through a corner where
// it meets one), so the shortest of them is never shorter than the true
// shortest, and equals it once the chains reach the true one's faces. A
// chain is cut off where the start is farther from the edge it goes over
// than the shortest found, since every segment over that edge is longer.
struct TUnfoldingSearch {
  const TExactSolid& Solid;
  std::size_t MostFaces;
  TPoint3D From, To;
  std::vector<int> EndFaces;
  TPoint2D Start;
  std::vector<int> Chain;
  std::vector<std::pair<TPoint2D, TPoint2D>> Hinges;  // the edges crossed, flat
  TUnfoldedLength Best{INFINITY, {}};

  TPoint3D CornerAt(int Vertex) const { return Mix(1 / Solid.Edge, Solid.At(Vertex), 0, {}); }

  bool StaysOnTheChain(TPoint2D End) const {
    const TPoint2D d = Minus(End, Start);
    double before = -1e-12;
    for (const auto& [P, Q] : Hinges) {
      // Start + λ·d = P + t·(Q − P).
      const TPoint2D u = Minus(Q, P), w = Minus(P, Start);
      const double den = d.X * u.Y - d.Y * u.X;
      if (std::abs(den) < 1e-12) return false;
      const double lambda = (w.X * u.Y - w.Y * u.X) / den, t = (w.X * d.Y - w.Y * d.X) / den;
      if (t < -1e-12 || t > 1 + 1e-12 || lambda < before || lambda > 1 + 1e-12) return false;
      before = lambda - 1e-12;
    }
    return true;
  }

  void Visit(int Face, const TFlatMap& Map) {
    Chain.push_back(Face);
    if (std::find(EndFaces.begin(), EndFaces.end(), Face) != EndFaces.end()) {
      const TPoint2D end = Map.Of(To);
      const double length = std::hypot(end.X - Start.X, end.Y - Start.Y);
      if (length < Best.Length && StaysOnTheChain(end)) Best = {length, Chain};
    }
    const std::vector<int>& corners = Solid.Shape.Faces[static_cast<std::size_t>(Face)];
    for (std::size_t k = 0; Chain.size() < MostFaces && k < corners.size(); ++k) {
      const int a = corners[k], b = corners[(k + 1) % corners.size()];
      const int next = Solid.Shape.Neighbour(Face, a, b);
      if (std::find(Chain.begin(), Chain.end(), next) != Chain.end()) continue;
      const TPoint2D P = Map.Of(CornerAt(a)), Q = Map.Of(CornerAt(b));
      if (FlatDistanceToSegment(Start, P, Q) >= Best.Length) continue;
      const TPoint3D along = Unit(Minus(CornerAt(b), CornerAt(a)));
      const double flatLength = std::hypot(Q.X - P.X, Q.Y - P.Y);
      const TFlatMap nextMap{CornerAt(a), along, Cross(OutwardOf(next), along), P,
                             {(Q.X - P.X) / flatLength, (Q.Y - P.Y) / flatLength}};
      Hinges.push_back({P, Q});
      Visit(next, nextMap);
      Hinges.pop_back();
    }
    Chain.pop_back();
  }

  TPoint3D OutwardOf(int Face) const {
    TPoint3D centre;
    for (int v : Solid.Shape.Faces[static_cast<std::size_t>(Face)]) centre = Plus(centre, Solid.At(v));
    return Unit(centre);
  }
};

TUnfoldedLength UnfoldedLength(int SolidNo, const TCutPoint& From, const TCutPoint& To, int MostFaces) {
  const TExactSolid& solid = ExactSolid(SolidNo);
  TUnfoldingSearch search{solid, static_cast<std::size_t>(MostFaces), Mix(1 / solid.Edge, SpaceOf(SolidNo, From), 0, {}),
                          Mix(1 / solid.Edge, SpaceOf(SolidNo, To), 0, {}), FacesHolding(solid.Shape, To), {}, {}, {}};
  for (int f : FacesHolding(solid.Shape, From)) {
    const std::vector<int>& corners = solid.Shape.Faces[static_cast<std::size_t>(f)];
    const TPoint3D at = search.CornerAt(corners[0]), along = Unit(Minus(search.CornerAt(corners[1]), at));
    const TFlatMap map{at, along, Cross(search.OutwardOf(f), along), {0, 0}, {1, 0}};
    search.Start = map.Of(search.From);
    search.Visit(f, map);
  }
  return search.Best;
}

std::string ChainWords(int SolidNo, const std::vector<int>& Faces) {
  std::string words;
  for (int f : Faces) words += (words.empty() ? "" : " ") + FaceLetters(SolidNo, f);
  return words;
}

// A corner, or a point on an edge at a fraction of a random denominator up
// to 24, so that the crossings fall anywhere on the edges.
TCutPoint AnyPoint(int SolidNo, std::mt19937& Random) {
  TCutPoint p = RandomPoint(SolidNo, Random);
  if (p.To == 0) return p;
  const int d = std::uniform_int_distribution<int>(2, 24)(Random), k = std::uniform_int_distribution<int>(1, d - 1)(Random);
  return {p.From, p.To, static_cast<double>(k) / d, k / std::gcd(k, d), d / std::gcd(k, d)};
}

// The search's bound on the chain's faces: all of them on the tetrahedron,
// the cube and the octahedron; on the dodecahedron and the icosahedron six
// and eight, which keeps the test quick, where of a thousand pairs none
// needed more than four and six.
TEST(SurfacePath, IsTheShortestLineOverEveryUnfoldedChain) {
  constexpr int MostFaces[] = {4, 6, 8, 6, 8};
  std::mt19937 random(4027);
  for (int n = 1; n <= 5; ++n) {
    const int most = MostFaces[n - 1];
    for (int trial = 0; trial < 300; ++trial) {
      const TCutPoint from = AnyPoint(n, random), to = AnyPoint(n, random);
      const std::string pair = std::to_string(n) + " " + CutPointWords(n, from) + " to " + CutPointWords(n, to);
      const TSurfacePath p = ShortestSurfacePath(n, from, to);
      ASSERT_EQ(p.Error, "") << pair;
      const TUnfoldedLength u = UnfoldedLength(n, from, to, most);
      const std::string both = pair + ": the path " + p.Length.Exact + " over " + ChainWords(n, p.Faces) + ", unfolded " +
                               std::to_string(u.Length) + " over " + ChainWords(n, u.Faces);
      if (static_cast<int>(p.Faces.size()) <= most) EXPECT_NEAR(u.Length, p.Length.Value, 1e-9) << both;
      else EXPECT_GE(u.Length, p.Length.Value - 1e-9) << both;
    }
  }
}

}  // namespace
