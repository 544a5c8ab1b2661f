// Exact line rasterisation with clipping done in closed form.
//
// A line from A to B is walked along its major axis (x when |dx| >= |dy|):
// pixel i, for i = 0..N with N = max(|dx|, |dy|), lies i steps from A on the
// major axis and round(i * minor / major) steps on the minor axis, halves
// rounded away from A. Because pixel i is known in closed form, the range of
// i that falls inside a box is found by arithmetic, and only that range is
// walked: a line between far-away points costs what its visible pixels cost
// and sets exactly the pixels that the whole line would set inside the box.
#pragma once

#include <cstdint>

#include "Graphics.h"

struct TLineWalk {
  std::int64_t M0 = 0, C0 = 0;          // start on the major and minor axis
  std::int64_t AMajor = 0, AMinor = 0;  // absolute deltas, AMinor <= AMajor
  int SMajor = 1, SMinor = 1;           // step signs
  bool XMajor = true;

  std::int64_t Steps() const { return AMajor; }
  // Pixel i of the unclipped line, from the closed form (reference for tests).
  TPoint PixelAt(std::int64_t i) const;
};

inline TLineWalk MakeLineWalk(TPoint from, TPoint to);

// Narrows [lo, hi] to the steps whose pixels lie in the inclusive box
// [xmin, xmax] x [ymin, ymax]. Returns false when none does.
bool ClipLineWalk(const TLineWalk& w, std::int64_t xmin, std::int64_t xmax, std::int64_t ymin,
                  std::int64_t ymax, std::int64_t& lo, std::int64_t& hi);

// Walks steps lo..hi (already clipped, so every pixel fits 32 bits) and calls
// visit(x, y, i) for each.
template <class Visit>
void WalkLine(const TLineWalk& w, std::int64_t lo, std::int64_t hi, Visit&& visit);

// A walk's position as a word offset into a bitmap whose rows lie Stride
// words apart, stepped along the major axis; minor steps are taken without
// branches. Made for step i of a clipped walk (so that its pixels exist).
struct TLineCursor {
  std::int64_t At;                    // word offset of the current pixel
  std::int64_t E;                     // a minor step whenever it reaches zero
  std::int64_t MajorMove, MinorMove;  // words per step on each axis
  std::int64_t TwoMajor, TwoMinor;

  // Returns all ones when the step was also a minor step, 0 otherwise.
  std::int64_t Step() {
    At += MajorMove;
    E += TwoMinor;
    const std::int64_t minor = ~(E >> 63);  // all ones when E >= 0
    E -= TwoMajor & minor;
    At += MinorMove & minor;
    return minor;
  }
};

// Inline, with no division for step 0, where every walk inside the picture starts.
inline TLineCursor MakeLineCursor(const TLineWalk& w, std::int64_t i, std::int64_t stride);

// ---- implementation of the templates ----

namespace line_detail {
__extension__ typedef __int128 Int128;
// Minor offset k and remainder r of step i: 2*i*AMinor + AMajor = k*2*AMajor + r.
void StartMinor(const TLineWalk& w, std::int64_t i, std::int64_t& k, std::int64_t& r);
}  // namespace line_detail

template <class Visit>
void WalkLine(const TLineWalk& w, std::int64_t lo, std::int64_t hi, Visit&& visit) {
  if (lo > hi) return;
  std::int64_t k = 0, r = 0;
  line_detail::StartMinor(w, lo, k, r);
  const std::int64_t twoMajor = 2 * w.AMajor, twoMinor = 2 * w.AMinor;
  std::int64_t major = w.M0 + w.SMajor * lo;
  std::int64_t minor = w.C0 + w.SMinor * k;
  for (std::int64_t i = lo; i <= hi; ++i) {
    if (w.XMajor)
      visit(static_cast<std::int32_t>(major), static_cast<std::int32_t>(minor), i);
    else
      visit(static_cast<std::int32_t>(minor), static_cast<std::int32_t>(major), i);
    major += w.SMajor;
    r += twoMinor;
    if (r >= twoMajor) {
      r -= twoMajor;
      minor += w.SMinor;
    }
  }
}

inline TLineWalk MakeLineWalk(TPoint from, TPoint to) {
  TLineWalk w;
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  const std::int64_t adx = dx < 0 ? -dx : dx;
  const std::int64_t ady = dy < 0 ? -dy : dy;
  w.XMajor = adx >= ady;
  if (w.XMajor) {
    w.M0 = from.X, w.C0 = from.Y, w.AMajor = adx, w.AMinor = ady;
    w.SMajor = dx < 0 ? -1 : 1, w.SMinor = dy < 0 ? -1 : 1;
  } else {
    w.M0 = from.Y, w.C0 = from.X, w.AMajor = ady, w.AMinor = adx;
    w.SMajor = dy < 0 ? -1 : 1, w.SMinor = dx < 0 ? -1 : 1;
  }
  return w;
}

inline TLineCursor MakeLineCursor(const TLineWalk& w, std::int64_t i, std::int64_t stride) {
  std::int64_t k = 0, r = w.AMajor;
  if (i != 0) line_detail::StartMinor(w, i, k, r);
  const std::int64_t major = w.M0 + w.SMajor * i, minor = w.C0 + w.SMinor * k;
  TLineCursor c;
  c.At = w.XMajor ? minor * stride + major : major * stride + minor;
  c.E = r - 2 * w.AMajor;
  c.MajorMove = w.XMajor ? w.SMajor : w.SMajor * stride;
  c.MinorMove = w.XMajor ? w.SMinor * stride : w.SMinor;
  c.TwoMajor = 2 * w.AMajor, c.TwoMinor = 2 * w.AMinor;
  return c;
}
