// vorn-render's facts, in words and as JSON, and the section of a cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureDecode.h"
#include "RenderTestUtil.h"
#include "TempFolder.h"

namespace {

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
  EXPECT_NE(text.Out.find("立体1の体積：1/2 ≈ 0.500000\n"), std::string::npos) << text.Out;
  EXPECT_NE(text.Out.find("体積の比：1:1\n辺を分ける比：AB 1:1、AE 1:1、BC 1:1、CG 1:1、EH 1:1、GH 1:1\n"), std::string::npos)
      << text.Out;
  const TChildRun json = Render({"--facts", "--cut", "B,D,E", "--format", "json", "--lang", "en"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_NE(json.Out.find("\"dual\": \"octahedron\",\n  \"section\": {\"corners\": 3, \"shape\": \"equilateral triangle\", "
                          "\"sides\": [1.414213562373, 1.414213562373, 1.414213562373], \"sidesExact\": [\"√2\", \"√2\", \"√2\"], "
                          "\"perimeter\": 4.242640687119, \"perimeterExact\": \"3√2\", \"area\": 0.866025403784, "
                          "\"areaExact\": \"√3/2\", \"cornerNames\": [\"E\", \"B\", \"D\"]},\n  \"pieces\": [{\"corners\": "
                          "[\"A\", \"E\", \"B\", \"D\"], \"counts\": {\"corners\": 4, \"edges\": 6, \"faces\": 4}, "
                          "\"name\": \"triangular pyramid\", \"volume\": 0.166666666667, \"volumeExact\": \"1/6\", "),
            std::string::npos)
      << json.Out;
  // The pieces, their ratio, the edges met, every corner's distance and
  // every face's angle: members of the solid's object, after the section.
  for (const char* member :
       {"\n  \"volumeRatio\": \"1:5\",\n  \"meets\": [],\n  \"distances\": [{\"corner\": \"A\", \"distance\": "
        "0.577350269190, \"distanceExact\": \"√3/3\"}, {\"corner\": \"B\", \"distance\": 0.000000000000, "
        "\"distanceExact\": \"0\"}, ",
        "{\"corner\": \"G\", \"distance\": 1.154700538379, \"distanceExact\": \"2√3/3\"}, {\"corner\": \"H\", "
        "\"distance\": 0.577350269190, \"distanceExact\": \"√3/3\"}],\n  \"faceAngles\": "
        "[{\"face\": \"ABCD\", \"degrees\": 54.735610317245, \"cos\": 0.577350269190, \"cosExact\": \"√3/3\"}, "
        "{\"face\": \"ABFE\", ",
        "\"cosExact\": \"√3/3\"}]\n}\n"})
    EXPECT_NE(json.Out.find(member), std::string::npos) << member << "\n" << json.Out;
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
      {{"--net", "--solid", "all", "--cut", "A,B,C", "-o", "x.pdf"}, "--cut is for one solid's net, not for --solid all"},
      {{"--net", "--cut", "A,B,C", "--cut-away", "hidden", "-o", "x.pdf"}, "--cut-away is for --cut in frames"},
      {{"--views", "--cut", "B,D,E", "--format", "json"}, "--cut is not for --views --format json"},
  };
  for (const auto& w : wrong) {
    const TChildRun run = Render(w.Args);
    EXPECT_EQ(run.Status, 2) << Joined(w.Args);
    EXPECT_EQ(run.Err.rfind(std::string("vorn-render: ") + w.Err, 0), 0u) << run.Err;
    ExpectOneLine(run.Err);
    EXPECT_EQ(run.Out, "");
  }
}

}  // namespace

