#include "SolidFacts.h"

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "RunErrors.h"
#include "SolidShape.h"
#include "SolidTables.h"

namespace {

using std::numbers::pi;

struct TExactForms {
  int P, Q;
  const char *Dihedral, *Circumradius, *Midradius, *Inradius, *Area, *Volume;
};

// The known closed forms of the five solids, by their symbol.
constexpr TExactForms ExactForms[] = {
    {3, 3, "arccos(1/3)", "√6/4", "√2/4", "√6/12", "√3", "√2/12"},
    {4, 3, "π/2", "√3/2", "√2/2", "1/2", "6", "1"},
    {3, 4, "arccos(−1/3)", "√2/2", "1/2", "√6/6", "2√3", "√2/3"},
    {5, 3, "arccos(−√5/5)", "√3(1+√5)/4", "(3+√5)/4", "√(250+110√5)/20", "3√(25+10√5)", "(15+7√5)/4"},
    {3, 5, "arccos(−√5/3)", "√(10+2√5)/4", "(1+√5)/4", "√3(3+√5)/12", "5√3", "5(3+√5)/12"},
};

// Points of an outline drawn from the solid, told apart to within the tables' rounding.
struct TPointKey {
  long long X, Y, Z;
  auto operator<=>(const TPointKey&) const = default;
};
TPointKey KeyOf(const TPoint3D& p) {
  const auto k = [](double v) { return std::llround(v * 1e4); };
  return {k(p.X), k(p.Y), k(p.Z)};
}

// Corners, lines and closed loops of an outline, as drawn: each face's
// polylines, the segments shared by two faces counted once.
struct TOutline {
  std::set<TPointKey> Points;
  std::set<std::pair<TPointKey, TPointKey>> Segments;
  void Line(const TPoint3D& a, const TPoint3D& b) {
    const TPointKey ka = KeyOf(a), kb = KeyOf(b);
    Points.insert(ka), Points.insert(kb);
    Segments.insert(ka < kb ? std::pair{ka, kb} : std::pair{kb, ka});
  }
};

// The truncated outline as the frame draws it, and the faces it has: one
// for each face of the solid and one for each corner cut off.
TCounts TruncatedCounts(const TSolidShape& s) {
  const TTruncRatio r = TruncRatios(s.Corners);
  TOutline o;
  for (int face = 0; face < static_cast<int>(s.Faces.size()); ++face) {
    const std::vector<TPoint3D> c = s.CornersOf(face);
    const auto n = c.size();
    TPoint3D p = c[n - 1], from = Mix(r.Near, c[n - 2], r.Far, p);
    for (std::size_t j = 0; j < n; ++j) {
      const TPoint3D q = c[j];
      const TPoint3D along = Mix(r.Near, q, r.Far, p), across = Mix(r.Far, q, r.Near, p);
      o.Line(from, along);
      o.Line(along, across);
      from = across;
      p = q;
    }
  }
  return {static_cast<int>(o.Points.size()), static_cast<int>(o.Segments.size()),
          static_cast<int>(s.Faces.size() + s.Vertices.size())};
}

// The midpoint outline: one face for each face of the solid and one for each corner.
TCounts MidpointCounts(const TSolidShape& s) {
  TOutline o;
  for (int face = 0; face < static_cast<int>(s.Faces.size()); ++face) {
    const std::vector<TPoint3D> c = s.CornersOf(face);
    const auto n = c.size();
    TPoint3D p = c[n - 1], from = Mix(0.5, c[n - 2], 0.5, p);
    for (std::size_t j = 0; j < n; ++j) {
      const TPoint3D to = Mix(0.5, c[j], 0.5, p);
      o.Line(from, to);
      from = to;
      p = c[j];
    }
  }
  return {static_cast<int>(o.Points.size()), static_cast<int>(o.Segments.size()),
          static_cast<int>(s.Faces.size() + s.Vertices.size())};
}

}  // namespace

TSolidFacts FactsOf(int SolidNo) {
  const TSolidShape s = ShapeOf(SolidNo);
  TSolidFacts f;
  f.SolidNo = SolidNo;
  f.P = s.Corners;
  f.Q = s.FacesAtCorner;
  f.Counts = {static_cast<int>(s.Vertices.size()), static_cast<int>(s.Edges.size()), static_cast<int>(s.Faces.size())};
  f.Euler = f.Counts.V - f.Counts.E + f.Counts.F;

  const double p = f.P, q = f.Q;
  // sin(θ/2) = cos(π/q) / sin(π/p); the radii from the half dihedral angle.
  const double half = std::asin(std::cos(pi / q) / std::sin(pi / p));
  f.Dihedral = 2 * half;
  f.Circumradius = 0.5 * std::tan(pi / q) * std::tan(half);
  f.Inradius = 0.5 / std::tan(pi / p) * std::tan(half);
  f.Midradius = std::sqrt(f.Circumradius * f.Circumradius - 0.25);
  f.Area = f.Counts.F * p / 4 / std::tan(pi / p);
  f.Volume = f.Inradius * f.Area / 3;

  for (const TExactForms& e : ExactForms)
    if (e.P == f.P && e.Q == f.Q) {
      f.DihedralExact = e.Dihedral, f.CircumradiusExact = e.Circumradius, f.MidradiusExact = e.Midradius;
      f.InradiusExact = e.Inradius, f.AreaExact = e.Area, f.VolumeExact = e.Volume;
    }
  for (int other = 1; other <= SolidCount; ++other)
    if (FaceCorners(other) == f.Q && ShapeOf(other).FacesAtCorner == f.P) f.Dual = other;
  f.Truncated = TruncatedCounts(s);
  f.Midpoint = MidpointCounts(s);
  return f;
}
