// vorn-render's files hold the viewer's frames: the orbit as numbered PNGs,
// an animated GIF and on standard output, the unfolding solid, the family
// and the dual over the solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FrameTestUtil.h"
#include "PictureDecode.h"
#include "RenderTestUtil.h"
#include "TempFolder.h"

namespace {

// The headless frames of the command line below, tick after tick.
struct TWindowFrames {
  TFrameFixture T{300, 200};
  TWindowFrames() {
    T.SelectSolid(4);
    T.View.ShapeModes = {TShapeMode::Regular, TShapeMode::Midpoint};
    T.View.PaintNo = 2;
    T.DrawAt(357, 60);
  }
  TPicture Next(int frame) {
    if (frame > 1) StepOrbit(T.View, T.Image);
    return PictureOf(T.Image.Canvas());
  }
};
const std::vector<std::string> WindowArgs = {"--solid", "12", "--outline", "Regular,midpoint", "--fill", "cross",
                                             "--lat", "357", "--size", "300x200"};

// The files hold the very pixels the window's frames have: the same frame
// code drawn here headless, tick after tick.
TEST(RenderTool, WritesTheFramesTheWindowDraws) {
  TTempFolder dir;
  const TChildRun run = Render(With(WindowArgs, {"--frames", "3", "-o", dir / "dodeca.png"}));
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");  // no progress line: stderr is not a terminal
  TWindowFrames window;
  for (int frame = 1; frame <= 3; ++frame) {
    const TDecodedPng png = DecodePng(ReadFileBytes(dir / NumberedName("dodeca", frame)));
    ASSERT_EQ(png.Error, "") << "frame " << frame;
    EXPECT_TRUE(png.Palette) << "frame " << frame;
    EXPECT_EQ(FirstDifference(window.Next(frame), png.Picture), "") << "frame " << frame;
  }
  EXPECT_EQ(window.T.View.OrbitLon, 63);  // the wrap from 357 turned the orbit's plane
  EXPECT_EQ(dir.Names().size(), 3u);
}

TEST(RenderTool, AnimatedGifHoldsTheFramesTheWindowDraws) {
  TTempFolder dir;
  const TChildRun run = Render(With(WindowArgs, {"--frames", "8", "--delay", "25", "-o", dir / "dodeca.GIF"}));
  ASSERT_EQ(run.Status, 0) << run.Err;
  const TDecodedGif gif = DecodeGif(ReadFileBytes(dir / "dodeca.GIF"));
  ASSERT_EQ(gif.Error, "");
  ASSERT_EQ(gif.Frames.size(), 8u);
  EXPECT_TRUE(gif.LoopsForever);
  // 25 ms: the frames end at 3, 5, 8, 10, ... hundredths.
  EXPECT_EQ(gif.DelaysCs, (std::vector<int>{3, 2, 3, 2, 3, 2, 3, 2}));
  TWindowFrames window;
  for (int frame = 1; frame <= 8; ++frame)
    EXPECT_EQ(FirstDifference(window.Next(frame), gif.Frames[static_cast<std::size_t>(frame - 1)]), "")
        << "frame " << frame;
  EXPECT_EQ(dir.Names(), std::set<std::string>{"dodeca.GIF"});
}

TEST(RenderTool, WritesToStandardOutput) {
  TChildRun run = Render(With(WindowArgs, {"-o", "-"}));
  ASSERT_EQ(run.Status, 0) << run.Err;
  TWindowFrames window;
  EXPECT_EQ(FirstDifference(window.Next(1), DecodePng({run.Out.begin(), run.Out.end()}).Picture), "");

  run = Render(With(WindowArgs, {"-o", "-", "--format", "gif", "--frames", "2"}));
  ASSERT_EQ(run.Status, 0) << run.Err;
  const TDecodedGif gif = DecodeGif({run.Out.begin(), run.Out.end()});
  ASSERT_EQ(gif.Frames.size(), 2u) << gif.Error;
  EXPECT_EQ(FirstDifference(window.Next(2), gif.Frames[1]), "");
}

// --morph: at the tables' ratio and at 0.5 the truncated and the midpoint
// outline's frames; --morph-run goes there and back as the viewer does; the
// dual over the solid; the facts in English hold no Japanese.
TEST(RenderTool, TheFamilyTheDualAndTheirFacts) {
  TTempFolder dir;
  const auto picture = [&](std::vector<std::string> args) {
    args.insert(args.end(), {"--fill", "cross", "-o", dir / "p.png"});
    const TChildRun run = Render(args);
    EXPECT_EQ(run.Status, 0) << Joined(args) << run.Err;
    return DecodePng(ReadFileBytes(dir / "p.png")).Picture;
  };
  EXPECT_EQ(FirstDifference(picture({"--morph", "0.292893"}), picture({"--outline", "truncated"})), "");
  EXPECT_EQ(FirstDifference(picture({"--morph", "0.5", "--solid", "12"}), picture({"--outline", "midpoint", "--solid", "12"})), "");
  ASSERT_EQ(Render({"--morph", "0.9", "--morph-run", "10", "--frames", "3", "--outline", "regular", "-o", dir / "f.gif"}).Status, 2);
  ASSERT_EQ(Render({"--morph", "0.9", "--morph-run", "10", "--frames", "3", "-o", dir / "f.gif"}).Status, 0);
  TFrameFixture t;
  t.View.OrbitLat = 3;
  t.SetTasksBy([](TTaskState& tasks) { ShowFamilyAt(tasks, 0.9, 10); });
  const TDecodedGif gif = DecodeGif(ReadFileBytes(dir / "f.gif"));
  ASSERT_EQ(gif.Frames.size(), 3u);
  for (std::size_t frame = 0; frame < 3; ++frame) {
    frame == 0 ? t.Redraw() : t.Tick();
    EXPECT_EQ(FirstDifference(PictureOf(t.Image.Canvas()), gif.Frames[frame]), "") << "frame " << frame + 1;
  }
  EXPECT_NEAR(*FamilyTNow(t.Tasks()), 0.9, 1e-12);  // up to 1 and back
  TFrameFixture dual;
  dual.View.OrbitLat = 3;
  dual.View.PaintNo = 2;
  dual.SetTasksBy([](TTaskState& tasks) { tasks.Dual = true; });
  dual.Redraw();
  EXPECT_EQ(FirstDifference(PictureOf(dual.Image.Canvas()), picture({"--outline", "regular,dual"})), "");
  for (const std::vector<std::string>& facts :
       {std::vector<std::string>{"--facts", "--format", "json", "--lang", "en"},
        {"--facts", "--format", "json", "--lang", "en", "--morph", "0.2929", "--solid", "20"},
        {"--facts", "--lang", "en", "--morph", "0.704314", "--solid", "12"},
        {"--facts", "--format", "json", "--lang", "en", "--outline", "truncated,midpoint,dual", "--solid", "8"},
        {"--facts", "--format", "json", "--lang", "en", "--cut", "AB:0.5,BC:0.5,GH:0.5"},
        {"--facts", "--lang", "en", "--outline", "dual", "--solid", "4"},
        {"--facts", "--lang", "en", "--morph", "0.7"}}) {
    const TChildRun run = Render(facts);
    ASSERT_EQ(run.Status, 0) << Joined(facts) << run.Err;
    // No lead byte of a kana's or a kanji's UTF-8.
    const bool japanese = std::any_of(run.Out.begin(), run.Out.end(), [](char c) {
      const auto b = static_cast<unsigned char>(c);
      return b >= 0xE3 && b <= 0xE9;
    });
    EXPECT_FALSE(japanese) << Joined(facts) << "\n" << run.Out;
  }
  // A stop given to any precision within a millionth is the stop; further off, not.
  for (const auto& [solid, morph, found] :
       {std::tuple{"4", "0.333333333333", "\"family\": {\"t\": 0.333333, \"tExact\": \"1/3\", \"name\": \"truncated tetrahedron\""},
        {"6", "0.292893", "\"family\": {\"t\": 0.292893, \"tExact\": \"(2 - √2)/2\", \"name\": \"truncated cube\", \"vertices\": 24"},
        {"6", "7.5e-1", "\"t\": 0.7500, \"tExact\": \"3/4\", \"name\": \"truncated octahedron\""},
        {"8", "0.7573593", "\"t\": 0.757359, \"tExact\": \"5 - 3√2\", \"name\": \"truncated cube\""},
        {"20", "0.7405362", "\"name\": \"truncated dodecahedron\""},
        {"4", "0.3333", "\"t\": 0.3333, \"tExact\": null, \"name\": null"},
        {"6", "0.2929", "\"t\": 0.2929, \"tExact\": null, \"name\": null"}}) {
    const TChildRun family = Render({"--facts", "--format", "json", "--solid", solid, "--morph", morph, "--lang", "en"});
    EXPECT_NE(family.Out.find(found), std::string::npos) << solid << " at " << morph << "\n" << family.Out;
  }
  const TChildRun japanese = Render({"--facts", "--format", "json"});
  EXPECT_NE(japanese.Out.find("\"name\": \"正六面体（立方体）\",\n  \"face\": {\"polygon\": \"正方形\""), std::string::npos)
      << japanese.Out;
  const TChildRun dualText = Render({"--facts", "--outline", "dual", "--solid", "octahedron"});
  EXPECT_NE(dualText.Out.find("重ねた双対：正六面体（立方体）、頂点 8、辺 12、面 6"), std::string::npos) << dualText.Out;
}

// --unfold: 0 is the regular frame, and frames go on with the window's cycle.
TEST(RenderTool, UnfoldDrawsTheOpeningSolid) {
  TTempFolder dir;
  ASSERT_EQ(Render({"--unfold", "0", "--outline", "regular,truncated", "-o", dir / "folded.png"}).Status, 0);
  ASSERT_EQ(Render({"-o", dir / "regular.png"}).Status, 0);
  EXPECT_EQ(FirstDifference(DecodePng(ReadFileBytes(dir / "regular.png")).Picture,
                            DecodePng(ReadFileBytes(dir / "folded.png")).Picture),
            "");
  ASSERT_EQ(Render({"--unfold", "0.5", "--frames", "3", "-o", dir / "open.gif"}).Status, 0);
  TFrameFixture t;
  t.View.OrbitLat = 3;
  t.SetTasksBy([](TTaskState& tasks) { ShowUnfoldingAt(tasks, 0.5); });
  const TDecodedGif gif = DecodeGif(ReadFileBytes(dir / "open.gif"));
  ASSERT_EQ(gif.Frames.size(), 3u);
  for (std::size_t frame = 0; frame < 3; ++frame) {
    frame == 0 ? t.Redraw() : t.Tick();
    EXPECT_EQ(FirstDifference(PictureOf(t.Image.Canvas()), gif.Frames[frame]), "") << "frame " << frame + 1;
  }
}

}  // namespace
