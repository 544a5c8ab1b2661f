// Every net of each solid, as properties: the symmetry groups, the counts
// (listed, by Burnside's lemma and by brute force for the small solids),
// each listed net laid flat folding back into the solid (edges glued in
// pairs of equal length, each corner met by as many faces as the solid has
// there, no faces overlapping), no two nets alike, the cube's eleven in the
// textbook's order, the hexomino quiz, and the letters of the cut edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "NetLayout.h"
#include "NetTrees.h"
#include "Polyominoes.h"
#include "RunErrors.h"
#include "SolidSymmetry.h"

namespace {

struct TSolidCase {
  int SolidNo;
  int Symmetries;
  std::int64_t Trees;
  int Nets;
};

const TSolidCase Solids[] = {
    {1, 24, 16, 2}, {2, 48, 384, 11}, {3, 48, 384, 11}, {4, 120, 5184000, 43380}, {5, 120, 5184000, 43380}};

// The big solids' 43 380 nets each are all laid flat and checked in the
// release build. The sanitizer build, some ten times slower and running
// each test in a process of its own, lists them in one test only, which
// also lays every 29th flat (about 1 500 of each); the other tests take the
// small solids there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

// The solids a test beside the listing's takes.
std::vector<TSolidCase> Checked() {
  std::vector<TSolidCase> cases;
  for (const TSolidCase& c : Solids)
    if (!Sanitized || c.Nets < 100) cases.push_back(c);
  return cases;
}

double Length(TPoint2D a, TPoint2D b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

bool Near(TPoint2D a, TPoint2D b) { return Length(a, b) < 1e-6; }

bool Holds(const TMeetingCorner& corner, TPoint2D p) {
  return std::any_of(corner.Points.begin(), corner.Points.end(), [&](TPoint2D q) { return Near(p, q); });
}

const TMeetingCorner& CornerAt(const std::vector<TMeetingCorner>& corners, int vertex) {
  const auto at = std::find_if(corners.begin(), corners.end(), [&](const TMeetingCorner& c) { return c.Vertex == vertex; });
  if (at == corners.end()) throw ERangeError();
  return *at;
}

TEST(NetTrees, SymmetriesAreTheSolidsWholeGroup) {
  for (const TSolidCase& c : Solids) {
    SCOPED_TRACE(c.SolidNo);
    const std::vector<TSolidSymmetry>& group = SymmetriesOf(c.SolidNo);
    ASSERT_EQ(static_cast<int>(group.size()), c.Symmetries);
    EXPECT_EQ(std::count_if(group.begin(), group.end(), [](const TSolidSymmetry& g) { return g.Rotation; }),
              c.Symmetries / 2);
    const TSolidShape& s = ExactSolid(c.SolidNo).Shape;
    std::set<std::vector<int>> distinct;
    for (const TSolidSymmetry& g : group) {
      distinct.insert(g.Vertex);
      // Each moves the faces and edges one to one, an edge to the edge
      // between the images of its faces.
      std::vector<int> faces = g.Face, edges = g.Edge;
      std::sort(faces.begin(), faces.end());
      std::sort(edges.begin(), edges.end());
      for (std::size_t i = 0; i < faces.size(); ++i) ASSERT_EQ(faces[i], static_cast<int>(i));
      for (std::size_t i = 0; i < edges.size(); ++i) ASSERT_EQ(edges[i], static_cast<int>(i));
      for (std::size_t e = 0; e < s.Edges.size(); ++e) {
        const TSolidEdge& from = s.Edges[e];
        const TSolidEdge& to = s.Edges[static_cast<std::size_t>(g.Edge[e])];
        const std::set<int> images{g.Face[static_cast<std::size_t>(from.Left)], g.Face[static_cast<std::size_t>(from.Right)]};
        ASSERT_EQ(images, (std::set<int>{to.Left, to.Right}));
      }
    }
    EXPECT_EQ(static_cast<int>(distinct.size()), c.Symmetries);
    EXPECT_EQ(group.front().Face, [&] {
      std::vector<int> identity(s.Faces.size());
      for (std::size_t i = 0; i < identity.size(); ++i) identity[i] = static_cast<int>(i);
      return identity;
    }());
  }
}

TEST(NetTrees, CountsWithoutListing) {
  for (const TSolidCase& c : Solids) {
    SCOPED_TRACE(c.SolidNo);
    EXPECT_EQ(SpanningTreeCount(c.SolidNo), c.Trees);
    EXPECT_EQ(NetCountBySymmetry(c.SolidNo), c.Nets);
  }
}

// The plain reference: every mask with a face less bits than faces.
TEST(NetTrees, SmallListsEqualBruteForce) {
  for (const int solid : {1, 2, 3}) {
    SCOPED_TRACE(solid);
    const TSolidShape& s = ExactSolid(solid).Shape;
    std::set<std::uint32_t> orbits;
    std::int64_t trees = 0;
    for (std::uint32_t m = 0; m < 1u << s.Edges.size(); ++m) {
      if (std::popcount(m) != static_cast<int>(s.Faces.size()) - 1 || !IsSpanningTree({solid, m})) continue;
      ++trees;
      orbits.insert(CanonicalFolds({solid, m}));
    }
    EXPECT_EQ(trees, SpanningTreeCount(solid));
    std::set<std::uint32_t> listed;
    for (const TNetTree& t : ListNetTrees(solid)) listed.insert(t.Folds);
    EXPECT_EQ(listed, orbits);
  }
}

// Laid flat, a net folds back into its solid: each face the regular
// polygon of edge 1, no two faces overlapping, every cut edge glued to one
// of equal length whose ends are the same corners, every corner of the
// solid met by as many faces as meet there.
void ExpectFolds(const TNet& net, const TSolidShape& s, int number) {
  SCOPED_TRACE(testing::Message() << "solid " << s.SolidNo << " net " << number);
  ASSERT_EQ(net.Faces.size(), s.Faces.size());
  for (const TNetFace& f : net.Faces)
    for (std::size_t j = 0; j < f.Corners.size(); ++j)
      ASSERT_NEAR(Length(f.Corners[j], f.Corners[(j + 1) % f.Corners.size()]), 1, 1e-9);
  // Every pair of faces whose circles around them meet (others cannot).
  const double reach = 1 / std::sin(3.14159265358979323846 / s.Corners);
  for (std::size_t i = 0; i < net.Faces.size(); ++i)
    for (std::size_t j = i + 1; j < net.Faces.size(); ++j) {
      const std::vector<TPoint2D>& a = net.Faces[i].Corners;
      const std::vector<TPoint2D>& b = net.Faces[j].Corners;
      if (Length(a[0], b[0]) < 2 * reach) {
        ASSERT_FALSE(Overlap(a, b)) << i << " " << j;
      }
    }
  const std::vector<TMeetingCorner> corners = MeetingCorners(net);
  ASSERT_EQ(corners.size(), s.Vertices.size());
  for (const TMeetingCorner& c : corners) ASSERT_EQ(c.Faces, s.FacesAtCorner) << c.Letter;
  const std::vector<TGluedEdge> glued = GluedEdges(net);
  ASSERT_EQ(glued.size(), s.Edges.size() - s.Faces.size() + 1);
  for (const TGluedEdge& g : glued) {
    ASSERT_NEAR(Length(g.Sides[0].From, g.Sides[0].To), Length(g.Sides[1].From, g.Sides[1].To), 1e-9);
    const TMeetingCorner& a = CornerAt(corners, g.A);
    const TMeetingCorner& b = CornerAt(corners, g.B);
    ASSERT_TRUE(Holds(a, g.Sides[0].From) && Holds(a, g.Sides[1].To));
    ASSERT_TRUE(Holds(b, g.Sides[0].To) && Holds(b, g.Sides[1].From));
  }
}

// The whole listing of each solid, the big ones too (they take the most of
// this file's time: about 0.3 s each in the release build, 2 s in the
// sanitizer build).
TEST(NetTrees, ListedNetsAreDistinctAndCanonical) {
  for (const TSolidCase& c : Solids) {
    SCOPED_TRACE(c.SolidNo);
    ASSERT_EQ(NetCount(c.SolidNo), c.Nets);
    std::set<std::uint32_t> masks;
    for (int n = 1; n <= c.Nets; ++n) {
      const TNetTree& t = NetTreeOf(c.SolidNo, n);
      ASSERT_EQ(t.SolidNo, c.SolidNo);
      ASSERT_TRUE(IsSpanningTree(t)) << n;
      ASSERT_EQ(CanonicalFolds(t), t.Folds) << n;
      masks.insert(t.Folds);
      if (Sanitized && c.Nets > 100 && n % 29 == 1) ExpectFolds(LaidFlatFaces(t), ExactSolid(c.SolidNo).Shape, n);
    }
    EXPECT_EQ(static_cast<int>(masks.size()), c.Nets);
  }
}

// A net moved by a symmetry is still the same net, by number.
TEST(NetTrees, NumbersSurviveSymmetries) {
  std::mt19937 random(20240611);
  for (const TSolidCase& c : Checked()) {
    const TSolidShape& s = ExactSolid(c.SolidNo).Shape;
    const std::vector<TSolidSymmetry>& group = SymmetriesOf(c.SolidNo);
    for (int round = 0; round < 200; ++round) {
      const int n = std::uniform_int_distribution<int>(1, c.Nets)(random);
      const TSolidSymmetry& g = group[std::uniform_int_distribution<std::size_t>(0, group.size() - 1)(random)];
      std::uint32_t moved = 0;
      for (std::size_t e = 0; e < s.Edges.size(); ++e)
        if (NetTreeOf(c.SolidNo, n).Folds >> e & 1) moved |= 1u << g.Edge[e];
      ASSERT_EQ(NetNumberOf({c.SolidNo, moved}), n) << "solid " << c.SolidNo << " net " << n << " mask " << moved;
    }
  }
}

TEST(NetTrees, EveryListedNetFolds) {
  for (const TSolidCase& c : Checked()) {
    const TSolidShape& s = ExactSolid(c.SolidNo).Shape;
    for (int n = 1; n <= c.Nets; ++n) {
      const TNet net = LaidFlatFaces(NetTreeOf(c.SolidNo, n));
      ExpectFolds(net, s, n);
      ASSERT_TRUE(LaysFlatWithoutOverlap(NetTreeOf(c.SolidNo, n))) << n;
    }
  }
}

// The listing's copy-free overlap test against NetOf's, on pairs of regular
// polygons of edge 1 placed at random near each other.
TEST(NetTrees, ConvexOverlapIsOverlap) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(-1.5, 1.5), turn(0, 6.283185307179586);
  int overlapping = 0;
  for (int round = 0; round < 20000; ++round) {
    const int n = 3 + round % 3;
    const auto polygon = [&] {
      const TPoint2D at{place(random), place(random)};
      const double a = turn(random), r = 0.5 / std::sin(3.14159265358979323846 / n);
      std::vector<TPoint2D> p;
      for (int j = 0; j < n; ++j) p.push_back(Plus(at, Rotated({r, 0}, a + 2 * 3.14159265358979323846 * j / n)));
      return p;
    };
    std::vector<TPoint2D> a = polygon(), b = polygon();
    // Now and then exactly edge to edge, where the tolerance decides.
    if (round % 5 == 0) b = {a[1], a[0], Plus(a[0], Minus(a[0], a[2]))};
    const bool want = Overlap(a, b);
    overlapping += want;
    ASSERT_EQ(ConvexOverlap(a, b), want) << "round " << round;
  }
  EXPECT_GT(overlapping, 1000);
  EXPECT_LT(overlapping, 19000);
}

// The tidy drawing keeps all that, adds the tabs clear of everything, and
// gives a flat arrangement that folds along the same tree.
TEST(NetTrees, TidyDrawingFoldsBackAlongItsTree) {
  for (const TSolidCase& c : Checked()) {
    const TSolidShape& s = ExactSolid(c.SolidNo).Shape;
    const int step = c.Nets > 100 ? 997 : 1;
    for (int n = 1; n <= c.Nets; n += step) {
      const TNetTree& tree = NetTreeOf(c.SolidNo, n);
      const TNet net = LaidFlat(tree);
      ExpectFolds(net, s, n);
      ASSERT_EQ(net.Seams.size(), s.Edges.size() - s.Faces.size() + 1);
      ASSERT_EQ(net.Folds.size(), s.Faces.size() - 1);
      for (const TNetSeam& seam : net.Seams) {
        const std::vector<TPoint2D> tab{seam.Tab[3], seam.Tab[2], seam.Tab[1], seam.Tab[0]};
        for (const TNetFace& f : net.Faces) ASSERT_FALSE(Overlap(tab, f.Corners)) << n;
      }
      // Wider than tall, the faces alone (tabs may stand out above).
      double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
      for (const TNetFace& f : net.Faces)
        for (const TPoint2D& p : f.Corners)
          left = std::min(left, p.X), right = std::max(right, p.X), top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
      EXPECT_GE(right - left, bottom - top - 1e-9) << n;
      std::vector<std::vector<TPoint2D>> flat;
      for (const TNetFace& f : net.Faces) flat.push_back(f.Corners);
      const std::optional<TNetTree> folded = FoldedTree(c.SolidNo, flat);
      ASSERT_TRUE(folded.has_value()) << n;
      EXPECT_EQ(NetNumberOf(*folded), n);
      EXPECT_EQ(NetNumberOf(tree), n);
    }
  }
}

// The cube's eleven on squares: rows of 1-4-1 (six), 2-3-1 (three), 2-2-2, 3-3.
TEST(NetTrees, CubeNetsInTheTextbooksOrder) {
  const std::vector<std::vector<int>> rows{{1, 4, 1}, {1, 4, 1}, {1, 4, 1}, {1, 4, 1}, {1, 4, 1}, {1, 4, 1},
                                           {2, 3, 1}, {2, 3, 1}, {2, 3, 1}, {2, 2, 2}, {3, 3}};
  for (int n = 1; n <= 11; ++n) {
    const TNet net = LaidFlat(NetTreeOf(2, n));
    std::map<long, int> count;
    for (const TNetFace& f : net.Faces) {
      double y = 0;
      for (const TPoint2D& p : f.Corners) y += p.Y / 4;
      // Level squares: every edge along an axis.
      for (std::size_t j = 0; j < 4; ++j) {
        const TPoint2D d = Minus(f.Corners[(j + 1) % 4], f.Corners[j]);
        ASSERT_LT(std::min(std::abs(d.X), std::abs(d.Y)), 1e-9) << n;
      }
      ++count[std::lround(y)];
    }
    std::vector<int> seen;
    for (const auto& [row, k] : count) seen.push_back(k);
    if (seen.front() > seen.back()) std::reverse(seen.begin(), seen.end());
    std::vector<int> want = rows[static_cast<std::size_t>(n - 1)];
    if (want.front() > want.back()) std::reverse(want.begin(), want.end());
    // 2-3-1 read either way up.
    EXPECT_TRUE(seen == want || seen == std::vector<int>(want.rbegin(), want.rend())) << n;
  }
  // The cross: the two single squares over the middle of the row of four.
  const TNet cross = LaidFlatFaces(NetTreeOf(2, 5));
  EXPECT_EQ(cross.Faces.size(), 6u);
  std::set<std::pair<long, long>> cells;
  for (const TNetFace& f : LaidFlat(NetTreeOf(2, 5)).Faces) {
    double x = 0, y = 0;
    for (const TPoint2D& p : f.Corners) x += p.X / 4, y += p.Y / 4;
    cells.insert({std::lround(x + 10), std::lround(y + 10)});
  }
  std::set<long> columns;
  for (const auto& [x, y] : cells) columns.insert(x);
  EXPECT_EQ(columns.size(), 4u);
}

TEST(NetTrees, HexominoQuiz) {
  const int free[] = {1, 1, 2, 5, 12, 35};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(static_cast<int>(FreePolyominoes(k).size()), free[k - 1]) << k;
  std::set<int> numbers;
  int failing = 0;
  for (const TPolyomino& h : FreePolyominoes(6)) {
    const std::optional<TNetTree> tree = FoldedTree(2, SquaresOf(h));
    if (!tree) {
      ++failing;
      continue;
    }
    EXPECT_TRUE(numbers.insert(NetNumberOf(*tree)).second);
  }
  EXPECT_EQ(failing, 24);
  EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(NetTrees, ArrangementsThatDoNotFold) {
  const auto square = [](double x, double y) { return std::vector<TPoint2D>{{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}}; };
  const TPolyomino cross{{1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {1, 2}};
  std::vector<std::vector<TPoint2D>> good = SquaresOf(cross);
  ASSERT_TRUE(FoldedTree(2, good).has_value());
  struct TCase {
    const char* Why;
    std::vector<std::vector<TPoint2D>> Faces;
  };
  std::vector<TCase> cases;
  cases.push_back({"five squares", {good.begin(), good.end() - 1}});
  auto apart = good;
  apart[5] = square(5, 5);
  cases.push_back({"a square not hinged", apart});
  auto twice = good;
  twice[5] = square(1, 0);
  cases.push_back({"two squares in one place", twice});
  auto big = good;
  big[5] = {{1, 2}, {2.5, 2}, {2.5, 3.5}, {1, 3.5}};
  cases.push_back({"a square of another size", big});
  auto clockwise = good;
  std::reverse(clockwise[5].begin(), clockwise[5].end());
  cases.push_back({"a square turned over", clockwise});
  auto nan = good;
  nan[5][0].X = std::nan("");
  cases.push_back({"a corner not a number", nan});
  cases.push_back({"the 2-by-3 block (a ring)", SquaresOf({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}})});
  cases.push_back({"a row of six", SquaresOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}})});
  for (const TCase& c : cases) EXPECT_FALSE(FoldedTree(2, c.Faces).has_value()) << c.Why;
  EXPECT_FALSE(FoldedTree(1, good).has_value()) << "squares for the tetrahedron";
  EXPECT_THROW(FoldedTree(6, good), ERangeError);
}

