// The nets of the five solids, as properties: every face the solid's exact
// regular polygon of edge 1, every edge of the solid one fold or one seam
// of two cut edges, nothing overlapping (faces, tabs), and the net folded
// back by the dihedral angles closes into the solid; and the familiar
// shapes where they are easy to tell.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "SolidFacts.h"
#include "SolidNet.h"
#include "SolidShape.h"

namespace {

using std::numbers::pi;

double Length(TPoint2D a, TPoint2D b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

struct TVec {
  double X = 0, Y = 0, Z = 0;
};
TVec Sub(TVec a, TVec b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TVec Add(TVec a, TVec b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }

// A rigid motion: x -> M x + T.
struct TMotion {
  std::array<std::array<double, 3>, 3> M{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  TVec T;
  TVec Apply(TVec p) const {
    return {M[0][0] * p.X + M[0][1] * p.Y + M[0][2] * p.Z + T.X, M[1][0] * p.X + M[1][1] * p.Y + M[1][2] * p.Z + T.Y,
            M[2][0] * p.X + M[2][1] * p.Y + M[2][2] * p.Z + T.Z};
  }
  // This motion after `first`.
  TMotion After(const TMotion& first) const {
    TMotion r;
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t j = 0; j < 3; ++j)
        r.M[i][j] = M[i][0] * first.M[0][j] + M[i][1] * first.M[1][j] + M[i][2] * first.M[2][j];
    r.T = Apply(first.T);
    return r;
  }
};

// A turn by angle about the line through a in direction u (unit).
TMotion TurnAbout(TVec a, TVec u, double angle) {
  const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  TMotion r;
  r.M = {{{t * u.X * u.X + c, t * u.X * u.Y - s * u.Z, t * u.X * u.Z + s * u.Y},
          {t * u.X * u.Y + s * u.Z, t * u.Y * u.Y + c, t * u.Y * u.Z - s * u.X},
          {t * u.X * u.Z - s * u.Y, t * u.Y * u.Z + s * u.X, t * u.Z * u.Z + c}}};
  TMotion shift;
  shift.T = a;
  TMotion back;
  back.T = {-a.X, -a.Y, -a.Z};
  return shift.After(r.After(back));
}

class EverySolidNet : public ::testing::TestWithParam<int> {};

TEST_P(EverySolidNet, NetIsTheSolidLaidFlat) {
  const int solid = GetParam();
  const TNet net = NetOf(solid);
  const TSolidShape shape = ShapeOf(solid);
  const TSolidFacts facts = FactsOf(solid);
  ASSERT_EQ(net.Faces.size(), shape.Faces.size());
  EXPECT_EQ(net.Faces[0].Face, 0);  // laid in the plane of the first face

  // Every face the exact regular polygon of edge 1, counter-clockwise.
  std::set<int> faces;
  for (const TNetFace& f : net.Faces) {
    faces.insert(f.Face);
    const std::size_t n = f.Corners.size();
    ASSERT_EQ(static_cast<int>(n), facts.P);
    double area = 0;
    for (std::size_t j = 0; j < n; ++j) {
      EXPECT_NEAR(Length(f.Corners[j], f.Corners[(j + 1) % n]), 1.0, 1e-12) << "face " << f.Face;
      const double corners = static_cast<double>(n);
      EXPECT_NEAR(Length(f.Corners[j], f.Corners[(j + 2) % n]), 2 * std::sin(pi * (corners - 2) / (2 * corners)), 1e-12);
      area += f.Corners[j].X * f.Corners[(j + 1) % n].Y - f.Corners[(j + 1) % n].X * f.Corners[j].Y;
    }
    EXPECT_GT(area, 0) << "face " << f.Face << " is turned over";
  }
  EXPECT_EQ(faces.size(), shape.Faces.size());

  // Every edge of the solid one fold or one seam.
  EXPECT_EQ(net.Folds.size(), shape.Faces.size() - 1);
  EXPECT_EQ(net.Folds.size() + net.Seams.size(), shape.Edges.size());
  for (const TNetSeam& seam : net.Seams)
    for (const TNetSegment& side : seam.Sides) EXPECT_NEAR(Length(side.From, side.To), 1.0, 1e-12);

  // Nothing overlaps: faces, tabs.
  std::vector<std::vector<TPoint2D>> tabs;
  for (const TNetSeam& seam : net.Seams) {
    tabs.push_back({seam.Tab[3], seam.Tab[2], seam.Tab[1], seam.Tab[0]});
    EXPECT_GT(Length(seam.Tab[2], seam.Sides[static_cast<std::size_t>(seam.TabSide)].To), 0.02);
  }
  for (std::size_t i = 0; i < net.Faces.size(); ++i) {
    for (std::size_t j = i + 1; j < net.Faces.size(); ++j)
      EXPECT_FALSE(Overlap(net.Faces[i].Corners, net.Faces[j].Corners)) << "faces " << i << " and " << j;
    for (std::size_t t = 0; t < tabs.size(); ++t)
      EXPECT_FALSE(Overlap(net.Faces[i].Corners, tabs[t])) << "face " << i << " and tab " << t;
  }
  for (std::size_t t = 0; t < tabs.size(); ++t)
    for (std::size_t u = t + 1; u < tabs.size(); ++u) EXPECT_FALSE(Overlap(tabs[t], tabs[u])) << "tabs " << t << ", " << u;

  // Folded back by the dihedral angles, the copies of each corner meet and
  // every corner lies on the circumscribed sphere.
  std::vector<TMotion> motion(net.Faces.size());
  std::map<int, std::vector<TVec>> copies;
  for (std::size_t i = 0; i < net.Faces.size(); ++i) {
    const TNetFace& f = net.Faces[i];
    if (f.Parent >= 0) {
      const TNetFace& p = net.Faces[static_cast<std::size_t>(f.Parent)];
      const std::vector<int>& pc = shape.Faces[static_cast<std::size_t>(p.Face)];
      std::size_t j = 0;
      while (pc[j] != f.HingeA) ++j;
      const TPoint2D a = p.Corners[j], b = p.Corners[(j + 1) % pc.size()];
      const TVec u = {b.X - a.X, b.Y - a.Y, 0};
      motion[i] = motion[static_cast<std::size_t>(f.Parent)].After(TurnAbout({a.X, a.Y, 0}, u, pi - facts.Dihedral));
    }
    const std::vector<int>& c = shape.Faces[static_cast<std::size_t>(f.Face)];
    for (std::size_t j = 0; j < c.size(); ++j) copies[c[j]].push_back(motion[i].Apply({f.Corners[j].X, f.Corners[j].Y, 0}));
  }
  TVec centre;
  for (const auto& [vertex, points] : copies) {
    ASSERT_EQ(static_cast<int>(points.size()), facts.Q) << "vertex " << vertex;
    for (const TVec& p : points) {
      const TVec d = Sub(p, points[0]);
      EXPECT_NEAR(std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z), 0, 1e-9) << "vertex " << vertex;
    }
    centre = Add(centre, points[0]);
  }
  const double n = static_cast<double>(copies.size());
  centre = {centre.X / n, centre.Y / n, centre.Z / n};
  EXPECT_LT(centre.Z, 0);  // the solid stands on the inner side of the first face
  for (const auto& [vertex, points] : copies) {
    const TVec d = Sub(points[0], centre);
    EXPECT_NEAR(std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z), facts.Circumradius, 1e-9) << "vertex " << vertex;
  }
}

INSTANTIATE_TEST_SUITE_P(Nets, EverySolidNet, ::testing::Values(1, 2, 3, 4, 5));

// The box around the faces alone, at its tightest turn.
std::pair<double, double> TightestBox(const TNet& net) {
  std::pair<double, double> best{1e9, 1e9};
  for (int k = 0; k < 360; ++k) {
    TNet t = Turned(net, pi * k / 360);
    t.Seams.clear();
    double l = 1e9, r = -1e9, top = 1e9, b = -1e9;
    for (const TNetFace& f : t.Faces)
      for (const TPoint2D& p : f.Corners) l = std::min(l, p.X), r = std::max(r, p.X), top = std::min(top, p.Y), b = std::max(b, p.Y);
    if ((r - l) * (b - top) < best.first * best.second) best = {std::min(r - l, b - top), std::max(r - l, b - top)};
  }
  return best;
}

TEST(Nets, TheFamiliarShapes) {
  // The cube's cross: three by four squares.
  const auto cube = TightestBox(NetOf(2));
  EXPECT_NEAR(cube.first, 3, 1e-9);
  EXPECT_NEAR(cube.second, 4, 1e-9);
  // The tetrahedron's big triangle: an edge of two.
  const auto tetra = TightestBox(NetOf(1));
  EXPECT_NEAR(tetra.second, 2, 1e-9);
  // The icosahedron's strip: five and a half edges long, three triangles high.
  const auto icosa = TightestBox(NetOf(5));
  EXPECT_NEAR(icosa.second, 5.5, 1e-9);
  EXPECT_NEAR(icosa.first, 3 * std::sqrt(3.0) / 2, 1e-9);
}

}  // namespace
