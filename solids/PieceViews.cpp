#include "PieceViews.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "ExactCorners.h"
#include "RunErrors.h"
#include "SectionTrace.h"

namespace {

// A face seen edge-on, or nearly, hides nothing.
constexpr double EdgeOn = 1e-9;

bool Away(const TPoint3D& Normal, const TPoint3D& Eye) { return Dot(Normal, Eye) < -EdgeOn; }

}  // namespace

TPieceViews PieceViewsOf(const TTwoViews& Views, const TSection& Section, double Side) {
  const int solidNo = Section.SolidNo;
  const TExactSolid& s = ExactSolid(solidNo);
  // On the plane within the rounding of the exact corners, as FirstPieceSide
  // tells the pieces apart.
  const double onPlane = 1e-9 * s.Edge;
  const auto inside = [&](const TPoint3D& p) { return Side * (Dot(Section.Normal, p) - Section.Offset); };
  const auto front = [&](const TPoint3D& p) { return FrontPointOf(Views, solidNo, p); };
  const auto top = [&](const TPoint3D& p) { return TopPointOf(Views, solidNo, p); };
  const auto add = [](std::span<TViewLine> lines, std::size_t& count, const std::array<double, 2>& from,
                      const std::array<double, 2>& to, bool hidden, int a, int b) {
    if (std::hypot(to[0] - from[0], to[1] - from[1]) <= 1e-9) return;
    if (count >= lines.size()) throw ERangeError();
    lines[count++] = {from, to, hidden, a, b};
  };
  TPieceViews out;
  // A plane holding a face leaves nothing on its outer side.
  if (std::none_of(s.Shape.Vertices.begin(), s.Shape.Vertices.end(), [&](int v) { return inside(s.At(v)) > onPlane; }))
    return out;
  // The solid's edges on the piece's side, each from where it enters the
  // piece to where it leaves it; one lying in the plane is a side of the
  // section, drawn with it.
  for (const TSolidEdge& e : s.Shape.Edges) {
    const double da = inside(s.At(e.A)), db = inside(s.At(e.B));
    if (da <= onPlane && db <= onPlane) continue;
    TPoint3D a = s.At(e.A), b = s.At(e.B);
    const TPoint3D ab = Minus(b, a);
    if (da < -onPlane) a = Mix(1, s.At(e.A), da / (da - db), ab);
    if (db < -onPlane) b = Mix(1, s.At(e.A), da / (da - db), ab);
    ++out.EdgeCount;
    const TPoint3D left = FaceNormal(solidNo, s.Shape.Faces[static_cast<std::size_t>(e.Left)]);
    const TPoint3D right = FaceNormal(solidNo, s.Shape.Faces[static_cast<std::size_t>(e.Right)]);
    add(out.Front, out.FrontCount, front(a), front(b), Away(left, Views.Toward) && Away(right, Views.Toward), e.A, e.B);
    add(out.Top, out.TopCount, top(a), top(b), Away(left, Views.Up) && Away(right, Views.Up), e.A, e.B);
  }
  // The section's sides: between the section, whose outside looks away from
  // the piece, and the piece's face the side lies on (a face of the solid
  // reaching into the piece).
  const TPoint3D sectionOut = Mix(-Side, Section.Normal, 0, Section.Normal);
  const TSectionTrace trace = TraceOf(Section);
  for (std::size_t k = 0; k < trace.Count; ++k) {
    const TTracePoint& p = trace.Point[trace.Side[k].From];
    const TTracePoint& q = trace.Point[trace.Side[k].To];
    const auto hidden = [&](const TPoint3D& eye) {
      bool away = Away(sectionOut, eye);
      for (const std::vector<int>& f : s.Shape.Faces) {
        if (!OnFace(f, p) || !OnFace(f, q)) continue;
        const bool ofPiece = std::any_of(f.begin(), f.end(), [&](int v) { return inside(s.At(v)) > onPlane; });
        if (ofPiece) away = away && Away(FaceNormal(solidNo, f), eye);
      }
      return away;
    };
    const TPoint3D pp = WhereOnSolid(solidNo, p), qq = WhereOnSolid(solidNo, q);
    ++out.EdgeCount;
    TSectionViews& section = out.Section;
    add(section.Front, section.FrontCount, front(pp), front(qq), hidden(Views.Toward), 0, 0);
    add(section.Top, section.TopCount, top(pp), top(qq), hidden(Views.Up), 0, 0);
  }
  return out;
}
