#include "PathFrame.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "ExactCorners.h"
#include "FrameFaces.h"
#include "RunErrors.h"

namespace {

// A ring's radius round an end, in edges of the unit-sphere solid's.
constexpr double EndRingRadius = 0.045;
constexpr int EndRingSides = 12;

TPoint3D FaceCentre(const TExactSolid& Solid, int Face) {
  TPoint3D c{};
  const std::vector<int>& corners = Solid.Shape.Faces.at(static_cast<std::size_t>(Face));
  for (int v : corners) c = Plus(c, Solid.At(v));
  const double n = static_cast<double>(corners.size());
  return {c.X / n, c.Y / n, c.Z / n};
}

// The pens for a stretch on a face turning outward to Facing, as
// SetFacePens chooses the face's own, in the path's colour.
void SetPathPens(const TViewSettings& View, TKivoImage& Image, const TPoint3D& Facing, std::int32_t FrontWidth) {
  const TPoint3D toEye = Minus(View.EyePos, View.LookAt);
  const bool seen = Dot(toEye, Facing) >= 0;
  const std::uint8_t colour = PathPenColor(View.ColorNo);
  Image.SetPenWidth(seen ? FrontWidth : 0);
  Image.SetPenStyle(seen ? TPenStyle::Solid : TPenStyle::Dot);
  Image.SetPenMode(seen ? TPenMode::Copy : TPenMode::Merge);
  Image.SetPenColor(seen ? colour : RangeChecked<std::uint8_t>(colour + 8, 0, 255));
}

void DrawEndRing(TKivoImage& Image, const TPoint3D& At, const TPoint3D& Facing, const TPoint3D& Inward) {
  const TPoint3D u = Unit(Inward), v = Unit(Cross(Facing, u));
  for (int k = 0; k <= EndRingSides; ++k) {
    const double a = 2 * std::numbers::pi * k / EndRingSides;
    const TPoint3D p = Plus(At, Mix(EndRingRadius * std::cos(a), u, EndRingRadius * std::sin(a), v));
    if (k == 0)
      Image.MoveToWorld(p.X, p.Y, p.Z);
    else
      Image.LineToWorld(p.X, p.Y, p.Z);
  }
}

}  // namespace

std::uint8_t PathPenColor(std::uint8_t ColorNo) { return ColorNo == 3 ? 6 : 3; }

void DrawSurfacePath(const TViewSettings& View, TKivoImage& Image, const TSurfacePath& Path) {
  if (!Path.Error.empty() || Path.Faces.empty() || Path.Points.size() != Path.Faces.size() + 1) return;
  // The pen a frame leaves carries into the next one: left as found, so
  // that once the path is gone the designed frames go on as before.
  const TPen pen = Image.Canvas().Pen;
  const TExactSolid& solid = ExactSolid(Path.SolidNo);
  const std::int32_t width = FrontFacePenWidth(Image);
  for (std::size_t i = 0; i < Path.Faces.size(); ++i) {
    SetPathPens(View, Image, FaceCentre(solid, Path.Faces[i]), width);
    const TPoint3D& a = Path.Points[i];
    const TPoint3D& b = Path.Points[i + 1];
    Image.MoveToWorld(a.X, a.Y, a.Z);
    Image.LineToWorld(b.X, b.Y, b.Z);
  }
  const TPoint3D first = FaceCentre(solid, Path.Faces.front()), last = FaceCentre(solid, Path.Faces.back());
  SetPathPens(View, Image, first, width);
  DrawEndRing(Image, Path.Points.front(), first, Minus(first, Path.Points.front()));
  SetPathPens(View, Image, last, width);
  DrawEndRing(Image, Path.Points.back(), last, Minus(last, Path.Points.back()));
  Image.Canvas().Pen = pen;
}
