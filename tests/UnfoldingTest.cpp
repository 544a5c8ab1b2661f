// The solid opening into its net: folded it is the regular frame, its
// faces stay rigid and move a little for a little more opening, open it
// lies in the plane of the first face; and the viewer's cycle of it.
#include <gtest/gtest.h>

#include <cmath>

#include "CanvasTestUtil.h"
#include "FrameTestUtil.h"
#include "SolidShape.h"
#include "SolidTables.h"
#include "Unfolding.h"

namespace {

double Distance(const TPoint3D& a, const TPoint3D& b) {
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

class EverySolidOpening : public ::testing::TestWithParam<int> {};

TEST_P(EverySolidOpening, FacesStayRigidMoveSmoothlyAndLieFlatWhenOpen) {
  const int solid = GetParam();
  const TSolidShape shape = ShapeOf(solid);
  const std::vector<TPoint3D> first = shape.CornersOf(0);
  // The plane that fits the first face best (Newell's way), through its centre.
  TPoint3D normal, centre;
  const double n = static_cast<double>(first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    const TPoint3D& a = first[i];
    const TPoint3D& b = first[(i + 1) % first.size()];
    normal = {normal.X + (a.Y - b.Y) * (a.Z + b.Z), normal.Y + (a.Z - b.Z) * (a.X + b.X),
              normal.Z + (a.X - b.X) * (a.Y + b.Y)};
    centre = {centre.X + a.X / n, centre.Y + a.Y / n, centre.Z + a.Z / n};
  }
  const double length = std::sqrt(normal.X * normal.X + normal.Y * normal.Y + normal.Z * normal.Z);
  normal = {normal.X / length, normal.Y / length, normal.Z / length};
  TUnfoldPoses before = UnfoldPoses(solid, 0);
  for (int step = 1; step <= 100; ++step) {
    const double t = step / 100.0;
    const TUnfoldPoses poses = UnfoldPoses(solid, t);
    for (int face = 0; face < static_cast<int>(shape.Faces.size()); ++face) {
      const std::vector<TPoint3D> c = shape.CornersOf(face);
      const TRigidMotion& pose = poses.Face[face];
      for (std::size_t i = 0; i < c.size(); ++i) {
        // Rigid: distances within the face as in the tables.
        for (std::size_t j = i + 1; j < c.size(); ++j)
          ASSERT_NEAR(Distance(pose.Apply(c[i]), pose.Apply(c[j])), Distance(c[i], c[j]), 1e-12);
        // Continuous: a hundredth more opening moves a corner a little.
        ASSERT_LT(Distance(pose.Apply(c[i]), before.Face[face].Apply(c[i])), 0.25) << "face " << face << " at " << t;
        // Open: in the plane of the first face, as flat as the tables'
        // faces are (their corners have three decimals, so a pentagon's
        // last two corners stand up to a thousandth off the first three's plane).
        if (step == 100) {
          const TPoint3D p = pose.Apply(c[i]);
          const double off = (p.X - centre.X) * normal.X + (p.Y - centre.Y) * normal.Y + (p.Z - centre.Z) * normal.Z;
          EXPECT_NEAR(off, 0, solid == 4 ? 3e-3 : 1e-9) << "face " << face;
        }
      }
    }
    before = poses;
  }
}

INSTANTIATE_TEST_SUITE_P(Unfolding, EverySolidOpening, ::testing::Values(1, 2, 3, 4, 5));

// Folded, the frame is the regular one to the pixel, whatever outlines are
// chosen; opening, it changes; the cycle opens, rests, folds and rests.
TEST(Unfolding, FoldedIsTheRegularFrameAndTheCycleComesBack) {
  for (int solid = 1; solid <= 5; ++solid) {
    TFrameFixture regular(301, 260), unfolded(301, 260);
    for (TFrameFixture* t : {&regular, &unfolded}) {
      t->SelectSolid(solid);
      t->View.PaintNo = 1;
      t->View.AxisOn = true;
      t->Image.UsePerspective();
      t->View.OrbitLat = 33;
    }
    unfolded.View.ShapeModes = {TShapeMode::Regular, TShapeMode::Truncated, TShapeMode::Midpoint};
    for (int frame = 0; frame < 2; ++frame) {
      DrawSolid(regular.View, regular.Image);
      DrawUnfolded(unfolded.View, unfolded.Image, 0);
    }
    EXPECT_EQ(FirstDifference(regular.Image.Canvas(), unfolded.Image.Canvas()), "") << "solid " << solid;
    DrawUnfolded(unfolded.View, unfolded.Image, 0.5);
    EXPECT_NE(FirstDifference(regular.Image.Canvas(), unfolded.Image.Canvas()), "") << "solid " << solid;
  }
  EXPECT_EQ(UnfoldAmountAt(0), 0);
  EXPECT_EQ(UnfoldAmountAt(40), 1);
  EXPECT_EQ(UnfoldAmountAt(59), 1);
  EXPECT_EQ(UnfoldAmountAt(100), 0);
  EXPECT_NEAR(UnfoldAmountAt(20), 0.5, 1e-12);
  EXPECT_EQ(UnfoldAmountAt(120 + 40), 1);
  EXPECT_NEAR(UnfoldAmountAt(UnfoldTickOf(0.3)), 0.3, 1e-12);
}

// The viewer ticks through the cycle with the orbit, and off it draws the
// designed frames again.
TEST(Unfolding, ViewerTicksThroughTheCycle) {
  TFrameFixture unfolding, designed;
  unfolding.SetTasksBy([](TTaskState& t) { t.Unfolding = true; });
  for (int i = 0; i < 20; ++i) unfolding.Tick(), designed.Tick();
  EXPECT_EQ(unfolding.View.OrbitLat, designed.View.OrbitLat);
  EXPECT_NEAR(unfolding.UnfoldAmount(), 0.5, 1e-12);
  unfolding.TickBack();
  EXPECT_NEAR(unfolding.UnfoldAmount(), UnfoldAmountAt(19), 1e-12);
  unfolding.SetTasksBy([](TTaskState& t) { t.Unfolding = false; });
  EXPECT_EQ(unfolding.UnfoldAmount(), 0);
  designed.TickBack();
  unfolding.Tick(), designed.Tick();
  EXPECT_EQ(FirstDifference(unfolding.Image.Canvas(), designed.Image.Canvas()), "");
}

}  // namespace
