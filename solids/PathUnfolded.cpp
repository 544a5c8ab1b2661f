#include "PathUnfolded.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CornerLetters.h"
#include "RunErrors.h"
#include "SolidWords.h"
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

TNetSheet PathUnfoldedSheet(const TSurfacePath& Path, const std::array<std::string, 2>& Names, TPaper Paper,
                            double EdgeMm, bool English) {
  if (!Path.Error.empty() || Path.FlatFaces.empty()) throw ERangeError();
  TNetSheet sheet;
  TNetPage& page = sheet.Page;
  page.WidthMm = Paper == TPaper::A4 ? 210 : 215.9;
  page.HeightMm = Paper == TPaper::A4 ? 297 : 279.4;
  const double captionMm = NetCaptionMm + 2 * NetCaptionLineMm;
  double left = std::numeric_limits<double>::infinity(), right = -left, bottom = left, top = -left;
  for (const std::vector<TPoint2D>& face : Path.FlatFaces)
    for (const TPoint2D& p : face)
      left = std::min(left, p.X), right = std::max(right, p.X), bottom = std::min(bottom, p.Y), top = std::max(top, p.Y);
  const double roomWidth = page.WidthMm - 2 * NetMarginMm, roomHeight = page.HeightMm - 2 * NetMarginMm - captionMm;
  // To a tenth of a millimetre, as the nets' edge.
  const double largest = std::floor(10 * std::min(roomWidth / (right - left), roomHeight / (top - bottom))) / 10;
  if (EdgeMm > largest + 1e-9) throw ENetDoesNotFit(EdgeMm, largest);
  const double e = EdgeMm > 0 ? EdgeMm : largest;
  page.EdgeMm = e;
  const double x0 = NetMarginMm + (roomWidth - e * (right - left)) / 2, y0 = NetMarginMm + (roomHeight - e * (top - bottom)) / 2;
  const auto onPage = [&](TPoint2D p) { return TPoint2D{x0 + (p.X - left) * e, y0 + (top - p.Y) * e}; };
  const auto near = [](TPoint2D a, TPoint2D b) { return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-6; };
  const TSolidShape& shape = ExactSolid(Path.SolidNo).Shape;
  const TCornerLetters& letters = CornerLetters(Path.SolidNo);
  page.LetterMm = std::clamp(NetLetterEdgeShare * e, NetLetterMinMm, NetLetterMaxMm);
  for (std::size_t i = 0; i < Path.FlatFaces.size(); ++i) {
    const std::vector<TPoint2D>& face = Path.FlatFaces[i];
    TPoint2D middle;
    for (const TPoint2D& p : face) middle = Plus(middle, Times(1 / static_cast<double>(face.size()), p));
    const std::vector<int>& vertices = shape.Faces[static_cast<std::size_t>(Path.Faces[i])];
    for (std::size_t k = 0; k < face.size(); ++k) {
      const TPoint2D a = face[k], b = face[(k + 1) % face.size()];
      // A side the next face shares is a fold, drawn once; the rest is cut.
      bool shared = false, drawn = false;
      for (std::size_t j : {i + 1, i - 1})
        if (j < Path.FlatFaces.size())
          for (std::size_t m = 0; m < Path.FlatFaces[j].size(); ++m) {
            const TPoint2D c = Path.FlatFaces[j][m], d = Path.FlatFaces[j][(m + 1) % Path.FlatFaces[j].size()];
            if ((near(a, c) && near(b, d)) || (near(a, d) && near(b, c))) shared = true, drawn = drawn || j < i;
          }
      if (!shared) page.Cuts.push_back({onPage(a), onPage(b)});
      else if (!drawn) page.Folds.push_back({onPage(a), onPage(b)});
      page.Letters.push_back({onPage(Plus(a, Times(NetLetterInset, Minus(middle, a)))),
                              std::string(1, letters.LetterOf(vertices[k]))});
    }
  }
  const TPoint2D from = onPage(Path.FlatPoints.front()), to = onPage(Path.FlatPoints.back());
  page.Path.push_back({from, to});
  const double length = std::hypot(to.X - from.X, to.Y - from.Y);
  const TPoint2D along = Times(1 / length, Minus(to, from));
  page.PointMm = NetPointShare * page.LetterMm;
  page.PathEnds = {{Minus(from, Times(page.PointMm, along)), Names[0]}, {Plus(to, Times(page.PointMm, along)), Names[1]}};
  page.PathWords = Names[0] + Names[1] + " = " + Path.Length.Exact + " ≈ " + Decimals(Path.Length.Value, 3);
  page.PathMm = Path.Length.Value * e;
  page.CaptionLineMm = NetCaptionLineMm;
  page.CaptionAt = {NetMarginMm, page.HeightMm - NetMarginMm - captionMm + 4.5};
  std::string faces;
  for (const std::string& f : Path.FaceWords) faces += (faces.empty() ? "" : English ? ", " : "、") + f;
  sheet.Caption = {SolidName(Path.SolidNo, English),
                   (English ? "The faces the string goes over, unfolded: " : "糸が通る面を展開した図：") + faces,
                   NetPathLine(page, English),
                   NetEdgeWords(e, English)};
  return sheet;
}
