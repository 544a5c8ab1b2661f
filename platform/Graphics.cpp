/*
 * Combines rectangles and turns ordinals into enumerators, passing each through a range check
 * before the cast.
 */
#include "Graphics.h"

#include <algorithm>

#include "RunErrors.h"

TRect UnionRect(const TRect& a, const TRect& b) {
  // Without these tests an empty rectangle at the origin would stretch the union to (0, 0).
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

TRect IntersectRect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  // Lefts 0 and 20 with Rights 10 and 30 give Left 20, Right 10: empty, so all zeros are returned.
  return r.IsEmpty() ? TRect{} : r;
}

TPenStyle PenStyleOf(int ordinal) {
  return static_cast<TPenStyle>(RangeChecked(ordinal, 0, PenStyleCount - 1));
}
TPenMode PenModeOf(int ordinal) {
  return static_cast<TPenMode>(RangeChecked(ordinal, 0, PenModeCount - 1));
}
TBrushStyle BrushStyleOf(int ordinal) {
  return static_cast<TBrushStyle>(RangeChecked(ordinal, 0, BrushStyleCount - 1));
}
TFillStyle FillStyleOf(int ordinal) {
  return static_cast<TFillStyle>(RangeChecked(ordinal, 0, FillStyleCount - 1));
}
