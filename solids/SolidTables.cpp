/*
 * Holds the data of all five solids in flat arrays and hands it out through accessors that check a
 * 1-based number before turning it into an array index. The solids lie end to end: a solid's face
 * lists begin just after the position that FaceStartOf sums up from the two small tables. Their
 * entries are vertex numbers counted through all the solids, not from 1 within each. The solids
 * must therefore keep the same order in all these tables.
 */
#include "SolidTables.h"

#include "RunErrors.h"

namespace {

// Faces times corners, 12 + 24 + 24 + 60 + 60, must come to FaceListLength, 180, or the starts
// summed from these rows miss the face lists.
constexpr std::uint8_t SolidFacesTable[SolidCount] = {4, 6, 8, 12, 20};
constexpr std::uint8_t FaceCornersTable[SolidCount] = {3, 4, 3, 5, 3};

// Stored exactly as written, three decimals: these are the values, not
// approximations to be recomputed.
constexpr TPoint3D VerticesTable[VertexCount] = {
    // tetrahedron 1..4
    {0.816, 0.0, 0.577}, {-0.816, 0.0, 0.577}, {0.0, -0.816, -0.577}, {0.0, 0.816, -0.577},
    // cube 5..12
    {0.577, 0.577, 0.577}, {-0.577, 0.577, 0.577}, {-0.577, -0.577, 0.577}, {0.577, -0.577, 0.577},
    {0.577, 0.577, -0.577}, {-0.577, 0.577, -0.577}, {-0.577, -0.577, -0.577}, {0.577, -0.577, -0.577},
    // octahedron 13..18
    {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}, {0.0, -1.0, 0.0}, {0.0, 0.0, -1.0},
    // dodecahedron 19..38
    {0.607, 0.0, 0.794}, {0.188, 0.578, 0.794}, {-0.491, 0.357, 0.794}, {-0.491, -0.357, 0.794},
    {0.188, -0.578, 0.794}, {-0.607, 0.0, -0.794}, {-0.188, -0.578, -0.794}, {0.491, -0.357, -0.794},
    {0.491, 0.357, -0.794}, {-0.188, 0.578, -0.794}, {0.982, 0.0, 0.188}, {0.304, 0.934, 0.188},
    {-0.794, 0.578, 0.188}, {-0.794, -0.578, 0.188}, {0.304, -0.934, 0.188}, {-0.982, 0.0, -0.188},
    {-0.304, -0.934, -0.188}, {0.794, -0.578, -0.188}, {0.794, 0.578, -0.188}, {-0.304, 0.934, -0.188},
    // icosahedron 39..50
    {0.0, 0.0, 1.0}, {0.894, 0.0, 0.447}, {0.276, 0.851, 0.447}, {-0.724, 0.526, 0.447},
    {-0.724, -0.526, 0.447}, {0.276, -0.851, 0.447}, {0.0, 0.0, -1.0}, {-0.894, 0.0, -0.447},
    {-0.276, -0.851, -0.447}, {0.724, -0.526, -0.447}, {0.724, 0.526, -0.447}, {-0.276, 0.851, -0.447},
};

// Corners of every face, counter-clockwise seen from outside.
constexpr std::uint8_t FaceListTable[FaceListLength] = {
    // tetrahedron, positions 1..12
    1, 2, 3, 1, 3, 4, 1, 4, 2, 4, 3, 2,
    // cube, 13..36
    5, 6, 7, 8, 6, 5, 9, 10, 7, 6, 10, 11, 8, 7, 11, 12, 5, 8, 12, 9, 12, 11, 10, 9,
    // octahedron, 37..60
    13, 14, 15, 13, 15, 16, 13, 16, 17, 13, 17, 14, 18, 17, 16, 18, 16, 15, 18, 15, 14, 18, 14, 17,
    // dodecahedron, 61..120
    19, 20, 21, 22, 23, 20, 19, 29, 37, 30, 21, 20, 30, 38, 31, 22, 21, 31, 34, 32,
    23, 22, 32, 35, 33, 19, 23, 33, 36, 29, 28, 27, 26, 25, 24, 27, 28, 38, 30, 37,
    26, 27, 37, 29, 36, 25, 26, 36, 33, 35, 24, 25, 35, 32, 34, 28, 24, 34, 31, 38,
    // icosahedron, 121..180
    39, 40, 41, 39, 41, 42, 39, 42, 43, 39, 43, 44, 39, 44, 40, 45, 47, 46, 45, 48, 47, 45, 49, 48,
    45, 50, 49, 45, 46, 50, 40, 48, 49, 41, 49, 50, 42, 50, 46, 43, 46, 47, 44, 47, 48, 46, 43, 42,
    47, 44, 43, 48, 40, 44, 49, 41, 40, 50, 42, 41,
};

// Rows 3..5 by corner count; the triangle's pair sums to 0.9999, not 1.
constexpr TTruncRatio TruncRatiosTable[3] = {{0.3333, 0.6666}, {0.2929, 0.7071}, {0.2764, 0.7236}};

}  // namespace

std::uint8_t SolidFaces(int SolidNo) { return SolidFacesTable[RangeChecked(SolidNo, 1, SolidCount) - 1]; }

std::uint8_t FaceCorners(int SolidNo) { return FaceCornersTable[RangeChecked(SolidNo, 1, SolidCount) - 1]; }

// The reference is to the constant table itself, so it stays valid for the whole run.
const TPoint3D& Vertices(int VertexNo) { return VerticesTable[RangeChecked(VertexNo, 1, VertexCount) - 1]; }

std::uint8_t FaceList(int Position) { return FaceListTable[RangeChecked(Position, 1, FaceListLength) - 1]; }

// Rows start at the triangle: 3 corners take row 0, 5 corners row 2.
const TTruncRatio& TruncRatios(int Corners) { return TruncRatiosTable[RangeChecked(Corners, 3, 5) - 3]; }

std::uint8_t FaceStartOf(int SolidNo) {
  // The check at the end can't replace this one: 0 would skip the loop and give 0, and 6 would
  // give 180, which also fits in a byte.
  RangeChecked(SolidNo, 1, SolidCount);
  int sum = 0;
  // For solid 4 this adds 12, 24 and 24 to get 60, so its first corner is at position 61.
  for (int i = 1; i < SolidNo; ++i) sum += SolidFaces(i) * FaceCorners(i);
  return RangeChecked<std::uint8_t>(sum, 0, 255);
}
