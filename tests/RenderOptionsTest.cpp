// vorn-render's options: how its arguments are read, the defaults, help and
// version, the frames' file names; and the exit status and one-line message
// the program gives for them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "NetPrint.h"
#include "PanelForm.h"
#include "PictureFormat.h"
#include "RenderOptions.h"
#include "RenderTestUtil.h"
#include "SolidPrintFiles.h"
#include "TempFolder.h"
#include "Version.h"
#include "Viewer.h"

namespace {

// The program's name first, as main passes it. (Built from the front: an
// insert before the first argument misleads GCC's -Wnull-dereference here.)
TParsedOptions Parse(const std::vector<std::string>& args) {
  std::vector<std::string> all{"vorn-render"};
  all.insert(all.end(), args.begin(), args.end());
  return ParseRenderOptions(all);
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
      {{"-o", "d/.png"}, Error, "'d/.png' is a suffix alone; put a name before it"},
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
      // The corners' letters go with frames, a cut's, an unfolding's and the
      // family's too, and on a net, but not with the facts or the views.
      {{"--letters", "--cut", "A,C,F", "-o", "a.png"}, Run, ""},
      {{"--letters", "--unfold", "0.5", "-o", "a.png"}, Run, ""},
      {{"--letters", "--morph", "0", "-o", "a.png"}, Run, ""},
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
      // The cut's plane moved in tenths of an edge, the zoom, the dual, and a
      // link that says the whole view beside how the frames are made.
      {{"--cut", "B,D,E", "--cut-shift", "-0.3", "-o", "a.png"}, Run, ""},
      {{"--cut", "B,D,E", "--cut-shift", "0.25", "-o", "a.png"}, Error, "--cut-shift: expected edges from -1.5 to 1.5 in tenths"},
      {{"--cut-shift", "0.3", "-o", "a.png"}, Error, "--cut-shift is for --cut"},
      {{"--cut", "B,D,E", "--cut-shift", "1.5", "-o", "a.png"}, Error, "--cut: the plane does not cut the solid"},
      // The pieces, their gap and its run: with a cut in frames only.
      {{"--cut", "B,D,E", "--piece", "Both", "--cut-apart", "0.5", "-o", "a.png"}, Run, ""},
      {{"--cut", "B,D,E", "--piece", "2", "--cut-apart", "0.25", "--cut-apart-run", "60", "-o", "a.gif"}, Run, ""},
      {{"--cut", "B,D,E", "--piece", "3", "-o", "a.png"}, Error, "--piece: expected both, 1 or 2, got '3'"},
      {{"--cut", "B,D,E", "--cut-apart", "0.25", "-o", "a.png"},
       Error, "--cut-apart: expected edges from 0 to 1 in tenths (any between with --cut-apart-run)"},
      {{"--cut", "B,D,E", "--cut-apart", "1.5", "-o", "a.png"}, Error, "--cut-apart: expected edges from 0 to 1"},
      {{"--cut", "B,D,E", "--cut-apart-run", "0", "-o", "a.png"}, Error, "--cut-apart-run: expected ticks from 1 to 10000"},
      {{"--piece", "both", "-o", "a.png"}, Error, "--piece is for --cut in frames"},
      {{"--cut-apart", "0.5", "-o", "a.png"}, Error, "--cut-apart is for --cut in frames"},
      {{"--facts", "--cut", "B,D,E", "--cut-apart-run", "9"}, Error, "--cut-apart-run is for --cut in frames"},
      {{"--link", "cut=B,D,E", "--piece", "1", "-o", "a.png"}, Error, "--piece is for the link to say, not beside --link"},
      {{"--zoom", "FIT", "-o", "a.png"}, Run, ""},
      {{"--zoom", "9", "-o", "a.png"}, Error, "--zoom: expected a factor from 0.25 to 8, or fit"},
      {{"--net", "--zoom", "2", "-o", "a.pdf"}, Error, "--zoom is for frames, not for --net"},
      {{"--dual", "--cut", "B,D,E", "--letters", "-o", "a.png"}, Run, ""},
      {{"--dual", "--morph", "0.5", "-o", "a.png"}, Error, "--morph and --dual: one at a time"},
      {{"--link", "?solid=cube&letters&zoom=fit&stopped", "--size", "80x60", "--frames", "2", "-o", "a.gif"}, Run, ""},
      {{"--link", "solid=cube", "--solid", "cube", "-o", "a.png"}, Error, "--solid is for the link to say, not beside --link"},
      {{"--link", "letters", "--facts"}, Error, "--facts is for the link to say, not beside --link"},
      // Any net by number: listed, printed, unfolded; the class's sheets.
      {{"--nets"}, Run, ""},
      {{"--nets", "--format", "JSON", "--solid", "20"}, Run, ""},
      {{"--nets", "-o", "a.png"}, Error, "-o/--output is not for --nets"},
      {{"--nets", "--letters"}, Error, "--letters is not for --nets"},
      {{"--nets", "--format", "text"}, Error, "--format: expected json with --nets, got 'text'"},
      {{"--nets", "--solid", "all"}, Error, "--solid all is for --net"},
      {{"--net", "--net-number", "11", "-o", "a.pdf"}, Run, ""},
      {{"--net", "--net-number", "0", "--solid", "4", "-o", "a.pdf"}, Run, ""},
      {{"--net", "--net-number", "12", "-o", "a.pdf"},
       Error, "--net-number: expected a net's number from 0 (the designed net) to 11 of the cube, got '12'"},
      {{"--net", "--net-number", "-1", "--solid", "12", "-o", "a.pdf"}, Error, "to 43380 of the dodecahedron"},
      {{"--net", "--net-number", "1", "--solid", "all", "-o", "a.pdf"}, Error, "--net-number is for one solid's net"},
      {{"--unfold", "0.5", "--net-number", "2", "--solid", "4", "-o", "a.png"}, Run, ""},
      {{"--net-number", "2", "-o", "a.png"}, Error, "--net-number is for --net and --unfold"},
      {{"--net", "--net-sheet", "quiz", "-o", "a.svg"}, Run, ""},
      {{"--net", "--net-sheet", "corners", "--solid", "12", "--net-number", "9", "-o", "a.pdf"}, Run, ""},
      {{"--net", "--net-sheet", "all", "--solid", "12", "-o", "a.pdf"},
       Error, "--net-sheet all: the dodecahedron has 43380 nets, too many for one sheet"},
      {{"--net", "--net-sheet", "quiz", "--solid", "20", "-o", "a.pdf"}, Error, "--net-sheet quiz: the icosahedron has"},
      {{"--net", "--net-sheet", "nets", "-o", "a.pdf"}, Error, "--net-sheet: expected all, quiz or corners, got 'nets'"},
      {{"--net-sheet", "quiz", "-o", "a.pdf"}, Error, "--net-sheet is for --net"},
      {{"--net", "--net-sheet", "quiz", "--glue-numbers", "-o", "a.pdf"}, Error, "--glue-numbers is not for --net-sheet"},
      {{"--net", "--net-sheet", "all", "--net-number", "3", "-o", "a.pdf"}, Error, "--net-number is for --net-sheet corners, not all"},
      {{"--net", "--net-sheet", "all", "--solid", "all", "-o", "a.pdf"}, Error, "--net-sheet is for one solid"},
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

// A name that is a suffix alone is a hidden file's name with none before the
// suffix: every kind of output refuses it by the one rule and in the same
// words, and takes it with a name before it.
TEST(RenderOptions, ASuffixAloneIsRefusedForEveryKindOfOutput) {
  const std::vector<std::vector<std::string>> kinds = {
      {}, {"--frames", "3"}, {"--views"}, {"--net"}, {"--net", "--solid", "all"}, {"--cut", "A,C,F"},
  };
  const struct {
    const char* Suffix;
    std::size_t Kind;  // the kind that writes it
  } rows[] = {{".png", 0}, {".gif", 1}, {".svg", 2}, {".pdf", 2}, {".png", 2}, {".pdf", 3}, {".svg", 3},
              {".pdf", 4}, {".stl", 0}, {".3mf", 0}, {".PNG", 5}, {".Pdf", 3}};
  for (const auto& r : rows)
    for (const std::string folder : {"", "d/", "a.b/"}) {
      const std::string alone = folder + r.Suffix, named = folder + "x" + r.Suffix;
      const TParsedOptions refused = Parse(With(kinds[r.Kind], {"-o", alone}));
      EXPECT_EQ(refused.Kind, TParsedOptions::Error) << alone;
      EXPECT_EQ(refused.Text, "-o/--output: '" + alone + "' is a suffix alone; put a name before it") << alone;
      const TParsedOptions taken = Parse(With(kinds[r.Kind], {"-o", named}));
      EXPECT_EQ(taken.Kind, TParsedOptions::Run) << named << ": " << taken.Text;
      // The formats' own rules agree: a suffix alone asks for none.
      EXPECT_FALSE(FormatOfName(alone) || NetFormatOfName(alone) || SolidPrintFormatOfName(alone)) << alone;
      EXPECT_TRUE(FormatOfName(named) || NetFormatOfName(named) || SolidPrintFormatOfName(named)) << named;
    }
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

}  // namespace
