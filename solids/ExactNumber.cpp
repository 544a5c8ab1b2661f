#include "ExactNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace {

using TWhole = boost::multiprecision::cpp_int;

// The root M of the one of two numbers that has a √M; both roots the same
// where both have one.
const TSurd& RootOf(const TExactNumber& x, const TExactNumber& y) {
  if (x.B.IsZero()) return y.M;
  if (!y.B.IsZero() && !(x.M == y.M)) throw std::domain_error("numbers over two different roots");
  return x.M;
}

int SignOf(const TRational& r) { return r.sign(); }

TWhole WholeRoot(const TWhole& n) { return boost::multiprecision::sqrt(n); }

bool IsSquareWhole(const TWhole& n) {
  if (n < 0) return false;
  const TWhole r = WholeRoot(n);
  return r * r == n;
}

// The non-negative rational root of r where it is a rational's square.
std::optional<TRational> RationalRoot(const TRational& r) {
  const TWhole top = numerator(r), bottom = denominator(r);
  if (!IsSquareWhole(top) || !IsSquareWhole(bottom)) return std::nullopt;
  return TRational(WholeRoot(top), WholeRoot(bottom));
}

// n = k²·s with s free of squares, for n > 0: every factor below a bound
// tried (all of them for the numbers a textbook's cut gives), a square
// left over found too; past the bound s may keep a square, still exact.
std::pair<TWhole, TWhole> SplitSquare(TWhole n) {
  TWhole k = 1, s = 1;
  const auto take = [&](const auto& p) {
    const TWhole pp = p * p;
    while (n % pp == 0) n /= pp, k *= p;
    if (n % p == 0) n /= p, s *= p;
  };
  if (n <= std::numeric_limits<std::uint64_t>::max()) {
    auto small = static_cast<std::uint64_t>(n);
    n = 1;
    std::uint64_t kk = 1, ss = 1;
    const auto step = [&](std::uint64_t p) {
      while (small % (p * p) == 0) small /= p * p, kk *= p;
      if (small % p == 0) small /= p, ss *= p;
    };
    step(2);
    for (std::uint64_t p = 3; p <= 65535 && p * p <= small; p += 2) step(p);
    k = kk, s = ss, n = small;
  } else {
    take(TWhole(2));
    for (int p = 3; p <= 997 && TWhole(p) * p <= n; p += 2) take(TWhole(p));
  }
  if (n > 1 && IsSquareWhole(n)) k *= WholeRoot(n), n = 1;
  return {k, s * n};
}

TWhole LeastCommon(const TWhole& a, const TWhole& b) { return a / boost::multiprecision::gcd(a, b) * b; }

// One term of a written number: Coefficient·√(its root), the root told by
// its kind and its written radicand.
enum class TRootKind { Whole, Surd, Tower };
struct TAtom {
  TRational Coefficient;
  TRootKind Kind = TRootKind::Whole;
  TWhole Whole = 1;   // the square-free radicand of a Whole root (1: no root)
  TWhole P = 0, Q = 0;  // a Surd root's radicand P + Q√5, whole numbers
  std::string Key;    // its radicand as written
};
using TAtoms = std::vector<TAtom>;

void Add(TAtoms& out, TAtom atom) {
  if (atom.Coefficient.is_zero()) return;
  for (TAtom& a : out)
    if (a.Kind == atom.Kind && a.Key == atom.Key) {
      a.Coefficient += atom.Coefficient;
      return;
    }
  out.push_back(std::move(atom));
}

// c·√r, r ≥ 0 rational.
void AddRationalRoot(TAtoms& out, const TRational& c, const TRational& r) {
  if (c.is_zero() || r.is_zero()) return;
  const TWhole top = numerator(r), bottom = denominator(r);
  const auto [k, s] = SplitSquare(top * bottom);
  TAtom atom;
  atom.Coefficient = c * TRational(k, bottom);
  atom.Whole = s;
  atom.Key = s.str();
  Add(out, std::move(atom));
}

std::string WrittenAtoms(TAtoms atoms);

std::string SurdKey(const TWhole& P, const TWhole& Q) {
  TAtoms terms;
  Add(terms, TAtom{TRational(P), TRootKind::Whole, 1, 0, 0, "1"});
  Add(terms, TAtom{TRational(Q), TRootKind::Whole, 5, 0, 0, "5"});
  return WrittenAtoms(std::move(terms));
}

