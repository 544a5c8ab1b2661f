#include "TwoViews.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ExactCorners.h"

namespace {

TPoint3D Normal(const TExactSolid& s, int Face) {
  const std::vector<int>& f = s.Shape.Faces[static_cast<std::size_t>(Face)];
  return Unit(Cross(Minus(s.At(f[1]), s.At(f[0])), Minus(s.At(f[2]), s.At(f[1]))));
}

}  // namespace

TTwoViews TwoViewsOf(int SolidNo, double TurnDegrees) {
  const TExactSolid& s = ExactSolid(SolidNo);
  const std::vector<int>& first = s.Shape.Faces.front();
  // Up: out of the first face, or into it for the tetrahedron standing on it.
  const TPoint3D firstNormal = Normal(s, 0);
  const TPoint3D up = s.Shape.Faces.size() == 4 ? Mix(-1, firstNormal, 0, firstNormal) : firstNormal;
  const TPoint3D ab = Minus(s.At(first[1]), s.At(first[0]));
  const TPoint3D right0 = Unit(Mix(1, ab, -Dot(ab, up), up));
  const TPoint3D toward0 = Cross(right0, up);  // towards the viewer
  const double turn = TurnDegrees * std::numbers::pi / 180;
  // The solid turned counter-clockwise seen from above is the axes turned back.
  const TPoint3D right = Mix(std::cos(turn), right0, std::sin(turn), toward0);
  const TPoint3D toward = Cross(right, up);
  double ground = 0;
  for (int v : s.Shape.Vertices) ground = std::min(ground, Dot(s.At(v), up));
  TTwoViews views;
  views.Right = right, views.Up = up, views.Toward = toward;
  const auto x = [&](int v) { return Dot(s.At(v), right) / s.Edge; };
  const auto height = [&](int v) { return (Dot(s.At(v), up) - ground) / s.Edge; };
  const auto depth = [&](int v) { return Dot(s.At(v), toward) / s.Edge; };
  for (int v : s.Shape.Vertices) {
    views.Height = std::max(views.Height, height(v));
    views.HalfWidth = std::max(views.HalfWidth, std::abs(x(v)));
    views.HalfDepth = std::max(views.HalfDepth, std::abs(depth(v)));
  }
  // An edge is hidden where both its faces turn away from the eye; a face
  // seen edge-on hides nothing.
  const double edgeOn = 1e-9;
  for (const TSolidEdge& e : s.Shape.Edges) {
    const TPoint3D left = Normal(s, e.Left), rightFace = Normal(s, e.Right);
    const auto add = [&](std::vector<TViewLine>& lines, double y0, double y1, const TPoint3D& eye) {
      const TViewLine line{{x(e.A), y0}, {x(e.B), y1}, Dot(left, eye) < -edgeOn && Dot(rightFace, eye) < -edgeOn, e.A, e.B};
      if (std::hypot(line.To[0] - line.From[0], line.To[1] - line.From[1]) > 1e-9) lines.push_back(line);
    };
    add(views.Front, height(e.A), height(e.B), toward);
    add(views.Top, depth(e.A), depth(e.B), up);
  }
  return views;
}
