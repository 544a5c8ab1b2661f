// The dual's edges over the solid (双対を重ねる): they add only the solid's
// colours, and gone, the designed frame is left.
#include <gtest/gtest.h>

#include "CanvasTestUtil.h"
#include "ColorCodes.h"
#include "FrameTestUtil.h"

namespace {

TEST(DualFrame, OnlyAddsTheSolidsColoursAndGoneLeavesTheDesignedFrame) {
  for (int solid = 1; solid <= 5; ++solid) {
    TFrameFixture dual, designed;
    dual.SelectSolid(solid);
    designed.SelectSolid(solid);
    dual.SetTasksBy([](TTaskState& t) { t.Dual = true; });
    dual.Redraw();
    designed.Redraw();
    int added = 0;
    for (std::int32_t y = 0; y < 500; ++y)
      for (std::int32_t x = 0; x < 525; ++x) {
        const TColor c = dual.Pixel(x, y);
        if (c == designed.Pixel(x, y)) continue;
        ++added;
        EXPECT_TRUE(c == CodeToColor(1) || c == CodeToColor(9)) << solid;
      }
    EXPECT_GT(added, 100) << solid;
    dual.ShowTasksBy([](TTaskState& t) { t.Dual = false; });
    designed.Redraw();
    EXPECT_EQ(FirstDifference(dual.Image.Canvas(), designed.Image.Canvas()), "") << solid;
  }
}

}  // namespace
