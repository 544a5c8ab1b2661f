// The frame renderer: options, errors, and files whose pixels are the
// window's frames.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <csignal>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ChildRun.h"
#include "FrameTestUtil.h"
#include "NetPage.h"
#include "PanelForm.h"
#include "PictureDecode.h"
#include "ProgressLine.h"
#include "RenderOptions.h"
#include "SolidTables.h"
#include "TempFolder.h"
#include "Version.h"

namespace {

TParsedOptions Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "vorn-render");
  return ParseRenderOptions(args);
}

std::string Joined(const std::vector<std::string>& args) {
  std::string s;
  for (const std::string& a : args) s += (s.empty() ? "" : " ") + a;
  return s;
}

// The defaults are the window's first tick after start, as the one start
// table (StartViewSettings, the designed panel) has it for every front end.
TEST(RenderOptions, DefaultsAreTheWindowsStartValues) {
  const TParsedOptions p = Parse({"-o", "a.png"});
  ASSERT_EQ(p.Kind, TParsedOptions::Run) << p.Text;
  const TRenderOptions& o = p.Options;
  TViewer window(PanelControl("KivoImage1").Width, PanelControl("KivoImage1").Height);
  window.Tick();
  const TViewSettings& v = window.View;
  EXPECT_EQ(o.SolidNo, v.SolidNo);
  EXPECT_EQ(o.ShapeModes, v.ShapeModes);
  EXPECT_EQ(o.ColorNo, v.ColorNo);
  EXPECT_EQ(o.PaintNo, v.PaintNo);
  EXPECT_EQ(o.Axes, v.AxisOn);
  EXPECT_EQ(o.Perspective, !window.Image.Parallel());
  EXPECT_EQ(o.LookAt, v.LookAt);
  EXPECT_EQ(o.Lat, v.OrbitLat);
  EXPECT_EQ(o.Lon, v.OrbitLon);
  EXPECT_EQ(o.Width, window.Image.Width());
  EXPECT_EQ(o.Height, window.Image.Height());
  EXPECT_EQ(o.DelayMs, PanelControl("BarSpeed").Start);  // the speed bar's start
  EXPECT_EQ(o.Frames, 1);
  EXPECT_EQ(o.Format, TPictureFormat::Png);
}

TEST(RenderOptions, EveryOptionTakesItsValues) {
  const TParsedOptions p =
      Parse({"--solid", "20", "--outline", "midpoint,truncated", "--color", "cyan", "--fill", "diagcross", "--axes",
             "--perspective", "--look-at", "-1,0.25,1.00", "--lat", "359", "--lon", "0", "--size", "16384x1",
             "--scale", "1.5", "--frames", "14400", "--delay", "655350", "--output", "x.GIF"});
  ASSERT_EQ(p.Kind, TParsedOptions::Run) << p.Text;
  const TRenderOptions& o = p.Options;
  EXPECT_EQ(o.SolidNo, 5);
  EXPECT_EQ(o.ShapeModes, (TShapeModes{TShapeMode::Midpoint, TShapeMode::Truncated}));
  EXPECT_EQ(o.ColorNo, 6);
  EXPECT_EQ(o.PaintNo, 1);
  EXPECT_TRUE(o.Axes && o.Perspective);
  EXPECT_EQ(o.LookAt.X, -1);
  EXPECT_EQ(o.LookAt.Y, 0.25);
  EXPECT_EQ(o.Lat, 359);
  EXPECT_EQ(o.Width, 16384);
  EXPECT_EQ(o.Scale, 1.5);
  EXPECT_EQ(o.Frames, 14400);
  EXPECT_EQ(o.DelayMs, 655350);
  EXPECT_EQ(o.Output, "x.GIF");
  EXPECT_EQ(o.Format, TPictureFormat::Gif);
  EXPECT_EQ(Parse({"--solid", "tetrahedron", "-o", "a.png"}).Options.SolidNo, 1);
}

// Names in any case, values after '=', and the forms a value may take.
TEST(RenderOptions, NamesInAnyCaseAndValuesAfterEquals) {
  const TParsedOptions p = Parse({"--solid=ICOSAHEDRON", "--outline=Regular,MIDPOINT", "--color=Blue",
                                  "--fill=Cross", "--size=20X10", "--look-at= +0.5, -0.5 ,1e-1", "--lat=0",
                                  "--format=GIF", "--output=-"});
  ASSERT_EQ(p.Kind, TParsedOptions::Run) << p.Text;
  EXPECT_EQ(p.Options.SolidNo, 5);
  EXPECT_EQ(p.Options.ShapeModes, (TShapeModes{TShapeMode::Regular, TShapeMode::Midpoint}));
  EXPECT_EQ(p.Options.ColorNo, 4);
  EXPECT_EQ(p.Options.PaintNo, 2);
  EXPECT_EQ(p.Options.Width, 20);
  EXPECT_EQ(p.Options.Height, 10);
  EXPECT_EQ(p.Options.LookAt.X, 0.5);
  EXPECT_EQ(p.Options.LookAt.Y, -0.5);
  EXPECT_EQ(p.Options.LookAt.Z, 0.1);
  EXPECT_EQ(p.Options.Output, "-");
  EXPECT_EQ(p.Options.Format, TPictureFormat::Gif);
}

// Each wrong value gets a one-line error that names its option.
TEST(RenderOptions, WrongValuesNameTheirOption) {
  const struct {
    std::vector<std::string> Args;
    const char* Names;
  } rows[] = {
      {{"--solid", "sphere"}, "--solid"},      {{"--solid", "7"}, "--solid"},
      {{"--outline", "regular,"}, "--outline"}, {{"--outline", "cut"}, "--outline"},
      {{"--color", "rot"}, "--color"},         {{"--fill", "hatch"}, "--fill"},
      {{"--look-at", "0,0"}, "--look-at"},     {{"--look-at", "0,0,1.01"}, "--look-at"},
      {{"--look-at", "nan,0,0"}, "--look-at"}, {{"--look-at", "+-1,0,0"}, "--look-at"},
      {{"--look-at", "0x1,0,0"}, "--look-at"}, {{"--lat", "360"}, "--lat"},
      {{"--lat", "-3"}, "--lat"},              {{"--lon", "3.5"}, "--lon"},
      {{"--size", "0x10"}, "--size"},          {{"--size", "16385x10"}, "--size"},
      {{"--size", "10"}, "--size"},            {{"--scale", "0.99"}, "--scale"},
      {{"--scale", "4.01"}, "--scale"},        {{"--scale", "inf"}, "--scale"},
      {{"--scale", "2x"}, "--scale"},          {{"--frames", "0"}, "--frames"},
      {{"--frames", "14401"}, "--frames"},     {{"--frames", "99999999999"}, "--frames"},
      {{"--delay", "19"}, "--delay"},          {{"--delay", "655351"}, "--delay"},
      {{"--format", "jpeg"}, "--format"},      {{}, "--output"},
      {{"--wrong"}, "wrong"},                  {{"--solid", "\xff\n"}, "'\\xFF\\x0A'"},
  };
  for (const auto& r : rows) {
    std::vector<std::string> args = r.Args;
    if (r.Names != std::string("--output")) args.insert(args.end(), {"-o", "a.png"});
    const TParsedOptions p = Parse(args);
    EXPECT_EQ(p.Kind, TParsedOptions::Error) << Joined(args);
    EXPECT_NE(p.Text.find(r.Names), std::string::npos) << p.Text;
    EXPECT_EQ(p.Text.find('\n'), std::string::npos) << p.Text;
  }
}

