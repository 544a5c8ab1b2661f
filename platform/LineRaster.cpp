#include "LineRaster.h"

#include <algorithm>

using line_detail::Int128;

namespace {

Int128 FloorDiv(Int128 a, Int128 b) {  // b > 0
  Int128 q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}

Int128 CeilDiv(Int128 a, Int128 b) { return -FloorDiv(-a, b); }

std::int64_t ClampToI64(Int128 v) {
  constexpr Int128 lo = INT64_MIN / 4, hi = INT64_MAX / 4;
  return static_cast<std::int64_t>(std::clamp(v, lo, hi));
}

}  // namespace

void line_detail::StartMinor(const TLineWalk& w, std::int64_t i, std::int64_t& k, std::int64_t& r) {
  if (w.AMajor == 0) {
    k = 0, r = 0;
    return;
  }
  if (i == 0) {  // where every walk inside the picture starts
    k = 0, r = w.AMajor;
    return;
  }
  // Lines within the picture's reach fit 64 bits; far-away ones need 128.
  if (w.AMajor < (std::int64_t{1} << 30) && i >= 0 && i < (std::int64_t{1} << 30)) {
    const std::int64_t num = 2 * i * w.AMinor + w.AMajor, den = 2 * w.AMajor;
    k = num / den;
    r = num - k * den;
    return;
  }
  const Int128 num = Int128{2} * i * w.AMinor + w.AMajor;
  const Int128 den = Int128{2} * w.AMajor;
  const Int128 q = FloorDiv(num, den);
  k = static_cast<std::int64_t>(q);
  r = static_cast<std::int64_t>(num - q * den);
}

TPoint TLineWalk::PixelAt(std::int64_t i) const {
  std::int64_t k = 0, r = 0;
  line_detail::StartMinor(*this, i, k, r);
  const auto major = static_cast<std::int32_t>(M0 + SMajor * i);
  const auto minor = static_cast<std::int32_t>(C0 + SMinor * k);
  return XMajor ? TPoint{major, minor} : TPoint{minor, major};
}

bool ClipLineWalk(const TLineWalk& w, std::int64_t xmin, std::int64_t xmax, std::int64_t ymin,
                  std::int64_t ymax, std::int64_t& lo, std::int64_t& hi) {
  const std::int64_t mlo = w.XMajor ? xmin : ymin, mhi = w.XMajor ? xmax : ymax;
  const std::int64_t clo = w.XMajor ? ymin : xmin, chi = w.XMajor ? ymax : xmax;

  // Major axis: the coordinate moves by one per step.
  if (w.SMajor > 0) {
    lo = std::max(lo, mlo - w.M0), hi = std::min(hi, mhi - w.M0);
  } else {
    lo = std::max(lo, w.M0 - mhi), hi = std::min(hi, w.M0 - mlo);
  }
  if (lo > hi) return false;

  // Minor axis: offset k(i) = floor((2*i*AMinor + AMajor) / (2*AMajor)) must
  // stay in [kmin, kmax].
  const std::int64_t kmin = w.SMinor > 0 ? clo - w.C0 : w.C0 - chi;
  const std::int64_t kmax = w.SMinor > 0 ? chi - w.C0 : w.C0 - clo;
  if (w.AMinor == 0) {
    // k is 0 for every step.
    return kmin <= 0 && 0 <= kmax;
  }
  const Int128 den = Int128{2} * w.AMinor;
  // k(i) >= kmin  <=>  2*i*AMinor >= AMajor*(2*kmin - 1)
  const Int128 first = CeilDiv(Int128{w.AMajor} * (Int128{2} * kmin - 1), den);
  // k(i) <= kmax  <=>  2*i*AMinor < AMajor*(2*kmax + 1)
  const Int128 last = CeilDiv(Int128{w.AMajor} * (Int128{2} * kmax + 1), den) - 1;
  lo = std::max(lo, ClampToI64(first));
  hi = std::min(hi, ClampToI64(last));
  return lo <= hi;
}
