#include "StepsSheet.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ExactCorners.h"
#include "NetPage.h"
#include "StepsChoice.h"

namespace {

constexpr double MarginMm = 12, TitleMm = 5, LineMm = 3.2, GapMm = 4;
// The view: the eye's way from the solid, up the page's way up.
const TPoint3D Eye = Unit({0.9, 0.5, 0.65});
const TPoint3D Right = Unit(Cross({0, 0, 1}, Eye));
const TPoint3D Up = Cross(Eye, Right);
constexpr double NewestWidthMm = 0.8;
constexpr double MarkMm = 1.2;

struct TCell {
  double X = 0, Y = 0, Size = 0, Scale = 0;
  TPoint2D At(const TPoint3D& P) const { return {X + Size / 2 + Scale * Dot(P, Right), Y + Size / 2 - Scale * Dot(P, Up)}; }
};

TPoint3D FaceCentre(const TExactSolid& Solid, const std::vector<int>& Face) {
  TPoint3D c{};
  for (int v : Face) c = Plus(c, Solid.At(v));
  const double n = static_cast<double>(Face.size());
  return {c.X / n, c.Y / n, c.Z / n};
}

// The part of A→B inside the solid, as parameters (T0 > T1 where none).
void InsideOf(const TExactSolid& Solid, const TPoint3D& A, const TPoint3D& B, double& T0, double& T1) {
  T0 = 0, T1 = 1;
  const TPoint3D d = Minus(B, A);
  for (const std::vector<int>& face : Solid.Shape.Faces) {
    const TPoint3D c = FaceCentre(Solid, face);
    const double limit = Dot(c, c) + 1e-9, at = Dot(c, A), rate = Dot(c, d);
    if (rate == 0) {
      if (at > limit) T0 = 1, T1 = 0;
      continue;
    }
    const double t = (limit - at) / rate;
    if (rate > 0) T1 = std::min(T1, t);
    else T0 = std::max(T0, t);
  }
}

// Words cut into lines of at most Width characters (a Japanese character
// one, as wide as two Latin ones), English at its spaces.
std::vector<std::string> Lines(const std::string& Text, std::size_t Width) {
  std::vector<std::string> lines(1);
  std::size_t used = 0;
  for (std::size_t i = 0; i < Text.size();) {
    const unsigned char c = static_cast<unsigned char>(Text[i]);
    const std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    const std::size_t wide = length >= 3 ? 2 : 1;
    if (used + wide > Width) {
      // An English line breaks at its last space.
      const std::size_t space = lines.back().rfind(' ');
      std::string carried;
      if (c < 0x80 && space != std::string::npos && space > lines.back().size() / 2) {
        carried = lines.back().substr(space + 1);
        lines.back().erase(space);
      }
      lines.push_back(carried);
      used = carried.size();
    }
    lines.back() += Text.substr(i, length);
    used += wide;
    i += length;
  }
  return lines;
}

void Picture(TSheetPainter& Painter, const TCell& Cell, const TExactSolid& Solid, const TSectionSteps& Steps, int Shown) {
  // The solid's edges: seen where a face at it turns to the eye.
  std::vector<TNetSegment> seen, hidden;
  const auto& faces = Solid.Shape.Faces;
  for (std::size_t f = 0; f < faces.size(); ++f)
    for (std::size_t k = 0; k < faces[f].size(); ++k) {
      const int a = faces[f][k], b = faces[f][(k + 1) % faces[f].size()];
      if (a > b) continue;
      bool front = false;
      for (const std::vector<int>& g : faces)
        for (std::size_t j = 0; j < g.size(); ++j)
          if ((g[j] == a && g[(j + 1) % g.size()] == b) || (g[j] == b && g[(j + 1) % g.size()] == a))
            front = front || Dot(FaceCentre(Solid, g), Eye) > 1e-9;
      (front ? seen : hidden).push_back({Cell.At(Solid.At(a)), Cell.At(Solid.At(b))});
    }
  Painter.StrokeSegments(seen, {NetCutWidthMm, {}, 0});
  Painter.StrokeSegments(hidden, {NetFoldWidthMm, NetFoldDashMm, 0});
  std::vector<TNetSegment> sides, newest, outside;
  const auto add = [&](const TPoint3D& A, const TPoint3D& B, bool Side, bool Newest) {
    double t0 = 0, t1 = 0;
    InsideOf(Solid, A, B, t0, t1);
    const TPoint3D d = Minus(B, A);
    const auto at = [&](double t) { return Cell.At(Mix(1, A, t, d)); };
    if (t0 >= t1) return outside.push_back({Cell.At(A), Cell.At(B)});
    if (Side) (Newest ? newest : sides).push_back({at(t0), at(t1)});
    if (t0 > 1e-9) outside.push_back({Cell.At(A), at(t0)});
    if (t1 < 1 - 1e-9) outside.push_back({at(t1), Cell.At(B)});
  };
  for (int k = 0; k < Shown; ++k) {
    const TSectionStep& step = Steps.Steps[static_cast<std::size_t>(k)];
    const bool last = k + 1 == Shown;
    if (step.Rule == TStepRule::Extend) {
      add(step.From, step.To, false, last);
      add(step.AlongFrom, step.AlongTo, false, last);
    } else {
      add(step.From, step.To, true, last);
    }
  }
  Painter.StrokeSegments(sides, {NetSectionWidthMm, {}, NetSectionColour});
  Painter.StrokeSegments(newest, {NewestWidthMm, {}, NetSectionColour});
  Painter.StrokeSegments(outside, {NetFoldWidthMm, NetFoldDashMm, NetSectionColour});
  std::vector<TNetSegment> marks;
  const TSheetType name{LineMm, TSheetAnchor::Middle, NetCaptionFont, "IPAGothic, sans-serif", NetSectionColour};
  const TPoint2D middle = Cell.At({});
  for (const TStepPoint& p : Steps.Points) {
    if (p.Step >= Shown) continue;
    const TPoint2D at = Cell.At(p.At);
    if (p.Step < 0) {
      for (int k = 0; k < 12; ++k) {
        const double a = std::numbers::pi * k / 6, b = std::numbers::pi * (k + 1) / 6;
        marks.push_back({{at.X + MarkMm * std::cos(a), at.Y + MarkMm * std::sin(a)},
                         {at.X + MarkMm * std::cos(b), at.Y + MarkMm * std::sin(b)}});
      }
    } else {
      marks.push_back({{at.X - MarkMm, at.Y - MarkMm}, {at.X + MarkMm, at.Y + MarkMm}});
      marks.push_back({{at.X - MarkMm, at.Y + MarkMm}, {at.X + MarkMm, at.Y - MarkMm}});
    }
    double dx = at.X - middle.X, dy = at.Y - middle.Y;
    const double length = std::hypot(dx, dy);
    if (length < 1e-9) dx = 1, dy = 0;
    else dx /= length, dy /= length;
    Painter.Text({at.X + dx * 3.2, at.Y + dy * 3.2 + LineMm / 3}, p.Name, name);
  }
  Painter.StrokeSegments(marks, {NetFoldWidthMm, {}, NetSectionColour});
}

}  // namespace

