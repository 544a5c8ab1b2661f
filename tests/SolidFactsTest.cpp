// The facts of the five solids against their known values: counts from the
// tables, the angles, radii, area and volume for edge 1 (computed here from
// the closed forms), the dual, and what the derived outlines count.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "RunErrors.h"
#include "SolidFacts.h"

namespace {

using std::numbers::pi;
// Known's initialisers read these roots. Both are namespace-scope objects in one file and are
// initialised in order of definition, so the roots must stay above the table.
const double R5 = std::sqrt(5.0), R3 = std::sqrt(3.0), R2 = std::sqrt(2.0), R6 = std::sqrt(6.0);

// Rows fill this by position, so reordering fields means reordering every row.
struct TKnown {
  int Solid;
  TCounts Counts;
  // Each row keeps P * F = Q * V = 2 * E; for the cube, 4 * 6 = 3 * 8 = 2 * 12.
  int P, Q;
  // The dihedral angle is in radians, measured inside the solid: pi / 2 for the cube.
  double Dihedral, Circumradius, Midradius, Inradius, Area, Volume;
  // A solid's number, paired both ways: 2 with 3, 4 with 5, and 1 with itself.
  int Dual;
  // Both follow from Counts: truncated is {2E, 3E, F + V}, midpoint {E, 2E, F + V}. The cube's {8,
  // 12, 6} gives {24, 36, 14} and {12, 24, 14}.
  TCounts Truncated, Midpoint;
};

const TKnown Known[] = {
    {1, {4, 6, 4}, 3, 3, std::acos(1.0 / 3), R6 / 4, R2 / 4, R6 / 12, R3, R2 / 12, 1, {12, 18, 8}, {6, 12, 8}},
    {2, {8, 12, 6}, 4, 3, pi / 2, R3 / 2, R2 / 2, 0.5, 6, 1, 3, {24, 36, 14}, {12, 24, 14}},
    {3, {6, 12, 8}, 3, 4, std::acos(-1.0 / 3), R2 / 2, 0.5, R6 / 6, 2 * R3, R2 / 3, 2, {24, 36, 14}, {12, 24, 14}},
    {4, {20, 30, 12}, 5, 3, std::acos(-R5 / 5), R3 * (1 + R5) / 4, (3 + R5) / 4, std::sqrt(250 + 110 * R5) / 20,
     3 * std::sqrt(25 + 10 * R5), (15 + 7 * R5) / 4, 5, {60, 90, 32}, {30, 60, 32}},
    {5, {12, 30, 20}, 3, 5, std::acos(-R5 / 3), std::sqrt(10 + 2 * R5) / 4, (1 + R5) / 4, R3 * (3 + R5) / 12, 5 * R3,
     5 * (3 + R5) / 12, 4, {60, 90, 32}, {30, 60, 32}},
};

// Three calls per solid share these checks, so the message must name the outline and solid. EXPECT
// lets all three counts report.
void ExpectCounts(const TCounts& got, const TCounts& want, const char* what, int solid) {
  EXPECT_EQ(got.V, want.V) << what << " of solid " << solid;
  EXPECT_EQ(got.E, want.E) << what << " of solid " << solid;
  EXPECT_EQ(got.F, want.F) << what << " of solid " << solid;
}

TEST(SolidFacts, KnownValuesOfTheFiveSolids) {
  for (const TKnown& k : Known) {
    const TSolidFacts f = FactsOf(k.Solid);
    ExpectCounts(f.Counts, k.Counts, "the solid", k.Solid);
    EXPECT_EQ(f.Euler, 2) << k.Solid;
    EXPECT_EQ(f.P, k.P) << k.Solid;
    EXPECT_EQ(f.Q, k.Q) << k.Solid;
    EXPECT_NEAR(f.Dihedral, k.Dihedral, 1e-12) << k.Solid;
    EXPECT_NEAR(f.Circumradius, k.Circumradius, 1e-12) << k.Solid;
    EXPECT_NEAR(f.Midradius, k.Midradius, 1e-12) << k.Solid;
    EXPECT_NEAR(f.Inradius, k.Inradius, 1e-12) << k.Solid;
    // Tolerances are absolute, and this value reaches about 20.6 for solid 4, hence the wider
    // margin.
    EXPECT_NEAR(f.Area, k.Area, 1e-11) << k.Solid;
    EXPECT_NEAR(f.Volume, k.Volume, 1e-11) << k.Solid;
    EXPECT_EQ(f.Dual, k.Dual) << k.Solid;
    ExpectCounts(f.Truncated, k.Truncated, "the truncated outline", k.Solid);
    ExpectCounts(f.Midpoint, k.Midpoint, "the midpoint outline", k.Solid);
    // Wrapping in std::string compares text, not pointers.
    EXPECT_NE(std::string(f.DihedralExact), "") << k.Solid;
    EXPECT_NE(std::string(f.VolumeExact), "") << k.Solid;
  }
  EXPECT_STREQ(FactsOf(4).VolumeExact, "(15+7√5)/4");
  EXPECT_STREQ(FactsOf(2).DihedralExact, "π/2");
  // Six is the first number past the last solid.
  EXPECT_THROW(FactsOf(6), ERangeError);
}

}  // namespace
