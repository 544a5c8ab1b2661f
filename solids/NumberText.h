// A number as a user writes it, read one way in every option of
// vorn-render, every word of a link and every field of the dialogs: blanks
// around it; an optional sign (+ or -); digits with at most one point and
// at least one digit (".5", "5.", "0.5"); an optional exponent (e or E, an
// optional sign and digits: "5e-1", "2.5E+2"). Where the value is exact (a
// point's fraction of an edge), also a fraction of whole numbers ("1/3").
// Nothing else: no "inf" or "nan", no hexadecimal, no commas, no full-width
// digits. Each reader says nothing for what is none of these; the range is
// the caller's to check.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The nearest double to the number written (rounded once, however many
// digits it has); nothing beyond the largest double. Fractions are not
// taken here.
std::optional<double> ReadNumber(std::string_view Text);

// A number written in any of those forms whose value is a whole number an
// int holds ("12", "+12", "12.0", "1.2e1"); nothing otherwise.
std::optional<int> ReadWholeNumber(std::string_view Text);

// The number written exactly as Numerator / Denominator in lowest terms
// (Denominator > 0), both of at most 18 digits; with Fractions also a
// fraction of whole numbers ("1/3", "-2/4"). Nothing for a value whose
// exact terms do not fit.
struct TExactFraction {
  std::int64_t Numerator = 0, Denominator = 1;
  friend bool operator==(const TExactFraction&, const TExactFraction&) = default;
};
std::optional<TExactFraction> ReadExactNumber(std::string_view Text, bool Fractions);
