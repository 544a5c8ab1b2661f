// Once the first frame has drawn, frames allocate nothing: every operator
// new in this program is counted while frames are drawn.
#include <gtest/gtest.h>


#include "CountingNew.h"
#include "FrameTestUtil.h"
#include "PathFrame.h"
#include "ViewsFrame.h"

namespace {

TEST(FrameAllocations, NoneAfterTheFirstFrame) {
  struct Row {
    int Solid;
    TShapeModes Modes;
    int Paint;
    bool Perspective, Axes;
  };
  using enum TShapeMode;
  const Row rows[] = {{2, {Regular}, 0, false, false},
                      {4, {Regular, Truncated, Midpoint}, 2, true, true},
                      {5, {Truncated, Midpoint}, 1, false, true}};
  for (const Row& r : rows) {
    TFrameFixture t(640, 480);
    t.SelectSolid(r.Solid);
    t.View.ShapeModes = r.Modes;
    t.View.PaintNo = static_cast<std::uint8_t>(r.Paint);
    t.View.AxisOn = r.Axes;
    r.Perspective ? t.Image.UsePerspective() : t.Image.UseParallel();
    StepOrbit(t.View, t.Image);  // the first frame may set up the canvas
    const long before = AllocationCount();
    for (int i = 0; i < 500; ++i) StepOrbit(t.View, t.Image);
    EXPECT_EQ(AllocationCount() - before, 0) << "solid " << r.Solid;
  }
}

// The views of a cut, whole with its trace or one piece alone, drawn every
// tick while they are shown.
TEST(FrameAllocations, NoneInTheViewsOfACutOrOfOnePiece) {
  TFrameFixture t(640, 480);
  TCutState cut;
  cut.SolidNo = 5;
  for (std::size_t i = 0; i < 3; ++i) cut.Points[i] = ReadCutPoint(5, std::array{"A", "CD:0.5", "GH:0.5"}[i]).Point;
  const std::optional<TSection> section = SectionOfCut(cut);
  ASSERT_TRUE(section);
  t.SelectSolid(5);
  const TTwoViews views = TwoViewsOf(5, 25);
  DrawViewsFrame(t.View, t.Image, views, &*section);
  for (const TCutPieces pieces : {TCutPieces::AsCut, TCutPieces::First, TCutPieces::Second}) {
    const long before = AllocationCount();
    for (int i = 0; i < 50; ++i) DrawViewsFrame(t.View, t.Image, views, &*section, pieces);
    EXPECT_EQ(AllocationCount() - before, 0) << "pieces " << static_cast<int>(pieces);
  }
}

// The string over the surface, worked out once, drawn every tick.
TEST(FrameAllocations, NoneInTheStringOverTheSurface) {
  TFrameFixture t(640, 480);
  t.SelectSolid(4);
  const TSurfacePath path = ShortestSurfacePath(4, ReadCutPoint(4, "A").Point, ReadCutPoint(4, "R").Point);
  ASSERT_EQ(path.Error, "");
  StepOrbit(t.View, t.Image);
  DrawSurfacePath(t.View, t.Image, path);
  const long before = AllocationCount();
  for (int i = 0; i < 50; ++i) {
    StepOrbit(t.View, t.Image);
    DrawSurfacePath(t.View, t.Image, path);
  }
  EXPECT_EQ(AllocationCount() - before, 0);
}

}  // namespace
