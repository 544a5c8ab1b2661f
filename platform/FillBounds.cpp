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
  // A margin is a pen's width, and pens are never drawn wider.
  const std::int64_t grow = std::clamp(Grow, 0, TPen::MaxDrawnWidth);
  std::int64_t yMin = INT64_MAX, yMax = INT64_MIN;
  for (std::size_t i = 0; i < Count; ++i) {
    yMin = std::min<std::int64_t>(yMin, Corners[i].Y);
    yMax = std::max<std::int64_t>(yMax, Corners[i].Y);
  }
  // Rows whose extent can reach a row of the picture through the margin.
  const std::int64_t first = std::max(yMin, -grow), last = std::min(yMax, std::int64_t{Rows} - 1 + grow);
  if (first > last) return;
  // Each row's extent, with 2 * grow rows on either side that no edge
  // reaches, so that every row's window of rows within the margin lies in
  // the array. Extents fit 32 bits: an edge's x lies between its corners'.
  const std::int64_t pad = 2 * grow;
  const auto rows = static_cast<std::size_t>(last - first + 1);
  const std::size_t length = rows + 2 * static_cast<std::size_t>(pad);
  // Room for the most rows a picture of this height can need, taken once.
  const std::size_t most = static_cast<std::size_t>(Rows) + 6 * static_cast<std::size_t>(grow) + 1;
  FRowMin.reserve(most), FRowMax.reserve(most), FLeft.reserve(most), FRight.reserve(most);
  FRowMin.assign(length, INT32_MAX);
  FRowMax.assign(length, INT32_MIN);

  // Every corner sits on a whole row, so the polygon's extent over any band
  // of rows is reached on whole rows: each edge is walked row by row,
  // exactly. The closed outline crosses every row from first to last.
  for (std::size_t i = 0; i < Count; ++i) {
    TPoint a = Corners[i], b = Corners[(i + 1) % Count];
    if (a.Y > b.Y) std::swap(a, b);
    const std::int64_t from = std::max<std::int64_t>(a.Y, first), to = std::min<std::int64_t>(b.Y, last);
    if (from > to) continue;
    std::int32_t* rowMin = FRowMin.data() + (from - first + pad);
    std::int32_t* rowMax = FRowMax.data() + (from - first + pad);
    const std::int64_t dy = std::int64_t{b.Y} - a.Y, dx = std::int64_t{b.X} - a.X;
    if (dy == 0) {
      *rowMin = std::min({*rowMin, a.X, b.X});
      *rowMax = std::max({*rowMax, a.X, b.X});
      continue;
    }
    // x(y) = a.X + dx * (y - a.Y) / dy as a whole part x and a remainder r.
    const std::int64_t stepQ = FloorDiv(dx, dy), stepR = dx - stepQ * dy;
    const Int128 t = Int128{dx} * (from - a.Y);
    const std::int64_t q = FloorDiv(t, dy);
    auto r = static_cast<std::int64_t>(t - Int128{q} * dy);
    std::int64_t x = a.X + q;
    for (std::int64_t n = to - from; n >= 0; --n, ++rowMin, ++rowMax) {
      const auto lo = static_cast<std::int32_t>(x), hi = static_cast<std::int32_t>(x + (r != 0 ? 1 : 0));
      *rowMin = std::min(*rowMin, lo);
      *rowMax = std::max(*rowMax, hi);
      r += stepR;
      const std::int64_t carry = r >= dy ? 1 : 0;
      x += stepQ + carry;
      r -= dy & -carry;
    }
  }

  // Each picture row takes the extents of the rows within the margin, widened
  // by the margin: the least and greatest over a window of 2 * grow + 1 rows,
  // by windows doubled in place (each entry then covers `span` rows from its
  // own) and two overlapping ones per row.
  const std::int64_t top = std::max<std::int64_t>(first - grow, 0);
  const std::int64_t bottom = std::min<std::int64_t>(last + grow, std::int64_t{Rows} - 1) + 1;
  if (top >= bottom) return;
  const std::int64_t window = 2 * grow + 1;
  std::int64_t span = 1;
  std::int32_t* const rowMin = FRowMin.data();
  std::int32_t* const rowMax = FRowMax.data();
  for (; 2 * span <= window; span *= 2) {
    const std::int64_t end = static_cast<std::int64_t>(length) - 2 * span;
    for (std::int64_t i = 0; i <= end; ++i) {
      rowMin[i] = std::min(rowMin[i], rowMin[i + span]);
      rowMax[i] = std::max(rowMax[i], rowMax[i + span]);
    }
  }
  FTop = static_cast<std::int32_t>(top), FBottom = static_cast<std::int32_t>(bottom);
  const auto out = static_cast<std::size_t>(bottom - top);
  FLeft.resize(out);
  FRight.resize(out);
  // Row y's window starts at row y - grow, which sits at y - grow - first + pad.
  const std::int64_t start = top - grow - first + pad, other = window - span;
  for (std::size_t k = 0; k < out; ++k) {
    const std::int64_t j = start + static_cast<std::int64_t>(k);
    const std::int64_t lo = std::min(rowMin[j], rowMin[j + other]), hi = std::max(rowMax[j], rowMax[j + other]);
    FLeft[k] = ClampToInt32(lo - grow);
    FRight[k] = ClampToInt32(hi + grow);
  }
}
