// Where a flood fill may go: on row y only the pixels Left(y) to Right(y),
// both included; rows outside Top() to Bottom() - 1 not at all. Built from a
// convex outline grown by a margin, so that a fill started inside a face
// cannot run out through a gap in the face's drawn outline.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "Graphics.h"

class TFillBounds {
public:
  // Corners: a convex polygon in pixel coordinates, in either turning order
  // (a point or a segment will do). Grow: pixels allowed beyond it on every
  // side, measured along the rows and columns (0 to TPen::MaxDrawnWidth). Rows: the
  // picture's height; rows outside it are left out. Keeps its memory between
  // calls, so repeated outlines of a similar size allocate nothing.
  void SetConvexOutline(const TPoint* Corners, std::size_t Count, std::int32_t Grow, std::int32_t Rows);

  std::int32_t Top() const { return FTop; }
  std::int32_t Bottom() const { return FBottom; }
  bool IsEmpty() const { return FBottom <= FTop; }
  // Only for Top() <= y < Bottom().
  std::int32_t Left(std::int32_t y) const { return FLeft[static_cast<std::size_t>(y - FTop)]; }
  std::int32_t Right(std::int32_t y) const { return FRight[static_cast<std::size_t>(y - FTop)]; }

private:
  std::int32_t FTop = 0;
  std::int32_t FBottom = 0;
  std::vector<std::int32_t> FLeft, FRight;
  // Scratch: the polygon's own extent on each whole row, rounded outwards,
  // then its least and greatest over windows of rows.
  std::vector<std::int32_t> FRowMin, FRowMax;
};