// How arguments are read: each row an argument vector, the outcome, and for
// errors a piece of the one-line message.
TEST(RenderOptions, ArgumentRules) {
  constexpr auto Run = TParsedOptions::Run, Error = TParsedOptions::Error;
  const struct {
    std::vector<std::string> Args;
    TParsedOptions::TKind Kind;
    const char* Says;
  } rows[] = {
      // A missing value is named as missing, whatever follows.
      {{"--solid", "-o", "a.png"}, Error, "--solid lacks its value"},
      {{"-o", "a.png", "--solid"}, Error, "--solid lacks its value"},
      {{"-o"}, Error, "-o/--output lacks its value"},
      {{"-o", "--solid=cube"}, Error, "-o/--output lacks its value"},
      {{"-o", "-x.png"}, Error, "-o/--output lacks its value"},
      {{"--output=-x.png"}, Run, ""},
      {{"--look-at", "-1,0,0", "-o", "a.png"}, Run, ""},
      {{"--lat", "-3", "-o", "a.png"}, Error, "--lat: expected an integer"},
      // One value an option.
      {{"--solid", "cube", "--solid", "cube", "-o", "a.png"}, Error, "--solid is given twice"},
      {{"-o", "a.png", "--output", "b.png"}, Error, "-o/--output is given twice"},
      {{"--axes", "--axes", "-o", "a.png"}, Error, "--axes is given twice"},
      {{"--net", "--net", "-o", "a.pdf"}, Error, "--net is given twice"},
      {{"--facts", "--facts"}, Error, "--facts is given twice"},
      {{"--letters", "-o", "a.png", "--letters"}, Error, "--letters is given twice"},
      // What does nothing in the run is refused.
      {{"--net", "--dpi", "300", "-o", "a.pdf"}, Error, "--dpi is for a .png"},
      {{"--net", "--dpi", "300", "-o", "a.svg"}, Error, "--dpi is for a .png"},
      {{"--net", "--dpi", "300", "-o", "a.png"}, Run, ""},
      {{"--delay", "100", "-o", "a.png"}, Error, "--delay is for a GIF"},
      {{"--delay", "100", "-o", "-"}, Error, "--delay is for a GIF"},
      {{"--delay", "100", "--frames", "2", "-o", "a.gif"}, Run, ""},
      // Too small for a double is 0; too large stays refused.
      {{"--look-at", "1e-400,0,-1e-999999999999999999999", "-o", "a.png"}, Run, ""},
      {{"--look-at", "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001,0,0", "-o", "a.png"}, Run, ""},
      {{"--unfold", "1e-400", "-o", "a.png"}, Run, ""},
      {{"--look-at", "1e400,0,0", "-o", "a.png"}, Error, "--look-at: expected"},
      {{"--scale", "1e99999999999999999999", "-o", "a.png"}, Error, "--scale: expected"},
      {{"--axes=yes", "-o", "a.png"}, Error, "--axes takes no value"},
      // No stray arguments.
      {{"a.png"}, Error, "unexpected argument 'a.png'"},
      {{"-o", "a.png", "--", "b.png"}, Error, "unexpected argument 'b.png'"},
      {{"-o", "a.png", "--"}, Run, ""},
      {{"-x", "-o", "a.png"}, Error, "unknown option '-x'"},
      {{"--Solid", "cube", "-o", "a.png"}, Error, "unknown option '--Solid'"},
      {{"--wrong=1", "-o", "a.png"}, Error, "unknown option '--wrong'"},
      // The suffix chooses the format.
      {{"-o", "a.jpg"}, Error, "'a.jpg' has no supported suffix; use .png or .gif"},
      {{"-o", "a"}, Error, "no supported suffix"},
      {{"-o", "d.gif/a"}, Error, "no supported suffix"},
      {{"-o", "d/.png"}, Error, "no supported suffix"},
      {{"-o", "a.png."}, Error, "no supported suffix"},
      {{"-o", "A.PNG"}, Run, ""},
      {{"-o", "d.x/A.Gif", "--frames", "3"}, Run, ""},
      {{"-o", "a.png", "--format", "gif"}, Error, "--format gif disagrees with the suffix of 'a.png'"},
      {{"-o", "a.gif", "--format", "gif"}, Run, ""},
      // File names: UTF-8, not empty; "-" is standard output.
      {{"-o", "\xc3\x28.png"}, Error, "the file name is not UTF-8: '\\xC3(.png'"},
      {{"-o", "\xe6\x97\xa5\xe6\x9c\xac.png"}, Run, ""},
      {{"--output="}, Error, "the file name is empty"},
      {{"-o", "-"}, Run, ""},
      {{"-o", "-", "--frames", "2"}, Error, "standard output takes one picture"},
      {{"-o", "-", "--frames", "2", "--format", "gif"}, Run, ""},
      {{"-o", "-", "--format", "png"}, Run, ""},
      // The corners' letters go with frames, a cut's too, and on a net, but
      // not with unfolding, the facts or the views.
      {{"--letters", "--cut", "A,C,F", "-o", "a.png"}, Run, ""},
      {{"--letters", "--unfold", "0.5", "-o", "a.png"}, Error, "--letters and --unfold: one at a time"},
      {{"--net", "--letters", "-o", "a.pdf"}, Run, ""},
      {{"--facts", "--letters"}, Error, "--letters is for frames and --net, not for --facts"},
      {{"--views", "--letters", "-o", "v.pdf"}, Error, "--letters is for frames and --net, not for --views"},
      // The views on screen are frames of the views alone.
      {{"--views", "--on-screen", "--turn", "30", "--color", "blue", "--scale", "2", "-o", "v.gif"}, Run, ""},
      {{"--on-screen", "-o", "v.png"}, Error, "--on-screen is for --views"},
      {{"--views", "--on-screen", "--axes", "-o", "v.png"}, Error, "--axes is not for --views --on-screen"},
      {{"--views", "--on-screen", "--lat", "3", "-o", "v.png"}, Error, "--lat is not for --views --on-screen"},
      {{"--views", "--on-screen", "--lang", "en", "-o", "v.png"}, Error, "--lang is not for --views --on-screen"},
      {{"--views", "--on-screen", "-o", "v.pdf"}, Error, "no supported suffix"},
      {{"--views", "--on-screen", "--turn", "400", "-o", "v.png"}, Error, "--turn: expected degrees from -360 to 360"},
      // The family takes the outlines' place, alone; the dual goes over the
      // outlines, but not over an unfolding solid.
      {{"--morph", "0.25", "--morph-run", "60", "--frames", "3", "-o", "a.gif"}, Run, ""},
      {{"--facts", "--morph", "1"}, Run, ""},
      {{"--morph", "1.5", "-o", "a.png"}, Error, "--morph: expected a number from 0 to 1"},
      {{"--morph", "0.5", "--outline", "truncated", "-o", "a.png"}, Error, "--outline is not for --morph"},
      {{"--morph", "0.5", "--cut", "A,C,F", "-o", "a.png"}, Error, "--morph and --cut: one at a time"},
      {{"--morph", "0.5", "--net", "-o", "a.pdf"}, Error, "--morph and --net: one at a time"},
      {{"--morph-run", "10", "-o", "a.png"}, Error, "--morph-run is for --morph in frames"},
      {{"--facts", "--morph", "0.5", "--morph-run", "10"}, Error, "--morph-run is for --morph in frames"},
      {{"--morph", "0.5", "--morph-run", "0", "-o", "a.png"}, Error, "--morph-run: expected ticks from 1 to 10000"},
      {{"--outline", "DUAL", "-o", "a.png"}, Run, ""},
      {{"--outline", "dual", "--unfold", "0.5", "-o", "a.png"}, Error, "--outline dual and --unfold: one at a time"},
      {{"--color", "Purple", "-o", "a.png"}, Run, ""},
      // Nets for the classroom: all five, copies, numbers and the mark are a
      // net's; several sheets go into one PDF.
      {{"--net", "--solid", "ALL", "--copies", "100", "--glue-numbers", "--no-face-mark", "-o", "a.pdf"}, Run, ""},
      {{"--net", "--copies", "2", "-o", "a.svg"}, Error, "2 sheets go into one PDF"},
      {{"--net", "--solid", "all", "-o", "a.png"}, Error, "5 sheets go into one PDF"},
      {{"--net", "--copies", "0", "-o", "a.pdf"}, Error, "--copies: expected an integer from 1 to 100"},
      {{"--solid", "all", "-o", "a.png"}, Error, "--solid all is for --net"},
      {{"--facts", "--solid", "all"}, Error, "--solid all is for --net"},
      {{"--copies", "2", "-o", "a.png"}, Error, "--copies is for --net"},
      {{"--views", "--glue-numbers", "-o", "v.pdf"}, Error, "--glue-numbers is for --net"},
      {{"--no-face-mark", "-o", "a.png"}, Error, "--no-face-mark is for --net"},
      {{"--net", "--glue-numbers", "--glue-numbers", "-o", "a.pdf"}, Error, "--glue-numbers is given twice"},
      // What is cut away is dotted or hidden, for a cut drawn.
      {{"--cut", "A,C,F", "--cut-away", "HIDDEN", "-o", "a.png"}, Run, ""},
      {{"--cut", "A,C,F", "--cut-away", "gone", "-o", "a.png"}, Error, "--cut-away: expected dotted or hidden"},
      {{"--cut-away", "hidden", "-o", "a.png"}, Error, "--cut-away is for --cut in frames"},
      {{"--facts", "--cut", "A,C,F", "--cut-away", "hidden"}, Error, "--cut-away is for --cut in frames"},
      // Help and version end the reading where they stand.
      {{"--help"}, TParsedOptions::Help, ""},
      {{"-o", "a.jpg", "-h"}, TParsedOptions::Help, ""},
      {{"--version", "--wrong"}, TParsedOptions::Version, ""},
      {{"--wrong", "--version"}, Error, "unknown option"},
  };
  for (const auto& r : rows) {
    const TParsedOptions p = Parse(r.Args);
    EXPECT_EQ(p.Kind, r.Kind) << Joined(r.Args) << ": " << p.Text;
    if (r.Kind == Error) {
      EXPECT_NE(p.Text.find(r.Says), std::string::npos) << Joined(r.Args) << ": " << p.Text;
      EXPECT_EQ(p.Text.find('\n'), std::string::npos) << p.Text;
    }
  }
  EXPECT_EQ(Parse({"--version"}).Text, "vorn-render " VORN_VERSION "\n");
}

