// Animated GIFs: every frame composes to exactly its canvas, with the
// delays, looping and colour tables a viewer needs.
#include <gtest/gtest.h>

#include <stdexcept>

#include "FrameTestUtil.h"
#include "GifEncoder.h"
#include "PictureDecode.h"
#include "SolidTables.h"
#include "TestPictures.h"

namespace {

TEST(GifEncoder, FramesComposeToTheCanvases) {
  TFrameFixture t(211, 173);
  t.SelectSolid(5);
  t.View.ShapeModes = {TShapeMode::Regular, TShapeMode::Truncated, TShapeMode::Midpoint};
  t.View.PaintNo = 2;
  t.View.AxisOn = true;
  t.Image.UsePerspective();
  t.DrawAt(351, 60);  // the orbit's plane turns on the way
  TMemorySink sink;
  std::vector<TPicture> drawn;
  {
    TGifWriter gif(sink, 211, 173, 50);
    for (int frame = 1; frame <= 12; ++frame) {
      if (frame > 1) StepOrbit(t.View, t.Image);
      gif.AddFrame(t.Image.Canvas());
      drawn.push_back(PictureOf(t.Image.Canvas()));
    }
    gif.Finish();
    EXPECT_EQ(gif.FrameCount(), 12);
  }
  const TDecodedGif decoded = DecodeGif(sink.Bytes());
  ASSERT_EQ(decoded.Error, "");
  EXPECT_EQ(decoded.Width, 211);
  EXPECT_TRUE(decoded.LoopsForever);
  ASSERT_EQ(decoded.Frames.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(FirstDifference(drawn[i], decoded.Frames[i]), "") << "frame " << i + 1;
    EXPECT_EQ(decoded.DelaysCs[i], 5);
    if (i > 0) {
      EXPECT_LT(decoded.FrameAreas[i], 211 * 173) << "frame " << i + 1 << " holds what changed";
    }
  }
}

// Frame n ends at n x delay rounded to the nearest hundredth, halves up.
TEST(GifEncoder, DelaysKeepTheRunningTime) {
  const struct {
    int DelayMs;
    std::vector<int> Cs;
  } rows[] = {
      {50, {5, 5, 5, 5, 5, 5}},         {20, {2, 2, 2, 2, 2, 2}},
      {25, {3, 2, 3, 2, 3, 2}},         {33, {3, 4, 3, 3, 4, 3}},
      {104, {10, 11, 10, 11, 10, 10}},  {655350, {65535, 65535, 65535, 65535, 65535, 65535}},
  };
  const TCanvas canvas(3, 2);
  for (const auto& r : rows) {
    TMemorySink sink;
    TGifWriter gif(sink, 3, 2, r.DelayMs);
    for (std::size_t i = 0; i < r.Cs.size(); ++i) gif.AddFrame(canvas);
    gif.Finish();
    const TDecodedGif decoded = DecodeGif(sink.Bytes());
    ASSERT_EQ(decoded.Error, "");
    EXPECT_EQ(decoded.DelaysCs, r.Cs) << r.DelayMs << " ms";
  }
}

// Frames use the global table (the first frame's colours) when it holds all
// the colours of what changed, else a table of their own, up to 256 colours.
TEST(GifEncoder, ColourTablesAtTheirLimits) {
  TCanvas canvas(40, 30);
  TMemorySink sink;
  TGifWriter gif(sink, 40, 30, 50);
  std::vector<TPicture> frames;
  const auto add = [&] {
    gif.AddFrame(canvas);
    frames.push_back(PictureOf(canvas));
  };
  PaintColors(canvas, 256);
  add();
  canvas.SetPixel(5, 7, 0x123456);  // a colour the global table lacks
  add();
  add();                        // nothing changes
  PaintColors(canvas, 256, 1);  // every pixel changes, to known colours
  add();
  for (std::int32_t y = 0; y < 30; ++y)  // 256 colours, none known
    for (std::int32_t x = 0; x < 40; ++x) canvas.SetPixel(x, y, 0x800000u | static_cast<TColor>((y * 40 + x) % 256));
  add();
  PaintColors(canvas, 3);
  canvas.SetPixel(39, 29, 0xFFFFFF);
  add();
  gif.Finish();
  const TDecodedGif decoded = DecodeGif(sink.Bytes());
  ASSERT_EQ(decoded.Error, "");
  ASSERT_EQ(decoded.Frames.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i)
    EXPECT_EQ(FirstDifference(frames[i], decoded.Frames[i]), "") << "frame " << i + 1;
  EXPECT_EQ(decoded.LocalTable, (std::vector<bool>{false, true, false, false, true, true}));
  EXPECT_EQ(decoded.FrameAreas, (std::vector<std::int32_t>{1200, 1, 1, 1200, 1200, 1200}));
}

TEST(GifEncoder, MoreThan256ColoursStopTheWriter) {
  for (int first : {0, 1}) {  // the first frame, or a later one
    TMemorySink sink;
    TGifWriter gif(sink, 40, 30, 50);
    if (first == 1) gif.AddFrame(CanvasWithColors(2));
    try {
      gif.AddFrame(CanvasWithColors(257));
      ADD_FAILURE() << "257 colours taken";
    } catch (const EWriteError& e) {
      EXPECT_EQ(std::string(e.what()),
                "cannot encode frame " + std::to_string(first + 1) + " as GIF: it has more than 256 colours");
    }
    EXPECT_THROW(gif.AddFrame(CanvasWithColors(2)), EWriteError);
    EXPECT_THROW(gif.Finish(), EWriteError);
  }
}

TEST(GifEncoder, FailuresAndMisuseAreReported) {
  const TCanvas canvas = CanvasWithColors(200, 120, 90);
  const TCanvas other = CanvasWithColors(200, 120, 90, 7);
  const auto write = [&](TByteSink& sink) {
    TGifWriter gif(sink, 120, 90, 50);
    for (int i = 0; i < 4; ++i) gif.AddFrame(i % 2 == 0 ? canvas : other);
    gif.Finish();
  };
  TMemorySink whole;
  write(whole);
  const std::size_t size = whole.Bytes().size();
  // Failing in the header, in the first frame, in a later one, at the end.
  for (std::size_t room : {0ul, 10ul, size / 8, size * 3 / 4, size - 1}) {
    TFullSink sink(room);
    try {
      write(sink);
      ADD_FAILURE() << "no error with room for " << room;
    } catch (const EWriteError& e) {
      EXPECT_STREQ(e.what(), TFullSink::Message);
    }
  }
  TMemorySink sink;
  {
    TGifWriter abandoned(sink, 120, 90, 50);
    abandoned.AddFrame(canvas);
  }
  TGifWriter gif(sink, 120, 90, 50);
  EXPECT_THROW(gif.Finish(), EWriteError);  // no frame yet
  EXPECT_THROW(gif.AddFrame(TCanvas(121, 90)), std::invalid_argument);
  EXPECT_THROW(TGifWriter(sink, 0, 10, 50), std::invalid_argument);
  EXPECT_THROW(TGifWriter(sink, 65536, 10, 50), std::invalid_argument);
  EXPECT_THROW(TGifWriter(sink, 10, 10, 19), std::invalid_argument);
  EXPECT_THROW(TGifWriter(sink, 10, 10, 655351), std::invalid_argument);
}

}  // namespace
