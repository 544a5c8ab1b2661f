// The counting order visits every corner, edge and face of a solid exactly
// once, on the five solids, on pieces of cuts and on solids of the family,
// and its counts give V − E + F = 2; on the five solids the corners come in
// their letters' order, ring by ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Counting.h"
#include "CornerLetters.h"
#include "Section.h"
#include "SolidFacts.h"
#include "SolidFamily.h"

namespace {

struct TCase {
  std::string Name;
  int SolidNo;
  TCountedSolid Solid;
  int V, E, F;
};

TSection SectionThrough(int SolidNo, const std::array<const char*, 3>& Points) {
  std::array<TCutPoint, 3> points{};
  for (std::size_t k = 0; k < 3; ++k) points[k] = ReadCutPoint(SolidNo, Points[k]).Point;
  const TSectionResult cut = CutSolid(SolidNo, points);
  EXPECT_EQ(cut.Error, "");
  return cut.Section;
}

std::pair<int, int> SideOf(int A, int B) { return {std::min(A, B), std::max(A, B)}; }

std::vector<TCase> Cases() {
  std::vector<TCase> cases;
  for (int n = 1; n <= 5; ++n) {
    const TCounts c = FactsOf(n).Counts;
    cases.push_back({"solid " + std::to_string(n), n, CountedRegularSolid(n), c.V, c.E, c.F});
  }
  // The plane through B, D, E cuts the corner A off the cube: the
  // triangular pyramid ABDE, and the rest.
  const TSection bde = SectionThrough(2, {"B", "D", "E"});
  const double first = FirstPieceSide(bde);
  cases.push_back({"cube BDE, piece holding A", 2, CountedPiece(bde, first), 4, 6, 4});
  cases.push_back({"cube BDE, the other piece", 2, CountedPiece(bde, -first), 7, 12, 7});
  // The regular hexagon through the midpoints of six edges, cutting no
  // corner: a piece of four corners of the cube and six of the section.
  const TSection hex = SectionThrough(2, {"AB:1/2", "BF:1/2", "FG:1/2"});
  cases.push_back({"cube hexagon, a piece", 2, CountedPiece(hex, 1), 10, 15, 7});
  for (const auto& [n, t] : {std::pair{2, 1.0 / 3}, std::pair{5, 0.5}}) {
    const TCounts c = FamilyShapeOf(n, t).Counts;
    cases.push_back({"family of " + std::to_string(n) + " at " + std::to_string(t), n, CountedFamilySolid(n, t), c.V,
                     c.E, c.F});
  }
  return cases;
}

TEST(Counting, VisitsEveryCornerEdgeAndFaceOnceEndingAtTwo) {
  for (const TCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    const TCountOrder order = CountOrderOn(c.Solid, c.SolidNo);
    EXPECT_EQ(order.V(), static_cast<int>(c.Solid.Corners.size()));
    EXPECT_EQ(std::set<int>(order.Corners.begin(), order.Corners.end()).size(), c.Solid.Corners.size());
    EXPECT_EQ(std::set<int>(order.Faces.begin(), order.Faces.end()).size(), c.Solid.Faces.size());
    EXPECT_EQ(order.F(), static_cast<int>(c.Solid.Faces.size()));
    // Every side of every face is an edge counted once, and every edge counted is a side.
    std::set<std::pair<int, int>> sides, counted;
    for (const std::vector<int>& face : c.Solid.Faces)
      for (std::size_t k = 0; k < face.size(); ++k)
        sides.insert(SideOf(face[k], face[(k + 1) % face.size()]));
    for (const TCountedEdge& e : order.Edges) EXPECT_TRUE(counted.insert({e.A, e.B}).second) << e.A << "-" << e.B;
    EXPECT_EQ(counted, sides);
    // Each edge between two faces: the solid is closed.
    for (const auto& [a, b] : sides) {
      int faces = 0;
      for (const std::vector<int>& face : c.Solid.Faces)
        for (std::size_t k = 0; k < face.size(); ++k)
          faces += SideOf(face[k], face[(k + 1) % face.size()]) == std::pair{a, b};
      EXPECT_EQ(faces, 2) << a << "-" << b;
    }
    EXPECT_EQ(order.V(), c.V);
    EXPECT_EQ(order.E(), c.E);
    EXPECT_EQ(order.F(), c.F);
    EXPECT_EQ(order.V() - order.E() + order.F(), 2);
    EXPECT_EQ(EulerWords(order), std::to_string(c.V) + " - " + std::to_string(c.E) + " + " + std::to_string(c.F) + " = 2");
  }
}

TEST(Counting, TheFiveSolidsCornersComeInTheirLettersOrder) {
  for (int n = 1; n <= 5; ++n) {
    const TCountedSolid solid = CountedRegularSolid(n);
    const TCountOrder order = CountOrderOn(solid, n);
    std::string letters, labels;
    for (int i = 0; i < order.V(); ++i) {
      letters += static_cast<char>('A' + i);
      labels += CountLabel(solid, order, TCountWhat::Corners, i);
    }
    EXPECT_EQ(labels, letters) << "solid " << n;
    // Edges and faces are numbered as counted.
    EXPECT_EQ(CountLabel(solid, order, TCountWhat::Edges, 4), "5");
    EXPECT_EQ(CountLabel(solid, order, TCountWhat::Faces, 0), "1");
  }
}

// The cube's first ring of edges is its top face's, counted round it, and
// its first face is the top one, its last the bottom one.
TEST(Counting, TheCubeRingByRing) {
  const TCountedSolid cube = CountedRegularSolid(2);
  const TCountOrder order = CountOrderOn(cube, 2);
  std::vector<std::string> edges;
  for (const TCountedEdge& e : order.Edges) {
    std::string name{cube.Letters[static_cast<std::size_t>(e.A)], cube.Letters[static_cast<std::size_t>(e.B)]};
    std::sort(name.begin(), name.end());
    edges.push_back(name);
  }
  const std::vector<std::string> expected = {"AB", "BC", "CD", "AD", "AE", "BF", "CG", "DH", "EF", "FG", "GH", "EH"};
  EXPECT_EQ(edges, expected);
  EXPECT_EQ(FaceLetters(2, order.Faces.front()), "ABCD");
  EXPECT_EQ(FaceLetters(2, order.Faces.back()), "EFGH");
}

}  // namespace