TEST(RenderOptions, HelpIsWrappedAtEightyColumns) {
  const std::string help = Parse({"--help"}).Text;
  std::size_t start = 0;
  while (start < help.size()) {
    const std::size_t end = help.find('\n', start);
    ASSERT_NE(end, std::string::npos) << "the help ends with a newline";
    const std::string line = help.substr(start, end - start);
    // Columns: UTF-8 lead bytes.
    const auto columns = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LE(columns, 80) << line;
    start = end + 1;
  }
  for (const char* word : {"--delay", "--version", "--format", "-o, --output", "Exit status", "standard output"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST(RenderOptions, FrameFilesAreNumberedBeforeTheSuffix) {
  const struct {
    const char* Output;
    int Index, Frames;
    const char* Name;
  } rows[] = {
      {"out.png", 1, 1, "out.png"},         {"out.png", 1, 3, "out-0001.png"},
      {"d.x/out", 12, 20, "d.x/out-0012"},  {"d.x/Out.PNG", 7, 9999, "d.x/Out-0007.PNG"},
      {"a.b.png", 3, 10, "a.b-0003.png"},   {"out.png", 1, 10000, "out-00001.png"},
      {"out.png", 14400, 14400, "out-14400.png"},
  };
  for (const auto& r : rows) EXPECT_EQ(FrameFileName(r.Output, r.Index, r.Frames), r.Name);
  // Every name of a run has the same length, so that they sort by number.
  for (int frames : {2, 9999, 10000, 14400}) {
    const std::string first = FrameFileName("o.png", 1, frames), last = FrameFileName("o.png", frames, frames);
    EXPECT_EQ(first.size(), last.size()) << frames;
    EXPECT_LT(first, FrameFileName("o.png", 2, frames));
    EXPECT_LT(FrameFileName("o.png", frames - 1, frames), last);
  }
  EXPECT_EQ(FormatOfName("a/B.pNg"), TPictureFormat::Png);
  EXPECT_EQ(FormatOfName("a.gif/b"), std::nullopt);
}

// The progress line: nothing for short runs, then at most four updates a
// second, each with the frame and the time left.
TEST(RenderProgress, ShowsFrameAndTimeLeftAFewTimesASecond) {
  using namespace std::chrono_literals;
  const TProgressLine::TClock::time_point start{};
  TProgressLine line(120, start);
  EXPECT_EQ(line.Clear(), "");
  EXPECT_EQ(line.Update(10, start + 400ms), "");  // a short run shows nothing
  EXPECT_EQ(line.Update(12, start + 600ms), "\rvorn-render: frame 12 of 120, 6 s left\x1b[K");
  EXPECT_EQ(line.Update(13, start + 700ms), "");  // too soon after the last
  EXPECT_EQ(line.Update(17, start + 849ms), "");
  EXPECT_EQ(line.Update(17, start + 850ms), "\rvorn-render: frame 17 of 120, 6 s left\x1b[K");
  EXPECT_EQ(line.Update(119, start + 60s), "\rvorn-render: frame 119 of 120, 1 s left\x1b[K");
  EXPECT_EQ(line.Clear(), "\r\x1b[K");
  const struct {
    long long Seconds;
    const char* Text;
  } rows[] = {{0, "0 s"}, {59, "59 s"}, {60, "1 min 00 s"}, {3599, "59 min 59 s"}, {3600, "1 h 00 min"},
              {86399, "23 h 59 min"}};
  for (const auto& r : rows) EXPECT_EQ(TProgressLine::FormatDuration(std::chrono::seconds(r.Seconds)), r.Text);
}

// ---- the program run as a user runs it ----

TChildRun Render(const std::vector<std::string>& args, const TChildSetup& setup = {}) {
  return RunChild(VORN_RENDER_PATH, args, setup);
}

std::string NumberedName(const std::string& stem, int frame) {
  char text[16];
  std::snprintf(text, sizeof text, "-%04d", frame);
  return stem + text + ".png";
}

void ExpectOneLine(const std::string& err) {
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_EQ(err.rfind("vorn-render: ", 0), 0u) << err;
}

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

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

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

TEST(RenderTool, ExitStatusesAndMessages) {
  TTempFolder dir;
  const std::string out = dir / "x.png";
  TChildRun run = Render({"--size", "5", "-o", out});
  EXPECT_EQ(run.Status, 2);
  EXPECT_NE(run.Err.find("--size"), std::string::npos);
  ExpectOneLine(run.Err);
  run = Render({"--solid", "-o", out});
  EXPECT_EQ(run.Status, 2);
  EXPECT_NE(run.Err.find("--solid lacks its value"), std::string::npos) << run.Err;
  EXPECT_EQ(Render({"-o", dir / "x.jpg"}).Status, 2);
  // An output where no file can be made: a clear error, status 1, nothing left.
  run = Render({"-o", dir / "missing/x.png"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("cannot write '" + dir / "missing/x.png" + "': No such file or directory"),
            std::string::npos)
      << run.Err;
  ExpectOneLine(run.Err);
  // A name that would break the message's line is shown escaped.
  run = Render({"-o", dir / "missing/a\nb.png"});
  EXPECT_EQ(run.Status, 1);
  ExpectOneLine(run.Err);
  run = Render({"--help"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_NE(run.Out.find("Usage: vorn-render"), std::string::npos);
  run = Render({"--version"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "vorn-render " VORN_VERSION "\n");
  EXPECT_TRUE(dir.Names().empty());
}

// ---- failed writes fail loudly and lose nothing ----

void WriteText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
std::string ReadText(const std::string& path) {
  const std::vector<std::uint8_t> b = ReadFileBytes(path);
  return {b.begin(), b.end()};
}

// What the file-size limit turns a write into, in the message.
constexpr const char* TooLarge = "File too large";

TEST(RenderTool, AFailedPictureKeepsTheOldFile) {
  TTempFolder dir;
  const std::string out = dir / "cube.png";
  WriteText(out, "the picture from before");
  // Over an existing picture, and as a new one; from a shell that ignores
  // the file-size signal, and from one that leaves it to end the program.
  for (const bool ignored : {true, false})
    for (const std::string& target : {out, dir / "new.png"}) {
      const TChildRun run = Render({"-o", target}, {100, ignored});
      EXPECT_EQ(run.Status, 1) << "signal " << run.Signal;
      ExpectOneLine(run.Err);
      EXPECT_NE(run.Err.find("cannot write '" + target + "': " + TooLarge), std::string::npos) << run.Err;
    }
  EXPECT_EQ(ReadText(out), "the picture from before");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"cube.png"});  // no temporary file left
  // And with room, the same run replaces it.
  ASSERT_EQ(Render({"-o", out}).Status, 0);
  EXPECT_EQ(DecodePng(ReadFileBytes(out)).Error, "");
}

TEST(RenderTool, AFailedSequenceKeepsTheFramesBefore) {
  TTempFolder dir;
  // From latitude 90 the frames grow at first.
  const std::vector<std::string> args = {"--solid", "icosahedron", "--outline", "regular,truncated,midpoint",
                                         "--lat", "90", "--frames", "20"};
  ASSERT_EQ(Render(With(args, {"-o", dir / "full.png"})).Status, 0);
  // A limit that the first frames (two at least) fit and a later one does not.
  std::vector<std::string> complete;
  std::uintmax_t largest = 0;
  int failing = 0;
  for (int frame = 1; frame <= 20 && failing == 0; ++frame) {
    const std::uintmax_t size = std::filesystem::file_size(dir / NumberedName("full", frame));
    if (frame > 2 && size > largest) failing = frame;
    largest = std::max(largest, size);
  }
  ASSERT_GT(failing, 2) << "no frame is larger than those before";
  std::uintmax_t limit = 0;
  for (int frame = 1; frame < failing; ++frame)
    limit = std::max(limit, std::filesystem::file_size(dir / NumberedName("full", frame)));
  WriteText(dir / NumberedName("cut", failing), "kept");

  const TChildRun run = Render(With(args, {"-o", dir / "cut.png"}), {static_cast<long long>(limit)});
  EXPECT_EQ(run.Status, 1);
  ExpectOneLine(run.Err);
  EXPECT_NE(run.Err.find(NumberedName("cut", failing) + "': " + TooLarge), std::string::npos) << run.Err;
  for (int frame = 1; frame < failing; ++frame)
    EXPECT_EQ(ReadFileBytes(dir / NumberedName("cut", frame)), ReadFileBytes(dir / NumberedName("full", frame)))
        << "frame " << frame;
  EXPECT_EQ(ReadText(dir / NumberedName("cut", failing)), "kept");
  EXPECT_FALSE(std::filesystem::exists(dir / NumberedName("cut", failing + 1)));
  EXPECT_EQ(dir.Names().size(), 20u + static_cast<std::size_t>(failing));  // nothing hidden left over
}

TEST(RenderTool, AFailedAnimationLeavesNoFile) {
  TTempFolder dir;
  const std::vector<std::string> args = {"--solid", "20", "--frames", "30"};
  ASSERT_EQ(Render(With(args, {"-o", dir / "full.gif"})).Status, 0);
  const auto size = static_cast<long long>(std::filesystem::file_size(dir / "full.gif"));
  WriteText(dir / "spin.gif", "the animation from before");
  const TChildRun run = Render(With(args, {"-o", dir / "spin.gif"}), {size / 2});
  EXPECT_EQ(run.Status, 1);
  ExpectOneLine(run.Err);
  EXPECT_NE(run.Err.find(TooLarge), std::string::npos) << run.Err;
  EXPECT_EQ(ReadText(dir / "spin.gif"), "the animation from before");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"full.gif", "spin.gif"}));
}

// A net that cannot be written, in any of its formats, keeps the old file
// of that name and leaves nothing beside it.
TEST(RenderTool, AFailedNetKeepsTheOldFile) {
  TTempFolder dir;
  for (const char* name : {"net.pdf", "net.svg", "net.png"}) {
    const std::string out = dir / name;
    WriteText(out, "the net from before");
    const TChildRun run = Render({"--net", "--solid", "8", "-o", out}, {100});
    EXPECT_EQ(run.Status, 1) << name;
    ExpectOneLine(run.Err);
    EXPECT_NE(run.Err.find("cannot write '" + out + "': " + TooLarge), std::string::npos) << run.Err;
    EXPECT_EQ(ReadText(out), "the net from before") << name;
  }
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"net.pdf", "net.png", "net.svg"}));
}

