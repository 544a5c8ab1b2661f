// The fixed tables of the five regular solids, 1-based as the design
// numbers them; every access is checked against the declared bounds.
#pragma once

#include <cstdint>

#include "Point3D.h"

inline constexpr int SolidCount = 5;
inline constexpr int VertexCount = 50;
inline constexpr int FaceListLength = 180;

// Faces of solid 1..5: 4, 6, 8, 12, 20.
std::uint8_t SolidFaces(int SolidNo);
// Corners of every face of solid 1..5: 3, 4, 3, 5, 3.
std::uint8_t FaceCorners(int SolidNo);
// Corner 1..50 of all solids, on the unit sphere to three decimals.
const TPoint3D& Vertices(int VertexNo);
// Vertex number at FaceList position 1..180.
std::uint8_t FaceList(int Position);

struct TTruncRatio {
  double Near;
  double Far;
};
// Cut-point ratios for a face of 3..5 corners.
const TTruncRatio& TruncRatios(int Corners);

// The FaceList position before solid SolidNo's first face: the sum of
// SolidFaces[i] * FaceCorners[i] for i below SolidNo, held in a byte
// (0, 12, 36, 60, 120).
std::uint8_t FaceStartOf(int SolidNo);