// c·√x, x ≥ 0 in Q(√5): √(p + q√5) = √u ± √v where p² − 5q² is a
// rational square, else the root kept with its rational squares outside.
void AddSurdRoot(TAtoms& out, const TRational& c, const TSurd& x) {
  if (c.is_zero() || x.IsZero()) return;
  if (x.IsRational()) return AddRationalRoot(out, c, x.A);
  const TRational n = x.A * x.A - 5 * x.B * x.B;
  if (n.sign() >= 0)
    if (const std::optional<TRational> r = RationalRoot(n)) {
      AddRationalRoot(out, c, (x.A + *r) / 2);
      AddRationalRoot(out, c * x.B.sign(), (x.A - *r) / 2);
      return;
    }
  const TWhole l = LeastCommon(denominator(x.A), denominator(x.B));
  const TRational ll = TRational(l * l);
  TWhole P = numerator(TRational(x.A * ll)), Q = numerator(TRational(x.B * ll));
  const TWhole g = boost::multiprecision::gcd(P, Q);
  const TWhole k = SplitSquare(abs(g)).first;
  P /= k * k, Q /= k * k;
  TAtom atom;
  atom.Coefficient = c * TRational(k, l);
  atom.Kind = TRootKind::Surd;
  atom.P = P, atom.Q = Q;
  atom.Key = SurdKey(P, Q);
  Add(out, std::move(atom));
}

TAtoms AtomsOf(const TRootSum& x);

// c·√x, x ≥ 0 with a √m: denested where a² − b²m is a square in Q(√5).
void AddRoot(TAtoms& out, const TRational& c, const TExactNumber& x) {
  if (c.is_zero() || x.IsZero()) return;
  if (x.IsSurd()) return AddSurdRoot(out, c, x.A);
  const TSurd n = x.A * x.A - x.B * x.B * x.M;
  if (Sign(n) >= 0)
    if (const std::optional<TSurd> r = SquareRootOf(n)) {
      AddSurdRoot(out, c, (x.A + *r) / 2);
      AddSurdRoot(out, c * Sign(x.B), (x.A - *r) / 2);
      return;
    }
  // The radicand's rational squares outside, by its own written terms.
  const TAtoms inside = AtomsOf(NumberOf(x));
  TWhole l = 1, g = 0;
  for (const TAtom& a : inside) l = LeastCommon(l, denominator(a.Coefficient));
  for (const TAtom& a : inside) g = boost::multiprecision::gcd(g, numerator(TRational(a.Coefficient * TRational(l * l))));
  const TWhole k = SplitSquare(abs(g)).first;
  const TExactNumber reduced = x * TExactNumber(TSurd(TRational(l * l, k * k)));
  TAtom atom;
  atom.Coefficient = c * TRational(k, l);
  atom.Kind = TRootKind::Tower;
  atom.Key = WrittenAtoms(AtomsOf(NumberOf(reduced)));
  Add(out, std::move(atom));
}

// Roots of a + b√5 that are one another's times a number of Q(√5), as
// √(50 + 10√5) is √5·√(10 + 2√5), made one: c₁√R + c₂κ√R = √((c₁ + c₂κ)²R),
// the regular pentagon's √(25 + 10√5)/4 rather than a sum of two.
void MergeSurdRoots(TAtoms& atoms) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < atoms.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < atoms.size() && !merged; ++j) {
        if (atoms[i].Kind != TRootKind::Surd || atoms[j].Kind != TRootKind::Surd) continue;
        const TSurd ri(TRational(atoms[i].P), TRational(atoms[i].Q)), rj(TRational(atoms[j].P), TRational(atoms[j].Q));
        const std::optional<TSurd> k = SquareRootOf(rj / ri);
        if (!k) continue;
        const TSurd c = TSurd(atoms[i].Coefficient) + TSurd(atoms[j].Coefficient) * *k;
        atoms.erase(atoms.begin() + static_cast<std::ptrdiff_t>(j));
        atoms.erase(atoms.begin() + static_cast<std::ptrdiff_t>(i));
        TAtoms one;
        if (!c.IsZero()) AddSurdRoot(one, Sign(c), c * c * ri);
        for (TAtom& a : one) Add(atoms, std::move(a));
        merged = true;
      }
  }
}

// c·√r = a₁√r + a₂√(5r) + b₁√(mr) + b₂√(5mr) for c = a₁ + a₂√5 + (b₁ + b₂√5)√m.
TAtoms AtomsOf(const TRootSum& x) {
  TAtoms out;
  for (const TRootTerm& t : x) {
    const TExactNumber& c = t.Coefficient;
    const TExactNumber m(c.M);
    if (!c.A.A.is_zero()) AddRoot(out, c.A.A, t.Radicand);
    if (!c.A.B.is_zero()) AddRoot(out, c.A.B, TExactNumber(5) * t.Radicand);
    if (!c.B.A.is_zero()) AddRoot(out, c.B.A, m * t.Radicand);
    if (!c.B.B.is_zero()) AddRoot(out, c.B.B, TExactNumber(5) * m * t.Radicand);
  }
  std::erase_if(out, [](const TAtom& a) { return a.Coefficient.is_zero(); });
  MergeSurdRoots(out);
  return out;
}