// Any signal that ends a program, sent while a run writes, removes its
// temporary file and ends it as the signal would; the old file of that name
// stays as it was. So does an interrupt followed at once by a second.
TEST(RenderTool, AnySignalThatEndsLeavesNothingBehind) {
  const int signals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};
  for (const int sig : signals)
    for (const bool twice : {false, true}) {
      if (twice && sig != SIGTERM && sig != SIGINT) continue;
      TTempFolder dir;
      const std::string out = dir / "long.gif";
      WriteText(out, "the animation from before");
      const pid_t pid = fork();
      if (pid == 0) {
        execl(VORN_RENDER_PATH, VORN_RENDER_PATH, "--frames", "14400", "-o", out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
      }
      // Once the temporary file is there, the run is under way.
      for (int i = 0; i < 1000 && dir.Names().size() < 2; ++i) usleep(10000);
      EXPECT_EQ(dir.Names().size(), 2u) << strsignal(sig);
      kill(pid, sig);
      if (twice) kill(pid, sig);
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << strsignal(sig) << ": " << status;
      EXPECT_EQ(dir.Names(), std::set<std::string>{"long.gif"}) << strsignal(sig) << (twice ? " twice" : "");
      EXPECT_EQ(ReadText(out), "the animation from before") << strsignal(sig);
    }
}