TEST(NetTrees, BadNumbersAndTreesAreRangeErrors) {
  EXPECT_THROW(NetTreeOf(2, 0), ERangeError);
  EXPECT_THROW(NetTreeOf(2, 12), ERangeError);
  EXPECT_THROW(NetTreeOf(0, 1), ERangeError);
  EXPECT_THROW(NetCount(6), ERangeError);
  EXPECT_THROW(SymmetriesOf(0), ERangeError);
  EXPECT_THROW(LaidFlat({2, 0}), ERangeError);
  EXPECT_THROW(LaidFlatFaces({2, (1u << 12) - 1}), ERangeError);
  EXPECT_THROW(CanonicalFolds({2, 1}), ERangeError);
  EXPECT_THROW(NetNumberOf({9, 1}), ERangeError);
  EXPECT_THROW(CutWordsOf({1, 1u << 31}), ERangeError);
  EXPECT_FALSE(IsSpanningTree({1, 0}));
  EXPECT_FALSE(IsSpanningTree({2, (1u << 12) - 1}));
  EXPECT_FALSE(IsSpanningTree({7, 1}));
}

// The letters say which corners meet: the tetrahedron's big triangle (the
// faces around the first one) brings its three tips together at D.
TEST(NetTrees, CornersMeetWhereTheLettersSay) {
  const TSolidShape& s = ExactSolid(1).Shape;
  const TCornerLetters& letters = CornerLetters(1);
  std::uint32_t aroundFirst = 0;
  for (std::size_t e = 0; e < s.Edges.size(); ++e)
    if (s.Edges[e].Left == 0 || s.Edges[e].Right == 0) aroundFirst |= 1u << e;
  const TNetTree big{1, aroundFirst};
  ASSERT_TRUE(IsSpanningTree(big));
  EXPECT_EQ(CutWordsOf(big), (std::vector<std::string>{"AD", "BD", "CD"}));
  const TNet net = LaidFlat(big);
  const std::vector<TMeetingCorner> corners = MeetingCorners(net);
  ASSERT_EQ(corners.size(), 4u);
  const std::size_t points[] = {1, 1, 1, 3};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(corners[i].Letter, 'A' + static_cast<int>(i));
    EXPECT_EQ(corners[i].Vertex, letters.Vertex[i]);
    EXPECT_EQ(corners[i].Points.size(), points[i]) << corners[i].Letter;
  }
  // Every net of the small solids: each cut word names the corners at the
  // ends of its glued edges.
  for (const int solid : {1, 2, 3})
    for (int n = 1; n <= NetCount(solid); ++n) {
      const TNetTree& tree = NetTreeOf(solid, n);
      std::vector<std::string> words;
      for (const TGluedEdge& g : GluedEdges(LaidFlat(tree))) {
        std::string w{CornerLetters(solid).LetterOf(g.A), CornerLetters(solid).LetterOf(g.B)};
        std::sort(w.begin(), w.end());
        words.push_back(w);
      }
      std::sort(words.begin(), words.end());
      EXPECT_EQ(words, CutWordsOf(tree)) << solid << " " << n;
    }
}

TEST(NetTrees, JsonListsEveryNetWithItsCuts) {
  const std::string json = NetsJson(2);
  EXPECT_EQ(json.rfind("{\"nets\": [{\"number\": 1, \"cut\": [\"", 0), 0u) << json;
  EXPECT_EQ(json.substr(json.size() - 4), "]}]}");
  std::size_t entries = 0, words = 0;
  for (std::size_t at = json.find("\"number\""); at != std::string::npos; at = json.find("\"number\"", at + 1)) ++entries;
  for (std::size_t at = json.find('"'); at != std::string::npos; at = json.find('"', at + 1)) ++words;
  EXPECT_EQ(entries, 11u);
  // Quotes: "nets", then each entry's "number", "cut" and seven words.
  EXPECT_EQ(words, 2 * (1 + 11 * (2 + 7)));
  std::string first = "{\"nets\": [{\"number\": 1, \"cut\": [";
  const std::vector<std::string> cut = CutWordsOf(NetTreeOf(2, 1));
  for (std::size_t i = 0; i < cut.size(); ++i) first += (i ? ", \"" : "\"") + cut[i] + "\"";
  EXPECT_EQ(json.substr(0, first.size()), first);
}

}  // namespace