namespace {

// --steps adds the construction to a cut's facts, numbered in text and as
// "steps" in JSON, in --lang's language; none without it.
TEST(RenderTool, TheCutsStepsInTheFacts) {
  const TChildRun text = Render({"--facts", "--solid", "cube", "--cut", "B,D,E", "--steps", "--lang", "en"});
  ASSERT_EQ(text.Status, 0) << text.Err;
  EXPECT_NE(text.Out.find("section's construction:\n1. Join B and D, two points on face ABCD\n"
                          "2. Join B and E, two points on face ABFE\n3. Join D and E, two points on face ADHE\n"),
            std::string::npos)
      << text.Out;
  const TChildRun japanese = Render({"--facts", "--solid", "cube", "--cut", "B,D,E", "--steps"});
  EXPECT_NE(japanese.Out.find("切り口の作図：\n1. 面ABCD上の2点B, Dを結ぶ\n"), std::string::npos) << japanese.Out;
  const TChildRun json = Render({"--facts", "--solid", "cube", "--cut", "B,D,E", "--steps", "--format", "json"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_NE(json.Out.find("\"steps\": [{\"rule\": \"join\", \"words\": \"面ABCD上の2点B, Dを結ぶ\", \"face\": \"ABCD\""),
            std::string::npos)
      << json.Out;
  EXPECT_LT(json.Out.find("\"section\""), json.Out.find("\"steps\""));
  const TChildRun without = Render({"--facts", "--solid", "cube", "--cut", "B,D,E", "--format", "json"});
  EXPECT_EQ(without.Out.find("\"steps\""), std::string::npos);
}

// --path with --facts: the exact length, the faces by FaceLetters and the
// crossings with their ratios; --over a chosen chain.
TEST(RenderTool, ThePathInTheFacts) {
  const struct {
    std::vector<std::string> Options;
    const char* Json;
  } rows[] = {
      {{"--solid", "cube", "--path", "A,G"},
       "\"path\": {\"length\": 2.236067977500, \"lengthExact\": \"√5\", \"faces\": [\"ABCD\", \"BCGF\"], \"crosses\": "
       "[{\"edge\": \"BC\", \"ratio\": \"1:1\", \"fraction\": 0.500000000000, \"fractionExact\": \"1/2\"}]}"},
      {{"--solid", "cube", "--path", "A,G", "--over", "abfe,BFGC"},
       "\"path\": {\"length\": 2.236067977500, \"lengthExact\": \"√5\", \"faces\": [\"ABFE\", \"BCGF\"], \"crosses\": "
       "[{\"edge\": \"BF\", \"ratio\": \"1:1\", \"fraction\": 0.500000000000, \"fractionExact\": \"1/2\"}]}"},
      {{"--solid", "4", "--path", "A,CD:1/2", "--over", "ABC,BCD"},
       "\"lengthExact\": \"√7/2\", \"faces\": [\"ABC\", \"BCD\"], \"crosses\": [{\"edge\": \"BC\", \"ratio\": \"2:1\""},
      {{"--solid", "cube", "--path", "A,B"}, "\"lengthExact\": \"1\""},
  };
  for (const auto& r : rows) {
    const TChildRun json = Render(With({"--facts", "--format", "json"}, r.Options));
    ASSERT_EQ(json.Status, 0) << Joined(r.Options) << ": " << json.Err;
    EXPECT_NE(json.Out.find(r.Json), std::string::npos) << Joined(r.Options) << "\n" << json.Out;
  }
  const TChildRun text = Render({"--facts", "--solid", "cube", "--path", "A,G", "--lang", "en"});
  EXPECT_NE(text.Out.find("path's length: √5 ≈ 2.236068\npath's faces: ABCD, BCGF\npath's edges crossed: BC at 1:1\n"),
            std::string::npos)
      << text.Out;
  const TChildRun japanese = Render({"--facts", "--solid", "cube", "--path", "A,G", "--cut", "B,D,E"});
  EXPECT_NE(japanese.Out.find("糸の長さ：√5 ≈ 2.236068\n糸が通る面：ABCD、BCGF\n糸が横切る辺：BC（1:1）\n"),
            std::string::npos)
      << japanese.Out;
  EXPECT_LT(japanese.Out.find("切断面"), japanese.Out.find("糸の長さ"));
}

// What --steps, --path and --over refuse, each with its reason on one line.
TEST(RenderTool, StepsAndPathRefusedWithTheirReasons) {
  const struct {
    std::vector<std::string> Args;
    const char* Error;
  } rows[] = {
      {{"--facts", "--steps"}, "--steps is for --cut with --facts"},
      {{"--cut", "B,D,E", "--steps", "--net", "-o", "x.pdf"}, "--steps is for --cut with --facts or in frames"},
      {{"--cut", "B,D,E", "--step", "1", "-o", "x.png"}, "--step is for --steps in frames"},
      {{"--facts", "--cut", "B,D,E", "--steps", "--guess"}, "--guess is for --steps in frames"},
      {{"--solid", "cube", "--cut", "B,D,E", "--steps", "--step", "4", "-o", "x.png"},
       "--step: expected a step from 0 to 3, the construction's steps, got '4'"},
      {{"--solid", "cube", "--cut", "B,D,E", "--steps", "--step", "-1", "-o", "x.png"}, "--step: expected a step from 0 to 3"},
      {{"--facts", "--cut", "B,D,E", "--cut-shift", "-0.1", "--steps"}, "--steps is for the plane through the three points"},
      {{"--facts", "--over", "ABCD"}, "--over is for --path"},
      {{"--facts", "--path", "A"}, "--path: expected two points X,Y"},
      {{"--facts", "--path", "A,B,C"}, "--path: expected two points X,Y"},
      {{"--facts", "--solid", "4", "--path", "A,G"}, "--path"},
      {{"--facts", "--solid", "cube", "--path", "A,G", "--over", "ABFE,CDHG"}, "--over: faces ABFE and CDHG share no edge"},
      {{"--facts", "--solid", "cube", "--path", "A,G", "--over", "ABFE,XYZ"}, "--over: 'XYZ' is no face of the cube"},
      {{"--facts", "--solid", "cube", "--path", "A,G", "--over", "ABF"}, "--over: 'ABF' is no face of the cube"},
      {{"--facts", "--solid", "cube", "--path", "A,BC:1/2", "--over", "ABFE,EFGH,BCGF"},
       "--over: the straight line leaves the chain"},
      {{"--facts", "--solid", "cube", "--path", "A,G", "--over", "ABCD,,BCGF"}, "--over: '' is no face of the cube"},
      {{"--solid", "cube", "--path", "A,G", "--unfold", "0.5", "-o", "x.png"}, "--path goes over the solid: not with --unfold"},
      {{"--solid", "cube", "--path", "A,G", "--morph", "0.3", "-o", "x.png"}, "--path goes over the solid: not with --morph"},
      {{"--solid", "cube", "--path", "A,G", "--views", "--on-screen", "-o", "x.png"},
       "--path goes over the solid: not with --views"},
      {{"--solid", "cube", "--path", "A,G", "--path-sheet", "-o", "x.pdf"}, "--path-sheet is for --path with --net"},
      {{"--solid", "cube", "--net", "--path-sheet", "-o", "x.pdf"}, "--path-sheet is for --path with --net"},
      {{"--solid", "cube", "--path", "A,G", "--net", "--path-sheet", "--copies", "2", "-o", "x.pdf"},
       "--copies is not for --path-sheet"},
      {{"--solid", "cube", "--path", "A,G", "--net", "--net-sheet", "quiz", "-o", "x.pdf"},
       "--path goes over the solid: not with --net-sheet"},
      {{"--solid", "cube", "--path", "A,G", "-o", "x.stl"}, "--path is for frames, not for a solid to print"},
  };
  for (const auto& r : rows) {
    const TChildRun run = Render(r.Args);
    EXPECT_EQ(run.Status, 2) << Joined(r.Args);
    EXPECT_NE(run.Err.find(r.Error), std::string::npos) << Joined(r.Args) << ": " << run.Err;
    ExpectOneLine(run.Err);
  }
  TTempFolder dir;
  for (const std::vector<std::string>& taken :
       {std::vector<std::string>{"--solid", "cube", "--path", "A,G", "--cut", "B,D,E", "--dual", "--letters"},
        {"--solid", "12", "--path", "AB:1/3,R"}, {"--solid", "cube", "--path", "A,G", "--over", "ABFE,BCGF"}}) {
    const TChildRun run = Render(With(taken, {"-o", dir / "x.png"}));
    EXPECT_EQ(run.Status, 0) << Joined(taken) << ": " << run.Err;
  }
}

// --path-sheet: the faces the string goes over, unfolded, with its exact
// length in the caption, in its colour, instead of the net.
TEST(RenderTool, PathSheetIsTheFacesUnfoldedWithTheStringsLength) {
  TTempFolder dir;
  const TChildRun run = Render({"--solid", "cube", "--path", "A,G", "--over", "ABCD,BCGF", "--net", "--path-sheet", "--lang",
                                "en", "-o", dir / "path.svg"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string svg = ReadText(dir / "path.svg");
  EXPECT_NE(svg.find("The blue line is the string: AG = √5 ≈ 2.236 for edge 1"), std::string::npos);
  EXPECT_NE(svg.find("ABCD, BCGF"), std::string::npos);
  EXPECT_NE(svg.find("#1f5fcf"), std::string::npos);
}

}  // namespace

// The construction in frames: --step N is the link's cut-step=N, the last
// step (or none asked) the cut itself, step 0 and a guess the points alone.
TEST(RenderTool, TheStepsInFramesAreTheLinksSteps) {
  TTempFolder dir;
  const auto picture = [&](std::vector<std::string> args) {
    args.insert(args.end(), {"-o", dir / "p.png"});
    const TChildRun run = Render(args);
    EXPECT_EQ(run.Status, 0) << Joined(args) << run.Err;
    return DecodePng(ReadFileBytes(dir / "p.png")).Picture;
  };
  const std::vector<std::string> pentagon = {"--solid", "cube", "--cut", "AB:0.5,AD:0.5,G", "--letters",
                                             "--lat", "30", "--lon", "20"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> args = pentagon;
    args.insert(args.end(), more.begin(), more.end());
    return picture(args);
  };
  const auto cut = with({});
  EXPECT_EQ(FirstDifference(with({"--steps"}), cut), "");
  EXPECT_NE(FirstDifference(with({"--steps", "--step", "3"}), cut), "");
  for (const char* step : {"0", "2", "3", "5"})
    EXPECT_EQ(FirstDifference(with({"--steps", "--step", step}),
                              picture({"--link", std::string("solid=cube&letters&cut=AB:0.5,AD:0.5,G&cut-step=") + step +
                                                     "&lat=30&lon=20&stopped"})),
              "")
        << step;
  EXPECT_EQ(FirstDifference(with({"--steps", "--step", "4", "--guess"}), with({"--steps", "--step", "0"})), "");
}

// The construction's sheet: --steps to a .svg holds a picture a step with
// its words, in either language; the step and the guess are refused there.
TEST(RenderTool, TheStepsSheet) {
  TTempFolder dir;
  const std::string svg = dir / "steps.svg";
  for (const bool english : {false, true}) {
    std::vector<std::string> args = {"--solid", "cube", "--cut", "B,D,E", "--steps", "-o", svg};
    if (english) args.insert(args.end(), {"--lang", "en"});
    const TChildRun run = Render(args);
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::uint8_t> bytes = ReadFileBytes(svg);
    const std::string text(bytes.begin(), bytes.end());
    for (const char* line : english ? std::vector<const char*>{"Step 0/3: ", "Step 3/3: "}
                                    : std::vector<const char*>{"手順 0/3: ", "手順 1/3: 面ABCD上の2点B, Dを結ぶ", "手順 3/3: "})
      EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  const TChildRun step = Render({"--solid", "cube", "--cut", "B,D,E", "--steps", "--step", "1", "-o", svg});
  EXPECT_EQ(step.Status, 2);
  EXPECT_NE(step.Err.find("--step is for --steps in frames, not for the steps' sheet"), std::string::npos) << step.Err;
}