// An interrupt during the longest runs, a net at 1200 dots an inch and the
// largest picture, ends them as the signal would, leaving nothing and the
// old file as it was: the drawing itself looks at it between rows and
// bands, not only the writing.
TEST(RenderTool, AnInterruptEndsTheLargestNetsAndPicturesLeavingNothing) {
  const struct {
    const char* Name;
    std::vector<std::string> Args;
  } rows[] = {
      {"net.png", {"--net", "--dpi", "1200", "--glue-numbers", "--letters"}},
      {"big.png", {"--size", "16384x16384", "--outline", "regular,truncated,midpoint", "--fill", "cross", "--axes"}},
  };
  for (const auto& r : rows) {
    TTempFolder dir;
    const std::string out = dir / r.Name;
    WriteText(out, "from before");
    std::vector<std::string> args = r.Args;
    args.insert(args.end(), {"-o", out});
    const pid_t pid = fork();
    if (pid == 0) {
      std::vector<char*> argv{const_cast<char*>(VORN_RENDER_PATH)};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(VORN_RENDER_PATH, argv.data());
      _exit(127);
    }
    // Well into the drawing, long before the end.
    usleep(300000);
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << r.Name << ": " << status;
    EXPECT_EQ(dir.Names(), std::set<std::string>{r.Name}) << r.Name;
    EXPECT_EQ(ReadText(out), "from before") << r.Name;
  }
}

// Starts vorn-render with the signal `ignored` (0 for none) ignored, as
// nohup does, and standard output into `out` (-1 to keep the test's).
pid_t StartRender(const std::vector<std::string>& args, int ignored, int out = -1) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (ignored != 0) std::signal(ignored, SIG_IGN);
    if (out >= 0) dup2(out, STDOUT_FILENO);
    std::vector<char*> argv{const_cast<char*>(VORN_RENDER_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(VORN_RENDER_PATH, argv.data());
    _exit(127);
  }
  return pid;
}

// The child's wait status, or nothing when it has not ended within `seconds`
// (it is then killed).
std::optional<int> WaitFor(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 100; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return std::nullopt;
}

// Started with the hang-up ignored (nohup), a run goes on through one.
TEST(RenderTool, AnIgnoredHangUpStaysIgnored) {
  TTempFolder dir;
  const std::string out = dir / "long.gif";
  const pid_t pid = StartRender({"--frames", "120", "-o", out}, SIGHUP);
  for (int i = 0; i < 1000 && dir.Names().empty(); ++i) usleep(10000);
  kill(pid, SIGHUP);
  const std::optional<int> status = WaitFor(pid, 120);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  EXPECT_EQ(DecodeGif(ReadFileBytes(out)).Frames.size(), 120u);
}

// Writing to a reader that stopped reading, the run still ends on a signal.
TEST(RenderTool, AnInterruptEndsAWriteThatWaits) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t pid = StartRender({"--size", "600x600", "--frames", "400", "--format", "gif", "-o", "-"}, 0, pipeEnds[1]);
  close(pipeEnds[1]);
  // Nothing is read: the pipe fills and the write waits.
  usleep(500000);
  kill(pid, SIGTERM);
  const std::optional<int> status = WaitFor(pid, 20);
  close(pipeEnds[0]);
  ASSERT_TRUE(status) << "the run did not end";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
}

// ---- only regular files are replaced ----

