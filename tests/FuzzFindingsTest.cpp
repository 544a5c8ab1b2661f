// Cases the drawing-surface fuzzer found (fuzz/), each kept as a plain test
// of the rule it broke; the minimised inputs are in fuzz/corpus.
#include <gtest/gtest.h>

#include "FrameTestUtil.h"
#include "Image.h"
#include "LetterGlyphs.h"

namespace {

// A host that has not yet looked when the picture shrinks must not be sent
// to copy pixels that are no longer there.
TEST(PictureModel, ChangesBeyondAShrunkBitmapAreNotReported) {
  TImage image;
  image.SetSize(525, 500);
  TCanvas& c = image.Canvas();
  c.TakeChangedRect();
  c.Pen.SetWidth(3);
  c.MoveTo(400, 400);
  c.LineTo(520, 490);
  image.SetSize(100, 120);
  EXPECT_EQ(c.TakeChangedRect(), (TRect{0, 0, 100, 120}));
  c.MoveTo(400, 0);
  c.LineTo(400, 30);  // outside the new bitmap: nothing changes
  image.SetSize(0, 0);
  EXPECT_TRUE(c.TakeChangedRect().IsEmpty());
  // Growing reports the whole new bitmap, the kept part included.
  c.SetPixel(0, 0, clBlack);
  image.SetSize(30, 40);
  EXPECT_EQ(c.TakeChangedRect(), (TRect{0, 0, 30, 40}));
}

// The corners' letters of a solid drawn far off the picture (a zoom that
// puts its corners past the 32-bit pixels) are none, and nothing overflows.
TEST(LetterMarks, LettersFarOffThePictureAreNone) {
  TFrameFixture f(61, 47);
  f.Image.SetZoom(1e9, 1e9);
  f.SetTasksBy([](TTaskState& t) { t.Letters = true; });
  f.Redraw();
  TCanvas canvas(10, 10);
  DrawLetter(canvas, 2147483647 - 3, -2147483647, 'W', clBlack, 16);
  DrawLetter(canvas, -2147483647 - 1, 0, 'A', clBlack, 16);
  for (std::int32_t y = 0; y < 10; ++y)
    for (std::int32_t x = 0; x < 10; ++x) EXPECT_NE(canvas.Pixel(x, y), clBlack);
}

}  // namespace
