// A written exact form read back to its value, to check that what a
// student reads ("(5 + √5)/4", "√(10 + 2√5)/4", "-(1 + √5)/2") is the
// number computed: sums and differences of terms, a term a product of
// whole numbers, roots and brackets over whole numbers and brackets.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

class TExactFormReader {
public:
  // The value of Text, none where it is no such form (or has more after it).
  static std::optional<long double> ValueOf(std::string_view Text) {
    TExactFormReader r{Text};
    const std::optional<long double> v = r.Sum();
    r.Blanks();
    if (!v || r.FAt != Text.size()) return std::nullopt;
    return v;
  }

private:
  std::string_view FText;
  std::size_t FAt = 0;

  explicit TExactFormReader(std::string_view Text) : FText(Text) {}

  void Blanks() {
    while (FAt < FText.size() && FText[FAt] == ' ') ++FAt;
  }
  bool Take(std::string_view Word) {
    Blanks();
    if (FText.substr(FAt, Word.size()) != Word) return false;
    FAt += Word.size();
    return true;
  }
  bool Next(std::string_view Word) {
    Blanks();
    return FText.substr(FAt, Word.size()) == Word;
  }

  std::optional<long double> Sum() {
    const bool minus = Take("-");
    std::optional<long double> v = Quotient();
    if (!v) return v;
    if (minus) *v = -*v;
    for (;;) {
      if (Take("+")) {
        const auto t = Quotient();
        if (!t) return t;
        *v += *t;
      } else if (Take("-")) {
        const auto t = Quotient();
        if (!t) return t;
        *v -= *t;
      } else {
        return v;
      }
    }
  }
  std::optional<long double> Quotient() {
    std::optional<long double> v = Product();
    while (v && Take("/")) {
      const auto d = Product();
      if (!d || *d == 0) return std::nullopt;
      *v /= *d;
    }
    return v;
  }
  // Whole numbers, roots and brackets side by side: 3√3, 2√(5 + √5).
  std::optional<long double> Product() {
    std::optional<long double> v = Primary();
    while (v && (Next("√") || Next("(")))
      if (const auto f = Primary()) *v *= *f;
      else return f;
    return v;
  }
  std::optional<long double> Primary() {
    if (Take("√")) {
      const auto r = Primary();
      if (!r || *r < 0) return std::nullopt;
      return std::sqrt(*r);
    }
    if (Take("(")) {
      const auto v = Sum();
      if (!v || !Take(")")) return std::nullopt;
      return v;
    }
    Blanks();
    const std::size_t start = FAt;
    long double whole = 0;
    while (FAt < FText.size() && FText[FAt] >= '0' && FText[FAt] <= '9') whole = whole * 10 + (FText[FAt++] - '0');
    if (FAt == start) return std::nullopt;
    return whole;
  }
};
