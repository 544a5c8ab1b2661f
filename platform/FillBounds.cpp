#include "FillBounds.h"

#include <algorithm>
#include <climits>

namespace {

__extension__ typedef __int128 Int128;

std::int64_t FloorDiv(Int128 a, std::int64_t b) {  // b > 0
  Int128 q = a / b;
  if (a % b != 0 && a < 0) --q;
  return static_cast<std::int64_t>(q);
}

std::int32_t ClampToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

void TFillBounds::SetConvexOutline(const TPoint* Corners, std::size_t Count, std::int32_t Grow,
                                   std::int32_t Rows) {
  FTop = FBottom = 0;
  if (Count == 0 || Rows <= 0) return;
  // A margin is a pen's width, and pens are never drawn wider than this.
  const std::int64_t grow = std::clamp(Grow, 0, 1024);
  std::int64_t yMin = INT64_MAX, yMax = INT64_MIN;
  for (std::size_t i = 0; i < Count; ++i) {
    yMin = std::min<std::int64_t>(yMin, Corners[i].Y);
    yMax = std::max<std::int64_t>(yMax, Corners[i].Y);
  }
  // Rows whose extent can reach a row of the picture through the margin.
  const std::int64_t first = std::max(yMin, -grow), last = std::min(yMax, std::int64_t{Rows} - 1 + grow);
  if (first > last) return;
  // Room for the most rows a picture of this height can need, taken once.
  const auto most = static_cast<std::size_t>(Rows) + 2 * static_cast<std::size_t>(grow) + 1;
  FRowMin.reserve(most), FRowMax.reserve(most), FLeft.reserve(most), FRight.reserve(most);
  const auto rows = static_cast<std::size_t>(last - first + 1);
  FRowMin.assign(rows, INT64_MAX);
  FRowMax.assign(rows, INT64_MIN);

  // Every corner sits on a whole row, so the polygon's extent over any band
  // of rows is reached on whole rows: each edge is walked row by row, exactly.
  for (std::size_t i = 0; i < Count; ++i) {
    TPoint a = Corners[i], b = Corners[(i + 1) % Count];
    if (a.Y > b.Y) std::swap(a, b);
    const std::int64_t from = std::max<std::int64_t>(a.Y, first), to = std::min<std::int64_t>(b.Y, last);
    if (from > to) continue;
    const std::int64_t dy = std::int64_t{b.Y} - a.Y, dx = std::int64_t{b.X} - a.X;
    if (dy == 0) {
      const std::size_t k = static_cast<std::size_t>(from - first);
      FRowMin[k] = std::min<std::int64_t>(FRowMin[k], std::min(a.X, b.X));
      FRowMax[k] = std::max<std::int64_t>(FRowMax[k], std::max(a.X, b.X));
      continue;
    }
    // x(y) = a.X + dx * (y - a.Y) / dy as a whole part q and a remainder r.
    const std::int64_t stepQ = FloorDiv(dx, dy), stepR = dx - stepQ * dy;
    const Int128 t = Int128{dx} * (from - a.Y);
    std::int64_t q = FloorDiv(t, dy);
    auto r = static_cast<std::int64_t>(t - Int128{q} * dy);
    for (std::int64_t y = from; y <= to; ++y) {
      const std::size_t k = static_cast<std::size_t>(y - first);
      const std::int64_t lo = a.X + q, hi = lo + (r != 0 ? 1 : 0);
      FRowMin[k] = std::min(FRowMin[k], lo);
      FRowMax[k] = std::max(FRowMax[k], hi);
      q += stepQ, r += stepR;
      if (r >= dy) r -= dy, ++q;
    }
  }

  // Each picture row takes the extents of the rows within the margin, widened
  // by the margin.
  const std::int64_t top = std::max<std::int64_t>(first - grow, 0);
  const std::int64_t bottom = std::min<std::int64_t>(last + grow, std::int64_t{Rows} - 1) + 1;
  if (top >= bottom) return;
  FTop = static_cast<std::int32_t>(top), FBottom = static_cast<std::int32_t>(bottom);
  const auto out = static_cast<std::size_t>(bottom - top);
  FLeft.resize(out);
  FRight.resize(out);
  for (std::int64_t y = top; y < bottom; ++y) {
    std::int64_t lo = INT64_MAX, hi = INT64_MIN;
    for (std::int64_t s = std::max(y - grow, first); s <= std::min(y + grow, last); ++s) {
      lo = std::min(lo, FRowMin[static_cast<std::size_t>(s - first)]);
      hi = std::max(hi, FRowMax[static_cast<std::size_t>(s - first)]);
    }
    const auto k = static_cast<std::size_t>(y - top);
    FLeft[k] = ClampToInt32(lo - grow);
    FRight[k] = ClampToInt32(hi + grow);
  }
}
