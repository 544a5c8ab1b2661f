// vorn-render's moving points: the options and what they refuse, each on
// one line; the motion in the facts, exactly; the graph written as a sheet
// or as values; the saved animation, whose graph grows with the run and
// stands once the points have arrived.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColorCodes.h"
#include "FrameTestUtil.h"
#include "MotionGraphFrame.h"
#include "PictureDecode.h"
#include "RenderOptions.h"
#include "RenderTestUtil.h"
#include "TempFolder.h"

namespace {

TParsedOptions Parse(const std::vector<std::string>& Args) {
  std::vector<std::string> all{"vorn-render"};
  all.insert(all.end(), Args.begin(), Args.end());
  return ParseRenderOptions(all);
}

const std::vector<std::string> Cube6 = {"--move", "P:A-B-C-D", "--edge-length", "6cm", "--figure", "AEP"};

TEST(RenderMotion, TheOptionsAndWhatTheyRefuse) {
  constexpr auto Run = TParsedOptions::Run, Error = TParsedOptions::Error;
  const struct {
    std::vector<std::string> Args;
    TParsedOptions::TKind Kind;
    const char* Says;
  } rows[] = {
      {{"--move", "P:A-B-C-D", "-o", "a.png"}, Run, ""},
      {{"--move", "P:A-B-C-D@1/2", "--move", "Q:E-F", "--figure", "APQ", "--at", "2.5", "-o", "a.gif", "--frames", "3"},
       Run, ""},
      {{"--move", "P:A-B", "--move", "P:C-D", "-o", "a.png"}, Run, ""},  // the last for a letter counts
      {{"--move", "P:A-B", "--move", "Q:A-B", "--move", "R:A-B", "--move", "S:A-B", "-o", "a.png"}, Error,
       "--move: expected at most 3 moving points"},
      {{"--move", "A:B-C", "-o", "a.png"}, Error, "--move: "},
      {{"--move", "P:A-C", "-o", "a.png"}, Error, "--move: "},
      {{"--move", "P", "-o", "a.png"}, Error, "--move: expected a point P:A-B-C-D[@SPEED]"},
      {{"--move", "P:A-B", "--at", "2", "-o", "a.png"}, Error, "--at: a time from 0 to the end, 1 s"},
      {{"--move", "P:A-B", "--at", "-1", "-o", "a.png"}, Error, "--at: seconds from 0"},
      {{"--move", "P:A-B", "--at", "x", "-o", "a.png"}, Error, "--at: seconds from 0"},
      {{"--move", "P:A-B", "--edge-length", "6.5cm", "-o", "a.png"}, Error, "--edge-length: a whole length"},
      {{"--move", "P:A-B", "--edge-length", "0cm", "-o", "a.png"}, Error, "--edge-length: a whole length"},
      {{"--move", "P:A-B", "--figure", "AXP", "-o", "a.png"}, Error, "--figure: "},
      {{"--move", "P:A-B", "--figure", "AEPQRSTUV", "-o", "a.png"}, Error, "--figure: at most 8 letters"},
      {{"--move", "P:A-B", "--move-run", "0", "-o", "a.png"}, Error, "--move-run: expected ticks from 1 to 10000"},
      {{"--move", "P:A-B", "--move-run", "5", "--facts"}, Error, "--move-run is for --move in frames"},
      {{"--at", "1", "-o", "a.png"}, Error, "--at is for --move"},
      {{"--figure", "AEP", "--facts"}, Error, "--figure is for --move"},
      {{"--graph", "-o", "a.svg"}, Error, "--graph is for --move"},
      {{"--move", "P:A-B", "--unfold", "0.5", "-o", "a.png"}, Error, "--move goes over the solid: not with --unfold"},
      {{"--move", "P:A-B", "--views", "-o", "a.pdf"}, Error, "--move goes over the solid: not with --views"},
      {{"--move", "P:A-B", "--cut", "B,D,E", "--letters", "--dual", "-o", "a.png"}, Run, ""},
      {{"--move", "P:A-B", "--facts", "--format", "json"}, Run, ""},
      {{"--move", "P:A-B", "--figure", "AEP", "--graph", "-o", "g.svg"}, Run, ""},
      {{"--move", "P:A-B", "--figure", "AEP", "--graph", "-o", "g.CSV", "--lang", "en"}, Run, ""},
      {{"--move", "P:A-B", "--graph", "-o", "g.svg"}, Error, "--graph is for --move with --figure"},
      {{"--move", "P:A-B", "--figure", "AEP", "--graph", "-o", "g.gif"}, Error, "is no name for the graph"},
      {{"--move", "P:A-B", "--figure", "AEP", "--graph"}, Error, "a file for the graph is required"},
      {{"--move", "P:A-B", "--figure", "AEP", "--graph", "--size", "9x9", "-o", "g.png"}, Error,
       "--size is not for --graph"},
      {{"--move", "P:A-B", "--figure", "AEP", "--graph", "--facts"}, Error, "--facts is not for --graph"},
      {{"--move", "P:A-B", "--figure", "AEP", "--graph", "-o", ".svg"}, Error, "a suffix alone"},
      {{"--link", "?move=P:A-B", "--move", "P:A-B", "-o", "a.png"}, Error, "--move is for the link to say"},
  };
  for (const auto& r : rows) {
    const TParsedOptions p = Parse(r.Args);
    EXPECT_EQ(p.Kind, r.Kind) << Joined(r.Args) << ": " << p.Text;
    if (r.Kind == Error) {
      EXPECT_NE(p.Text.find(r.Says), std::string::npos) << Joined(r.Args) << ": " << p.Text;
      EXPECT_EQ(p.Text.find('\n'), std::string::npos) << p.Text;
    }
  }
}

// A cube of 6 cm, P from A at 1 cm a second: the triangle AEP is 3t cm²
// while P is on AB; at 5/2 s it is 15/2 cm².
TEST(RenderMotion, TheMotionInTheFactsExactly) {
  const TChildRun json = Render(With({"--facts", "--format", "json", "--at", "5/2"}, Cube6));
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_NE(json.Out.find("\"motion\": {\"time\": 2.500000000000, \"timeExact\": \"5/2\", \"points\": [{\"name\": \"P\", "
                          "\"edge\": \"AB\", \"ratio\": \"5/12\"}], \"figure\": {\"letters\": \"AEP\", \"kind\": "
                          "\"area\", \"value\": 7.500000000000, \"valueExact\": \"15/2\"}, \"graph\": [{\"from\": "
                          "\"0\", \"to\": \"6\", \"formula\": \"y = 3x\"}"),
            std::string::npos)
      << json.Out;
  const TChildRun english = Render(With({"--facts", "--lang", "en", "--at", "6"}, Cube6));
  ASSERT_EQ(english.Status, 0) << english.Err;
  EXPECT_NE(english.Out.find("moving points' time: 6 s\npoint P: at corner B\nAEP's area: 18 cm²\ngraph: 0 ≤ x ≤ 6: y = 3x\n"),
            std::string::npos)
      << english.Out;
  const TChildRun japanese = Render(With({"--facts", "--at", "7", "--cut", "B,D,E"}, Cube6));
  ASSERT_EQ(japanese.Status, 0) << japanese.Err;
  EXPECT_NE(japanese.Out.find("動点の時刻：7 秒\n点P：辺BC上（1/6）\n"), std::string::npos) << japanese.Out;
  // After the cut's facts, in the table's order.
  EXPECT_LT(japanese.Out.find("切断面"), japanese.Out.find("動点の時刻"));
}

TEST(RenderMotion, TheGraphAsASheetOrAsValues) {
  TTempFolder dir;
  const struct {
    const char* Name;
    const char* Starts;
  } files[] = {{"graph.svg", "<svg"}, {"graph.pdf", "%PDF"}, {"graph.png", "\x89PNG"}, {"graph.csv", "x"}};
  for (const auto& f : files) {
    const TChildRun run = Render(With({"--graph", "--at", "8", "--lang", "en", "-o", dir / f.Name}, Cube6));
    ASSERT_EQ(run.Status, 0) << f.Name << ": " << run.Err;
    const std::string text = ReadText(dir / f.Name);
    EXPECT_TRUE(text.starts_with(f.Starts)) << f.Name;
  }
  // The values: a row a time, exactly and as a decimal, 3t on AB.
  const std::string csv = ReadText(dir / "graph.csv");
  EXPECT_NE(csv.find("\n2.5,15/2,7.5\n"), std::string::npos) << csv.substr(0, 300);
  // A figure that is no graph's writes nothing.
  const TChildRun none = Render({"--move", "P:A-B", "--figure", "AXP", "--graph", "-o", dir / "none.svg"});
  EXPECT_EQ(none.Status, 2);
  EXPECT_FALSE(dir.Names().contains("none.svg"));
}

// The saved animation's graph grows with the run: the curve's pixels in its
// box never fewer from frame to frame, and the same once the points stand
// at the end.
TEST(RenderMotion, TheAnimationsGraphGrowsWithTheRunAndStands) {
  TTempFolder dir;
  const std::size_t run = 8, frames = 12;
  const TChildRun gif = Render(With({"--move-run", std::to_string(run), "--frames", std::to_string(frames), "--size",
                                     "525x500", "-o", dir / "run.gif"},
                                    Cube6));
  ASSERT_EQ(gif.Status, 0) << gif.Err;
  const TDecodedGif decoded = DecodeGif(ReadFileBytes(dir / "run.gif"));
  ASSERT_EQ(decoded.Error, "");
  ASSERT_EQ(decoded.Frames.size(), frames);
  TFrameFixture viewer(525, 500);
  const TRect box = MotionGraphBoxOf(viewer.Image).Box;
  const TColor curve = CodeToColor(6);
  std::vector<int> counts;
  for (const TPicture& frame : decoded.Frames) {
    int n = 0;
    for (std::int32_t y = box.Top; y < box.Bottom; ++y)
      for (std::int32_t x = box.Left; x < box.Right; ++x) n += frame.At(x, y) == curve;
    counts.push_back(n);
  }
  for (std::size_t k = 1; k < frames; ++k) EXPECT_GE(counts[k], counts[k - 1]) << "frame " << k + 1;
  EXPECT_GT(counts[run - 1], counts[0]);
  // The last frames are past the run's end.
  for (std::size_t k = run + 1; k < frames; ++k) EXPECT_EQ(counts[k], counts[run]) << "frame " << k + 1;
}

}  // namespace
