#include "SectionWords.h"

#include <cstdio>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "SectionSteps.h"
#include "SolidWords.h"

namespace {

// "√2/2 ≈ 0.707107", or the decimal alone where no exact form is simple.
std::string Measure(double Value) {
  // An empty string from ExactForm means that no simple form was found.
  const std::string exact = ExactForm(Value);
  return exact.empty() ? Decimals(Value, 6) : exact + " ≈ " + Decimals(Value, 6);
}

std::string Measure(const TExactMeasure& m) { return m.Exact + " ≈ " + Decimals(m.Value, 6); }

std::string JsonExact(double Value) {
  const std::string exact = ExactForm(Value);
  // The quotes are added here so that a missing form becomes a real JSON null, not the word in a
  // string.
  return exact.empty() ? "null" : "\"" + exact + "\"";
}

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

// Between members of the solid's JSON object, as TasksFactsJson joins them.
constexpr const char* MemberGap = ",\n  ";

// Words joined as a list is written in the language.
std::string Listed(const std::vector<std::string>& Words, bool English) {
  std::string list;
  for (const std::string& w : Words) list += (list.empty() ? "" : English ? ", " : "、") + w;
  return list;
}

std::string JsonList(const std::vector<std::string>& Items) {
  std::string list;
  for (const std::string& i : Items) list += (list.empty() ? "" : ", ") + i;
  return "[" + list + "]";
}

// A number and its exact twin as JSON members.
std::string JsonMeasure(const std::string& Key, const TExactMeasure& m) {
  return Quoted(Key) + ": " + Decimals(m.Value, 12) + ", " + Quoted(Key + "Exact") + ": " + Quoted(m.Exact);
}

std::string SectionLines(const TSection& Section, const std::string& Sides, const std::string& Perimeter,
                         const std::string& Area, bool English) {
  const auto line = [&](const char* ja, const char* en, const std::string& value) {
    return FactsLine(English ? en : ja, value, English);
  };
  return line("切断面", "section", SectionShapeName(Section, English)) +
         line("切断面の頂点", "section's corners", std::to_string(Section.Corners.size())) +
         line("切断面の辺", "section's sides", Sides) + line("切断面の周", "section's perimeter", Perimeter) +
         line("切断面の面積", "section's area", Area);
}

}  // namespace

std::string SectionFactsText(const TSection& Section, bool English) {
  std::vector<std::string> sides;
  for (double side : Section.Sides) sides.push_back(Measure(side));
  return SectionLines(Section, Listed(sides, English), Measure(Section.Perimeter), Measure(Section.Area), English);
}

