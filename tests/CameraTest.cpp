// The view camera: defaults, the rotation for given directions and up
// vectors (degenerate ones included), the parallel map, and errors that
// leave the camera as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "KivoImage.h"
#include "RunErrors.h"

namespace {

using Rows = double[3][3];

// Both this and the map check use EXPECT, so one run reports every wrong entry. The slack of 1e-6
// fits tables written to six decimals, such as 0.707107.
void ExpectRows(const TImageIII& s, const Rows& want, const char* what) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(s.Rotation()[i][j], want[i][j], 1e-6) << what << " row " << i + 1;
}

void ExpectMap(const TImageIII& s, const double (&want)[3][2], double tol = 1e-6) {
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(s.ParallelMap()[j][k], want[j][k], tol) << "axis " << j;
}

TEST(Camera, Defaults) {
  TKivoImage s;
  const Rows identity = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  ExpectRows(s, identity, "defaults");
  EXPECT_NEAR(s.EyeView().X, 1.732051, 1e-6);
  EXPECT_EQ(s.EyeView().Y, 1);
  EXPECT_EQ(s.EyeView().Z, 6);
  // The last pair is -X/Z and -Y/Z of the eye view: -1.732051/6 = -0.288675 and -1/6 = -0.166667.
  ExpectMap(s, {{1, 0}, {0, 1}, {-0.288675, -0.166667}});
  EXPECT_TRUE(s.Parallel());
  EXPECT_EQ(s.Dots(), 20);
}

struct RotationCase {
  const char* Name;
  TPoint3D Direction, Up;
  Rows Want;
};

