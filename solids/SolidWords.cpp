#include "SolidWords.h"

#include <cstdio>
#include <numbers>

#include "RunErrors.h"
#include "SolidFacts.h"
#include "SolidTables.h"

namespace {

struct TWords {
  const char* Ja;
  const char* En;
};

// Rows follow the solid numbers 1 to 5. SolidName checks against SolidCount, not against this
// array's length, so there must be a row for each solid.
constexpr TWords SolidNames[] = {{"正四面体", "tetrahedron"},
                                 {"正六面体（立方体）", "cube"},
                                 {"正八面体", "octahedron"},
                                 {"正十二面体", "dodecahedron"},
                                 {"正二十面体", "icosahedron"}};

}  // namespace

std::string Decimals(double Value, int Places) {
  char text[64];
  // Places is passed as the precision, and the value is rounded, not cut: 0.70710678 with 6 places
  // gives 0.707107. Text beyond 63 characters would be dropped to fit the buffer.
  std::snprintf(text, sizeof text, "%.*f", Places, Value);
  return text;
}

std::string CountsText(const TCounts& c, bool English) {
  return English ? "V = " + std::to_string(c.V) + ", E = " + std::to_string(c.E) + ", F = " + std::to_string(c.F)
                 : "頂点 " + std::to_string(c.V) + "、辺 " + std::to_string(c.E) + "、面 " + std::to_string(c.F);
}

const char* SolidName(int SolidNo, bool English) {
  const TWords& w = SolidNames[RangeChecked(SolidNo, 1, SolidCount) - 1];
  return English ? w.En : w.Ja;
}

const char* FacePolygonName(int Corners, bool English) {
  switch (Corners) {
    case 3: return English ? "equilateral triangle" : "正三角形";
    case 4: return English ? "square" : "正方形";
    case 5: return English ? "regular pentagon" : "正五角形";
    default: throw ERangeError();
  }
}

const char* CountsLabel(bool English) { return English ? "corners, edges, faces" : "頂点・辺・面"; }

// The Japanese colon is full-width and takes no space after it.
std::string FactsLine(const std::string& Label, const std::string& Value, bool English) {
  return Label + (English ? ": " : "：") + Value + "\n";
}

std::string FactsText(int SolidNo, bool English) {
  const TSolidFacts f = FactsOf(SolidNo);
  const double degrees = f.Dihedral * 180 / std::numbers::pi;
  const auto line = [&](const char* ja, const char* en, const std::string& value) {
    return FactsLine(English ? en : ja, value, English);
  };
  const auto exact = [](const char* form, double value) { return std::string(form) + " ≈ " + Decimals(value, 6); };
  std::string t = std::string(SolidName(SolidNo, English)) + "\n";
  t += line("面", "faces", FacePolygonName(f.P, English));
  t += FactsLine(CountsLabel(English), CountsText(f.Counts, English), English);
  t += line("V − E + F", "V − E + F", std::to_string(f.Euler));
  t += line("シュレーフリ記号", "Schläfli symbol", "{" + std::to_string(f.P) + ", " + std::to_string(f.Q) + "}");
  t += line("1 つの頂点に集まる面", "faces at each corner", std::to_string(f.Q));
  t += line("二面角", "dihedral angle", std::string(f.DihedralExact) + " ≈ " + Decimals(degrees, 4) + "°");
  t += line("外接球の半径（辺 1）", "circumradius (edge 1)", exact(f.CircumradiusExact, f.Circumradius));
  t += line("中接球の半径（辺 1）", "midradius (edge 1)", exact(f.MidradiusExact, f.Midradius));
  t += line("内接球の半径（辺 1）", "inradius (edge 1)", exact(f.InradiusExact, f.Inradius));
  t += line("表面積（辺 1）", "surface area (edge 1)", exact(f.AreaExact, f.Area));
  t += line("体積（辺 1）", "volume (edge 1)", exact(f.VolumeExact, f.Volume));
  t += line("双対", "dual", SolidName(f.Dual, English));
  return t;
}

std::string FactsJson(int SolidNo, bool Truncated, bool Midpoint, bool English) {
  const TSolidFacts f = FactsOf(SolidNo);
  const auto counts = [](const TCounts& c) {
    return "{\"V\": " + std::to_string(c.V) + ", \"E\": " + std::to_string(c.E) + ", \"F\": " + std::to_string(c.F) + "}";
  };
  const auto value = [](const char* form, double v) {
    return "{\"exact\": \"" + std::string(form) + "\", \"value\": " + Decimals(v, 12) + "}";
  };
  std::string j = "{\n";
  j += "  \"solid\": \"" + std::string(SolidName(SolidNo, true)) + "\",\n";
  j += "  \"name\": \"" + std::string(SolidName(SolidNo, English)) + "\",\n";
  j += "  \"face\": {\"polygon\": \"" + std::string(FacePolygonName(f.P, English)) + "\", \"corners\": " + std::to_string(f.P) + "},\n";
  j += "  \"counts\": " + counts(f.Counts) + ",\n";
  j += "  \"euler\": " + std::to_string(f.Euler) + ",\n";
  j += "  \"schlafli\": [" + std::to_string(f.P) + ", " + std::to_string(f.Q) + "],\n";
  j += "  \"facesAtCorner\": " + std::to_string(f.Q) + ",\n";
  j += "  \"dihedral\": {\"exact\": \"" + std::string(f.DihedralExact) + "\", \"radians\": " + Decimals(f.Dihedral, 12) +
       ", \"degrees\": " + Decimals(f.Dihedral * 180 / std::numbers::pi, 10) + "},\n";
  j += "  \"circumradius\": " + value(f.CircumradiusExact, f.Circumradius) + ",\n";
  j += "  \"midradius\": " + value(f.MidradiusExact, f.Midradius) + ",\n";
  j += "  \"inradius\": " + value(f.InradiusExact, f.Inradius) + ",\n";
  j += "  \"area\": " + value(f.AreaExact, f.Area) + ",\n";
  j += "  \"volume\": " + value(f.VolumeExact, f.Volume) + ",\n";
  j += "  \"dual\": \"" + std::string(SolidName(f.Dual, true)) + "\"";
  if (Truncated) j += ",\n  \"truncated\": " + counts(f.Truncated);
  if (Midpoint) j += ",\n  \"midpoint\": " + counts(f.Midpoint);
  return j + "\n}\n";
}
