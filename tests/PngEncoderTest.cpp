// PNG pictures: exact pixels, as a palette with few bits when the colours
// allow, and a failing sink reported, not swallowed.
#include <gtest/gtest.h>

#include "FrameTestUtil.h"
#include "PictureDecode.h"
#include "GifEncoder.h"
#include "PngEncoder.h"
#include "SolidTables.h"
#include "TestPictures.h"

namespace {

TEST(PngEncoder, FewestBitsThatHoldTheColours) {
  const struct {
    int Colors;
    bool Palette;
    int BitDepth;
  } rows[] = {{1, true, 1},  {2, true, 1},  {3, true, 2},    {4, true, 2},    {5, true, 4},
              {16, true, 4}, {17, true, 8}, {256, true, 8},  {257, false, 8}, {1000, false, 8}};
  for (const auto& r : rows) {
    const TCanvas canvas = CanvasWithColors(r.Colors);
    TMemorySink sink;
    WritePng(canvas, sink);
    const TDecodedPng png = DecodePng(sink.Bytes());
    ASSERT_EQ(png.Error, "") << r.Colors;
    EXPECT_EQ(png.Palette, r.Palette) << r.Colors;
    EXPECT_EQ(png.BitDepth, r.BitDepth) << r.Colors;
    EXPECT_EQ(FirstDifference(PictureOf(canvas), png.Picture), "") << r.Colors;
  }
}

TEST(PngEncoder, FramesOfEverySolidReadBackExactly) {
  for (int solid = 1; solid <= 5; ++solid) {
    TFrameFixture t(211, 173);  // odd sizes: rows that end mid-byte
    t.SelectSolid(solid);
    t.View.ShapeModes = {TShapeMode::Regular, TShapeMode::Truncated, TShapeMode::Midpoint};
    t.View.PaintNo = 2;
    t.View.AxisOn = true;
    t.DrawAt(30, 60);
    for (const TPngOptions options : {TPngOptions{}, TPngOptions{false, 4}}) {
      TMemorySink sink;
      WritePng(t.Image.Canvas(), sink, options);
      const TDecodedPng png = DecodePng(sink.Bytes());
      ASSERT_EQ(png.Error, "");
      EXPECT_EQ(png.Palette, options.AllowPalette);
      EXPECT_EQ(FirstDifference(PictureOf(t.Image.Canvas()), png.Picture), "") << "solid " << solid;
    }
  }
}

TEST(PngEncoder, ASinkThatFailsIsReported) {
  const TCanvas canvas = CanvasWithColors(300, 300, 200);
  TMemorySink whole;
  WritePng(canvas, whole);
  const std::size_t size = whole.Bytes().size();
  // Failing in the signature, the header, the picture's data, and at its end.
  for (std::size_t room : {0ul, 8ul, 40ul, size / 2, size - 1}) {
    TFullSink sink(room);
    try {
      WritePng(canvas, sink);
      ADD_FAILURE() << "no error with room for " << room;
    } catch (const EWriteError& e) {
      EXPECT_STREQ(e.what(), TFullSink::Message);
    }
  }
}

}  // namespace

namespace {

// A sink told to stop once the encoder has asked a number of times.
class TStoppingSink : public TMemorySink {
public:
  explicit TStoppingSink(int asks) : FAsks(asks) {}
  void CheckInterrupt() override {
    if (++Asked > FAsks) throw EWriteError("cannot write 'x': Interrupted system call");
  }
  int Asked = 0;

private:
  int FAsks;
};

// The encoders ask between rows, so that an interrupt stops a large
// picture within a row: the sink's error comes out, early.
TEST(Encoders, StopWithinARowWhenTold) {
  // Many colours: straight to the rows; few: a palette scan of a row an ask
  // first, then the rows.
  const struct {
    int Colors, Asks;
  } rows[] = {{300, 10}, {16, 410}};
  for (const auto& r : rows) {
    const TCanvas canvas = CanvasWithColors(r.Colors, 64, 400);
    TStoppingSink sink(r.Asks);
    try {
      WritePng(canvas, sink);
      ADD_FAILURE() << r.Colors << " colours: not stopped";
    } catch (const EWriteError& e) {
      EXPECT_STREQ(e.what(), "cannot write 'x': Interrupted system call");
    }
    EXPECT_EQ(sink.Asked, r.Asks + 1) << r.Colors;
    EXPECT_LT(sink.Bytes().size(), 64u * 400u) << r.Colors;
  }
  TStoppingSink sink(25);
  TGifWriter gif(sink, 64, 400, 50);
  const TCanvas few = CanvasWithColors(16, 64, 400);
  EXPECT_THROW(gif.AddFrame(few), EWriteError);
  EXPECT_EQ(sink.Asked, 26);
}

}  // namespace
