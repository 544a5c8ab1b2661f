#include "PathUnfolded.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "SheetPainter.h"
#include "SvgSheetPainter.h"

namespace {

// The margin round the chain, for the letters outside its outline.
constexpr double MarginMm = 6;
constexpr double MarkMm = 0.9;  // half a crossing mark's side

}  // namespace

TPathUnfolded LayOutPathUnfolded(const TSurfacePath& Path, const std::array<std::string, 2>& Names, double WidthMm,
                                 double HeightMm) {
  TPathUnfolded d;
  d.WidthMm = WidthMm, d.HeightMm = HeightMm;
  if (!Path.Error.empty() || Path.FlatFaces.empty() || Path.FlatPoints.size() < 2) return d;
  double left = std::numeric_limits<double>::infinity(), right = -left, bottom = left, top = -left;
  for (const std::vector<TPoint2D>& face : Path.FlatFaces)
    for (const TPoint2D& p : face)
      left = std::min(left, p.X), right = std::max(right, p.X), bottom = std::min(bottom, p.Y), top = std::max(top, p.Y);
  const double scale = std::min((WidthMm - 2 * MarginMm) / (right - left), (HeightMm - 2 * MarginMm) / (top - bottom));
  // Centred, y down the sheet as the faces are seen from outside.
  const double x0 = (WidthMm - scale * (right - left)) / 2, y0 = (HeightMm - scale * (top - bottom)) / 2;
  const auto onSheet = [&](TPoint2D p) { return TPoint2D{x0 + (p.X - left) * scale, y0 + (top - p.Y) * scale}; };
  d.LetterMm = std::clamp(NetLetterEdgeShare * scale, NetLetterMinMm * 0.8, NetLetterMaxMm * 0.8);
  const TSolidShape& shape = ExactSolid(Path.SolidNo).Shape;
  const TCornerLetters& letters = CornerLetters(Path.SolidNo);
  for (std::size_t i = 0; i < Path.FlatFaces.size(); ++i) {
    const std::vector<TPoint2D>& face = Path.FlatFaces[i];
    TPoint2D middle;
    for (const TPoint2D& p : face) middle = Plus(middle, Times(1 / static_cast<double>(face.size()), p));
    const std::vector<int>& vertices = shape.Faces[static_cast<std::size_t>(Path.Faces[i])];
    for (std::size_t k = 0; k < face.size(); ++k) {
      d.Edges.push_back({onSheet(face[k]), onSheet(face[(k + 1) % face.size()])});
      // Inside the face, once where two faces put the same letter at one place.
      const TNetLabel letter{onSheet(Plus(face[k], Times(NetLetterInset, Minus(middle, face[k])))),
                             std::string(1, letters.LetterOf(vertices[k]))};
      const bool again = std::any_of(d.Letters.begin(), d.Letters.end(), [&](const TNetLabel& l) {
        return l.Text == letter.Text && std::hypot(l.At.X - letter.At.X, l.At.Y - letter.At.Y) < d.LetterMm;
      });
      if (!again) d.Letters.push_back(letter);
    }
  }
  const TPoint2D from = onSheet(Path.FlatPoints.front()), to = onSheet(Path.FlatPoints.back());
  d.Line = {from, to};
  for (std::size_t k = 1; k + 1 < Path.FlatPoints.size(); ++k) {
    const TPoint2D c = onSheet(Path.FlatPoints[k]);
    d.Marks.push_back({{c.X - MarkMm, c.Y - MarkMm}, {c.X + MarkMm, c.Y - MarkMm}, {c.X + MarkMm, c.Y + MarkMm},
                       {c.X - MarkMm, c.Y + MarkMm}});
  }
  // Each end's name beyond it, away from the other end.
  const double length = std::hypot(to.X - from.X, to.Y - from.Y);
  const TPoint2D along = length > 0 ? Times(1 / length, Minus(to, from)) : TPoint2D{1, 0};
  const double away = 0.9 * d.LetterMm;
  d.Ends = {TNetLabel{Minus(from, Times(away, along)), Names[0]}, TNetLabel{Plus(to, Times(away, along)), Names[1]}};
  return d;
}

void DrawPathUnfolded(const TPathUnfolded& Drawing, TSheetPainter& Painter) {
  Painter.Paper(Drawing.WidthMm, Drawing.HeightMm);
  if (Drawing.Edges.empty()) return;
  Painter.StrokeSegments(Drawing.Edges, {NetCutWidthMm, {}});
  Painter.StrokeSegments({Drawing.Line}, {NetPathWidthMm, {}, NetPathColour});
  for (const std::vector<TPoint2D>& mark : Drawing.Marks) Painter.FillPolygon(mark, 0);
  const auto labels = [&](const auto& Labels, double SizeMm, unsigned Colour) {
    const TSheetType type{SizeMm, TSheetAnchor::Middle, NetCaptionFont, "IPAGothic, sans-serif", Colour};
    for (const TNetLabel& label : Labels) Painter.Text({label.At.X, label.At.Y + NetLetterDrop * SizeMm}, label.Text, type);
  };
  labels(Drawing.Letters, Drawing.LetterMm, 0);
  labels(Drawing.Ends, Drawing.LetterMm, NetPathColour);
}

std::string PathUnfoldedSvg(const TPathUnfolded& Drawing) {
  TSvgSheetPainter svg;
  DrawPathUnfolded(Drawing, svg);
  return svg.Document();
}
