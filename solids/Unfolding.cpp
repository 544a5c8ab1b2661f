#include "Unfolding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "NetLayout.h"
#include "RunErrors.h"
#include "SolidNet.h"
#include "SolidShape.h"
#include "SolidTables.h"

namespace {

// A face's outward normal: of the plane that fits its corners best (Newell's
// way), as the tables' corners, with three decimals, are not quite flat.
TPoint3D NormalOf(const TSolidShape& s, int face) {
  const std::vector<TPoint3D> c = s.CornersOf(face);
  TPoint3D n;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const TPoint3D& a = c[i];
    const TPoint3D& b = c[(i + 1) % c.size()];
    n = {n.X + (a.Y - b.Y) * (a.Z + b.Z), n.Y + (a.Z - b.Z) * (a.X + b.X), n.Z + (a.X - b.X) * (a.Y + b.Y)};
  }
  return Unit(n);
}

// How a face hangs from its parent: the hinge and the angle that lays it in
// the parent's plane.
struct THinge {
  int Face = 0, Parent = -1;
  TPoint3D At, Axis;
  double Angle = 0;
};

// The hinges, and the slide in the first face's plane that brings the open
// net's middle to where the folded solid's was, so that it opens in view.
struct TPlan {
  std::vector<THinge> Hinges;
  TPoint3D Slide;
};

TUnfoldPoses PosesOf(const std::vector<THinge>& hinges, double T);

std::vector<THinge> HingesOf(int SolidNo, int NetNumber) {
  const TSolidShape s = ShapeOf(SolidNo);
  const TNet net = ChosenNet(SolidNo, NetNumber);
  std::vector<THinge> plan;
  for (const TNetFace& f : net.Faces) {
    THinge h;
    h.Face = f.Face;
    if (f.Parent >= 0) {
      const TNetFace& p = net.Faces[static_cast<std::size_t>(f.Parent)];
      h.Parent = p.Face;
      h.At = Vertices(f.HingeA);
      h.Axis = Unit(Minus(Vertices(f.HingeB), h.At));
      const TPoint3D child = NormalOf(s, f.Face), parent = NormalOf(s, p.Face);
      const double angle = std::acos(std::clamp(Dot(child, parent), -1.0, 1.0));
      // The way round that brings the child's normal onto its parent's.
      const TPoint3D plus = TurnAbout({}, h.Axis, angle).Turn(child);
      h.Angle = Dot(plus, parent) >= Dot(TurnAbout({}, h.Axis, -angle).Turn(child), parent) ? angle : -angle;
    }
    plan.push_back(h);
  }
  return plan;
}

TPlan PlanOf(int SolidNo, int NetNumber) {
  TPlan plan{HingesOf(SolidNo, NetNumber), {}};
  const TSolidShape s = ShapeOf(SolidNo);
  const TUnfoldPoses open = PosesOf(plan.Hinges, 1);
  TPoint3D folded, flat;
  double count = 0;
  for (int face = 0; face < static_cast<int>(s.Faces.size()); ++face)
    for (const TPoint3D& c : s.CornersOf(face)) {
      const TPoint3D o = open.Face[face].Apply(c);
      folded = {folded.X + c.X, folded.Y + c.Y, folded.Z + c.Z};
      flat = {flat.X + o.X, flat.Y + o.Y, flat.Z + o.Z};
      count += 1;
    }
  const TPoint3D slide = {(folded.X - flat.X) / count, (folded.Y - flat.Y) / count, (folded.Z - flat.Z) / count};
  // Only along the first face's plane, so that the open net stays in it.
  const TPoint3D n = NormalOf(s, 0);
  const double across = Dot(slide, n);
  plan.Slide = {slide.X - across * n.X, slide.Y - across * n.Y, slide.Z - across * n.Z};
  return plan;
}

