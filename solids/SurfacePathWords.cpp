#include "SurfacePathWords.h"

#include <cstddef>

#include "SolidWords.h"

namespace {

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

std::string Joined(const std::vector<std::string>& Items, const std::string& Between) {
  std::string out;
  for (std::size_t i = 0; i < Items.size(); ++i) out += (i == 0 ? "" : Between) + Items[i];
  return out;
}

}  // namespace

std::string SurfacePathText(const TSurfacePath& Path, bool English) {
  if (!Path.Error.empty()) return "";
  std::vector<std::string> crossed;
  for (const TPathCrossing& c : Path.Crossings)
    crossed.push_back(English ? c.Edge + " at " + c.Ratio : c.Edge + "（" + c.Ratio + "）");
  const std::string length = Path.Length.Exact + " ≈ " + Decimals(Path.Length.Value, 6);
  std::string text = FactsLine(English ? "path's length" : "糸の長さ", length, English);
  text += FactsLine(English ? "path's faces" : "糸が通る面", Joined(Path.FaceWords, English ? ", " : "、"), English);
  text += FactsLine(English ? "path's edges crossed" : "糸が横切る辺",
                    crossed.empty() ? (English ? "none" : "なし") : Joined(crossed, English ? ", " : "、"), English);
  return text;
}

std::string SurfacePathJson(const TSurfacePath& Path) {
  if (!Path.Error.empty()) return "";
  std::vector<std::string> faces, crosses;
  for (const std::string& f : Path.FaceWords) faces.push_back(Quoted(f));
  for (const TPathCrossing& c : Path.Crossings)
    crosses.push_back("{\"edge\": " + Quoted(c.Edge) + ", \"ratio\": " + Quoted(c.Ratio) +
                      ", \"fraction\": " + Decimals(c.Fraction.Value, 12) + ", \"fractionExact\": " +
                      Quoted(c.Fraction.Exact) + "}");
  return "\"path\": {\"length\": " + Decimals(Path.Length.Value, 12) + ", \"lengthExact\": " +
         Quoted(Path.Length.Exact) + ", \"faces\": [" + Joined(faces, ", ") + "], \"crosses\": [" +
         Joined(crosses, ", ") + "]}";
}
