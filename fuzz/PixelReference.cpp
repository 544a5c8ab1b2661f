#include "PixelReference.h"

#include <algorithm>
#include <cstdlib>

namespace {

__extension__ typedef __int128 Int128;

constexpr std::uint32_t ColorBits = 0xFFFFFF;

// Steps of a walk along the longer axis, and where step i lands: i steps on
// the longer axis, and i * (shorter / longer) steps on the shorter one,
// rounded to the nearest pixel with halves rounded away from the start.
struct TWalk {
  TPoint From;
  std::int64_t Dx = 0, Dy = 0;  // to minus from
  std::int64_t Steps = 0;       // the longer of |Dx| and |Dy|
  bool AlongX = true;           // x is the longer axis (also when both are equal)

  TWalk(TPoint from, TPoint to) : From(from) {
    Dx = std::int64_t{to.X} - from.X;
    Dy = std::int64_t{to.Y} - from.Y;
    AlongX = std::llabs(Dx) >= std::llabs(Dy);
    Steps = std::max(std::llabs(Dx), std::llabs(Dy));
  }

  static std::int64_t Sign(std::int64_t v) { return v < 0 ? -1 : 1; }

  // round(i * shorter / longer), halves up; i >= 0, longer > 0
  static std::int64_t Rounded(std::int64_t i, std::int64_t shorter, std::int64_t longer) {
    return static_cast<std::int64_t>((Int128{2} * i * shorter + longer) / (Int128{2} * longer));
  }

  // The pixel of step i, 0 <= i <= Steps.
  void PixelOf(std::int64_t i, std::int64_t& x, std::int64_t& y) const {
    if (AlongX) {
      x = From.X + Sign(Dx) * i;
      y = From.Y + Sign(Dy) * Rounded(i, std::llabs(Dy), std::llabs(Dx));
    } else {
      x = From.X + Sign(Dx) * Rounded(i, std::llabs(Dx), std::llabs(Dy));
      y = From.Y + Sign(Dy) * i;
    }
  }

  // The step whose longer-axis coordinate is c (it may lie outside 0..Steps).
  std::int64_t StepAt(std::int64_t c) const {
    return AlongX ? (c - From.X) * Sign(Dx) : (c - From.Y) * Sign(Dy);
  }
};

bool Styled(TPenStyle style) {
  return style == TPenStyle::Dash || style == TPenStyle::Dot || style == TPenStyle::DashDot ||
         style == TPenStyle::DashDotDot;
}

}  // namespace

std::uint32_t PenModeRule(TPenMode mode, std::uint32_t P, std::uint32_t D) {
  std::uint32_t r = 0;
  switch (mode) {
    case TPenMode::Black: r = 0; break;
    case TPenMode::White: r = ColorBits; break;
    case TPenMode::Nop: r = D; break;
    case TPenMode::Not: r = ~D; break;
    case TPenMode::Copy: r = P; break;
    case TPenMode::NotCopy: r = ~P; break;
    case TPenMode::MergePenNot: r = P | ~D; break;
    case TPenMode::MaskPenNot: r = P & ~D; break;
    case TPenMode::MergeNotPen: r = ~P | D; break;
    case TPenMode::MaskNotPen: r = ~P & D; break;
    case TPenMode::Merge: r = P | D; break;
    case TPenMode::NotMerge: r = ~(P | D); break;
    case TPenMode::Mask: r = P & D; break;
    case TPenMode::NotMask: r = ~(P & D); break;
    case TPenMode::Xor: r = P ^ D; break;
    case TPenMode::NotXor: r = ~(P ^ D); break;
  }
  return r & ColorBits;
}

bool DashDraws(TPenStyle style, std::int64_t i) {
  // One character a step, 24 steps, then again from the start.
  const char* pattern = "XXXXXXXXXXXXXXXXXXXXXXXX";
  switch (style) {
    case TPenStyle::Dash: pattern = "XXXXXXXXXXXXXXXXXX......"; break;
    case TPenStyle::Dot: pattern = "XXX...XXX...XXX...XXX..."; break;
    case TPenStyle::DashDot: pattern = "XXXXXXXXX......XXX......"; break;
    case TPenStyle::DashDotDot: pattern = "XXXXXXXXX...XXX...XXX..."; break;
    default: break;
  }
  return pattern[i % 24] == 'X';
}

bool BrushPaints(TBrushStyle style, std::int32_t x, std::int32_t y) {
  const bool across = y % 8 == 0, down = x % 8 == 0;
  const bool forward = (x - y) % 8 == 0, backward = (x + y) % 8 == 0;
  switch (style) {
    case TBrushStyle::Solid: return true;
    case TBrushStyle::Clear: return false;
    case TBrushStyle::Horizontal: return across;
    case TBrushStyle::Vertical: return down;
    case TBrushStyle::FDiagonal: return forward;
    case TBrushStyle::BDiagonal: return backward;
    case TBrushStyle::Cross: return across || down;
    case TBrushStyle::DiagCross: return forward || backward;
  }
  return false;
}

