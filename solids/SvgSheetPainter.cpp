#include "SvgSheetPainter.h"

#include <cmath>
#include <cstdio>

namespace {

std::string Coordinate(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

std::string XmlEscaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Point(TPoint2D p) { return Coordinate(p.X) + " " + Coordinate(p.Y); }

// Black as the sheets always wrote it, another colour in six digits.
std::string Colour(unsigned rgb) {
  if (rgb == 0) return "#000";
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", rgb & 0xffffffu);
  return text;
}

}  // namespace

void TSvgSheetPainter::Paper(double WidthMm, double HeightMm) {
  FSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Coordinate(WidthMm) + "mm\" height=\"" +
         Coordinate(HeightMm) + "mm\" viewBox=\"0 0 " + Coordinate(WidthMm) + " " + Coordinate(HeightMm) +
         "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
}

void TSvgSheetPainter::FillPolygon(const std::vector<TPoint2D>& Corners, double Grey) {
  // The grey to the nearest of 256 levels.
  char colour[8];
  const int level = static_cast<int>(std::lround(Grey * 255));
  std::snprintf(colour, sizeof colour, "#%02x%02x%02x", level, level, level);
  FSvg += std::string("<path fill=\"") + colour + "\" d=\"";
  for (std::size_t k = 0; k < Corners.size(); ++k) FSvg += (k == 0 ? "M" : "L") + Point(Corners[k]);
  FSvg += "Z\"/>\n";
}

void TSvgSheetPainter::StrokeSegments(const std::vector<TNetSegment>& Segments, const TSheetPen& Pen) {
  FSvg += "<path fill=\"none\" stroke=\"" + Colour(Pen.Colour) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
  FSvg += " stroke-width=\"" + Coordinate(Pen.WidthMm) + "\"";
  if (!Pen.DashMm.empty()) {
    FSvg += " stroke-dasharray=\"";
    for (std::size_t k = 0; k < Pen.DashMm.size(); ++k)
      FSvg += (k == 0 ? "" : " ") + Coordinate(Pen.DashMm[k]);
    FSvg += "\"";
  }
  FSvg += " d=\"";
  for (const TNetSegment& s : Segments) FSvg += "M" + Point(s.From) + "L" + Point(s.To);
  FSvg += "\"/>\n";
}

void TSvgSheetPainter::Text(TPoint2D At, const std::string& Text, const TSheetType& Type) {
  FSvg += "<text x=\"" + Coordinate(At.X) + "\" y=\"" + Coordinate(At.Y) + "\" font-size=\"" +
          Coordinate(Type.SizeMm) + "\"" +
          (Type.Anchor == TSheetAnchor::Middle ? " text-anchor=\"middle\"" : "") +
          (Type.Colour != 0 ? " fill=\"" + Colour(Type.Colour) + "\"" : "") + " font-family=\"" +
          Type.Font + (*Type.Fallbacks ? std::string(", ") + Type.Fallbacks : "") + "\">" + XmlEscaped(Text) +
          "</text>\n";
}
