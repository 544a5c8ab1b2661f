// Properties of the solid tables that a transcription error would break.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "RunErrors.h"
#include "SolidTables.h"

namespace {

const int FirstVertex[6] = {1, 5, 13, 19, 39, 51};  // vertex blocks per solid

TEST(SolidTables, FaceStartOfEverySolid) {
  const int want[5] = {0, 12, 36, 60, 120};
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(FaceStartOf(s), want[s - 1]) << "solid " << s;
  // The icosahedron's last corner is the last entry of the face list.
  EXPECT_EQ(FaceStartOf(5) + SolidFaces(5) * FaceCorners(5), FaceListLength);
}

TEST(SolidTables, VerticesLieOnTheUnitSphere) {
  for (int v = 1; v <= VertexCount; ++v) {
    const TPoint3D& p = Vertices(v);
    EXPECT_NEAR(std::sqrt(Dot(p, p)), 1.0, 1.5e-3) << "vertex " << v;
  }
}

// Faces use their own solid's vertices, wind counter-clockwise seen from
// outside (normal and centre both outward), and every edge is shared by
// exactly two faces, once in each direction.
TEST(SolidTables, FacesAreClosedOutwardAndOwnTheirVertices) {
  for (int s = 1; s <= 5; ++s) {
    const int n = FaceCorners(s);
    std::map<std::pair<int, int>, int> edges;
    for (int face = 0; face < SolidFaces(s); ++face) {
      const int f = FaceStartOf(s) + face * n;
      TPoint3D c;
      for (int j = 1; j <= n; ++j) {
        const int v = FaceList(f + j);
        ASSERT_GE(v, FirstVertex[s - 1]) << "solid " << s << " face " << face + 1;
        ASSERT_LT(v, FirstVertex[s]) << "solid " << s << " face " << face + 1;
        c = {c.X + Vertices(v).X, c.Y + Vertices(v).Y, c.Z + Vertices(v).Z};
        ++edges[{v, FaceList(f + (j % n) + 1)}];
      }
      const TPoint3D& p1 = Vertices(FaceList(f + 1));
      const TPoint3D normal = Cross(Minus(Vertices(FaceList(f + 2)), p1), Minus(Vertices(FaceList(f + 3)), p1));
      EXPECT_GT(Dot(normal, c), 0) << "solid " << s << " face " << face + 1;
      // The centre points along the normal: they are parallel.
      const double cosAngle = Dot(normal, c) / std::sqrt(Dot(normal, normal) * Dot(c, c));
      EXPECT_NEAR(cosAngle, 1.0, 1e-3) << "solid " << s << " face " << face + 1;
    }
    const int faces = SolidFaces(s);
    EXPECT_EQ(static_cast<int>(edges.size()), faces * n) << "solid " << s;
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1) << "solid " << s << " edge " << edge.first << "-" << edge.second;
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u)
          << "solid " << s << " edge " << edge.first << "-" << edge.second << " has no twin";
    }
  }
}

TEST(SolidTables, TruncRatiosByCornerCount) {
  EXPECT_EQ(TruncRatios(3).Near, 0.3333);
  EXPECT_EQ(TruncRatios(3).Far, 0.6666);
  EXPECT_EQ(TruncRatios(4).Near, 0.2929);
  EXPECT_EQ(TruncRatios(4).Far, 0.7071);
  EXPECT_EQ(TruncRatios(5).Near, 0.2764);
  EXPECT_EQ(TruncRatios(5).Far, 0.7236);
}

TEST(SolidTables, IndicesOutsideTheirBoundsRaiseTheRangeCheckError) {
  EXPECT_THROW(SolidFaces(0), ERangeError);
  EXPECT_THROW(FaceCorners(6), ERangeError);
  EXPECT_THROW(Vertices(0), ERangeError);
  EXPECT_THROW(Vertices(51), ERangeError);
  EXPECT_THROW(FaceList(0), ERangeError);
  EXPECT_THROW(FaceList(181), ERangeError);
  EXPECT_THROW(TruncRatios(2), ERangeError);
  EXPECT_THROW(TruncRatios(6), ERangeError);
  EXPECT_THROW(FaceStartOf(6), ERangeError);
  EXPECT_EQ(FaceList(180), 41);
}

}  // namespace