void PaintStepsSheet(TSheetPainter& Painter, int SolidNo, const TSectionSteps& Steps, bool English) {
  Painter.Paper(StepsSheetWidthMm, StepsSheetHeightMm);
  const TExactSolid& solid = ExactSolid(SolidNo);
  const int pictures = static_cast<int>(Steps.Steps.size()) + 1;
  const int columns = pictures <= 12 ? 3 : 4;
  const int rows = (pictures + columns - 1) / columns;
  const double width = (StepsSheetWidthMm - 2 * MarginMm) / columns;
  const double height = (StepsSheetHeightMm - 2 * MarginMm - TitleMm) / std::max(rows, 4);
  // The words under each picture take four lines.
  const double size = std::min(width - GapMm, height - GapMm - 4 * LineMm);
  // Every picture at one scale, the helpers outside the solid within it.
  double reach = 1;
  for (const TStepPoint& p : Steps.Points) reach = std::max({reach, std::abs(Dot(p.At, Right)), std::abs(Dot(p.At, Up))});
  const TSheetType title{TitleMm * 0.8, TSheetAnchor::Start, NetCaptionFont, "IPAGothic, 'Noto Sans CJK JP', sans-serif"};
  Painter.Text({MarginMm, MarginMm + TitleMm * 0.8}, English ? "The section, step by step" : "切り口の作図の手順", title);
  const TSheetType words{LineMm * 0.85, TSheetAnchor::Start, NetCaptionFont, "IPAGothic, 'Noto Sans CJK JP', sans-serif"};
  const std::size_t perLine = static_cast<std::size_t>(std::max(8.0, width / (LineMm * 0.85) * 1.7));
  for (int k = 0; k < pictures; ++k) {
    TCell cell;
    cell.X = MarginMm + (k % columns) * width;
    cell.Y = MarginMm + TitleMm + (k / columns) * height;
    cell.Size = size;
    cell.Scale = size / 2 / (reach * 1.08);
    Picture(Painter, cell, solid, Steps, k);
    std::vector<std::string> lines = Lines(StepLineOf(Steps, k, English), perLine);
    if (lines.size() > 4) lines.resize(4), lines.back() += "…";
    for (std::size_t j = 0; j < lines.size(); ++j)
      Painter.Text({cell.X, cell.Y + size + LineMm * (static_cast<double>(j) + 1)}, lines[j], words);
  }
}