// The designed net's plan, and the last listed net's, kept for each solid:
// a net chosen is worked out once and then unfolds allocating nothing.
const TPlan& Plan(int SolidNo, int NetNumber) {
  static std::array<std::optional<TPlan>, SolidCount> designed;
  static std::array<std::pair<int, std::optional<TPlan>>, SolidCount> listed;
  const std::size_t k = static_cast<std::size_t>(RangeChecked(SolidNo, 1, SolidCount) - 1);
  if (NetNumber == 0) {
    if (!designed[k]) designed[k] = PlanOf(SolidNo, 0);
    return *designed[k];
  }
  auto& [number, plan] = listed[k];
  if (!plan || number != NetNumber) {
    plan = PlanOf(SolidNo, RangeChecked(NetNumber, 1, NetCount(SolidNo)));
    number = NetNumber;
  }
  return *plan;
}

TUnfoldPoses PosesOf(const std::vector<THinge>& hinges, double T) {
  TUnfoldPoses poses;
  for (const THinge& h : hinges) {
    if (h.Parent < 0) continue;  // the first face stays where it is
    const TRigidMotion& parent = poses.Face[RangeChecked(h.Parent, 0, MaxUnfoldFaces - 1)];
    poses.Face[RangeChecked(h.Face, 0, MaxUnfoldFaces - 1)] = parent.After(TurnAbout(h.At, h.Axis, T * h.Angle));
  }
  return poses;
}

}  // namespace

TPoint3D TRigidMotion::Turn(const TPoint3D& d) const {
  return {M[0][0] * d.X + M[0][1] * d.Y + M[0][2] * d.Z, M[1][0] * d.X + M[1][1] * d.Y + M[1][2] * d.Z,
          M[2][0] * d.X + M[2][1] * d.Y + M[2][2] * d.Z};
}

TPoint3D TRigidMotion::Apply(const TPoint3D& p) const {
  const TPoint3D t = Turn(p);
  return {t.X + Shift.X, t.Y + Shift.Y, t.Z + Shift.Z};
}

TRigidMotion TRigidMotion::After(const TRigidMotion& First) const {
  TRigidMotion r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.M[i][j] = M[i][0] * First.M[0][j] + M[i][1] * First.M[1][j] + M[i][2] * First.M[2][j];
  r.Shift = Apply(First.Shift);
  return r;
}

TRigidMotion TurnAbout(const TPoint3D& At, const TPoint3D& Axis, double Angle) {
  const double c = std::cos(Angle), s = std::sin(Angle), t = 1 - c;
  const TPoint3D& u = Axis;
  TRigidMotion r;
  const double m[3][3] = {{t * u.X * u.X + c, t * u.X * u.Y - s * u.Z, t * u.X * u.Z + s * u.Y},
                          {t * u.X * u.Y + s * u.Z, t * u.Y * u.Y + c, t * u.Y * u.Z - s * u.X},
                          {t * u.X * u.Z - s * u.Y, t * u.Y * u.Z + s * u.X, t * u.Z * u.Z + c}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.M[i][j] = m[i][j];
  // Points on the line stay: shift = At - M At.
  const TPoint3D turned = r.Turn(At);
  r.Shift = Minus(At, turned);
  return r;
}

TUnfoldPoses UnfoldPoses(int SolidNo, double T, int NetNumber) {
  const TPlan& plan = Plan(SolidNo, NetNumber);
  TUnfoldPoses poses = PosesOf(plan.Hinges, T);
  // Folded, nothing slides (a slide of zero adds nothing to a coordinate).
  const TPoint3D slide = {T * plan.Slide.X, T * plan.Slide.Y, T * plan.Slide.Z};
  for (TRigidMotion& pose : poses.Face)
    pose.Shift = {pose.Shift.X + slide.X, pose.Shift.Y + slide.Y, pose.Shift.Z + slide.Z};
  return poses;
}

double UnfoldAmountAt(double Tick) {
  const double k = Tick - UnfoldCycleTicks * std::floor(Tick / UnfoldCycleTicks);
  const auto ease = [](double x) { return (1 - std::cos(std::numbers::pi * x)) / 2; };
  if (k < 40) return ease(k / 40);
  if (k < 60) return 1;
  if (k < 100) return 1 - ease((k - 60) / 40);
  return 0;
}

double UnfoldTickOf(double T) { return 40 * std::acos(1 - 2 * std::clamp(T, 0.0, 1.0)) / std::numbers::pi; }
