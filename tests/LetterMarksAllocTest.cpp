// The corners' letters are placed and drawn every frame: once the first
// frame has drawn, they allocate nothing, on the solid, cut, with its dual
// and unfolding.
#include <gtest/gtest.h>

#include "CountingNew.h"
#include "FrameTestUtil.h"
#include "LetterMarks.h"
#include "Section.h"

namespace {

TEST(LetterMarksAllocations, NoneAfterTheFirstFrame) {
  std::array<TCutPoint, 3> points;
  for (std::size_t i = 0; i < 3; ++i) points[i] = ReadCutPoint(4, std::string(1, "ACH"[i])).Point;
  const TSection section = CutSolid(4, points).Section;
  const TLetteredSolid solids[] = {{}, {&section, TCutAway::Hidden}, {nullptr, TCutAway::Dotted, -1, true},
                                   {nullptr, TCutAway::Dotted, 0.5}};
  for (const TLetteredSolid& solid : solids) {
    TFrameFixture t;
    t.SelectSolid(4);
    t.View.PaintNo = 1;
    StepOrbit(t.View, t.Image);
    DrawLetterMarks(t.View, t.Image, solid);  // the first may set up the unfolding's hinges
    const long before = AllocationCount();
    for (int i = 0; i < 50; ++i) {
      StepOrbit(t.View, t.Image);
      DrawLetterMarks(t.View, t.Image, solid);
    }
    EXPECT_EQ(AllocationCount() - before, 0);
  }
}

}  // namespace
