#include "NetPath.h"

#include <algorithm>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "RunErrors.h"

namespace {

// Point P of face Face of the solid where the net face lays it: the face is
// laid flat whole, so P keeps its place against the face's first three
// corners.
TPoint2D OnNetFace(const TExactSolid& Solid, const TNetFace& Face, const TPoint3D& P) {
  const std::vector<int>& vertices = Solid.Shape.Faces.at(static_cast<std::size_t>(Face.Face));
  const TPoint3D a = Solid.At(vertices[0]), u = Minus(Solid.At(vertices[1]), a), v = Minus(Solid.At(vertices[2]), a);
  const TPoint3D w = Minus(P, a);
  // w = s·u + t·v, by the normal equations.
  const double uu = Dot(u, u), uv = Dot(u, v), vv = Dot(v, v), wu = Dot(w, u), wv = Dot(w, v);
  const double det = uu * vv - uv * uv;
  const double s = (wu * vv - wv * uv) / det, t = (wv * uu - wu * uv) / det;
  const TPoint2D A = Face.Corners.at(0), B = Face.Corners.at(1), C = Face.Corners.at(2);
  return Plus(A, Plus(Times(s, Minus(B, A)), Times(t, Minus(C, A))));
}

}  // namespace

std::vector<TNetPathSide> PathOnNet(const TNet& Net, const TSurfacePath& Path) {
  const TExactSolid& solid = ExactSolid(Net.SolidNo);
  std::vector<TNetPathSide> sides;
  if (!Path.Error.empty()) return sides;
  for (std::size_t i = 0; i < Path.Faces.size(); ++i) {
    const auto face = std::find_if(Net.Faces.begin(), Net.Faces.end(),
                                   [&](const TNetFace& f) { return f.Face == Path.Faces[i]; });
    if (face == Net.Faces.end() || i + 1 >= Path.Points.size()) throw ERangeError();
    sides.push_back({static_cast<std::size_t>(face - Net.Faces.begin()),
                     {OnNetFace(solid, *face, Path.Points[i]), OnNetFace(solid, *face, Path.Points[i + 1])},
                     i,
                     i + 1});
  }
  return sides;
}

std::array<std::string, 2> PathEndNames(int SolidNo, const TCutPoint& From, const TCutPoint& To) {
  const TCornerLetters& letters = CornerLetters(SolidNo);
  const bool small = letters.Vertex.size() >= static_cast<std::size_t>('P' - 'A' + 1);
  const auto name = [&](const TCutPoint& p, char Given) {
    if (p.To == 0) return std::string(1, letters.LetterOf(p.From));
    return std::string(1, small ? static_cast<char>(Given - 'A' + 'a') : Given);
  };
  return {name(From, 'P'), name(To, 'Q')};
}
