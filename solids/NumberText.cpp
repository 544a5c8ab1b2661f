#include "NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>

#include <boost/multiprecision/cpp_int.hpp>

namespace {

// The significant digits a decimal keeps; of those further only whether
// any is not 0 (a last 1 stands for them), which is all that rounding it
// to the nearest double asks. Exponents beyond these say no number anyway.
constexpr std::size_t MostDigits = 800;
constexpr long MostExponent = 100000;

// A decimal as written: ±Digits × 10^Exponent, Digits without zeros in
// front or behind ("" for zero).
struct TDecimal {
  bool Negative = false;
  std::string Digits;
  long Exponent = 0;
};

std::string_view Trimmed(std::string_view Text) {
  const std::size_t first = Text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return Text.substr(first, Text.find_last_not_of(" \t") - first + 1);
}

// An optional sign, then what is left.
bool SignOf(std::string_view& Text) {
  const bool negative = !Text.empty() && Text[0] == '-';
  if (!Text.empty() && (Text[0] == '-' || Text[0] == '+')) Text.remove_prefix(1);
  return negative;
}

std::optional<TDecimal> ScanDecimal(std::string_view Text) {
  Text = Trimmed(Text);
  TDecimal d;
  d.Negative = SignOf(Text);
  bool digits = false, point = false, beyond = false;
  long exponent = 0;
  std::size_t i = 0;
  for (; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    digits = true;
    if (d.Digits.empty() && c == '0') {
      if (point) --exponent;
    } else if (d.Digits.size() < MostDigits) {
      d.Digits += c;
      if (point) --exponent;
    } else {
      beyond = beyond || c != '0';
      if (!point) ++exponent;
    }
  }
  if (!digits) return std::nullopt;
  if (i < Text.size()) {
    if (Text[i] != 'e' && Text[i] != 'E') return std::nullopt;
    std::string_view power = Text.substr(i + 1);
    const bool down = SignOf(power);
    if (power.empty()) return std::nullopt;
    long e = 0;
    for (const char c : power) {
      if (c < '0' || c > '9') return std::nullopt;
      e = std::min(e * 10 + (c - '0'), MostExponent);
    }
    exponent += down ? -e : e;
  }
  if (beyond) d.Digits += '1', --exponent;
  while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back(), ++exponent;
  d.Exponent = exponent;
  return d;
}

// The nearest double to the decimal, rounded once: with few digits by one
// multiplication or division of two exact doubles, else from the exact
// quotient of whole numbers.
std::optional<double> NearestDouble(const TDecimal& d) {
  const double zero = d.Negative ? -0.0 : 0.0;
  if (d.Digits.empty()) return zero;
  const long size = static_cast<long>(d.Digits.size());
  if (d.Exponent + size > 310) return std::nullopt;
  // Below 10^-300, as small as no setting is: 0.
  if (d.Exponent + size < -300) return zero;
  if (size <= 15 && d.Exponent >= -22 && d.Exponent <= 22) {
    constexpr double Tens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                               1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double m = static_cast<double>(std::stoull(d.Digits));
    const double v = d.Exponent >= 0 ? m * Tens[d.Exponent] : m / Tens[-d.Exponent];
    return d.Negative ? -v : v;
  }
  using boost::multiprecision::cpp_int;
  cpp_int n(d.Digits), q, r;
  cpp_int den = 1;
  if (d.Exponent >= 0)
    n *= boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(d.Exponent));
  else
    den = boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(-d.Exponent));
  // q = n·2^k / den of 53 bits, the rest r over it.
  long k = 52 - (static_cast<long>(msb(n)) - static_cast<long>(msb(den)));
  const cpp_int low = cpp_int(1) << 52, high = cpp_int(1) << 53;
  for (;;) {
    const cpp_int top = k >= 0 ? cpp_int(n << static_cast<unsigned>(k)) : n;
    const cpp_int bottom = k >= 0 ? den : cpp_int(den << static_cast<unsigned>(-k));
    divide_qr(top, bottom, q, r);
    if (q < low) {
      ++k;
    } else if (q >= high) {
      --k;
    } else {
      // Halves to even.
      const cpp_int twice = r * 2;
      const int half = twice.compare(bottom);
      if (half > 0 || (half == 0 && bit_test(q, 0))) ++q;
      break;
    }
  }
  const double v = std::ldexp(static_cast<double>(static_cast<std::uint64_t>(q)), static_cast<int>(-k));
  if (!std::isfinite(v)) return std::nullopt;
  return d.Negative ? -v : v;
}

std::optional<std::int64_t> Whole18(std::string_view Digits) {
  while (Digits.size() > 1 && Digits.front() == '0') Digits.remove_prefix(1);
  if (Digits.empty() || Digits.size() > 18) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : Digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::int64_t TenTo(long Power) {
  std::int64_t p = 1;
  while (Power-- > 0) p *= 10;
  return p;
}

TExactFraction Lowest(bool Negative, std::int64_t Top, std::int64_t Bottom) {
  const std::int64_t common = std::gcd(Top, Bottom);
  return {(Negative ? -Top : Top) / common, Bottom / common};
}

}  // namespace

std::optional<double> ReadNumber(std::string_view Text) {
  const std::optional<TDecimal> d = ScanDecimal(Text);
  if (!d) return std::nullopt;
  return NearestDouble(*d);
}

std::optional<int> ReadWholeNumber(std::string_view Text) {
  const std::optional<TDecimal> d = ScanDecimal(Text);
  if (!d || d->Exponent < 0) return std::nullopt;
  if (d->Digits.empty()) return 0;
  if (static_cast<long>(d->Digits.size()) + d->Exponent > 10) return std::nullopt;
  const long long value = std::stoll(d->Digits) * TenTo(d->Exponent);
  if (value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(d->Negative ? -value : value);
}

std::optional<TExactFraction> ReadExactNumber(std::string_view Text, bool Fractions) {
  std::string_view text = Trimmed(Text);
  if (const std::size_t slash = text.find('/'); slash != std::string_view::npos) {
    if (!Fractions) return std::nullopt;
    std::string_view top = text.substr(0, slash);
    const bool negative = SignOf(top);
    const std::optional<std::int64_t> a = Whole18(top), b = Whole18(text.substr(slash + 1));
    if (!a || !b || *b == 0) return std::nullopt;
    return Lowest(negative, *a, *b);
  }
  const std::optional<TDecimal> d = ScanDecimal(text);
  if (!d) return std::nullopt;
  if (d->Digits.empty()) return TExactFraction{};
  const long size = static_cast<long>(d->Digits.size());
  if (d->Exponent >= 0) {
    if (size + d->Exponent > 18) return std::nullopt;
    return Lowest(d->Negative, std::stoll(d->Digits) * TenTo(d->Exponent), 1);
  }
  if (size > 18 || -d->Exponent > 18) return std::nullopt;
  return Lowest(d->Negative, std::stoll(d->Digits), TenTo(-d->Exponent));
}
