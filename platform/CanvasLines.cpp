// Lines on the canvas: the one-pixel pen (solid and dashed), the 2-pixel
// pen, and wider pens. Each fast path has its plain reference routine here
// beside it; both set the same pixels (tests compare them).
#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

#include "Canvas.h"
#include "LineRaster.h"
#include "PixelOps.h"

namespace {

// Dash patterns of one-pixel pens, one bit per step along the line's major
// axis, repeating every 24 steps and restarting with every line.
constexpr std::uint32_t PatternOf(std::initializer_list<int> runs) {
  std::uint32_t bits = 0;
  int pos = 0;
  bool on = true;
  while (pos < 24) {
    for (int run : runs) {
      for (int k = 0; k < run && pos < 24; ++k, ++pos)
        if (on) bits |= 1u << pos;
      on = !on;
    }
  }
  return bits;
}

std::uint32_t DashPattern(TPenStyle style) {
  switch (style) {
    case TPenStyle::Dash: return PatternOf({18, 6});
    case TPenStyle::Dot: return PatternOf({3, 3});
    case TPenStyle::DashDot: return PatternOf({9, 6, 3, 6});
    case TPenStyle::DashDotDot: return PatternOf({9, 3, 3, 3, 3, 3});
    default: return 0xFFFFFF;
  }
}

// What a one-pixel line puts on a step: the pen's colour where the pattern
// is on (always for a solid pen); in the gaps the brush colour, only while
// the brush is solid.
struct TLineInk {
  std::uint32_t Pen, Gap, Pattern;
  bool Styled, PaintGaps;
};

TLineInk LineInkOf(const TPen& pen, const TBrush& brush) {
  const TPenStyle style = pen.Style();
  return {PixelOf(pen.Color()), PixelOf(brush.Color()), DashPattern(style),
          style != TPenStyle::Solid && style != TPenStyle::InsideFrame, brush.Style() == TBrushStyle::Solid};
}

// Pixel N - 1 of a walk of N >= 1 steps ending at `to`, without dividing:
// its minor offset is AMinor, or one less when the line is steeper than a
// half (2 * AMinor > AMajor, ties to the end pixel's side).
TPoint PixelBeforeEnd(const TLineWalk& w, TPoint to) {
  const std::int32_t back = 2 * w.AMinor > w.AMajor ? 1 : 0;
  const std::int32_t major = -w.SMajor, minor = -w.SMinor * back;
  return w.XMajor ? TPoint{to.X + major, to.Y + minor} : TPoint{to.X + minor, to.Y + major};
}

// A dash pattern as runs: from each step of the 24, how many steps on the
// pattern stays as it is (up to the end of the 24).
struct TDashRuns {
  std::uint32_t Pattern;
  std::uint8_t Length[24];
};

constexpr TDashRuns DashRuns(std::uint32_t pattern) {
  TDashRuns r{pattern, {}};
  for (int i = 23; i >= 0; --i) {
    const bool same = i < 23 && ((pattern >> i) & 1u) == ((pattern >> (i + 1)) & 1u);
    r.Length[i] = static_cast<std::uint8_t>(same ? r.Length[i + 1] + 1 : 1);
  }
  return r;
}

const TDashRuns& DashRunsOf(TPenStyle style) {
  static constexpr TDashRuns Dash = DashRuns(PatternOf({18, 6})), Dot = DashRuns(PatternOf({3, 3})),
                             DashDot = DashRuns(PatternOf({9, 6, 3, 6})),
                             DashDotDot = DashRuns(PatternOf({9, 3, 3, 3, 3, 3})), Solid = DashRuns(0xFFFFFF);
  switch (style) {
    case TPenStyle::Dash: return Dash;
    case TPenStyle::Dot: return Dot;
    case TPenStyle::DashDot: return DashDot;
    case TPenStyle::DashDotDot: return DashDotDot;
    default: return Solid;
  }
}

// Combines colour into count pixels along a line from the cursor's; returns
// the cursor after them. Everything in locals: the stores cannot touch them.
template <TPenMode M>
TLineCursor CombineAlong(std::uint32_t* pixels, TLineCursor c, std::int64_t count, std::uint32_t colour) {
  std::uint32_t* p = pixels + c.At;
  std::int64_t e = c.E;
  const std::int64_t majorMove = c.MajorMove, minorMove = c.MinorMove, twoMajor = c.TwoMajor, twoMinor = c.TwoMinor;
  for (std::int64_t n = count; n > 0; --n) {
    *p = Combine<M>(colour, *p);
    e += twoMinor;
    const std::int64_t minor = ~(e >> 63);
    e -= twoMajor & minor;
    p += majorMove + (minorMove & minor);
  }
  c.At = p - pixels, c.E = e;
  return c;
}

// The 2-pixel pen's runs along a whole line (steps 0 to steps) that lies
// inside the picture with two pixels to spare; c stands on step 0. A run
// lies at major offset o from its step (one before for the first), from one
// below the lower minor coordinate of its two steps to the higher one.
template <TPenMode M>
void TwoPixelRunsAlong(std::uint32_t* pixels, TLineCursor c, std::int64_t steps, std::uint32_t pen,
                       std::int64_t majorStride, std::int64_t minorStride, std::int64_t o, int minorSign) {
  using enum TPenMode;
  std::uint32_t* q = pixels + c.At + (-1 - o) * majorStride - minorStride;
  q[0] = Combine<M>(pen, q[0]);
  q[minorStride] = Combine<M>(pen, q[minorStride]);
  q = pixels + c.At + o * majorStride - minorStride;  // the run of step 1's position
  std::int64_t e = c.E;
  const std::int64_t majorMove = c.MajorMove, minorMove = c.MinorMove, twoMajor = c.TwoMajor, twoMinor = c.TwoMinor;
  if constexpr (M == Copy || M == NotCopy || M == Black || M == White) {
    // The pen alone decides the pixel, so a pixel may be written twice: the
    // two pixels of the step before and the two of the step after.
    const std::uint32_t word = Combine<M>(pen, 0);
    for (std::int64_t n = steps; n > 0; --n) {
      e += twoMinor;
      const std::int64_t minor = ~(e >> 63);
      e -= twoMajor & minor;
      const std::int64_t d = minorMove & minor;
      q[0] = word;
      q[minorStride] = word;
      q[d] = word;
      q[d + minorStride] = word;
      q += majorMove + d;
    }
  } else {
    // Two pixels always; the third, one beyond the higher or the lower end,
    // combined when the minor coordinate steps and written back as it was
    // otherwise.
    const std::int64_t extra = minorSign > 0 ? 2 * minorStride : -minorStride;
    for (std::int64_t n = steps; n > 0; --n) {
      e += twoMinor;
      const std::int64_t minor = ~(e >> 63);
      e -= twoMajor & minor;
      q[0] = Combine<M>(pen, q[0]);
      q[minorStride] = Combine<M>(pen, q[minorStride]);
      const std::uint32_t old = q[extra];
      q[extra] = minor != 0 ? Combine<M>(pen, old) : old;
      q += majorMove + (minorMove & minor);
    }
  }
  q[0] = Combine<M>(pen, q[0]);
  q[minorStride] = Combine<M>(pen, q[minorStride]);
}

std::int64_t ISqrt(std::int64_t v) {  // v >= 0
  auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
  while (r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

}  // namespace

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
  const TPoint from = FPenPos, to{x, y};
  FPenPos = to;
  if (FLineObserver) FLineObserver->LineDrawn(from, to, Pen, Brush);
  if (Pen.Style() == TPenStyle::Clear) return;
  if (Pen.Width() <= 1 && Pen.Scale() > 1) {
    DrawScaledThinLine(from, to, Pen.Scale());
  } else if (Pen.Width() <= 1) {
    FReference ? DrawThinLineReference(from, to) : DrawThinLine(from, to);
  } else if (Pen.Width() == 2 && !FReference) {
    DrawTwoPixelLine(from, to);
  } else {
    DrawWideLine(from, to, std::min(Pen.Width(), TPen::MaxDrawnWidth));
  }
}

bool TCanvas::Holds(TPoint p, std::int32_t margin) const {
  return p.X >= margin && p.Y >= margin && p.X < FWidth - margin && p.Y < FHeight - margin;
}

// ---- the one-pixel pen ----

// The walk is clipped in closed form only when an end lies outside the
// picture; the pixels are visited by word offset, minor steps taken without
// branches, and a dash pattern is taken a run of equal steps at a time.
void TCanvas::DrawThinLine(TPoint from, TPoint to) {
  const TLineWalk walk = MakeLineWalk(from, to);
  std::int64_t lo = 0, hi = walk.Steps() - 1;  // the end pixel is left out
  if (hi < lo) return;
  const bool inside = Holds(from) && Holds(to);
  if (!inside && !ClipLineWalk(walk, 0, FWidth - 1, 0, FHeight - 1, lo, hi)) return;

  const TPoint a = inside ? from : walk.PixelAt(lo), b = inside ? PixelBeforeEnd(walk, to) : walk.PixelAt(hi);
  Touch({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1});

  const TLineCursor cursor = MakeLineCursor(walk, lo, static_cast<std::int64_t>(FStride));
  const std::uint32_t pen = PixelOf(Pen.Color());
  const TPenStyle style = Pen.Style();
  std::uint32_t* const pixels = FPixels.data();
  WithPenMode(Pen.Mode(), [&](auto tag) {
    constexpr TPenMode M = decltype(tag)::value;
    if (style == TPenStyle::Solid || style == TPenStyle::InsideFrame) {
      CombineAlong<M>(pixels, cursor, hi - lo + 1, pen);
      return;
    }
    // Gaps take the brush colour only while the brush is solid.
    const bool paintGaps = Brush.Style() == TBrushStyle::Solid;
    const std::uint32_t gap = PixelOf(Brush.Color());
    const TDashRuns& runs = DashRunsOf(style);
    TLineCursor c = cursor;
    auto phase = static_cast<std::int32_t>(lo % 24);
    for (std::int64_t left = hi - lo + 1; left > 0;) {
      const bool on = (runs.Pattern >> phase) & 1u;
      const std::int64_t n = std::min<std::int64_t>(runs.Length[phase], left);
      if (on || paintGaps)
        c = CombineAlong<M>(pixels, c, n, on ? pen : gap);
      else
        for (std::int64_t j = 0; j < n; ++j) c.Step();
      left -= n;
      phase += static_cast<std::int32_t>(n);  // a run ends by the end of the 24
      if (phase == 24) phase = 0;
    }
  });
}

// Reference: clipped in closed form always, visited by coordinates, the
// pattern looked up by step number.
void TCanvas::DrawThinLineReference(TPoint from, TPoint to) {
  const TLineWalk walk = MakeLineWalk(from, to);
  std::int64_t lo = 0, hi = walk.Steps() - 1;  // the end pixel is left out
  if (hi < lo || !ClipLineWalk(walk, 0, FWidth - 1, 0, FHeight - 1, lo, hi)) return;

  const TPoint a = walk.PixelAt(lo), b = walk.PixelAt(hi);
  Touch({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1});

  std::uint32_t* const pixels = FPixels.data();
  const std::size_t stride = FStride;
  const TLineInk ink = LineInkOf(Pen, Brush);

  WithPenMode(Pen.Mode(), [&](auto tag) {
    constexpr TPenMode M = decltype(tag)::value;
    auto at = [&](std::int32_t px, std::int32_t py) -> std::uint32_t& {
      return pixels[static_cast<std::size_t>(py) * stride + static_cast<std::size_t>(px)];
    };
    if (!ink.Styled) {
      WalkLine(walk, lo, hi, [&](std::int32_t px, std::int32_t py, std::int64_t) {
        std::uint32_t& p = at(px, py);
        p = Combine<M>(ink.Pen, p);
      });
    } else {
      WalkLine(walk, lo, hi, [&](std::int32_t px, std::int32_t py, std::int64_t i) {
        std::uint32_t& p = at(px, py);
        if ((ink.Pattern >> (i % 24)) & 1u)
          p = Combine<M>(ink.Pen, p);
        else if (ink.PaintGaps)
          p = Combine<M>(ink.Gap, p);
      });
    }
  });
}

void TCanvas::DrawScaledThinLine(TPoint from, TPoint to, std::int32_t scale) {
  const TLineWalk walk = MakeLineWalk(from, to);
  std::int64_t lo = 0, hi = walk.Steps() - 1;  // the end pixel is left out
  if (hi < lo) return;
  // A step's pixels reach `before` below its pixel on the minor axis and
  // `after` above it, so steps that far outside the picture still count.
  const std::int64_t before = (scale - 1) / 2, after = scale / 2;
  const std::int64_t xGrow = walk.XMajor ? 0 : 1, yGrow = 1 - xGrow;
  if (!ClipLineWalk(walk, -after * xGrow, FWidth - 1 + before * xGrow, -after * yGrow, FHeight - 1 + before * yGrow,
                    lo, hi))
    return;

  const TPoint a = walk.PixelAt(lo), b = walk.PixelAt(hi);
  const TRect band{static_cast<std::int32_t>(std::min(a.X, b.X) - before * xGrow),
                   static_cast<std::int32_t>(std::min(a.Y, b.Y) - before * yGrow),
                   static_cast<std::int32_t>(std::max(a.X, b.X) + 1 + after * xGrow),
                   static_cast<std::int32_t>(std::max(a.Y, b.Y) + 1 + after * yGrow)};
  Touch(IntersectRect(band, ClipRect()));

  std::uint32_t* const pixels = FPixels.data();
  const std::size_t stride = FStride;
  const TLineInk ink = LineInkOf(Pen, Brush);
  const std::int32_t width = FWidth, height = FHeight;

  WithPenMode(Pen.Mode(), [&](auto tag) {
    constexpr TPenMode M = decltype(tag)::value;
    WalkLine(walk, lo, hi, [&](std::int32_t px, std::int32_t py, std::int64_t i) {
      const bool on = !ink.Styled || ((ink.Pattern >> (i / scale % 24)) & 1u);
      if (!on && !ink.PaintGaps) return;
      const std::uint32_t colour = on ? ink.Pen : ink.Gap;
      for (std::int64_t d = -before; d <= after; ++d) {
        const std::int64_t x = px + d * xGrow, y = py + d * yGrow;
        if (x < 0 || y < 0 || x >= width || y >= height) continue;
        std::uint32_t& p = pixels[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)];
        p = Combine<M>(colour, p);
      }
    });
  });
}