TLineReach DrawReferenceLine(TPicture& picture, TPoint from, TPoint to, const TPen& pen, const TBrush& brush,
                             std::int64_t budget) {
  TLineReach reach;
  const TWalk walk(from, to);
  if (walk.Steps == 0) {  // a line of no length draws nothing, whatever the pen
    reach.Checked = true;
    return reach;
  }
  const std::uint32_t penColor = pen.Color() & ColorBits, gapColor = brush.Color() & ColorBits;
  const bool drawn = pen.Style() != TPenStyle::Clear;
  const std::int64_t along = walk.AlongX ? picture.Width : picture.Height;

  if (pen.Width() <= 1) {
    // Every pixel of the picture's extent on the longer axis that the walk
    // reaches before its last step.
    for (std::int64_t c = 0; c < along; ++c) {
      const std::int64_t i = walk.StepAt(c);
      if (i < 0 || i >= walk.Steps) continue;
      std::int64_t x = 0, y = 0;
      walk.PixelOf(i, x, y);
      if (!picture.Contains(x, y)) continue;
      ++reach.Pixels;
      if (!drawn) continue;
      std::uint32_t& p = picture.At(x, y);
      if (!Styled(pen.Style()) || DashDraws(pen.Style(), i)) {
        p = PenModeRule(pen.Mode(), penColor, p);
      } else if (brush.Style() == TBrushStyle::Solid) {
        p = PenModeRule(pen.Mode(), gapColor, p);
        ++reach.GapsPainted;
      } else {
        ++reach.GapsLeft;
      }
    }
    reach.Checked = true;
    return reach;
  }

  // A disc `width` pixels across on every step, both ends included: the
  // pixels whose offset (dx, dy) from the step's pixel has
  // (2dx + e)^2 + (2dy + e)^2 <= width^2, with e = 1 for an even width
  // (its middle lies between pixels). Each covered pixel is combined once.
  const std::int64_t width = std::min(pen.Width(), WidestDrawnPen);
  const std::int64_t e = width % 2 == 0 ? 1 : 0;
  const std::int64_t reachOut = width / 2 + 1;
  const std::int64_t stampW = std::min<std::int64_t>(2 * reachOut + 1, picture.Width);
  const std::int64_t stampH = std::min<std::int64_t>(2 * reachOut + 1, picture.Height);
  if ((along + 2 * reachOut) * stampW * stampH > budget) return reach;

  static std::vector<std::uint8_t, TOwnAllocator<std::uint8_t>> covered;  // kept: no memory made anew for each line
  covered.assign(picture.Pixels.size(), 0);
  for (std::int64_t c = -reachOut; c < along + reachOut; ++c) {
    const std::int64_t i = walk.StepAt(c);
    if (i < 0 || i > walk.Steps) continue;
    std::int64_t cx = 0, cy = 0;
    walk.PixelOf(i, cx, cy);
    for (std::int64_t dy = -reachOut; dy <= reachOut; ++dy) {
      for (std::int64_t dx = -reachOut; dx <= reachOut; ++dx) {
        const std::int64_t u = 2 * dx + e, v = 2 * dy + e;
        if (u * u + v * v > width * width || !picture.Contains(cx + dx, cy + dy)) continue;
        covered[static_cast<std::size_t>(cy + dy) * static_cast<std::size_t>(picture.Width) +
                static_cast<std::size_t>(cx + dx)] = 1;
      }
    }
  }
  for (std::size_t k = 0; k < covered.size(); ++k) {
    if (!covered[k]) continue;
    ++reach.Pixels;
    if (drawn) picture.Pixels[k] = PenModeRule(pen.Mode(), penColor, picture.Pixels[k]);
  }
  reach.Checked = true;
  return reach;
}

void FillReferenceRect(TPicture& picture, const TRect& rect, const TBrush& brush) {
  const std::int64_t left = std::max<std::int64_t>(rect.Left, 0), right = std::min<std::int64_t>(rect.Right, picture.Width);
  const std::int64_t top = std::max<std::int64_t>(rect.Top, 0), bottom = std::min<std::int64_t>(rect.Bottom, picture.Height);
  for (std::int64_t y = top; y < bottom; ++y)
    for (std::int64_t x = left; x < right; ++x)
      if (BrushPaints(brush.Style(), static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)))
        picture.At(x, y) = brush.Color() & ColorBits;
}