TEST(Camera, RotationForDirectionAndUp) {
  // Row 3 is the unit direction, row 2 the unit part of the up vector across it, and row 1 = row 2
  // x row 3. For "turned up", (1, 1, 0) is already across Z, so row 2 is (0.707107, 0.707107, 0)
  // and row 1 (0.707107, -0.707107, 0). Where no part is left across, row 1 comes from world X
  // instead: for "zero up", (1, 0, 0) less its part along (1, 1, 1) is (2/3, -1/3, -1/3), which
  // scales to (0.816497, -0.408248, -0.408248).
  const RotationCase cases[] = {
      {"along +X", {1, 0, 0}, {0, 1, 0}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}},
      {"along -X", {-1, 0, 0}, {0, 1, 0}, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}},
      {"along -Z", {0, 0, -1}, {0, 1, 0}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}}},
      {"diagonal", {1, 1, 1}, {0, 1, 0},
       {{0.707107, 0, -0.707107}, {-0.408248, 0.816497, -0.408248}, {0.57735, 0.57735, 0.57735}}},
      {"up along the direction", {0, 1, 0}, {0, 1, 0}, {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
      {"zero up", {1, 1, 1}, {0, 0, 0},
       {{0.816497, -0.408248, -0.408248}, {0, 0.707107, -0.707107}, {0.57735, 0.57735, 0.57735}}},
      {"up along Z", {0, 0, 1}, {0, 0, 3}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {"long up", {0, 0, 1}, {0, 7, 0}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {"tilted up", {0, 0, 1}, {0, 1, 1}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
      {"turned up", {0, 0, 1}, {1, 1, 0}, {{0.707107, -0.707107, 0}, {0.707107, 0.707107, 0}, {0, 0, 1}}},
      // The viewer's frames at orbit angles (0, 0) and (90, 0).
      {"orbit 0 0", {5, 0, 0}, {0, 0, 1}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
      {"orbit 90 0", {5 * std::cos(90 * 0.017453292519943295), 5, 0}, {0, 0, 1}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
  };
  for (const RotationCase& c : cases) {
    // A new camera for each row keeps one case's vectors out of the next.
    TKivoImage s;
    s.SetDirection(c.Direction.X, c.Direction.Y, c.Direction.Z);
    s.SetUpVector(c.Up.X, c.Up.Y, c.Up.Z);
    ExpectRows(s, c.Want, c.Name);
  }
}

TEST(Camera, DirectionIsStoredNormalised) {
  TKivoImage s;
  s.SetDirection(0, 0, 5);
  EXPECT_EQ(s.Direction().Z, 1);
  s.SetUpVector(0, 7, 0);
  EXPECT_EQ(s.UpVector().Y, 7);  // the up vector is kept as given
}

// Over many directions and up vectors, degenerate ones among them, the rows
// stay unit vectors at right angles, row 1 = row 2 x row 3, and row 3 is the
// direction; row 2 leans towards the up vector whenever it has a part across.
TEST(Camera, RotationIsAlwaysARotation) {
  // The fixed seed makes the case number in a failure message enough to find the case again.
  std::mt19937 rng(1234);
  std::uniform_real_distribution<double> u(-3, 3);
  std::uniform_int_distribution<int> pick(0, 5);
  for (int n = 0; n < 3000; ++n) {
    TPoint3D d{u(rng), u(rng), u(rng)}, up{u(rng), u(rng), u(rng)};
    // Picks 4 and 5 keep both random vectors, so about a third of the cases are ordinary ones.
    switch (pick(rng)) {
      case 0: d = {u(rng), 0, 0}; break;               // along world X
      case 1: up = {d.X * 2, d.Y * 2, d.Z * 2}; break;  // up along the direction
      case 2: up = {0, 0, 0}; break;
      case 3: d = {u(rng), 1e-12, -1e-12}; break;      // nearly along X
      default: break;
    }
    // A zero direction makes the setter throw, which would end the test.
    if (d.X == 0 && d.Y == 0 && d.Z == 0) continue;
    TKivoImage s;
    s.SetDirection(d.X, d.Y, d.Z);
    s.SetUpVector(up.X, up.Y, up.Z);
    const auto& R = s.Rotation();
    auto dot = [&](int a, int b) { return R[a][0] * R[b][0] + R[a][1] * R[b][1] + R[a][2] * R[b][2]; };
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) ASSERT_NEAR(dot(a, b), a == b ? 1 : 0, 1e-9) << "case " << n;
    // Unit rows at right angles could still form a mirror image; comparing row 1 with this product
    // rules that out.
    const double cross[3] = {R[1][1] * R[2][2] - R[1][2] * R[2][1], R[1][2] * R[2][0] - R[1][0] * R[2][2],
                             R[1][0] * R[2][1] - R[1][1] * R[2][0]};
    const double len = std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z);
    for (int j = 0; j < 3; ++j) ASSERT_NEAR(R[0][j], cross[j], 1e-9) << "case " << n;
    ASSERT_NEAR(R[2][0], d.X / len, 1e-9);
    ASSERT_NEAR(R[2][1], d.Y / len, 1e-9);
    ASSERT_NEAR(R[2][2], d.Z / len, 1e-9);
    // The up vector's parts along rows 1 and 2.
    const double a = R[0][0] * up.X + R[0][1] * up.Y + R[0][2] * up.Z;
    const double b = R[1][0] * up.X + R[1][1] * up.Y + R[1][2] * up.Z;
    // With a zero or parallel up vector both parts are zero but for rounding, so there is no side
    // for row 2 to lean to.
    if (std::hypot(a, b) > 1e-6) {
      ASSERT_NEAR(a, 0, 1e-9) << "case " << n;
      ASSERT_GT(b, 0) << "case " << n;
    }
  }
}

TEST(Camera, EyeInTheViewPlaneUsesTheSubstituteRatios) {
  TKivoImage s;
  s.SetEye(1, 0, 0);
  EXPECT_EQ(s.EyeView().X, 1);
  EXPECT_EQ(s.EyeView().Z, 0);
  // With Z at 0 the ratios cannot be formed, and both become -1e20, even though Y is 0 as well.
  // The tolerance is absolute: 1e6 is one part in 1e14 here.
  ExpectMap(s, {{1, 0}, {0, 1}, {-1e20, -1e20}}, 1e6);
  // That tolerance would let nearly anything pass as 1, so the two diagonal entries are checked
  // again exactly.
  EXPECT_EQ(s.ParallelMap()[0][0], 1);
  EXPECT_EQ(s.ParallelMap()[1][1], 1);
}

TEST(Camera, DirectionAlongEyeMinusTargetIsOrthographic) {
  TKivoImage s;
  s.SetEye(0, 0, 5);
  EXPECT_EQ(s.EyeView().Z, 5);
  // An eye view with X and Y at 0 has zero ratios; tolerance 0 demands them exactly.
  ExpectMap(s, {{1, 0}, {0, 1}, {0, 0}}, 0);
}

TEST(Camera, ProjectionSwitchChangesTheFlagOnly) {
  TKivoImage s;
  const auto map = s.ParallelMap()[2][0];
  s.UsePerspective();
  EXPECT_FALSE(s.Parallel());
  EXPECT_EQ(s.ParallelMap()[2][0], map);
  s.UseParallel();
  EXPECT_TRUE(s.Parallel());
}

// Floating-point errors in a setter leave every stored value as it was.
TEST(Camera, ErrorsLeaveTheCameraAsItWas) {
  // Values unlike the defaults, so that a setter falling back to defaults would show up too.
  TKivoImage s;
  s.SetDirection(1, 2, 3);
  s.SetUpVector(0, 0, 1);
  s.SetEye(4, 5, 6);
  // The lambda holds the camera by reference, so each call flattens its current state: 9 rotation,
  // 6 map and 15 point values.
  const auto before = [&] {
    std::vector<double> v;
    for (const auto& row : s.Rotation()) v.insert(v.end(), row, row + 3);
    for (const auto& pair : s.ParallelMap()) v.insert(v.end(), pair, pair + 2);
    for (const TPoint3D p : {s.Target(), s.Eye(), s.EyeView(), s.Direction(), s.UpVector()})
      v.insert(v.end(), {p.X, p.Y, p.Z});
    return v;
  };
  const std::vector<double> saved = before();
  EXPECT_THROW(s.SetDirection(0, 0, 0), EInvalidOp);
  // The square of 1e-300 underflows to 0, so the length is 0 while X is not; the all-zero
  // direction above divides 0 by 0 instead.
  EXPECT_THROW(s.SetDirection(1e-300, 0, 0), EZeroDivide);
  EXPECT_THROW(s.SetDirection(1e300, 0, 0), EOverflow);
  EXPECT_THROW(s.SetDirection(std::nan(""), 0, 0), EInvalidOp);
  EXPECT_THROW(s.SetUpVector(1e300, 1e300, 0), EOverflow);
  // Each coordinate is still a finite double, but sums of them on the way to the eye view are not.
  EXPECT_THROW(s.SetEye(1.7e308, 1.7e308, 1.7e308), EOverflow);
  EXPECT_THROW(s.SetTarget(std::nan(""), 0, 0), EInvalidOp);
  // The comparison is exact, and a stored NaN would fail it, since NaN never equals itself.
  EXPECT_EQ(before(), saved);
}

}  // namespace