// ---- the 2-pixel pen ----

// The 2-pixel disc is the square of offsets -1 and 0 on both axes, so the
// union of the stamps is, across the major axis, a run of two or three
// pixels at each major position: at the position between steps i - 1 and i
// the run spans from one below the lower of their minor coordinates to the
// higher one; the positions before the first and after the last step take
// that step's two pixels alone. Each run is combined once, no scratch rows.
void TCanvas::DrawTwoPixelLine(TPoint from, TPoint to) {
  const TLineWalk w = MakeLineWalk(from, to);
  if (w.Steps() == 0) return;
  const std::uint32_t pen = PixelOf(Pen.Color());
  std::uint32_t* const pixels = FPixels.data();
  const auto stride = static_cast<std::int64_t>(FStride);
  const std::int64_t majorStride = w.XMajor ? 1 : stride, minorStride = w.XMajor ? stride : 1;
  // Runs lie at the step's major position (moving forwards) or one before it.
  const std::int64_t o = w.SMajor > 0 ? 0 : -1;

  // Wholly inside with a pixel to spare: a run's possible third pixel may be
  // read and written back unchanged without looking where it lies.
  if (Holds(from, 2) && Holds(to, 2)) {
    const TLineCursor c = MakeLineCursor(w, 0, stride);
    WithPenMode(Pen.Mode(), [&](auto tag) {
      TwoPixelRunsAlong<decltype(tag)::value>(pixels, c, w.Steps(), pen, majorStride, minorStride, o, w.SMinor);
    });
    Touch({std::min(from.X, to.X) - 1, std::min(from.Y, to.Y) - 1, std::max(from.X, to.X) + 1,
           std::max(from.Y, to.Y) + 1});
    return;
  }

  // Near or beyond the edges: the steps whose runs can reach the picture,
  // each run cut to it.
  std::int64_t first = 0, last = w.Steps();  // both ends included
  if (!ClipLineWalk(w, 0, FWidth, 0, FHeight, first, last)) return;
  const std::int64_t majorLimit = w.XMajor ? FWidth : FHeight, minorLimit = w.XMajor ? FHeight : FWidth;
  std::int64_t k = 0, r = 0;
  line_detail::StartMinor(w, first, k, r);
  std::int64_t m = w.M0 + w.SMajor * first, c = w.C0 + w.SMinor * k;
  std::int64_t e = r - 2 * w.AMajor;  // a minor step when it reaches zero
  const std::int64_t twoMajor = 2 * w.AMajor, twoMinor = 2 * w.AMinor;
  std::int64_t majorLo = INT64_MAX, majorHi = INT64_MIN, minorLo = INT64_MAX, minorHi = INT64_MIN;
  WithPenMode(Pen.Mode(), [&](auto tag) {
    constexpr TPenMode M = decltype(tag)::value;
    // Pixels [n, n + count) across the major axis at major position at.
    auto run = [&](std::int64_t at, std::int64_t n, std::int64_t count) {
      if (at < 0 || at >= majorLimit) return;
      const std::int64_t n0 = std::max<std::int64_t>(n, 0), n1 = std::min(n + count, minorLimit);
      if (n0 >= n1) return;
      majorLo = std::min(majorLo, at), majorHi = std::max(majorHi, at);
      minorLo = std::min(minorLo, n0), minorHi = std::max(minorHi, n1 - 1);
      std::uint32_t* p = pixels + at * majorStride + n0 * minorStride;
      for (std::int64_t j = n0; j < n1; ++j, p += minorStride) *p = Combine<M>(pen, *p);
    };
    run(m - 1 - o, c - 1, 2);
    for (std::int64_t i = first + 1; i <= last; ++i) {
      const std::int64_t before = c;
      m += w.SMajor;
      e += twoMinor;
      if (e >= 0) e -= twoMajor, c += w.SMinor;
      run(m - w.SMajor + o, std::min(before, c) - 1, 2 + (c != before));
    }
    run(m + o, c - 1, 2);
  });
  if (majorLo > majorHi) return;
  const auto l = static_cast<std::int32_t>(majorLo), h = static_cast<std::int32_t>(majorHi);
  const auto t = static_cast<std::int32_t>(minorLo), b = static_cast<std::int32_t>(minorHi);
  Touch(w.XMajor ? TRect{l, t, h + 1, b + 1} : TRect{t, l, b + 1, h + 1});
}

