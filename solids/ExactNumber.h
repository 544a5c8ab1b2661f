// Numbers a cut of a regular solid is measured in, exactly: the solids'
// corners lie in Q(√5) (the golden ratio's field), a plane moved along its
// unit normal adds one more square root √m over that field, and lengths,
// areas and volumes are square roots of such numbers. Each is written as a
// Japanese textbook writes it ("√2/2", "2 + 2√2", "(15 + 7√5)/4",
// "√(10 + 2√5)/4"), and evaluated to its decimal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/multiprecision/cpp_int.hpp>

using TRational = boost::multiprecision::cpp_rational;

// a + b√5, a and b rational.
struct TSurd {
  TRational A, B;

  TSurd() = default;
  TSurd(TRational a, TRational b = 0) : A(std::move(a)), B(std::move(b)) {}
  TSurd(int a) : A(a) {}

  bool IsZero() const { return A.is_zero() && B.is_zero(); }
  bool IsRational() const { return B.is_zero(); }
  friend bool operator==(const TSurd&, const TSurd&) = default;
};

TSurd operator+(const TSurd& x, const TSurd& y);
TSurd operator-(const TSurd& x, const TSurd& y);
TSurd operator-(const TSurd& x);
TSurd operator*(const TSurd& x, const TSurd& y);
// Divides by a nonzero number (zero raises std::domain_error).
TSurd operator/(const TSurd& x, const TSurd& y);
// -1, 0 or 1, as the real number a + b√5 (√5 > 0) lies.
int Sign(const TSurd& x);
// The square root in Q(√5) of x ≥ 0 where it has one (√((3 + √5)/2) =
// (1 + √5)/2), the non-negative one.
std::optional<TSurd> SquareRootOf(const TSurd& x);
long double DecimalOf(const TSurd& x);

// a + b√m over Q(√5): M is the one root a cut adds, the same for all the
// numbers of one cut, positive and no square in Q(√5) (so that every
// nonzero number has an inverse); 0 where no root is added (B then 0).
struct TExactNumber {
  TSurd A, B, M;

  TExactNumber() = default;
  TExactNumber(TSurd a) : A(std::move(a)) {}
  TExactNumber(int a) : A(a) {}
  TExactNumber(TSurd a, TSurd b, TSurd m) : A(std::move(a)), B(std::move(b)), M(std::move(m)) {}

  bool IsZero() const { return A.IsZero() && B.IsZero(); }
  // In Q(√5), with no √m.
  bool IsSurd() const { return B.IsZero(); }
  bool IsRational() const { return B.IsZero() && A.IsRational(); }
  // Exactly equal (the root M counts only where B is not 0).
  friend bool operator==(const TExactNumber& x, const TExactNumber& y);
};

TExactNumber operator+(const TExactNumber& x, const TExactNumber& y);
TExactNumber operator-(const TExactNumber& x, const TExactNumber& y);
TExactNumber operator-(const TExactNumber& x);
TExactNumber operator*(const TExactNumber& x, const TExactNumber& y);
TExactNumber operator/(const TExactNumber& x, const TExactNumber& y);
int Sign(const TExactNumber& x);
TExactNumber Abs(const TExactNumber& x);
long double DecimalOf(const TExactNumber& x);

// Σ Coefficient·√Radicand, every radicand ≥ 0: a length (√ of a squared
// length), an area or a volume (a number times the root of a square), and
// their sums, perimeters and surfaces.
struct TRootTerm {
  TExactNumber Coefficient, Radicand;
};
using TRootSum = std::vector<TRootTerm>;

// The root of x ≥ 0 alone; x alone.
TRootSum RootOf(const TExactNumber& x);
TRootSum NumberOf(const TExactNumber& x);
TRootSum operator+(TRootSum x, const TRootSum& y);
long double DecimalOf(const TRootSum& x);

// As a textbook writes it: square roots of rationals as a√b/c with b
// square-free; roots of a + b√5 denested where they denest, else
// √(a + b√5) with rational squares pulled out; terms with the same root
// collected, a common denominator, " + " and " - " between the terms
// ("2 + 2√2", "(5 + √5)/4", "√89/8", "-√2/2", "0").
std::string WrittenForm(const TRootSum& x);
std::string WrittenForm(const TExactNumber& x);
// The rational r exactly, as the fraction it is (a binary double's own value too).
TRational RationalOf(double r);
