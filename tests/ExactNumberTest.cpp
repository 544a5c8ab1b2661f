// The exact numbers of a cut: Q(√5) and one root more over it, their
// signs, square roots and the forms a textbook writes them in.
#include <gtest/gtest.h>

#include <random>

#include "ExactFormEval.h"
#include "ExactNumber.h"

namespace {

TRational Q(int a, int b = 1) { return TRational(a, b); }
TExactNumber Surd(TRational a, TRational b = 0) { return TExactNumber(TSurd(std::move(a), std::move(b))); }

TEST(ExactNumber, FormsAreWrittenAsATextbookWritesThem) {
  const TSurd m(10, 2);  // a root no square in Q(√5): √(10 + 2√5)
  const struct {
    TRootSum Value;
    const char* Form;
  } rows[] = {
      {NumberOf(1), "1"},
      {NumberOf(Surd(Q(1, 6))), "1/6"},
      {RootOf(Surd(Q(1, 2))), "√2/2"},
      {RootOf(Surd(Q(27, 16))), "3√3/4"},
      {RootOf(Surd(Q(49 * 17, 576))), "7√17/24"},
      {NumberOf(2) + RootOf(8), "2 + 2√2"},
      {RootOf(Surd(Q(89, 64))), "√89/8"},
      {NumberOf(Surd(Q(5, 4), Q(1, 4))), "(5 + √5)/4"},
      {RootOf(Surd(Q(10, 16), Q(2, 16))), "√(10 + 2√5)/4"},
      {NumberOf(Surd(Q(15, 4), Q(7, 4))), "(15 + 7√5)/4"},
      // Denested where they denest: √((3 + √5)/2) is the golden ratio.
      {RootOf(Surd(Q(3, 2), Q(1, 2))), "(1 + √5)/2"},
      {RootOf(Surd(6, -2)), "√5 - 1"},
      {RootOf(Surd(Q(12), Q(4))), "√2 + √10"},
      // Rational squares outside the root, the rest kept inside.
      {RootOf(Surd(Q(40), Q(8))), "2√(10 + 2√5)"},
      {RootOf(Surd(Q(5), Q(-2))), "√(5 - 2√5)"},
      // The same root collected, and a root times √5 one with it.
      {RootOf(2) + RootOf(8) + RootOf(Surd(Q(1, 2))), "7√2/2"},
      {RootOf(Surd(Q(250, 256), Q(50, 256))) + RootOf(Surd(Q(50, 256), Q(10, 256))), "√(25 + 10√5)/4"},
      {NumberOf(Surd(Q(-1, 2))), "-1/2"},
      {NumberOf(Surd(Q(-1, 2), Q(-1, 2))), "-(1 + √5)/2"},
      {NumberOf(Surd(Q(-1), Q(1))), "√5 - 1"},
      {NumberOf(Surd(Q(3), Q(-1))), "3 - √5"},
      {NumberOf(0) + RootOf(0), "0"},
      {NumberOf(2) + NumberOf(-2), "0"},
      // With a root more: kept as it is, or denested over Q(√5).
      {NumberOf(TExactNumber(3, 1, m)), "3 + √(10 + 2√5)"},
      {RootOf(TExactNumber(4, 2, TSurd(3))), "1 + √3"},
      {RootOf(TExactNumber(TSurd(Q(3)), TSurd(Q(1)), m)), "√(3 + √(10 + 2√5))"},
  };
  for (const auto& r : rows) {
    const std::string form = WrittenForm(r.Value);
    EXPECT_EQ(form, r.Form) << r.Form;
    const std::optional<long double> back = TExactFormReader::ValueOf(form);
    ASSERT_TRUE(back.has_value()) << form;
    EXPECT_NEAR(static_cast<double>(*back), static_cast<double>(DecimalOf(r.Value)), 1e-12) << form;
  }
}

TEST(ExactNumber, SignsAndRootsAreExactWhereDecimalsTie) {
  // 2.236067977… against √5, and a difference far below a double's reach.
  EXPECT_EQ(Sign(TSurd(TRational(2236067977LL, 1000000000LL), Q(-1))), -1);
  EXPECT_EQ(Sign(TSurd(TRational(2236067978LL, 1000000000LL), Q(-1))), 1);
  const TSurd phi(Q(1, 2), Q(1, 2));
  EXPECT_EQ(Sign(phi * phi - phi - TSurd(1)), 0);
  EXPECT_EQ(SquareRootOf(phi * phi), phi);
  EXPECT_EQ(SquareRootOf(TSurd(Q(5, 4))), TSurd(0, Q(1, 2)));
  EXPECT_FALSE(SquareRootOf(TSurd(10, 2)).has_value());
  EXPECT_FALSE(SquareRootOf(TSurd(-1)).has_value());
  // Over √m: 1 - √(10 + 2√5)/4 = 0.0489434837…
  const TExactNumber x(TSurd(1), TSurd(Q(-1, 4)), TSurd(10, 2));
  EXPECT_EQ(Sign(x - Surd(Q(48943, 1000000))), 1);
  EXPECT_EQ(Sign(x - Surd(Q(48944, 1000000))), -1);
  EXPECT_THROW(TSurd(1) / TSurd(0), std::domain_error);
  EXPECT_EQ(RationalOf(0.1), TRational(3602879701896397, boost::multiprecision::cpp_int(1) << 55));
}

// Random numbers of Q(√5)(√m): the field's rules hold exactly, the sign is
// the decimal's, and every written form reads back as the decimal.
TEST(ExactNumber, RandomNumbersKeepTheFieldsRulesAndTheirFormsReadBack) {
  std::mt19937 random(11);
  const auto small = [&](int most) { return std::uniform_int_distribution<int>(-most, most)(random); };
  const auto rational = [&] { return Q(small(12), std::uniform_int_distribution<int>(1, 9)(random)); };
  const auto surd = [&] { return TSurd(rational(), small(2) == 0 ? Q(0) : rational()); };
  // Roots that are no squares in Q(√5).
  const TSurd roots[] = {TSurd(3), TSurd(2), TSurd(10, 2), TSurd(Q(5, 4), Q(1, 4)), TSurd(7, -3), TSurd(6)};
  for (int trial = 0; trial < 400; ++trial) {
    const TSurd m = roots[static_cast<std::size_t>(trial) % std::size(roots)];
    const TExactNumber x(surd(), surd(), m), y(surd(), surd(), m);
    const std::string inputs = "trial " + std::to_string(trial);
    EXPECT_EQ(x + y - y, x) << inputs;
    if (!y.IsZero()) {
      EXPECT_EQ(x * y / y, x) << inputs;
    }
    EXPECT_EQ(x * (y + TExactNumber(1)), x * y + x) << inputs;
    const long double dx = DecimalOf(x);
    if (std::abs(dx) > 1e-12) {
      EXPECT_EQ(Sign(x), dx > 0 ? 1 : -1) << inputs << " " << static_cast<double>(dx);
    }
    const TRootSum sum = NumberOf(x) + RootOf(Abs(y)) + RootOf(Abs(x * y)) + NumberOf(TExactNumber(x.A));
    const std::string form = WrittenForm(sum);
    const std::optional<long double> back = TExactFormReader::ValueOf(form);
    ASSERT_TRUE(back.has_value()) << inputs << ": " << form;
    EXPECT_NEAR(static_cast<double>(*back), static_cast<double>(DecimalOf(sum)), 1e-9) << inputs << ": " << form;
  }
}

}  // namespace