std::string SectionFactsText(const TExactCut& Cut, bool English) {
  if (Cut.Problem != TCutProblem::None) return "";
  std::vector<std::string> sides;
  for (const TExactMeasure& side : Cut.Sides) sides.push_back(Measure(side));
  return SectionLines(Cut.Section, Listed(sides, English), Measure(Cut.Perimeter), Measure(Cut.Area), English) +
         FactsLine(English ? "section's corners, in order" : "切断面の頂点（順に）", Listed(Cut.Corners, English),
                   English);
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

std::string SectionJson(const TExactCut& Cut, bool English) {
  if (Cut.Problem != TCutProblem::None) return "null";
  std::vector<std::string> sides, exact, names;
  for (const TExactMeasure& side : Cut.Sides) sides.push_back(Decimals(side.Value, 12)), exact.push_back(Quoted(side.Exact));
  for (const std::string& c : Cut.Corners) names.push_back(Quoted(c));
  return "{\"corners\": " + std::to_string(Cut.Corners.size()) + ", \"shape\": " +
         Quoted(SectionShapeName(Cut.Section, English)) + ", \"sides\": " + JsonList(sides) +
         ", \"sidesExact\": " + JsonList(exact) + ", " + JsonMeasure("perimeter", Cut.Perimeter) + ", " +
         JsonMeasure("area", Cut.Area) + ", \"cornerNames\": " + JsonList(names) + "}";
}

std::string PiecesFactsText(const TExactCut& Cut, bool English) {
  std::string text;
  for (std::size_t i = 0; i < Cut.Pieces.size(); ++i) {
    const TCutPiece& p = Cut.Pieces[i];
    const std::string n = std::to_string(i + 1);
    const TCounts counts{p.CornerCount, p.EdgeCount, p.FaceCount};
    text += FactsLine(English ? "piece " + n : "立体" + n,
                      (English ? p.EnglishName : p.Name) + (English ? " (" : "（") + CountsText(counts, English) +
                          (English ? ")" : "）"),
                      English);
    text += FactsLine(English ? "piece " + n + "'s corners" : "立体" + n + "の頂点", Listed(p.Corners, English), English);
    text += FactsLine(English ? "piece " + n + "'s volume" : "立体" + n + "の体積", Measure(p.Volume), English);
    text += FactsLine(English ? "piece " + n + "'s surface area" : "立体" + n + "の表面積", Measure(p.Surface), English);
  }
  if (!Cut.VolumeRatio.empty())
    text += FactsLine(English ? "ratio of the volumes" : "体積の比", Cut.VolumeRatio, English);
  std::vector<std::string> meets;
  for (const TEdgeMeet& m : Cut.Meets) meets.push_back(m.Edge + " " + m.Ratio);
  if (!meets.empty()) text += FactsLine(English ? "edges divided" : "辺を分ける比", Listed(meets, English), English);
  return text;
}

std::string PiecesJson(const TExactCut& Cut, bool English) {
  std::vector<std::string> pieces, meets;
  for (const TCutPiece& p : Cut.Pieces) {
    std::vector<std::string> corners;
    for (const std::string& c : p.Corners) corners.push_back(Quoted(c));
    pieces.push_back("{\"corners\": " + JsonList(corners) + ", \"counts\": {\"corners\": " +
                     std::to_string(p.CornerCount) + ", \"edges\": " + std::to_string(p.EdgeCount) +
                     ", \"faces\": " + std::to_string(p.FaceCount) + "}, \"name\": " +
                     Quoted(English ? p.EnglishName : p.Name) + ", " + JsonMeasure("volume", p.Volume) + ", " +
                     JsonMeasure("surface", p.Surface) + "}");
  }
  for (const TEdgeMeet& m : Cut.Meets)
    meets.push_back("{\"edge\": " + Quoted(m.Edge) + ", \"ratio\": " + Quoted(m.Ratio) + ", " +
                    JsonMeasure("fraction", m.Fraction) + "}");
  return "\"pieces\": " + JsonList(pieces) + MemberGap + "\"volumeRatio\": " +
         (Cut.VolumeRatio.empty() ? std::string("null") : Quoted(Cut.VolumeRatio)) + MemberGap + "\"meets\": " +
         JsonList(meets);
}

std::string CutFactsText(const TExactCut& Cut, bool English) {
  return SectionFactsText(Cut, English) + PiecesFactsText(Cut, English);
}

std::string CutMembersJson(const TExactCut& Cut, bool English) {
  if (Cut.Problem != TCutProblem::None) return "\"section\": null";
  std::vector<std::string> distances, angles;
  for (const int v : CornerLetters(Cut.SolidNo).Vertex)
    distances.push_back("{\"corner\": " + Quoted(std::string(1, CornerLetters(Cut.SolidNo).LetterOf(v))) + ", " +
                        JsonMeasure("distance", CornerDistance(Cut, v)) + "}");
  const int faces = static_cast<int>(ExactSolid(Cut.SolidNo).Shape.Faces.size());
  for (int f = 0; f < faces; ++f) {
    const TFaceAngle angle = SectionFaceAngle(Cut, f);
    angles.push_back("{\"face\": " + Quoted(FaceLetters(Cut.SolidNo, f)) + ", \"degrees\": " +
                     Decimals(angle.Degrees, 12) + ", " + JsonMeasure("cos", angle.Cos) + "}");
  }
  return "\"section\": " + SectionJson(Cut, English) + MemberGap + PiecesJson(Cut, English) + MemberGap +
         "\"distances\": " + JsonList(distances) + MemberGap + "\"faceAngles\": " + JsonList(angles);
}

std::string CornerDistanceText(const TExactCut& Cut, int VertexNo, bool English) {
  const std::string letter(1, CornerLetters(Cut.SolidNo).LetterOf(VertexNo));
  const std::string distance = Measure(CornerDistance(Cut, VertexNo));
  return English ? "distance from " + letter + " to the section: " + distance
                 : letter + "から切断面までの距離: " + distance;
}

std::string FaceAngleText(const TExactCut& Cut, int Face, bool English) {
  const TFaceAngle angle = SectionFaceAngle(Cut, Face);
  char degrees[32];
  std::snprintf(degrees, sizeof degrees, "%.2f°", angle.Degrees);
  const std::string face = FaceLetters(Cut.SolidNo, Face);
  return English ? "angle with face " + face + ": cos = " + angle.Cos.Exact + " (" + degrees + ")"
                 : "面" + face + "との角: cos = " + angle.Cos.Exact + "（" + degrees + "）";
}
