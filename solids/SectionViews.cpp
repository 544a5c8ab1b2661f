#include "SectionViews.h"

#include <algorithm>
#include <cmath>

#include "ExactCorners.h"

namespace {

// The height of the ground the solid rests on, along the views' up.
double GroundOf(const TExactSolid& s, const TPoint3D& Up) {
  double ground = 0;
  for (const int v : s.Shape.Vertices) ground = std::min(ground, Dot(s.At(v), Up));
  return ground;
}

}  // namespace

std::array<double, 2> FrontPointOf(const TTwoViews& Views, int SolidNo, const TPoint3D& p) {
  const TExactSolid& s = ExactSolid(SolidNo);
  return {Dot(p, Views.Right) / s.Edge, (Dot(p, Views.Up) - GroundOf(s, Views.Up)) / s.Edge};
}

std::array<double, 2> TopPointOf(const TTwoViews& Views, int SolidNo, const TPoint3D& p) {
  const TExactSolid& s = ExactSolid(SolidNo);
  return {Dot(p, Views.Right) / s.Edge, Dot(p, Views.Toward) / s.Edge};
}

TSectionViews SectionViewsOf(const TTwoViews& Views, const TSection& Section) {
  const TExactSolid& s = ExactSolid(Section.SolidNo);
  const TSectionTrace trace = TraceOf(Section);
  const double ground = GroundOf(s, Views.Up);
  const auto front = [&](const TPoint3D& p) {
    return std::array<double, 2>{Dot(p, Views.Right) / s.Edge, (Dot(p, Views.Up) - ground) / s.Edge};
  };
  const auto top = [&](const TPoint3D& p) {
    return std::array<double, 2>{Dot(p, Views.Right) / s.Edge, Dot(p, Views.Toward) / s.Edge};
  };
  const double edgeOn = 1e-9;
  TSectionViews out;
  for (std::size_t k = 0; k < trace.Count; ++k) {
    const TTracePoint& a = trace.Point[trace.Side[k].From];
    const TTracePoint& b = trace.Point[trace.Side[k].To];
    const TPoint3D pa = WhereOnSolid(Section.SolidNo, a), pb = WhereOnSolid(Section.SolidNo, b);
    // Hidden from an eye where every face the side lies on turns away from it.
    const auto hidden = [&](const TPoint3D& eye) {
      bool away = true;
      for (const std::vector<int>& f : s.Shape.Faces)
        if (OnFace(f, a) && OnFace(f, b)) away = away && Dot(FaceNormal(Section.SolidNo, f), eye) < -edgeOn;
      return away;
    };
    const auto add = [&](std::array<TViewLine, MaxTraceSides>& lines, std::size_t& count,
                         const std::array<double, 2>& from, const std::array<double, 2>& to, const TPoint3D& eye) {
      if (std::hypot(to[0] - from[0], to[1] - from[1]) <= 1e-9) return;
      lines[count++] = {from, to, hidden(eye), 0, 0};
    };
    add(out.Front, out.FrontCount, front(pa), front(pb), Views.Toward);
    add(out.Top, out.TopCount, top(pa), top(pb), Views.Up);
  }
  return out;
}