TReferenceBounds::TReferenceBounds(const std::vector<TPoint>& corners, std::int32_t grow, std::int32_t rows) {
  const std::int64_t g = std::clamp(grow, 0, WidestDrawnPen);
  FLeft.assign(static_cast<std::size_t>(std::max(rows, 0)), 1);
  FRight.assign(FLeft.size(), 0);
  if (corners.empty()) return;
  // The outline's extent on each whole row that a picture row's band can
  // reach: the x of every edge crossing the row, rounded outwards.
  const std::int64_t first = -g, last = std::int64_t{rows} - 1 + g;
  std::vector<std::int64_t> least(static_cast<std::size_t>(last - first + 1), INT64_MAX);
  std::vector<std::int64_t> most(least.size(), INT64_MIN);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    TPoint a = corners[i], b = corners[(i + 1) % corners.size()];
    if (a.Y > b.Y) std::swap(a, b);
    for (std::int64_t s = std::max<std::int64_t>(a.Y, first); s <= std::min<std::int64_t>(b.Y, last); ++s) {
      std::int64_t lo = std::min(a.X, b.X), hi = std::max(a.X, b.X);
      if (a.Y != b.Y) {
        // x = a.X + (b.X - a.X) * (s - a.Y) / (b.Y - a.Y), exactly
        const Int128 num = Int128{a.X} * (std::int64_t{b.Y} - a.Y) + Int128{b.X - std::int64_t{a.X}} * (s - a.Y);
        const Int128 den = Int128{b.Y} - a.Y;
        Int128 down = num / den;
        if (num % den != 0 && num < 0) --down;
        lo = static_cast<std::int64_t>(down);
        hi = static_cast<std::int64_t>(num % den != 0 ? down + 1 : down);
      }
      const auto k = static_cast<std::size_t>(s - first);
      least[k] = std::min(least[k], lo);
      most[k] = std::max(most[k], hi);
    }
  }
  for (std::int64_t y = 0; y < rows; ++y) {
    std::int64_t lo = INT64_MAX, hi = INT64_MIN;
    for (std::int64_t s = y - g; s <= y + g; ++s) {
      lo = std::min(lo, least[static_cast<std::size_t>(s - first)]);
      hi = std::max(hi, most[static_cast<std::size_t>(s - first)]);
    }
    if (lo > hi) continue;
    FLeft[static_cast<std::size_t>(y)] = lo - g;
    FRight[static_cast<std::size_t>(y)] = hi + g;
  }
}

std::int64_t TReferenceBounds::Left(std::int64_t y) const {
  return y >= 0 && y < static_cast<std::int64_t>(FLeft.size()) ? FLeft[static_cast<std::size_t>(y)] : 1;
}

std::int64_t TReferenceBounds::Right(std::int64_t y) const {
  return y >= 0 && y < static_cast<std::int64_t>(FRight.size()) ? FRight[static_cast<std::size_t>(y)] : 0;
}

void FloodReferenceFill(TPicture& picture, std::int32_t x, std::int32_t y, std::uint32_t color, bool surface,
                        const TBrush& brush, const TReferenceBounds* bounds) {
  if (!picture.Contains(x, y)) return;
  static TPicture before;  // kept, like the scratch below: no memory made anew for each fill
  before = picture;
  const std::uint32_t key = color & ColorBits;
  auto open = [&](std::int64_t px, std::int64_t py) {
    return (before.At(px, py) == key) == surface && (bounds == nullptr || bounds->Allows(px, py));
  };
  if (!open(x, y)) return;
  static std::vector<std::uint8_t, TOwnAllocator<std::uint8_t>> seen;
  seen.assign(picture.Pixels.size(), 0);
  auto mark = [&](std::int64_t px, std::int64_t py) -> std::uint8_t& {
    return seen[static_cast<std::size_t>(py) * static_cast<std::size_t>(picture.Width) + static_cast<std::size_t>(px)];
  };
  static std::vector<TPoint> todo;
  todo.assign(1, {x, y});
  mark(x, y) = 1;
  while (!todo.empty()) {
    const TPoint p = todo.back();
    todo.pop_back();
    if (BrushPaints(brush.Style(), p.X, p.Y)) picture.At(p.X, p.Y) = brush.Color() & ColorBits;
    for (const TPoint n : {TPoint{p.X - 1, p.Y}, TPoint{p.X + 1, p.Y}, TPoint{p.X, p.Y - 1}, TPoint{p.X, p.Y + 1}}) {
      if (!picture.Contains(n.X, n.Y) || mark(n.X, n.Y) || !open(n.X, n.Y)) continue;
      mark(n.X, n.Y) = 1;
      todo.push_back(n);
    }
  }
}
