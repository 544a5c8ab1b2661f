// The corners' letters: every corner of each solid has one, and the cube's
// and the octahedron's are the textbook's.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "CornerLetters.h"
#include "ExactCorners.h"

namespace {

bool Joined(const TExactSolid& s, int a, int b) {
  return std::any_of(s.Shape.Edges.begin(), s.Shape.Edges.end(),
                     [&](const TSolidEdge& e) { return (e.A == a && e.B == b) || (e.A == b && e.B == a); });
}

int V(int SolidNo, char Letter) { return CornerLetters(SolidNo).VertexOf(Letter); }

TEST(CornerLetters, EveryCornerHasALetterAndTheTextbooksCubeAndOctahedron) {
  for (int n = 1; n <= 5; ++n) {
    const TCornerLetters& l = CornerLetters(n);
    const TExactSolid& s = ExactSolid(n);
    EXPECT_EQ(std::set<int>(l.Vertex.begin(), l.Vertex.end()), std::set<int>(s.Shape.Vertices.begin(), s.Shape.Vertices.end()));
    EXPECT_EQ(l.LetterOf(l.VertexOf('b')), 'B');
    EXPECT_EQ(l.VertexOf(static_cast<char>('A' + l.Vertex.size())), 0);
  }
  // The cube ABCD-EFGH: ABCD a face in order, E…H joined to A…D.
  const TExactSolid& cube = ExactSolid(2);
  const std::string top = "ABCD", bottom = "EFGH";
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(Joined(cube, V(2, top[i]), V(2, top[(i + 1) % 4])));
    EXPECT_TRUE(Joined(cube, V(2, bottom[i]), V(2, bottom[(i + 1) % 4])));
    EXPECT_TRUE(Joined(cube, V(2, top[i]), V(2, bottom[i])));
  }
  // The octahedron: A and F opposite, B…E around in order.
  const TExactSolid& octa = ExactSolid(3);
  const TPoint3D a = octa.At(V(3, 'A')), f = octa.At(V(3, 'F'));
  EXPECT_NEAR(Dot(a, f), -1, 1e-12);
  const std::string ring = "BCDE";
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(Joined(octa, V(3, ring[i]), V(3, ring[(i + 1) % 4])));
}

}  // namespace

// One name for a face everywhere: FaceNamed reads back what FaceLetters
// writes, in either case and from any corner round either way; the path's
// faces are named the same.
TEST(CornerLetters, FaceNamesReadBack) {
  for (int solid = 1; solid <= 5; ++solid) {
    const int faces = static_cast<int>(ExactSolid(solid).Shape.Faces.size());
    for (int f = 0; f < faces; ++f) {
      const std::string name = FaceLetters(solid, f);
      std::string turned(name.rbegin(), name.rend());
      for (char& c : turned) c = static_cast<char>(c - 'A' + 'a');
      EXPECT_EQ(FaceNamed(solid, name), f) << "solid " << solid << " face " << name;
      EXPECT_EQ(FaceNamed(solid, turned), f) << "solid " << solid << " face " << turned;
      EXPECT_EQ(FaceNamed(solid, name.substr(1)), -1) << "solid " << solid << " face " << name;
    }
  }
  EXPECT_EQ(FaceNamed(2, "ABFE"), FaceNamed(2, "AEFB"));
  EXPECT_EQ(FaceNamed(2, "ABCZ"), -1);
  EXPECT_EQ(FaceNamed(2, "AABC"), -1);
  EXPECT_EQ(FaceNamed(2, "ABCG"), -1);
}
