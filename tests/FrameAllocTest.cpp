// Once the first frame has drawn, frames allocate nothing: every operator
// new in this program is counted while frames are drawn.
#include <gtest/gtest.h>


#include "CountingNew.h"
#include "FrameTestUtil.h"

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

}  // namespace
