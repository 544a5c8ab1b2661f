// Numbers read one way (NumberText.h): the forms a number takes and the
// ones refused, its value rounded once to the nearest double however many
// digits it has, exactly where a value is exact; and every option of
// vorn-render and every word of the link taking a number reads the same
// forms, refusing the others in its own usual words.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "ChosenView.h"
#include "MessageText.h"
#include "NumberText.h"
#include "RenderOptions.h"

namespace {

TParsedOptions Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "vorn-render");
  return ParseRenderOptions(args);
}

TEST(NumberText, TheFormsTheirValuesAndTheRefused) {
  const struct {
    const char* Text;
    std::optional<double> Number;
    std::optional<int> Whole;
    std::optional<TExactFraction> Exact;  // fractions taken
  } rows[] = {
      {"0.5", 0.5, std::nullopt, TExactFraction{1, 2}},
      {"5e-1", 0.5, std::nullopt, TExactFraction{1, 2}},
      {"+0.5", 0.5, std::nullopt, TExactFraction{1, 2}},
      {".5", 0.5, std::nullopt, TExactFraction{1, 2}},
      {"5.e-1", 0.5, std::nullopt, TExactFraction{1, 2}},
      {"0.50", 0.5, std::nullopt, TExactFraction{1, 2}},
      {"5E-1", 0.5, std::nullopt, TExactFraction{1, 2}},
      {" 0.5\t", 0.5, std::nullopt, TExactFraction{1, 2}},
      {"-25e-2", -0.25, std::nullopt, TExactFraction{-1, 4}},
      {"12", 12, 12, TExactFraction{12, 1}},
      {"+12", 12, 12, TExactFraction{12, 1}},
      {"12.0", 12, 12, TExactFraction{12, 1}},
      {"1.2e1", 12, 12, TExactFraction{12, 1}},
      {"0012", 12, 12, TExactFraction{12, 1}},
      {"-0", -0.0, 0, TExactFraction{0, 1}},
      {"5.", 5, 5, TExactFraction{5, 1}},
      {"1e-400", 0.0, std::nullopt, std::nullopt},   // as small as no setting: 0, and no exact fraction
      {"1e400", std::nullopt, std::nullopt, std::nullopt},
      {"3000000000", 3e9, std::nullopt, TExactFraction{3000000000, 1}},
      {"1/2", std::nullopt, std::nullopt, TExactFraction{1, 2}},
      {"2/4", std::nullopt, std::nullopt, TExactFraction{1, 2}},
      {"-1/3", std::nullopt, std::nullopt, TExactFraction{-1, 3}},
      {"1/0", std::nullopt, std::nullopt, std::nullopt},
      {"1/-2", std::nullopt, std::nullopt, std::nullopt},
      {"1.5/2", std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
      {" ", std::nullopt, std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt, std::nullopt},
      {".", std::nullopt, std::nullopt, std::nullopt},
      {"e5", std::nullopt, std::nullopt, std::nullopt},
      {"5e", std::nullopt, std::nullopt, std::nullopt},
      {"5e+", std::nullopt, std::nullopt, std::nullopt},
      {"5 e1", std::nullopt, std::nullopt, std::nullopt},
      {"1..2", std::nullopt, std::nullopt, std::nullopt},
      {"1.2.3", std::nullopt, std::nullopt, std::nullopt},
      {"--1", std::nullopt, std::nullopt, std::nullopt},
      {"+-1", std::nullopt, std::nullopt, std::nullopt},
      {"1 2", std::nullopt, std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt, std::nullopt},
      {"0x1p-1", std::nullopt, std::nullopt, std::nullopt},
      {"inf", std::nullopt, std::nullopt, std::nullopt},
      {"nan", std::nullopt, std::nullopt, std::nullopt},
      {"0,5", std::nullopt, std::nullopt, std::nullopt},
      {"０.５", std::nullopt, std::nullopt, std::nullopt},
      {"½", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(ReadNumber(r.Text), r.Number) << QuotedForMessage(r.Text);
    EXPECT_EQ(ReadWholeNumber(r.Text), r.Whole) << QuotedForMessage(r.Text);
    EXPECT_EQ(ReadExactNumber(r.Text, true), r.Exact) << QuotedForMessage(r.Text);
    // Without fractions, the decimals alone.
    if (std::string(r.Text).find('/') != std::string::npos) {
      EXPECT_EQ(ReadExactNumber(r.Text, false), std::nullopt) << r.Text;
    }
  }
  // 19 digits do not fit an exact fraction's terms; as a double they do.
  EXPECT_EQ(ReadExactNumber("0.1234567890123456789", true), std::nullopt);
  EXPECT_EQ(ReadNumber("0.1234567890123456789"), 0.1234567890123456789);
}

// However many digits, the nearest double: as the C library's strtod (in
// the C locale the tests run in) rounds, on a fixed seed's random decimals
// of up to 40 digits, and on very long ones.
TEST(NumberText, RoundsOnceToTheNearestDouble) {
  std::mt19937 random(20270104);
  for (int i = 0; i < 20000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 40);
    const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    ASSERT_EQ(ReadNumber(text), std::strtod(text.c_str(), nullptr)) << text;
  }
  for (const std::string& text : std::vector<std::string>{"0." + std::string(2000, '3'), std::string(300, '9') + "e-300",
                                  "0.1" + std::string(1000, '0') + "1", "9007199254740993", "9007199254740993.000001",
                                  "1.7976931348623157e308", "4.9e-300"})
    EXPECT_EQ(ReadNumber(text), std::strtod(text.c_str(), nullptr)) << text.substr(0, 40);
}

// Each option and link word that takes a number reads the same forms to the
// same value, and refuses the others as it refuses any word that is no
// number: in the same words, the value quoted.
TEST(NumberText, EveryOptionAndLinkWordReadsTheSameForms) {
  const std::vector<std::string> half = {"0.5", "5e-1", "+0.5", ".5", "5E-1", "0.50", "500e-3"};
  const std::vector<std::string> twelve = {"12", "+12", "12.0", "1.2e1", "0012"};
  const std::vector<std::string> refused = {"1/2", "0x1p-1", "inf", "nan", "0,5", "½", ".", "5e", "+-5", "abc"};
  const struct {
    const char* Name;
    std::vector<std::string> Before, After;  // around the value
    const std::vector<std::string>* Forms;
    double (*Read)(const TRenderOptions&);
    double Value;
  } options[] = {
      {"--morph", {"--morph"}, {"-o", "a.png"}, &half, [](const TRenderOptions& o) { return o.Morph; }, 0.5},
      {"--unfold", {"--unfold"}, {"-o", "a.png"}, &half, [](const TRenderOptions& o) { return o.Unfold; }, 0.5},
      {"--turn", {"--views", "--turn"}, {"-o", "a.pdf"}, &half, [](const TRenderOptions& o) { return o.Turn; }, 0.5},
      {"--scale", {"--scale"}, {"-o", "a.png"}, &twelve, nullptr, 0},
      {"--frames", {"--frames"}, {"-o", "a.gif"}, &twelve, [](const TRenderOptions& o) { return 1.0 * o.Frames; }, 12},
      {"--lat", {"--lat"}, {"-o", "a.png"}, &twelve, [](const TRenderOptions& o) { return 1.0 * o.Lat; }, 12},
      {"--cut", {"--facts", "--cut"}, {}, &half, [](const TRenderOptions& o) { return o.Cut[0].Fraction; }, 0.5},
  };
  for (const auto& option : options) {
    if (option.Read == nullptr) continue;
    const bool cut = std::string(option.Name) == "--cut";
    const auto value = [&](const std::string& form) { return cut ? "AB:" + form + ",C,G" : form; };
    const auto args = [&](const std::string& form) {
      std::vector<std::string> all = option.Before;
      all.push_back(value(form));
      all.insert(all.end(), option.After.begin(), option.After.end());
      return all;
    };
    for (const std::string& form : *option.Forms) {
      const TParsedOptions p = Parse(args(form));
      ASSERT_EQ(p.Kind, TParsedOptions::Run) << option.Name << " " << form << ": " << p.Text;
      EXPECT_EQ(option.Read(p.Options), option.Value) << option.Name << " " << form;
    }
    const std::string words = Parse(args("abc")).Text;
    for (const std::string& form : refused) {
      // The cut takes fractions: its point's 1/2 is the half it is.
      if (cut && form == "1/2") {
        EXPECT_EQ(Parse(args(form)).Options.Cut[0].Fraction, 0.5);
        continue;
      }
      // (A comma parts the cut's points.)
      if (cut && form == "0,5") continue;
      // The message quotes the option's value, or for the cut the point.
      std::string expected = words;
      const std::string whole = QuotedForMessage(value("abc"));
      const bool quotesWhole = expected.find(whole) != std::string::npos;
      const std::string abc = quotesWhole ? whole : QuotedForMessage(cut ? "AB:abc" : "abc");
      const std::string quoted = QuotedForMessage(quotesWhole ? value(form) : cut ? "AB:" + form : form);
      ASSERT_NE(expected.find(abc), std::string::npos) << expected;
      expected.replace(expected.find(abc), abc.size(), quoted);
      EXPECT_EQ(Parse(args(form)).Text, expected) << option.Name << " " << form;
    }
  }
  // --scale's range is 1 to 4: the forms of 2.
  for (const char* form : {"2", "+2", "2.0", "2e0", "20e-1", ".2e1"}) {
    const TParsedOptions p = Parse({"--scale", form, "-o", "a.png"});
    ASSERT_EQ(p.Kind, TParsedOptions::Run) << form << ": " << p.Text;
    EXPECT_EQ(p.Options.Scale, 2) << form;
  }
  // The link's words: the same forms, the same refusals in the words it gives.
  const struct {
    const char* Word;
    const std::vector<std::string>* Forms;
    double (*Read)(const TChosenView&);
    double Value;
  } words[] = {
      {"morph", &half, [](const TChosenView& v) { return v.Morph.value_or(-1); }, 0.5},
      {"unfold", &half, [](const TChosenView& v) { return v.Unfold.value_or(-1); }, 0.5},
      {"turn", &half, [](const TChosenView& v) { return v.Turn.value_or(-1); }, 0.5},
      {"lat", &twelve, [](const TChosenView& v) { return 1.0 * v.Lat.value_or(-1); }, 12},
      {"speed", &twelve, [](const TChosenView& v) { return 1.0 * v.Speed.value_or(-1); }, 12},
  };
  for (const auto& w : words) {
    for (const std::string& form : *w.Forms) {
      TChosenView view;
      EXPECT_EQ(ChooseSetting(view, w.Word, form), "") << w.Word << "=" << form;
      EXPECT_EQ(w.Read(view), w.Value) << w.Word << "=" << form;
    }
    TChosenView none;
    const std::string why = ChooseSetting(none, w.Word, "abc");
    EXPECT_NE(why, "") << w.Word;
    for (const std::string& form : refused) {
      TChosenView view;
      EXPECT_EQ(ChooseSetting(view, w.Word, form), why) << w.Word << "=" << form;
    }
  }
}

}  // namespace
