// The moving points as the dialogs choose them: the fields read into the
// motion, with its measure at the time and the graph's formulas exactly,
// or the one field that is wrong, named in the language asked; a motion
// shown gives fields that read back into it; the time slider's steps.
#include <gtest/gtest.h>

#include "MotionChoice.h"
#include "MotionTask.h"

namespace {

struct TRow {
  std::array<TMotionPointFields, MaxMovingPoints> Points;
  const char *Edge, *Unit, *Figure, *At;
  TMotionField Field;  // None: a motion, whose measure reads as below
  int PointIndex;
  const char *Japanese, *English;
};

TMotionChoice ChoiceOf(const TRow& Row) {
  TMotionChoice choice;
  choice.Points = Row.Points;
  choice.Edge = Row.Edge, choice.Unit = Row.Unit, choice.Figure = Row.Figure, choice.At = Row.At;
  return choice;
}

std::string Context(const TRow& Row) {
  std::string text;
  for (const TMotionPointFields& p : Row.Points) text += "[" + p.Name + "|" + p.Chain + "|" + p.Speed + "] ";
  return text + "edge " + Row.Edge + Row.Unit + " figure " + Row.Figure + " at " + Row.At;
}

using enum TMotionField;

// On the cube (A to D round the top, E under A): P from A at 1 cm a second
// on an edge of 6 cm; the triangle AEP, right-angled at A, is 3t cm² while
// P is on AB; the pyramid AEBP with P on BC has base ABP (3t) and height 6.
const TRow Rows[] = {
    {{{{"P", "A-B-C-D", "1"}}}, "6", "cm", "AEP", "5/2", None, -1, "t = 5/2 秒: 面積 = 15/2 cm²",
     "t = 5/2 s: area = 15/2 cm²"},
    {{{{" P ", "B-C-D", ""}}}, "6", "cm", "AEBP", "2.5", None, -1, "t = 5/2 秒: 体積 = 15 cm³",
     "t = 5/2 s: volume = 15 cm³"},
    {{{{"P", "A-B", "1/2"}}}, "", "", "AEP", "1", None, -1, "t = 1 秒: 面積 = 1/4", "t = 1 s: area = 1/4"},
    {{{{"P", "A-B", "1"}, {"Q", "A-D", "2"}}}, "", "", "PQ", "0", None, -1, "t = 0 秒: 長さ = 0",
     "t = 0 s: length = 0"},
    {{{{"P", "A-B-C", "1"}}}, "", "", "", "", None, -1, "t = 0 秒", "t = 0 s"},
    {{{{"A", "A-B", "1"}}}, "", "", "", "", PointName, 0, "点 1: 名前 「A」 は", "Point 1: its name 'A' is"},
    {{{{"P", "A-B", "1"}, {"p", "A-B", "1"}}}, "", "", "", "", PointName, 1, "点 2: 名前 「p」", "Point 2: its name 'p'"},
    {{{{"P", "A-B", "1"}, {"", "", ""}, {"P", "C-D", ""}}}, "", "", "", "", PointName, 2, "点 3: 名前 「P」",
     "Point 3: its name 'P'"},
    {{{{"P", "A-C", "1"}}}, "", "", "", "", PointChain, 0, "点 1: A と C を結ぶ辺は正六面体（立方体）にありません。",
     "Point 1: no edge of the cube joins A and C."},
    {{{{"P", "A-Z", "1"}}}, "", "", "", "", PointChain, 0, "通る頂点 「A-Z」 は、正六面体（立方体）の頂点（A から H）",
     "the chain 'A-Z' needs corners of the cube (A to H)"},
    {{{{"P", "A", "1"}}}, "", "", "", "", PointChain, 0, "二つ以上", "two corners or more"},
    {{{{"P", "A-B", "0"}}}, "", "", "", "", PointSpeed, 0, "速さ 「0」 は 0 より大きい数", "its speed '0' is a number above 0"},
    {{{{"P", "A-B", "fast"}}}, "", "", "", "", PointSpeed, 0, "速さ 「fast」", "its speed 'fast'"},
    // Quoted as every message quotes a value: what steers direction by its number, a quote escaped.
    {{{{"P", "A-B", "1\u202E0"}}}, "", "", "", "", PointSpeed, 0, "速さ 「1\\u202e0」", "its speed '1\\u202e0'"},
    {{{{"P", "A-B", "1」'"}}}, "", "", "", "", PointSpeed, 0, "速さ 「1\\u300d'」", "its speed '1」\\''"},
    {{{{"P", "A-B", "1"}}}, "6.5", "cm", "", "", Edge, -1, "一辺の長さ 「6.5」 は 1 から 10000 までの整数",
     "The edge's length '6.5' is a whole number from 1 to 10000"},
    {{{{"P", "A-B", "1"}}}, "", "cm", "", "", Edge, -1, "単位 「cm」 には一辺の長さ", "Give the edge's length for the unit 'cm'"},
    {{{{"P", "A-B", "1"}}}, "6", "centimetre", "", "", Unit, -1, "単位 「centimetre」", "The unit 'centimetre'"},
    {{{{"P", "A-B", "1"}}}, "", "", "AEX", "", Figure, -1, "X は正六面体（立方体）の頂点でも動点でもありません。",
     "X is no corner of the cube and no point."},
    {{{{"P", "A-B", "1"}}}, "", "", "A", "", Figure, -1, "図形 「A」 は 2 から", "The figure 'A' has 2 to"},
    {{{{"P", "A-B", "1"}}}, "", "", "", "soon", At, -1, "時刻 「soon」 は 0 からの秒数", "The time 'soon' is seconds from 0"},
    {{{{"P", "A-B-C", "1"}}}, "6", "cm", "", "13", At, -1, "時刻 「13」 は終わりの 12 秒より後です。",
     "The time '13' is past the end, 12 s."},
    {{}, "", "", "", "", PointName, 0, "点を入力します", "Give a point"},
};

TEST(MotionChoice, FieldsGiveTheMotionOrNameTheFieldThatIsWrong) {
  for (const TRow& row : Rows) {
    for (const bool english : {false, true}) {
      const TMotionOutcome outcome = MotionOfChoice(2, ChoiceOf(row), english);
      const std::string& said = row.Field == None ? outcome.Measure : outcome.Error;
      EXPECT_NE(said.find(english ? row.English : row.Japanese), std::string::npos) << Context(row) << "\n" << said;
      EXPECT_EQ(outcome.Field, row.Field) << Context(row);
      EXPECT_EQ(outcome.PointIndex, row.PointIndex) << Context(row);
      EXPECT_EQ(outcome.Motion.has_value(), row.Field == None) << Context(row);
      if (row.Field != None) {
        EXPECT_EQ(outcome.Error.find('\n'), std::string::npos) << outcome.Error;
      }
    }
  }
}

// A motion read from the fields gives fields that read back into it, at
// the time shown; a running one runs on from it.
TEST(MotionChoice, AMotionShownGivesFieldsThatReadBackIntoIt) {
  for (const TRow& row : Rows) {
    if (row.Field != None) continue;
    for (const bool run : {false, true}) {
      TMotionChoice choice = ChoiceOf(row);
      choice.Run = run;
      choice.Graph = !run;
      const TMotionOutcome first = MotionOfChoice(2, choice, false);
      ASSERT_TRUE(first.Motion) << Context(row) << first.Error;
      const TMotionChoice back = ChoiceOfMotion(*first.Motion);
      const TMotionOutcome again = MotionOfChoice(2, back, false);
      ASSERT_TRUE(again.Motion) << Context(row) << again.Error;
      EXPECT_EQ(*again.Motion, *first.Motion) << Context(row);
      EXPECT_EQ(again.Measure, first.Measure);
      EXPECT_EQ(back.Graph, !run);
    }
  }
}

// The graph's formulas a piece each, with the times it holds between; the
// measure the graph's at the time; the facts tell the time too.
TEST(MotionChoice, FormulasAndTheMeasureFollowTheGraph) {
  TMotionChoice choice;
  choice.Points[0] = {"P", "A-B-C-D", "1"};
  choice.Edge = "6", choice.Unit = "cm", choice.Figure = "AEP", choice.At = "3";
  for (const bool english : {false, true}) {
    const TMotionOutcome outcome = MotionOfChoice(2, choice, english);
    ASSERT_TRUE(outcome.Motion) << outcome.Error;
    EXPECT_EQ(outcome.End, 18);
    const TMotionGraph graph = MotionGraphOf(*outcome.Motion);
    ASSERT_EQ(outcome.Formulas.size(), graph.Pieces.size());
    ASSERT_EQ(outcome.Formulas.size(), 3u);
    EXPECT_NE(outcome.Formulas[0].find(" (0 ≤ x ≤ 6)"), std::string::npos) << outcome.Formulas[0];
    EXPECT_NE(outcome.Formulas[2].find(" (12 ≤ x ≤ 18)"), std::string::npos) << outcome.Formulas[2];
    EXPECT_EQ(outcome.Formulas[0].rfind("y = ", 0), 0u) << outcome.Formulas[0];
    EXPECT_NE(outcome.Measure.find(english ? "area = 9 cm²" : "面積 = 9 cm²"), std::string::npos) << outcome.Measure;
    EXPECT_FALSE(outcome.Facts.empty());
  }
}

TEST(MotionChoice, TheSliderReachesEveryTenthAndTheEnd) {
  const struct {
    TRational End;
    int Steps;
    int RunTicks;
  } rows[] = {{18, 180, 360}, {TRational(7, 3), 24, 47}, {TRational(1, 100), 1, 1}, {1000, 10000, 10000}};
  for (const auto& r : rows) {
    EXPECT_EQ(MotionSliderSteps(r.End), r.Steps) << r.End;
    EXPECT_EQ(MotionRunTicks(r.End), r.RunTicks) << r.End;
    EXPECT_EQ(MotionTimeOfStep(r.Steps, r.End), r.End) << r.End;
    EXPECT_EQ(MotionTimeOfStep(0, r.End), 0);
  }
  EXPECT_EQ(MotionTimeOfStep(25, 18), TRational(5, 2));
  EXPECT_EQ(MotionStepOfTime(TRational(5, 2)), 25);
  EXPECT_EQ(MotionStepOfTime(TRational(7, 3)), 23);
}

}  // namespace