// ---- wider pens, and the reference for the 2-pixel pen ----

void TCanvas::DrawWideLine(TPoint from, TPoint to, std::int32_t width) {
  const TLineWalk walk = MakeLineWalk(from, to);
  if (walk.Steps() == 0) return;
  // The pen is a disc of `width` pixels across, stamped on every pixel of the
  // centre line; offsets run from lo to hi on both axes.
  const std::int32_t lo = -(width / 2), hi = lo + width - 1;
  std::int64_t first = 0, last = walk.Steps();  // both ends included
  if (!ClipLineWalk(walk, -hi, std::int64_t{FWidth} - 1 - lo, -hi, std::int64_t{FHeight} - 1 - lo,
                    first, last))
    return;

  // Row extents of the disc: (2dx+e)^2 + (2dy+e)^2 <= width^2, e = 1 for an
  // even width (its centre lies between pixels).
  const std::int64_t e = (width % 2 == 0) ? 1 : 0;
  const std::int64_t w2 = std::int64_t{width} * width;
  std::int32_t stampLeft[TPen::MaxDrawnWidth], stampRight[TPen::MaxDrawnWidth];
  for (std::int32_t dy = lo; dy <= hi; ++dy) {
    const std::int64_t t = 2 * std::int64_t{dy} + e;
    const std::int64_t u = ISqrt(w2 - t * t);
    // 2dx + e in [-u, u]
    std::int64_t l = -u - e, r = u - e;
    l = (l >= 0) ? (l + 1) / 2 : -((-l) / 2);  // ceil(l / 2)
    r = (r >= 0) ? r / 2 : -((-r + 1) / 2);    // floor(r / 2)
    stampLeft[dy - lo] = static_cast<std::int32_t>(std::max<std::int64_t>(l, lo));
    stampRight[dy - lo] = static_cast<std::int32_t>(std::min<std::int64_t>(r, hi));
  }

  // Union of the stamps per row: always one span, since a stamp row is
  // symmetric about the centre and centres move one pixel per step.
  std::int32_t rowMin = INT32_MAX, rowMax = INT32_MIN;
  WalkLine(walk, first, last, [&](std::int32_t cx, std::int32_t cy, std::int64_t) {
    const std::int32_t top = std::max(lo, -cy), bottom = std::min(hi, FHeight - 1 - cy);
    for (std::int32_t dy = top; dy <= bottom; ++dy) {
      const auto row = static_cast<std::size_t>(cy + dy);
      FRowLeft[row] = std::min(FRowLeft[row], cx + stampLeft[dy - lo]);
      FRowRight[row] = std::max(FRowRight[row], cx + stampRight[dy - lo]);
    }
    rowMin = std::min(rowMin, cy + top);
    rowMax = std::max(rowMax, cy + bottom);
  });
  if (rowMin > rowMax) return;

  const std::uint32_t pen = PixelOf(Pen.Color());
  TRect box{INT32_MAX, rowMin, INT32_MIN, rowMax + 1};
  WithPenMode(Pen.Mode(), [&](auto tag) {
    constexpr TPenMode M = decltype(tag)::value;
    for (std::int32_t y = rowMin; y <= rowMax; ++y) {
      const auto row = static_cast<std::size_t>(y);
      const std::int32_t l = std::max(FRowLeft[row], 0), r = std::min(FRowRight[row], FWidth - 1);
      FRowLeft[row] = INT32_MAX, FRowRight[row] = INT32_MIN;
      if (l > r) continue;
      CombineSpan<M>(Row(y) + l, static_cast<std::size_t>(r - l + 1), pen);
      box.Left = std::min(box.Left, l), box.Right = std::max(box.Right, r + 1);
    }
  });
  if (box.Left < box.Right) Touch(box);
}
