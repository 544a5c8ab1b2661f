// The cut as the dialogs choose it: three typed points (or none yet, or a
// wrong one, said in one line in the language asked) and the plane's shift
// give the section the viewer shows; a click on the picture names the
// corner or the tenth of an edge under it, as drawn.
#include <gtest/gtest.h>

#include "CanvasTestUtil.h"
#include "CornerLetters.h"
#include "CutChoice.h"
#include "FrameTestUtil.h"
#include "RunErrors.h"
#include "ShownSolid.h"
#include "SolidTables.h"

namespace {

TEST(CutChoice, WhatThreePointsCutOrWhyNot) {
  const struct {
    int Solid;
    std::array<const char*, 3> Points;
    int Shift;
    std::size_t Corners;  // 0: none, for the reason below
    const char* Japanese;
    const char* English;
  } rows[] = {
      {2, {"B", "D", "E"}, 0, 3, "正三角形", "equilateral triangle"},
      {2, {" ab:0.5 ", "BC:0.5", "GH:0.5"}, 0, 6, "正六角形", "regular hexagon"},
      {2, {"B", "D", "E"}, -3, 6, "六角形", "hexagon"},
      {2, {"B", "", "E"}, 0, 0, "三つの点を選びます", "Choose three points"},
      {2, {"A", "Z", "B"}, 0, 0, "点 2 「Z」 は正六面体（立方体）の頂点ではありません（A から H）。",
       "Point 2 'Z' is no corner of the cube (A to H)."},
      {1, {"A", "B", "E"}, 0, 0, "（A から D）", "(A to D)"},
      {2, {"AG:0.5", "B", "C"}, 0, 0, "点 1 「AG:0.5」 は正六面体（立方体）の辺の上にありません。",
       "Point 1 'AG:0.5' is on no edge of the cube."},
      {2, {"A", "B", "AB-0.5"}, 0, 0, "点 3 「AB-0.5」: 頂点（A から H）か", "Point 3 'AB-0.5': type a corner (A to H)"},
      {2, {"A", "AB:0.5", "B"}, 0, 0, "三つの点が一直線の上にあります。", "The three points lie on one line."},
      {2, {"B", "D", "E"}, 15, 0, "ここまで動かした平面は立体を切りません。",
       "The plane moved so far cuts nothing of the solid."},
      // The facts exact, with the pieces, their ratio and the edges met.
      {2, {"B", "D", "E"}, 0, 3, "立体1の体積：1/6 ≈ 0.166667\n立体1の表面積：", "ratio of the volumes: 1:5"},
      {2, {"AB:1/3", "BC:1:2", "G"}, 0, 5, "辺を分ける比：AB 1:2、", "edges divided: AB 1:2, "},
      {2, {"A", "B", "AB:2/3:1"}, 0, 0, "分数で AB:1/3、比 AP:PB で AB:1:2）を入力します。",
       "(AB:0.25, from 0 to 1; a fraction AB:1/3; the ratio AP:PB, AB:1:2)."},
  };
  for (const auto& r : rows) {
    TCutChoice choice;
    for (std::size_t i = 0; i < 3; ++i) choice.Points[i] = r.Points[i];
    choice.ShiftTenths = r.Shift;
    for (const bool english : {false, true}) {
      const TCutOutcome outcome = CutOfChoice(r.Solid, choice, english);
      const std::string context = std::string(r.Points[0]) + "," + r.Points[1] + "," + r.Points[2];
      EXPECT_NE(outcome.Words.find(english ? r.English : r.Japanese), std::string::npos) << context << "\n"
                                                                                          << outcome.Words;
      EXPECT_EQ(outcome.Section ? outcome.Section->Corners.size() : 0, r.Corners) << context;
      if (r.Corners == 0) {
        EXPECT_EQ(outcome.Words.find('\n'), std::string::npos) << outcome.Words;
      }
    }
  }
  for (const auto& [tenths, text] : {std::pair{0, "0"}, {3, "+0.3"}, {-15, "-1.5"}, {10, "+1.0"}})
    EXPECT_EQ(CutShiftDigits(tenths), text);
  TCutChoice beyond;
  beyond.Points = {"B", "D", "E"};
  beyond.ShiftTenths = CutShiftSteps + 1;
  EXPECT_THROW(CutOfChoice(2, beyond, false), ERangeError);
}

// A point typed with what steers direction or is not seen, a control, a
// quote or at great length is quoted in the message as one readable line:
// such characters by their numbers, a quote inside escaped, a long value cut.
TEST(CutChoice, APointIsQuotedInTheMessageAsOneReadableLine) {
  const std::string longPoint(5000, 'Z');
  const struct {
    std::string Point, Japanese, English;
  } rows[] = {
      {"A\u202EB", "点 2 「A\\u202eB」: ", "Point 2 'A\\u202eB': "},
      {"\uFEFFA", "点 2 「\\ufeffA」: ", "Point 2 '\\ufeffA': "},
      {"Z\nB", "点 2 「Z\\x0AB」: ", "Point 2 'Z\\x0AB': "},
      {"it's", "点 2 「it's」: ", "Point 2 'it\\'s': "},
      {"」は", "点 2 「\\u300dは」: ", "Point 2 '」は': "},
      {longPoint, "点 2 「" + std::string(60, 'Z') + "…」: ", "Point 2 '" + std::string(60, 'Z') + "…': "},
  };
  for (const auto& r : rows) {
    TCutChoice choice;
    choice.Points = {"A", r.Point, "C"};
    for (const bool english : {false, true}) {
      const std::string words = CutOfChoice(2, choice, english).Words;
      EXPECT_EQ(words.substr(0, (english ? r.English : r.Japanese).size()), english ? r.English : r.Japanese)
          << words.substr(0, 200);
      EXPECT_EQ(words.find('\n'), std::string::npos) << words.substr(0, 200);
      EXPECT_LT(words.size(), 400u);
    }
  }
}

// The distance of the corner chosen and the angle with the face chosen,
// in words in either language; the first piece's first corner off the
// plane and the first face where none is chosen, or one the solid has not.
TEST(CutChoice, TheChosenCornersDistanceAndTheChosenFacesAngle) {
  const struct {
    int Solid;
    std::array<const char*, 3> Points;
    char Corner;
    int Face;
    char CornerShown;
    int FaceShown;
    const char *CornerJapanese, *CornerEnglish, *FaceJapanese, *FaceEnglish;
  } rows[] = {
      {2, {"B", "D", "E"}, 0, 0, 'A', 0, "Aから切断面までの距離: √3/3 ≈ 0.577350",
       "distance from A to the section: √3/3 ≈ 0.577350", "面ABCDとの角: cos = √3/3（54.74°）",
       "angle with face ABCD: cos = √3/3 (54.74°)"},
      {2, {"B", "D", "E"}, 'g', 5, 'G', 5, "Gから切断面までの距離: 2√3/3 ≈ 1.154701",
       "distance from G to the section: 2√3/3 ≈ 1.154701", "面EFGHとの角: cos = √3/3（54.74°）",
       "angle with face EFGH: cos = √3/3 (54.74°)"},
      // Through A: the first corner off the plane is B's.
      {2, {"A", "C", "F"}, 0, 0, 'B', 0, "Bから切断面までの距離: √3/3", "distance from B to the section: √3/3", "",
       ""},
      // A corner on the plane; faces square to it and along it.
      {2, {"AB:0.5", "CD:0.5", "EF:0.5"}, 'B', 0, 'B', 0, "Bから切断面までの距離: 1/2 ≈ 0.500000", "",
       "面ABCDとの角: cos = 0（90.00°）", "angle with face ABCD: cos = 0 (90.00°)"},
      {2, {"AB:0.5", "CD:0.5", "EF:0.5"}, 'A', 2, 'A', 2, "", "", "面BCGFとの角: cos = 1（0.00°）", ""},
      {2, {"AB:1/3", "BC:1:2", "G"}, 'G', 1, 'G', 1, "Gから切断面までの距離: 0 ≈ 0.000000", "",
       "面ABFEとの角: cos = 6√61/61（39.81°）", ""},
      // Along a face: the solid is the one piece, whose first corner is off it.
      {1, {"A", "B", "C"}, 0, 1, 'D', 1, "Dから切断面までの距離: √6/3 ≈ 0.816497", "",
       "面ACDとの角: cos = 1/3（70.53°）", "angle with face ACD: cos = 1/3 (70.53°)"},
      // The first piece's corners hold D on the plane: A, the first off it.
      {1, {"AB:1/3", "BC:1:2", "D"}, 0, 0, 'A', 0, "Aから切断面までの距離: √6/15 ≈ 0.163299", "",
       "面ABCとの角: cos = 1/5（78.46°）", ""},
      // What the solid has not is the default.
      {1, {"A", "B", "C"}, 'E', 4, 'D', 0, "Dから", "distance from D", "面ABCとの角: cos = 1（0.00°）", ""},
      {2, {"B", "D", "E"}, 'z', -1, 'A', 0, "Aから", "", "面ABCD", "face ABCD"},
  };
  for (const auto& r : rows) {
    TCutChoice choice;
    for (std::size_t i = 0; i < 3; ++i) choice.Points[i] = r.Points[i];
    choice.Corner = r.Corner, choice.Face = r.Face;
    const std::string context = std::string(r.Points[0]) + "," + r.Points[1] + "," + r.Points[2] + " corner " +
                                std::string(1, r.Corner) + " face " + std::to_string(r.Face);
    for (const bool english : {false, true}) {
      const TCutOutcome outcome = CutOfChoice(r.Solid, choice, english);
      EXPECT_EQ(outcome.Corner, r.CornerShown) << context;
      EXPECT_EQ(outcome.Face, r.FaceShown) << context;
      EXPECT_EQ(outcome.CornerWords.find('\n'), std::string::npos) << context;
      EXPECT_NE(outcome.CornerWords.find(english ? r.CornerEnglish : r.CornerJapanese), std::string::npos)
          << context << "\n" << outcome.CornerWords;
      EXPECT_NE(outcome.FaceWords.find(english ? r.FaceEnglish : r.FaceJapanese), std::string::npos)
          << context << "\n" << outcome.FaceWords;
    }
  }
  // What the choosers list; nothing chosen where nothing is cut.
  EXPECT_EQ(CutCornerNames(1), (std::vector<std::string>{"A", "B", "C", "D"}));
  EXPECT_EQ(CutFaceNames(2), (std::vector<std::string>{"ABCD", "ABFE", "BCGF", "CDHG", "ADHE", "EFGH"}));
  EXPECT_EQ(CutCornerNames(5).size(), 12u);
  EXPECT_EQ(CutFaceNames(4).size(), 12u);
  TCutChoice none;
  none.Points = {"A", "AB:0.5", "B"};
  const TCutOutcome outcome = CutOfChoice(2, none, false);
  EXPECT_EQ(outcome.Corner, '\0');
  EXPECT_EQ(outcome.CornerWords + outcome.FaceWords, "");
}

// Applied, the viewer shows the cut at once, and its facts tell the
// section; a choice that cuts nothing makes the solid whole again.
TEST(CutChoice, AppliedTheViewerShowsItAndTellsItsFacts) {
  TFrameFixture f;
  f.Redraw();
  TCutChoice choice;
  choice.Points = {"B", "D", "E"};
  choice.Away = TCutAway::Hidden;
  ASSERT_TRUE(ApplyCutChoice(f, choice, false).Section);
  TFrameFixture expected;
  expected.Redraw();
  expected.SetTasksBy([&](TTaskState& t) { t.Cut = CutOfChoice(2, choice, false).Cut; });
  expected.Redraw();
  EXPECT_EQ(FirstDifference(f.Image.Canvas(), expected.Image.Canvas()), "");
  EXPECT_NE(ShownSolidFacts(f, false).find("切断面：正三角形"), std::string::npos) << ShownSolidFacts(f, false);
  EXPECT_NE(ShownSolidFacts(f, true).find("section: equilateral triangle"), std::string::npos);
  // Another solid shows whole until cut anew.
  f.SelectSolid(3);
  EXPECT_EQ(ShownSolidFacts(f, false).find("切断面"), std::string::npos);
  f.SelectSolid(2);
  choice.Points[2] = "B";
  EXPECT_FALSE(ApplyCutChoice(f, choice, false).Section);
  EXPECT_FALSE(f.Tasks().Cut);
  TFrameFixture whole;
  whole.Redraw();
  whole.Redraw();
  EXPECT_EQ(FirstDifference(f.Image.Canvas(), whole.Image.Canvas()), "");
}

// A click names what is drawn under it: a corner within its reach, else the
// tenth of the nearest edge, from the earlier letter, in either projection
// and at any pixel ratio.
TEST(CutChoice, AClickNamesTheCornerOrTheTenthOfTheEdgeUnderIt) {
  for (const bool perspective : {false, true})
    for (const double ratio : {1.0, 2.0}) {
      TFrameFixture f(static_cast<std::int32_t>(525 * ratio), static_cast<std::int32_t>(500 * ratio));
      f.SetPixelRatio(ratio);
      perspective ? f.Image.UsePerspective() : f.Image.UseParallel();
      f.View.OrbitLat = 21;
      f.Redraw();
      const TCornerLetters& letters = CornerLetters(2);
      const TPoint3D a = Vertices(letters.VertexOf('A')), b = Vertices(letters.VertexOf('B'));
      const auto at = [&](const TPoint3D& p, int dx = 0, int dy = 0) {
        const TPoint q = f.PixelOf(p.X, p.Y, p.Z);
        return PickCutPoint(f, q.X + dx, q.Y + dy);
      };
      const std::string context = std::string(perspective ? "perspective" : "parallel") + " at " + std::to_string(ratio);
      EXPECT_EQ(at(a), "A") << context;
      EXPECT_EQ(at(a, 3, -2), "A") << context;
      EXPECT_EQ(at(Mix(0.5, a, 0.5, b)), "AB:0.5") << context;
      EXPECT_EQ(at(Mix(0.3, a, 0.7, b)), "AB:0.7") << context;
      EXPECT_EQ(at(Mix(0.68, a, 0.32, b)), "AB:0.3") << context;
      // From the earlier letter, whichever way the edge runs in the tables.
      const TPoint3D h = Vertices(letters.VertexOf('H')), d = Vertices(letters.VertexOf('D'));
      EXPECT_EQ(at(Mix(0.8, h, 0.2, d)), "DH:0.8") << context;
      EXPECT_EQ(PickCutPoint(f, 2, 2), "") << context;
    }
  TViewer none;
  EXPECT_EQ(PickCutPoint(none, 10, 10), "");
}

}  // namespace