std::string WrittenAtoms(TAtoms atoms) {
  std::erase_if(atoms, [](const TAtom& a) { return a.Coefficient.is_zero(); });
  if (atoms.empty()) return "0";
  // The rational term first, then the roots of whole numbers from the
  // smallest, then those of a + b√5, then those with √m.
  std::sort(atoms.begin(), atoms.end(), [](const TAtom& a, const TAtom& b) {
    if (a.Kind != b.Kind) return a.Kind < b.Kind;
    if (a.Kind == TRootKind::Whole) return a.Whole < b.Whole;
    if (a.Kind == TRootKind::Surd) return std::tie(a.P, a.Q) < std::tie(b.P, b.Q);
    return a.Key < b.Key;
  });
  TWhole d = 1;
  for (const TAtom& a : atoms) d = LeastCommon(d, denominator(a.Coefficient));
  struct TPiece {
    bool Negative;
    std::string Text;
  };
  std::vector<TPiece> pieces;
  for (const TAtom& a : atoms) {
    const TWhole n = numerator(TRational(a.Coefficient * TRational(d)));
    const TWhole size = abs(n);
    std::string root;
    if (a.Kind == TRootKind::Whole && a.Whole != 1) root = "√" + a.Key;
    else if (a.Kind != TRootKind::Whole) root = "√(" + a.Key + ")";
    std::string text = root.empty() ? size.str() : (size == 1 ? "" : size.str()) + root;
    pieces.push_back({n < 0, std::move(text)});
  }
  const bool allNegative =
      std::all_of(pieces.begin(), pieces.end(), [](const TPiece& p) { return p.Negative; });
  const bool outsideMinus = allNegative && pieces.size() > 1 && d != 1;
  if (outsideMinus)
    for (TPiece& p : pieces) p.Negative = false;
  // A sum starts with a term added, as √5 - 1 rather than -1 + √5.
  const auto firstPlus = std::find_if(pieces.begin(), pieces.end(), [](const TPiece& p) { return !p.Negative; });
  if (firstPlus != pieces.end()) std::rotate(pieces.begin(), firstPlus, firstPlus + 1);
  std::string sum;
  for (const TPiece& p : pieces)
    sum += sum.empty() ? (p.Negative ? "-" : "") + p.Text : (p.Negative ? " - " : " + ") + p.Text;
  if (d == 1) return sum;
  if (pieces.size() == 1) return sum + "/" + d.str();
  return (outsideMinus ? "-(" : "(") + sum + ")/" + d.str();
}

}  // namespace

TSurd operator+(const TSurd& x, const TSurd& y) { return {x.A + y.A, x.B + y.B}; }
TSurd operator-(const TSurd& x, const TSurd& y) { return {x.A - y.A, x.B - y.B}; }
TSurd operator-(const TSurd& x) { return {-x.A, -x.B}; }
TSurd operator*(const TSurd& x, const TSurd& y) {
  if (x.B.is_zero() && y.B.is_zero()) return {x.A * y.A};
  return {x.A * y.A + 5 * x.B * y.B, x.A * y.B + x.B * y.A};
}
TSurd operator/(const TSurd& x, const TSurd& y) {
  if (y.IsZero()) throw std::domain_error("division by zero");
  if (y.B.is_zero()) return {x.A / y.A, x.B / y.A};
  const TRational n = y.A * y.A - 5 * y.B * y.B;
  const TSurd t = x * TSurd(y.A, -y.B);
  return {t.A / n, t.B / n};
}

int Sign(const TSurd& x) {
  const int a = SignOf(x.A), b = SignOf(x.B);
  if (b == 0) return a;
  if (a == 0 || a == b) return b;
  // Opposite signs: the larger square wins.
  const int c = SignOf(x.A * x.A - 5 * x.B * x.B);
  return c > 0 ? a : b;
}

