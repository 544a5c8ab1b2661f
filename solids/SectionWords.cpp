/*
 * Writes a finished section as lines of text for people and as JSON for programs. Both take the
 * shape's name from SectionShapeName and try ExactForm on each measure, keeping the decimal
 * whether or not an exact form is found. The text shows six decimals and the JSON twelve.
 */
#include "SectionWords.h"

#include "SolidWords.h"

namespace {

// "√2/2 ≈ 0.707107", or the decimal alone where no exact form is simple.
std::string Measure(double Value) {
  // An empty string from ExactForm means that no simple form was found.
  const std::string exact = ExactForm(Value);
  return exact.empty() ? Decimals(Value, 6) : exact + " ≈ " + Decimals(Value, 6);
}

std::string JsonExact(double Value) {
  const std::string exact = ExactForm(Value);
  // The quotes are added here so that a missing form becomes a real JSON null, not the word in a
  // string.
  return exact.empty() ? "null" : "\"" + exact + "\"";
}

}  // namespace

std::string SectionFactsText(const TSection& Section, bool English) {
  const auto line = [&](const char* ja, const char* en, const std::string& value) {
    return FactsLine(English ? en : ja, value, English);
  };
  std::string sides;
  for (double side : Section.Sides) sides += (sides.empty() ? "" : English ? ", " : "、") + Measure(side);
  return line("切断面", "section", SectionShapeName(Section, English)) +
         line("切断面の頂点", "section's corners", std::to_string(Section.Corners.size())) +
         line("切断面の辺", "section's sides", sides) +
         line("切断面の周", "section's perimeter", Measure(Section.Perimeter)) +
         line("切断面の面積", "section's area", Measure(Section.Area));
}

std::string SectionJson(const TSection& Section, bool English) {
  std::string sides, exact;
  // Both lists grow in the same pass, so entry i of sidesExact belongs to entry i of sides, with
  // null holding the place of a side without a simple form.
  for (double side : Section.Sides) {
    sides += (sides.empty() ? "" : ", ") + Decimals(side, 12);
    exact += (exact.empty() ? "" : ", ") + JsonExact(side);
  }
  return "{\"corners\": " + std::to_string(Section.Corners.size()) + ", \"shape\": \"" +
         SectionShapeName(Section, English) + "\", \"sides\": [" + sides + "], \"sidesExact\": [" + exact +
         "], \"perimeter\": " + Decimals(Section.Perimeter, 12) + ", \"perimeterExact\": " +
         JsonExact(Section.Perimeter) + ", \"area\": " + Decimals(Section.Area, 12) +
         ", \"areaExact\": " + JsonExact(Section.Area) + "}";
}