TEST(RenderTool, RefusesWhatIsNotARegularFile) {
  TTempFolder dir;
  ASSERT_EQ(mkfifo((dir / "fifo.png").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((dir / "folder.png").c_str(), 0700), 0);
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = dir / "socket.png";
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(symlink("fifo.png", (dir / "to-fifo.gif").c_str()), 0);
  ASSERT_EQ(symlink("folder.png", (dir / "to-folder.gif").c_str()), 0);
  ASSERT_EQ(symlink("nowhere.png", (dir / "dangling.png").c_str()), 0);
  const struct {
    const char* Name;
    const char* Says;
  } rows[] = {
      {"fifo.png", "it is a FIFO, not a regular file"},
      {"folder.png", "it is a directory, not a regular file"},
      {"socket.png", "it is a socket, not a regular file"},
      {"to-fifo.gif", "a symbolic link to a FIFO, not to a regular file"},
      {"to-folder.gif", "a symbolic link to a directory, not to a regular file"},
      {"dangling.png", "a symbolic link whose target cannot be reached"},
  };
  const std::set<std::string> before = dir.Names();
  for (const auto& r : rows) {
    // A picture, and for .gif an animation too.
    const bool gif = std::string(r.Name).ends_with(".gif");
    for (const std::string& frames : gif ? std::vector<std::string>{"1", "3"} : std::vector<std::string>{"1"}) {
      const TChildRun run = Render({"--frames", frames, "-o", dir / r.Name});
      EXPECT_EQ(run.Status, 1) << r.Name;
      EXPECT_NE(run.Err.find("cannot write '" + dir / r.Name + "': " + r.Says), std::string::npos) << run.Err;
      ExpectOneLine(run.Err);
    }
  }
  close(s);
  EXPECT_EQ(dir.Names(), before);
  struct stat st {};
  ASSERT_EQ(lstat((dir / "fifo.png").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(lstat((dir / "to-fifo.gif").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A link to a picture stays a link; the picture it names is replaced.
TEST(RenderTool, WritesThroughALinkToAPicture) {
  TTempFolder dir;
  WriteText(dir / "real.png", "old");
  chmod((dir / "real.png").c_str(), 0640);
  ASSERT_EQ(symlink("real.png", (dir / "link.png").c_str()), 0);
  ASSERT_EQ(Render({"-o", dir / "link.png"}).Status, 0);
  struct stat st {};
  ASSERT_EQ(lstat((dir / "link.png").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat((dir / "real.png").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the picture keeps its permissions
  EXPECT_EQ(DecodePng(ReadFileBytes(dir / "real.png")).Error, "");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"link.png", "real.png"}));
}

}  // namespace

namespace {

// A picture's grey levels (0 black .. 255 white) and its size.
struct TGrey {
  std::int32_t Width = 0, Height = 0;
  std::vector<int> Levels;
};
TGrey GreyOf(const TPicture& p) {
  TGrey g{p.Width, p.Height, {}};
  for (const TColor c : p.Pixels) g.Levels.push_back(static_cast<int>(((c & 0xFF) + ((c >> 8) & 0xFF) + (c >> 16)) / 3));
  return g;
}
// The share of pixels, over the part both cover, whose grey level differs
// by more than a quarter.
double Unlike(const TGrey& a, const TGrey& b) {
  std::size_t differ = 0, all = 0;
  for (std::int32_t y = 0; y < std::min(a.Height, b.Height); ++y)
    for (std::int32_t x = 0; x < std::min(a.Width, b.Width); ++x, ++all)
      differ += std::abs(a.Levels[static_cast<std::size_t>(y * a.Width + x)] -
                         b.Levels[static_cast<std::size_t>(y * b.Width + x)]) > 64;
  return static_cast<double>(differ) / static_cast<double>(all);
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The net as PDF and SVG, rendered by Debian's readers at 72 dots an inch,
// is the PNG vorn-render draws at that resolution (up to antialiasing), on
// an A4 page; the SVG is the web page's own.
TEST(RenderTool, NetAsPdfSvgAndPngAreOneDrawing) {
  TTempFolder dir;
  for (const char* name : {"net.pdf", "net.svg", "net.png"}) {
    std::vector<std::string> args{"--net", "--solid", "dodecahedron", "--edge", "30", "-o", dir / name};
    if (std::string(name) == "net.png") args.insert(args.end(), {"--dpi", "72"});
    const TChildRun run = Render(args);
    ASSERT_EQ(run.Status, 0) << name << ": " << run.Err;
  }
  const TNetPage page = LayOutNetPage(4, {TPaper::A4, 30});
  ASSERT_EQ(TextOf(ReadFileBytes(dir / "net.svg")), NetPageSvg(page, NetCaption(4, 30, false)));
  const TDecodedPng png = DecodePng(ReadFileBytes(dir / "net.png"));
  ASSERT_EQ(png.Error, "");
  EXPECT_EQ(png.Picture.Width, 595);  // 210 mm at 72 dots an inch
  EXPECT_EQ(png.Picture.Height, 842);
  ASSERT_EQ(std::system(("pdftoppm -r 72 -png -singlefile " + (dir / "net.pdf") + " " + (dir / "pdf")).c_str()), 0);
  ASSERT_EQ(std::system(("rsvg-convert -d 72 -p 72 " + (dir / "net.svg") + " -o " + (dir / "svg.png")).c_str()), 0);
  for (const char* rendered : {"pdf.png", "svg.png"}) {
    const TDecodedPng other = DecodePng(ReadFileBytes(dir / rendered));
    ASSERT_EQ(other.Error, "") << rendered;
    // The readers round the page's size their own way.
    ASSERT_LE(std::abs(other.Picture.Width - png.Picture.Width), 1) << rendered;
    ASSERT_LE(std::abs(other.Picture.Height - png.Picture.Height), 1) << rendered;
    EXPECT_LT(Unlike(GreyOf(png.Picture), GreyOf(other.Picture)), 0.01) << rendered;
  }
  // An edge that does not fit is refused, and nothing is written.
  const TChildRun big = Render({"--net", "--edge", "200", "-o", dir / "big.pdf"});
  EXPECT_EQ(big.Status, 2);
  EXPECT_NE(big.Err.find("the largest that does is"), std::string::npos) << big.Err;
  EXPECT_FALSE(std::filesystem::exists(dir / "big.pdf"));
}

// Pixels darker than mid grey in the rows from Top down, within Width and
// Height (a reader may add a part pixel at the page's edge): their box and
// how many they are.
struct TInk {
  std::int32_t Left = 0, Right = -1, Top = 0, Bottom = -1;
  int Count = 0;
};
TInk InkBelow(const TGrey& g, std::int32_t Top, std::int32_t Width, std::int32_t Height) {
  TInk ink{Width, -1, Height, -1, 0};
  for (std::int32_t y = Top; y < Height; ++y)
    for (std::int32_t x = 0; x < Width; ++x)
      if (g.Levels[static_cast<std::size_t>(y * g.Width + x)] < 128) {
        ink = {std::min(ink.Left, x), std::max(ink.Right, x), std::min(ink.Top, y), std::max(ink.Bottom, y), ink.Count + 1};
      }
  return ink;
}

// Closer, at 150 dots an inch. Over the net, librsvg's pixels of the SVG are
// cairo's to a few grey levels and poppler's of the PDF to a quarter, but
// for the odd pixel at an edge: the shade, the dashes, the round caps and
// the widths are one. In the middle of every tab each shows cairo's grey.
// The caption, set by each reader's own text layout, takes cairo's room
// and about its ink.
TEST(RenderTool, NetSvgAndPdfDrawWhatCairoDraws) {
  constexpr int Dpi = 150;
  TTempFolder dir;
  for (const char* name : {"net.pdf", "net.svg", "net.png"}) {
    std::vector<std::string> args{"--net", "--solid", "12", "--edge", "30", "-o", dir / name};
    if (std::string(name) == "net.png") args.insert(args.end(), {"--dpi", std::to_string(Dpi)});
    const TChildRun run = Render(args);
    ASSERT_EQ(run.Status, 0) << name << ": " << run.Err;
  }
  const std::string dots = std::to_string(Dpi);
  ASSERT_EQ(std::system(("pdftoppm -r " + dots + " -png -singlefile " + (dir / "net.pdf") + " " + (dir / "pdf")).c_str()), 0);
  ASSERT_EQ(std::system(("rsvg-convert -d " + dots + " -p " + dots + " " + (dir / "net.svg") + " -o " + (dir / "svg.png")).c_str()), 0);
  const TDecodedPng cairo = DecodePng(ReadFileBytes(dir / "net.png"));
  ASSERT_EQ(cairo.Error, "");
  const TGrey png = GreyOf(cairo.Picture);
  const TNetPage page = LayOutNetPage(4, {TPaper::A4, 30});
  const auto dot = [](double mm) { return static_cast<std::int32_t>(mm * Dpi / 25.4); };
  const std::int32_t captionTop = dot(page.HeightMm - NetMarginMm - NetCaptionMm);
  const TInk caption = InkBelow(png, captionTop, png.Width, png.Height);
  ASSERT_GT(caption.Count, 1000);

  const struct {
    const char* Name;
    int Levels;    // a pixel differs when its grey is further off than this
    double Share;  // of the pixels over the net that may differ
  } readers[] = {
      {"svg.png", 8, 1.0 / 5000},  // librsvg draws with cairo too
      {"pdf.png", 64, 1.0 / 20000},
  };
  for (const auto& r : readers) {
    const TDecodedPng decoded = DecodePng(ReadFileBytes(dir / r.Name));
    ASSERT_EQ(decoded.Error, "") << r.Name;
    const TGrey other = GreyOf(decoded.Picture);
    ASSERT_LE(std::abs(other.Width - png.Width), 1) << r.Name;
    ASSERT_LE(std::abs(other.Height - png.Height), 1) << r.Name;
    const std::int32_t width = std::min(png.Width, other.Width);
    std::size_t differ = 0;
    for (std::int32_t y = 0; y < captionTop; ++y)
      for (std::int32_t x = 0; x < width; ++x)
        differ += std::abs(png.Levels[static_cast<std::size_t>(y * png.Width + x)] -
                           other.Levels[static_cast<std::size_t>(y * other.Width + x)]) > r.Levels;
    EXPECT_LE(static_cast<double>(differ), r.Share * width * captionTop) << r.Name;
    for (const std::vector<TPoint2D>& tab : page.Tabs) {
      TPoint2D middle;
      for (const TPoint2D& p : tab) middle = {middle.X + p.X / 4, middle.Y + p.Y / 4};
      const std::size_t at = static_cast<std::size_t>(dot(middle.Y) * other.Width + dot(middle.X));
      EXPECT_NEAR(other.Levels[at], png.Levels[static_cast<std::size_t>(dot(middle.Y) * png.Width + dot(middle.X))], 2)
          << r.Name << " at " << middle.X << ", " << middle.Y << " mm";
      EXPECT_NEAR(other.Levels[at], NetTabGrey * 255, 2) << r.Name;
    }
    const TInk ink = InkBelow(other, captionTop, width, std::min(png.Height, other.Height));
    const std::int32_t mm = dot(1);
    EXPECT_NEAR(ink.Left, caption.Left, mm) << r.Name;
    EXPECT_NEAR(ink.Right, caption.Right, mm) << r.Name;
    EXPECT_NEAR(ink.Top, caption.Top, mm) << r.Name;
    EXPECT_NEAR(ink.Bottom, caption.Bottom, mm) << r.Name;
    EXPECT_NEAR(ink.Count, caption.Count, caption.Count * 0.15) << r.Name;
  }
}

// vorn-render's SVG of a net is the web page's, byte for byte, for every
// solid, paper, edge and language, so that the two cannot drift apart.
TEST(RenderTool, NetSvgIsThePagesSvg) {
  const struct {
    const char* Solid;
    int SolidNo;
    TPaper Paper;
    double EdgeMm;  // 0: the largest that fits, left to vorn-render
    bool English;
  } cases[] = {
      {"tetrahedron", 1, TPaper::A4, 0, false},
      {"cube", 2, TPaper::Letter, 0, true},
      {"octahedron", 3, TPaper::A4, 42.5, true},
      {"12", 4, TPaper::Letter, 25, false},
      {"icosahedron", 5, TPaper::A4, 0, false},
  };
  TTempFolder dir;
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--net", "--solid", c.Solid, "--paper", c.Paper == TPaper::A4 ? "a4" : "letter",
                                     "--lang", c.English ? "en" : "ja", "-o", dir / "net.SVG"};
    if (c.EdgeMm > 0) args.insert(args.end(), {"--edge", std::to_string(c.EdgeMm)});
    const TChildRun run = Render(args);
    ASSERT_EQ(run.Status, 0) << Joined(args) << ": " << run.Err;
    const TNetPage page = LayOutNetPage(c.SolidNo, {c.Paper, c.EdgeMm});
    EXPECT_EQ(TextOf(ReadFileBytes(dir / "net.SVG")), NetPageSvg(page, NetCaption(c.SolidNo, page.EdgeMm, c.English)))
        << Joined(args);
  }
  // Nothing but the picture is left beside it.
  EXPECT_EQ(dir.Names(), std::set<std::string>{"net.SVG"});
}

TEST(RenderTool, FactsAsTextAndJson) {
  const TChildRun text = Render({"--facts", "--solid", "cube", "--lang", "en", "--outline", "regular,truncated"});
  ASSERT_EQ(text.Status, 0) << text.Err;
  EXPECT_NE(text.Out.find("cube\nfaces: square\ncorners, edges, faces: V = 8, E = 12, F = 6\n"), std::string::npos)
      << text.Out;
  EXPECT_NE(text.Out.find("truncated outline: V = 24, E = 36, F = 14"), std::string::npos) << text.Out;
  const TChildRun json = Render({"--facts", "--solid", "20", "--format", "json"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_NE(json.Out.find("\"counts\": {\"V\": 12, \"E\": 30, \"F\": 20}"), std::string::npos) << json.Out;
  const TChildRun japanese = Render({"--facts", "--solid", "12"});
  EXPECT_NE(japanese.Out.find("正十二面体\n面：正五角形\n"), std::string::npos) << japanese.Out;
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--facts", "--format", "png"}, {"--facts", "-o", "x.png"}, {"--net", "-o", "x.gif"},
        {"--edge", "20", "-o", "x.png"}, {"--net", "--facts"}, {"--unfold", "1.5", "-o", "x.png"}, {"--lang", "de", "--facts"},
        // what the net or the facts would ignore
        {"--net", "--size", "100x100", "-o", "x.pdf"}, {"--net", "--format", "gif", "-o", "x.pdf"},
        {"--facts", "--frames", "3"}, {"--facts", "--color", "blue"}, {"--lang", "en", "-o", "x.png"}}) {
    const TChildRun run = Render(wrong);
    EXPECT_EQ(run.Status, 2) << Joined(wrong);
    ExpectOneLine(run.Err);
  }
}

// --cut with --facts: the section after the solid's facts, in words or as
// one more member of the JSON object; a bad cut is one line and status 2.
TEST(RenderTool, TheSectionOfACut) {
  const TChildRun text = Render({"--facts", "--cut", "ab:0.5,BC:0.5,GH:0.5"});
  ASSERT_EQ(text.Status, 0) << text.Err;
  EXPECT_NE(text.Out.find("切断面：正六角形\n切断面の頂点：6\n"), std::string::npos) << text.Out;
  EXPECT_NE(text.Out.find("切断面の面積：3√3/4 ≈ 1.299038\n"), std::string::npos) << text.Out;
  const TChildRun json = Render({"--facts", "--cut", "B,D,E", "--format", "json", "--lang", "en"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_NE(json.Out.find("\"dual\": \"octahedron\",\n  \"section\": {\"corners\": 3, \"shape\": \"equilateral triangle\", "
                          "\"sides\": [1.414213562373, 1.414213562373, 1.414213562373], \"sidesExact\": [\"√2\", \"√2\", \"√2\"], "
                          "\"perimeter\": 4.242640687119, \"perimeterExact\": \"3√2\", \"area\": 0.866025403784, "
                          "\"areaExact\": \"√3/2\"}\n}\n"),
            std::string::npos)
      << json.Out;
  const struct {
    std::vector<std::string> Args;
    const char* Err;
  } wrong[] = {
      {{"--facts", "--cut", "A,Q,B"}, "--cut: 'Q' is no corner of the cube (A to H)"},
      {{"--facts", "--solid", "4", "--cut", "A,B,E"}, "--cut: 'E' is no corner of the tetrahedron (A to D)"},
      {{"--facts", "--cut", "A,AB:0.5,B"}, "--cut: the three points lie on one line"},
      {{"--facts", "--cut", "A,B"}, "--cut: expected three points P,Q,R"},
      {{"--facts", "--cut", "A,B,AC:0.5"}, "--cut: 'AC:0.5' is on no edge of the cube"},
      {{"--facts", "--cut", "A,B,AE:2"}, "--cut: expected a corner (A to H) or a point on an edge"},
      {{"--facts", "--cut", "A,B,\xc0"}, "--cut: '\\xC0' is no corner of the cube (A to H)"},
      {{"--cut", "A,B", "-o", "x.png"}, "--cut: expected three points P,Q,R"},
      {{"--cut", "A,B,C", "--unfold", "0.5", "-o", "x.png"}, "--cut and --unfold: one at a time"},
      {{"--net", "--cut", "A,B,C", "-o", "x.pdf"}, "--cut is for frames and --facts"},
  };
  for (const auto& w : wrong) {
    const TChildRun run = Render(w.Args);
    EXPECT_EQ(run.Status, 2) << Joined(w.Args);
    EXPECT_EQ(run.Err.rfind(std::string("vorn-render: ") + w.Err, 0), 0u) << run.Err;
    ExpectOneLine(run.Err);
    EXPECT_EQ(run.Out, "");
  }
}

// --views: JSON to standard output, or a sheet as PDF, SVG or PNG.
TEST(RenderTool, TheTwoViews) {
  const TChildRun json = Render({"--views", "--format", "json", "--solid", "cube"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_EQ(json.Out.rfind("{\n  \"solid\": \"cube\",\n  \"turn\": 0,\n  \"height\": 1.000000000000,\n  \"front\": [\n", 0), 0u)
      << json.Out;
  EXPECT_NE(json.Out.find("\"top\": ["), std::string::npos);
  TTempFolder dir;
  for (const char* name : {"v.pdf", "v.svg", "v.png"})
    ASSERT_EQ(Render({"--views", "--solid", "12", "--turn", "20", "-o", dir / name}).Status, 0) << name;
  const auto starts = [&](const char* name, const std::string& head) {
    std::ifstream in(dir / name, std::ios::binary);
    std::string bytes(head.size(), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes == head;
  };
  EXPECT_TRUE(starts("v.pdf", "%PDF"));
  EXPECT_TRUE(starts("v.svg", "<svg"));
  EXPECT_TRUE(starts("v.png", "\x89PNG"));
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--views"}, {"--views", "-o", "v.gif"}, {"--views", "--turn", "400", "-o", "v.pdf"},
        {"--turn", "10", "-o", "x.png"}, {"--views", "--facts"}, {"--views", "--color", "blue", "-o", "v.pdf"},
        {"--views", "--format", "json", "-o", "v.pdf"}, {"--views", "--dpi", "300", "-o", "v.pdf"},
        {"--views", "--format", "text"}, {"--views", "--edge", "20", "-o", "v.pdf"}}) {
    const TChildRun run = Render(wrong);
    EXPECT_EQ(run.Status, 2) << Joined(wrong);
    ExpectOneLine(run.Err);
  }
}

// --views --on-screen: the viewer's picture of the views, at a screen's
// ratio too; --net --letters: the lettered net, as the window saves it.
TEST(RenderTool, TheViewsOnScreenAndALetteredNet) {
  TTempFolder dir;
  ASSERT_EQ(Render({"--views", "--on-screen", "--solid", "12", "--turn", "30", "--color", "cyan", "--scale", "2",
                    "--size", "600x500", "-o", dir / "views.png"})
                .Status,
            0);
  TFrameFixture t(600, 500);
  t.SetPixelRatio(2);
  t.SelectSolid(4);
  t.View.ColorNo = 6;
  t.SetViews(30);
  t.Redraw();
  EXPECT_EQ(FirstDifference(PictureOf(t.Image.Canvas()), DecodePng(ReadFileBytes(dir / "views.png")).Picture), "");
  ASSERT_EQ(Render({"--net", "--letters", "--solid", "8", "-o", dir / "net.svg"}).Status, 0);
  const TNetPage page = LayOutNetPage(3, {TPaper::A4, 0, true});
  EXPECT_EQ(ReadText(dir / "net.svg"), NetPageSvg(page, NetCaption(3, page.EdgeMm, false)));
  ASSERT_EQ(Render({"--net", "--letters", "--solid", "20", "-o", dir / "net.pdf"}).Status, 0);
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
  EXPECT_EQ(FirstDifference(picture({"--morph", "0.2929"}), picture({"--outline", "truncated"})), "");
  EXPECT_EQ(FirstDifference(picture({"--morph", "0.5", "--solid", "12"}), picture({"--outline", "midpoint", "--solid", "12"})), "");
  ASSERT_EQ(Render({"--morph", "0.9", "--morph-run", "10", "--frames", "3", "--outline", "regular", "-o", dir / "f.gif"}).Status, 2);
  ASSERT_EQ(Render({"--morph", "0.9", "--morph-run", "10", "--frames", "3", "-o", dir / "f.gif"}).Status, 0);
  TFrameFixture t;
  t.View.OrbitLat = 3;
  t.RunFamily(10);
  t.SetFamily(0.9);
  const TDecodedGif gif = DecodeGif(ReadFileBytes(dir / "f.gif"));
  ASSERT_EQ(gif.Frames.size(), 3u);
  for (std::size_t frame = 0; frame < 3; ++frame) {
    frame == 0 ? t.Redraw() : t.Tick();
    EXPECT_EQ(FirstDifference(PictureOf(t.Image.Canvas()), gif.Frames[frame]), "") << "frame " << frame + 1;
  }
  EXPECT_NEAR(*t.Family(), 0.9, 1e-12);  // up to 1 and back
  TFrameFixture dual;
  dual.View.OrbitLat = 3;
  dual.View.PaintNo = 2;
  dual.SetDual(true);
  dual.Redraw();
  EXPECT_EQ(FirstDifference(PictureOf(dual.Image.Canvas()), picture({"--outline", "regular,dual"})), "");
  for (const std::vector<std::string>& facts :
       {std::vector<std::string>{"--facts", "--format", "json", "--lang", "en"},
        {"--facts", "--format", "json", "--lang", "en", "--morph", "0.2929", "--solid", "20"},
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
  const TChildRun family = Render({"--facts", "--format", "json", "--morph", "0.2929", "--lang", "en"});
  EXPECT_NE(family.Out.find("\"family\": {\"t\": 0.2929, \"name\": \"truncated cube\", \"vertices\": 24"), std::string::npos)
      << family.Out;
  const TChildRun japanese = Render({"--facts", "--format", "json"});
  EXPECT_NE(japanese.Out.find("\"name\": \"正六面体（立方体）\",\n  \"face\": {\"polygon\": \"正方形\""), std::string::npos)
      << japanese.Out;
  const TChildRun dualText = Render({"--facts", "--outline", "dual", "--solid", "octahedron"});
  EXPECT_NE(dualText.Out.find("重ねた双対：正六面体（立方体）、頂点 8、辺 12、面 6"), std::string::npos) << dualText.Out;
}

// Nets for the classroom: a PNG tells its resolution, all five nets or
// copies of one are a PDF of a page each, numbered seams on the SVG.
TEST(RenderTool, NetsForTheClassroom) {
  TTempFolder dir;
  ASSERT_EQ(Render({"--net", "--dpi", "72", "-o", dir / "n.png"}).Status, 0);
  const std::vector<std::uint8_t> png = ReadFileBytes(dir / "n.png");
  ASSERT_GT(png.size(), 60u);
  // Right after IHDR: pHYs, 2835 dots a metre both ways, the metre as unit.
  const std::vector<std::uint8_t> phys(png.begin() + 33, png.begin() + 50);
  EXPECT_EQ(phys, (std::vector<std::uint8_t>{0, 0, 0, 9, 'p', 'H', 'Y', 's', 0, 0, 0x0B, 0x13, 0, 0, 0x0B, 0x13, 1}));
  EXPECT_EQ(DecodePng(png).Error, "");
  const auto pages = [&](const std::string& name) {
    const std::string pdf = ReadText(dir / name);
    std::size_t count = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
      count += pdf.compare(at, 12, "/Type /Pages") != 0;
    return count;
  };
  ASSERT_EQ(Render({"--net", "--solid", "all", "-o", dir / "all.pdf"}).Status, 0);
  EXPECT_EQ(pages("all.pdf"), 5u);
  ASSERT_EQ(Render({"--net", "--copies", "3", "--glue-numbers", "--letters", "-o", dir / "three.pdf"}).Status, 0);
  EXPECT_EQ(pages("three.pdf"), 3u);
  ASSERT_EQ(Render({"--net", "--glue-numbers", "--no-face-mark", "--solid", "8", "-o", dir / "n.svg"}).Status, 0);
  TNetPageOptions options;
  options.GlueNumbers = true;
  options.FaceMark = false;
  const TNetPage page = LayOutNetPage(3, options);
  EXPECT_EQ(ReadText(dir / "n.svg"), NetPageSvg(page, NetCaption(3, page.EdgeMm, false)));
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--net", "--copies", "2", "-o", dir / "x.svg"},
        {"--net", "--solid", "all", "-o", dir / "x.png"},
        {"--net", "--copies", "101", "-o", dir / "x.pdf"},
        {"--solid", "all", "-o", dir / "x.png"},
        {"--copies", "2", "-o", dir / "x.png"},
        {"--glue-numbers", "-o", dir / "x.png"},
        {"--facts", "--no-face-mark"}}) {
    const TChildRun run = Render(wrong);
    EXPECT_EQ(run.Status, 2) << Joined(wrong);
    ExpectOneLine(run.Err);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.svg") || std::filesystem::exists(dir / "x.png") ||
                 std::filesystem::exists(dir / "x.pdf"));
  }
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
  t.StartUnfoldingAt(0.5);
  const TDecodedGif gif = DecodeGif(ReadFileBytes(dir / "open.gif"));
  ASSERT_EQ(gif.Frames.size(), 3u);
  for (std::size_t frame = 0; frame < 3; ++frame) {
    frame == 0 ? t.Redraw() : t.Tick();
    EXPECT_EQ(FirstDifference(PictureOf(t.Image.Canvas()), gif.Frames[frame]), "") << "frame " << frame + 1;
  }
}

}  // namespace
