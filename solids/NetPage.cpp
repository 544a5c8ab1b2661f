#include "NetPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "FaceMark.h"
#include "NetLayout.h"
#include "NetPath.h"
#include "NetTrace.h"
#include "RunErrors.h"
#include "SheetDrawing.h"
#include "SolidFacts.h"
#include "SolidWords.h"
#include "SvgSheetPainter.h"

namespace {

std::string Millimetres(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace

ENetDoesNotFit::ENetDoesNotFit(double Asked, double LargestMm)
    : std::runtime_error("an edge of " + Millimetres(Asked) + " mm does not fit the sheet; the largest that does is " +
                         Millimetres(LargestMm) + " mm"),
      Largest(LargestMm) {}

TNetPage LayOutNetPage(int SolidNo, const TNetPageOptions& Options) {
  TNetPage page;
  page.WidthMm = Options.Paper == TPaper::A4 ? 210 : 215.9;
  page.HeightMm = Options.Paper == TPaper::A4 ? 297 : 279.4;
  // The cut's section, where it cuts this solid; its caption line takes room.
  std::optional<TSection> section;
  if (Options.Cut && Options.Cut->SolidNo == SolidNo)
    if (TSectionResult cut = CutSolid(SolidNo, Options.Cut->Points, Options.Cut->ShiftTenths / 10.0); cut.Error.empty())
      section = std::move(cut.Section);
  // The string, where it is this solid's and one; its caption line too.
  std::optional<TSurfacePath> path;
  if (Options.Path && Options.Path->SolidNo == SolidNo) {
    TSurfacePath worked = Options.Path->Faces.empty()
                              ? ShortestSurfacePath(SolidNo, Options.Path->From, Options.Path->To)
                              : SurfacePathOver(SolidNo, Options.Path->From, Options.Path->To, Options.Path->Faces);
    if (worked.Error.empty()) path = std::move(worked);
  }
  const double captionMm = NetCaptionMm + (section ? NetCaptionLineMm : 0) + (path ? NetCaptionLineMm : 0);
  const double roomWidth = page.WidthMm - 2 * NetMarginMm, roomHeight = page.HeightMm - 2 * NetMarginMm - captionMm;

  // The turn that lets the net be largest, to a degree.
  const TNet flat = ChosenNet(SolidNo, Options.NetNumber);
  page.NetNumber = Options.NetNumber;
  TNet best = flat;
  double largest = 0;
  for (int degrees = 0; degrees < 180; ++degrees) {
    const TNet turned = Turned(flat, degrees * std::numbers::pi / 180);
    const double scale =
        std::min(roomWidth / (turned.Right - turned.Left), roomHeight / (turned.Bottom - turned.Top));
    if (scale > largest + 1e-9) largest = scale, best = turned;
  }
  // A tidy length: the largest whole tenth of a millimetre that fits.
  const double fits = std::floor(largest * 10) / 10;
  if (Options.EdgeMm > fits + 1e-9) throw ENetDoesNotFit(Options.EdgeMm, fits);
  if (Options.EdgeMm < 0 || !std::isfinite(Options.EdgeMm)) throw ERangeError();
  const double e = Options.EdgeMm > 0 ? Options.EdgeMm : fits;
  page.EdgeMm = e;

  // Centred in the room above the caption; the net's y runs up, the page's down.
  const double left = NetMarginMm + (roomWidth - e * (best.Right - best.Left)) / 2;
  const double top = NetMarginMm + (roomHeight - e * (best.Bottom - best.Top)) / 2;
  const auto onPage = [&](TPoint2D p) { return TPoint2D{left + (p.X - best.Left) * e, top + (best.Bottom - p.Y) * e}; };
  const auto segment = [&](const TNetSegment& s) { return TNetSegment{onPage(s.From), onPage(s.To)}; };

  for (const TNetSegment& fold : best.Folds) page.Folds.push_back(segment(fold));
  for (const TNetSeam& seam : best.Seams) {
    // The side with the tab folds under the other; the tab's own sides are cut.
    page.Folds.push_back(segment(seam.Sides[static_cast<std::size_t>(seam.TabSide)]));
    page.Cuts.push_back(segment(seam.Sides[static_cast<std::size_t>(1 - seam.TabSide)]));
    for (std::size_t k = 1; k < 4; ++k) page.Cuts.push_back({onPage(seam.Tab[k]), onPage(seam.Tab[(k + 1) % 4])});
    std::vector<TPoint2D> tab;
    for (const TPoint2D& p : seam.Tab) tab.push_back(onPage(p));
    page.Tabs.push_back(tab);
  }

  if (Options.GlueNumbers) {
    // Seam k's number on its tab, and inside the face that the other side
    // of the seam belongs to, a little in from the edge's middle.
    page.NumberMm = std::clamp(NetNumberEdgeShare * e, NetLetterMinMm, NetLetterMaxMm);
    const auto near = [](TPoint2D a, TPoint2D b) { return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-9; };
    for (std::size_t k = 0; k < best.Seams.size(); ++k) {
      const TNetSeam& seam = best.Seams[k];
      const std::string number = std::to_string(k + 1);
      TPoint2D tab;
      for (const TPoint2D& p : seam.Tab) tab = {tab.X + p.X / 4, tab.Y + p.Y / 4};
      page.Numbers.push_back({onPage(tab), number});
      const TNetSegment& glued = seam.Sides[static_cast<std::size_t>(1 - seam.TabSide)];
      const TPoint2D middle = {(glued.From.X + glued.To.X) / 2, (glued.From.Y + glued.To.Y) / 2};
      for (const TNetFace& face : best.Faces) {
        bool from = false, to = false;
        TPoint2D centre;
        for (const TPoint2D& p : face.Corners) {
          from = from || near(p, glued.From), to = to || near(p, glued.To);
          centre = {centre.X + p.X / static_cast<double>(face.Corners.size()), centre.Y + p.Y / static_cast<double>(face.Corners.size())};
        }
        if (!from || !to) continue;
        const double d = std::hypot(centre.X - middle.X, centre.Y - middle.Y);
        page.Numbers.push_back({onPage({middle.X + NetNumberInset * (centre.X - middle.X) / d,
                                        middle.Y + NetNumberInset * (centre.Y - middle.Y) / d}),
                                number});
        break;
      }
    }
  }
  // The face mark on the first face, as the screen draws it there.
  const std::vector<TPoint2D>& c = best.Faces[0].Corners;
  TPoint2D centre;
  for (const TPoint2D& p : c) centre = {centre.X + p.X / static_cast<double>(c.size()), centre.Y + p.Y / static_cast<double>(c.size())};
  const TPoint2D edge = {c[0].X - c[1].X, c[0].Y - c[1].Y};
  const TPoint2D apothem = {(c[0].X + c[1].X) / 2 - centre.X, (c[0].Y + c[1].Y) / 2 - centre.Y};
  const double m = std::hypot(apothem.X, apothem.Y) / std::hypot(edge.X, edge.Y);
  TPoint2D pen;
  for (const TMarkStep& step : FaceMarkSteps()) {
    const TPoint2D p = {centre.X + m * step.U * edge.X + step.V * apothem.X,
                       centre.Y + m * step.U * edge.Y + step.V * apothem.Y};
    if (step.Line && Options.FaceMark) page.Mark.push_back({onPage(pen), onPage(p)});
    pen = p;
  }

  if (Options.Letters) {
    const TSolidShape& shape = ExactSolid(SolidNo).Shape;
    const TCornerLetters& letters = CornerLetters(SolidNo);
    page.LetterMm = std::clamp(NetLetterEdgeShare * e, NetLetterMinMm, NetLetterMaxMm);
    for (const TNetFace& face : best.Faces) {
      const std::vector<int>& vertices = shape.Faces[static_cast<std::size_t>(face.Face)];
      TPoint2D middle;
      for (const TPoint2D& p : face.Corners) middle = {middle.X + p.X, middle.Y + p.Y};
      const double n = static_cast<double>(face.Corners.size());
      middle = {middle.X / n, middle.Y / n};
      for (std::size_t j = 0; j < face.Corners.size(); ++j) {
        const TPoint2D& p = face.Corners[j];
        page.Letters.push_back({onPage({p.X + NetLetterInset * (middle.X - p.X), p.Y + NetLetterInset * (middle.Y - p.Y)}),
                                std::string(1, letters.LetterOf(vertices[j]))});
      }
    }
  }
  if (section) {
    // Each side on its face, each point's name and ratio just inside every
    // face it ends a side on.
    const TSectionTrace trace = TraceOf(*section);
    const std::vector<TTraceWords> words = TraceWordsOf(SolidNo, trace, Options.Cut->Points, Options.Cut->ShiftTenths);
    page.PointMm = NetPointShare * std::clamp(NetLetterEdgeShare * e, NetLetterMinMm, NetLetterMaxMm);
    for (const TNetTraceSide& side : TraceOnNet(best, trace)) {
      page.Trace.push_back(segment(side.Segment));
      const std::vector<TPoint2D>& corners = best.Faces[side.NetFace].Corners;
      TPoint2D middle;
      for (const TPoint2D& p : corners)
        middle = Plus(middle, Times(1 / static_cast<double>(corners.size()), p));
      for (const auto& [point, at] : {std::pair{side.From, side.Segment.From}, std::pair{side.To, side.Segment.To}}) {
        const TTraceWords& w = words[point];
        if (w.Name.empty()) continue;
        const TPoint2D place = Plus(at, Times(NetLetterInset, Minus(middle, at)));
        const TNetLabel label{onPage(place), w.Name + " " + w.Ratio};
        const bool again = std::any_of(page.Points.begin(), page.Points.end(), [&](const TNetLabel& l) {
          return l.Text == label.Text && std::hypot(l.At.X - label.At.X, l.At.Y - label.At.Y) < 1e-6;
        });
        if (!again) page.Points.push_back(label);
      }
    }
  }
  if (path) {
    // Each piece on its face, each end's name just inside the face it is on.
    const std::array<std::string, 2> names = PathEndNames(SolidNo, Options.Path->From, Options.Path->To);
    page.PointMm = NetPointShare * std::clamp(NetLetterEdgeShare * e, NetLetterMinMm, NetLetterMaxMm);
    const std::vector<TNetPathSide> sides = PathOnNet(best, *path);
    for (const TNetPathSide& side : sides) page.Path.push_back(segment(side.Segment));
    for (const auto& [side, start] : {std::pair{&sides.front(), true}, std::pair{&sides.back(), false}}) {
      const std::vector<TPoint2D>& corners = best.Faces[side->NetFace].Corners;
      TPoint2D middle;
      for (const TPoint2D& p : corners) middle = Plus(middle, Times(1 / static_cast<double>(corners.size()), p));
      const TPoint2D at = start ? side->Segment.From : side->Segment.To;
      page.PathEnds.push_back({onPage(Plus(at, Times(NetLetterInset, Minus(middle, at)))), names[start ? 0 : 1]});
    }
    page.PathWords = names[0] + names[1] + " = " + path->Length.Exact + " ≈ " + Decimals(path->Length.Value, 3);
    page.PathMm = path->Length.Value * e;
  }
  page.CaptionLineMm = NetCaptionLineMm;
  page.CaptionAt = {NetMarginMm, page.HeightMm - NetMarginMm - captionMm + 4.5};
  return page;
}

std::vector<std::string> NetCaption(int SolidNo, double EdgeMm, bool English) {
  return {SolidName(SolidNo, English), CountsText(FactsOf(SolidNo).Counts, English),
          NetEdgeWords(EdgeMm, English)};
}

std::string NetEdgeWords(double EdgeMm, bool English) {
  return (English ? "edge " : "辺の長さ ") + Millimetres(EdgeMm) + " mm";
}

std::string NetNumberWords(int SolidNo, int NetNumber, bool English) {
  const std::string number = std::to_string(NetNumber), count = std::to_string(NetCount(SolidNo));
  return English ? "net " + number + " of " + count : "展開図 " + number + "（" + count + " 通りのうち）";
}

std::vector<std::string> NetCaption(const TNetPage& Page, int SolidNo, bool English) {
  std::vector<std::string> lines = NetCaption(SolidNo, Page.EdgeMm, English);
  if (Page.NetNumber > 0) lines[0] += (English ? ", " : "　") + NetNumberWords(SolidNo, Page.NetNumber, English);
  if (!Page.Trace.empty())
    lines.push_back(English ? "The red chain line is the section; by each point, the ratio it divides its edge in from the earlier letter."
                            : "赤の一点鎖線が切り口。点の横の比は、辺を先の文字の頂点から分ける比。");
  if (!Page.Path.empty()) lines.push_back(NetPathLine(Page, English));
  return lines;
}

std::string NetPathLine(const TNetPage& Page, bool English) {
  return English ? "The blue line is the string: " + Page.PathWords + " for edge 1, " + Millimetres(Page.PathMm) + " mm."
                 : "青の実線が糸。" + Page.PathWords + "（辺を 1 として）、" + Millimetres(Page.PathMm) + " mm。";
}

std::string NetPageSvg(const TNetPage& Page, const std::vector<std::string>& Caption) {
  TSvgSheetPainter svg;
  DrawSheet(Page, Caption, svg);
  return svg.Document();
}