std::optional<TSurd> SquareRootOf(const TSurd& x) {
  if (Sign(x) < 0) return std::nullopt;
  if (x.IsZero()) return TSurd();
  if (x.IsRational()) {
    if (const auto r = RationalRoot(x.A)) return TSurd(*r);
    if (const auto r = RationalRoot(x.A / 5)) return TSurd(0, *r);
    return std::nullopt;
  }
  // (s + t√5)² = s² + 5t² + 2st√5: s² a root of z² - pz + 5q²/4.
  const TRational n = x.A * x.A - 5 * x.B * x.B;
  const std::optional<TRational> r = n.sign() >= 0 ? RationalRoot(n) : std::nullopt;
  if (!r) return std::nullopt;
  const TRational plus = (x.A + *r) / 2, minus = (x.A - *r) / 2;
  for (const TRational* ss : {&plus, &minus}) {
    const std::optional<TRational> s = ss->sign() > 0 ? RationalRoot(*ss) : std::nullopt;
    if (!s) continue;
    const TSurd y(*s, x.B / (2 * *s));
    if (y * y == x) return Sign(y) < 0 ? -y : y;
  }
  return std::nullopt;
}

long double DecimalOf(const TSurd& x) {
  return x.A.convert_to<long double>() + x.B.convert_to<long double>() * std::sqrt(5.0L);
}

bool operator==(const TExactNumber& x, const TExactNumber& y) {
  return x.A == y.A && x.B == y.B && (x.B.IsZero() || x.M == y.M);
}

TExactNumber operator+(const TExactNumber& x, const TExactNumber& y) { return {x.A + y.A, x.B + y.B, RootOf(x, y)}; }
TExactNumber operator-(const TExactNumber& x, const TExactNumber& y) { return {x.A - y.A, x.B - y.B, RootOf(x, y)}; }
TExactNumber operator-(const TExactNumber& x) { return {-x.A, -x.B, x.M}; }
TExactNumber operator*(const TExactNumber& x, const TExactNumber& y) {
  const TSurd& m = RootOf(x, y);
  if (x.B.IsZero() && y.B.IsZero()) return {x.A * y.A, TSurd(), m};
  if (x.B.IsZero()) return {x.A * y.A, x.A * y.B, m};
  if (y.B.IsZero()) return {x.A * y.A, x.B * y.A, m};
  return {x.A * y.A + x.B * y.B * m, x.A * y.B + x.B * y.A, m};
}
TExactNumber operator/(const TExactNumber& x, const TExactNumber& y) {
  if (y.IsZero()) throw std::domain_error("division by zero");
  const TSurd& m = RootOf(x, y);
  if (y.B.IsZero()) return {x.A / y.A, x.B / y.A, m};
  // Times the conjugate, over a² - b²m, no zero while m is no square.
  const TSurd n = y.A * y.A - y.B * y.B * m;
  const TExactNumber t = x * TExactNumber(y.A, -y.B, m);
  return {t.A / n, t.B / n, m};
}

int Sign(const TExactNumber& x) {
  const int a = Sign(x.A), b = Sign(x.B);
  if (b == 0) return a;
  if (a == 0 || a == b) return b;
  const int c = Sign(x.A * x.A - x.B * x.B * x.M);
  return c > 0 ? a : b;
}

TExactNumber Abs(const TExactNumber& x) { return Sign(x) < 0 ? -x : x; }

long double DecimalOf(const TExactNumber& x) {
  if (x.B.IsZero()) return DecimalOf(x.A);
  return DecimalOf(x.A) + DecimalOf(x.B) * std::sqrt(DecimalOf(x.M));
}

TRootSum RootOf(const TExactNumber& x) { return {{TExactNumber(1), x}}; }
TRootSum NumberOf(const TExactNumber& x) { return {{x, TExactNumber(1)}}; }

TRootSum operator+(TRootSum x, const TRootSum& y) {
  x.insert(x.end(), y.begin(), y.end());
  return x;
}

long double DecimalOf(const TRootSum& x) {
  long double sum = 0;
  for (const TRootTerm& t : x) sum += DecimalOf(t.Coefficient) * std::sqrt(DecimalOf(t.Radicand));
  return sum;
}

std::string WrittenForm(const TRootSum& x) { return WrittenAtoms(AtomsOf(x)); }
std::string WrittenForm(const TExactNumber& x) { return WrittenForm(NumberOf(x)); }

TRational RationalOf(double r) {
  if (!std::isfinite(r)) throw std::domain_error("no rational");
  int exponent = 0;
  // r = m·2^(e - 53) with m whole, exactly.
  const double mantissa = std::frexp(r, &exponent);
  const auto whole = static_cast<long long>(std::ldexp(mantissa, 53));
  TRational q(whole);
  exponent -= 53;
  const TRational two = exponent >= 0 ? TRational(TWhole(1) << exponent) : TRational(TWhole(1), TWhole(1) << -exponent);
  return q * two;
}
