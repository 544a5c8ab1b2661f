// The string over the surface as the dialogs choose it: two typed points
// and the shortest or a chain of faces give the path the viewer shows, its
// length, faces and crossings in words; a wrong field is said in one line
// in the language asked; a state shown comes back as the same fields.
#include <gtest/gtest.h>

#include "PathChoice.h"
#include "SurfacePath.h"
#include "Viewer.h"

namespace {

TEST(PathChoice, WhatTwoPointsGiveOrWhyNot) {
  const struct {
    int Solid;
    const char *From, *To;
    const char* Faces;  // nullptr: the shortest
    bool Path;
    const char* Japanese;
    const char* English;
  } rows[] = {
      {2, "A", "G", nullptr, true, "AG = √5 ≈ 2.236", "AG = √5 ≈ 2.236"},
      {2, "A", "G", nullptr, true, "を 1:1 に分ける点を通る", "through the point dividing"},
      {2, " a ", "g", "ABCD, BCGF", true, "通る面：ABCD、BCGF\n辺BCを 1:1 に分ける点を通る",
       "faces: ABCD, BCGF\nthrough the point dividing BC in 1:1"},
      {2, "A", "G", "abcd、bcgf", true, "AG = √5", "AG = √5"},
      {2, "AB:1/3", "G", nullptr, true, "P：辺ABを 1:2 に分ける点", "P: the point dividing AB in 1:2"},
      {2, "A", "HG:1:1", nullptr, true, "AQ = ", "Q: the point dividing GH in 1:1"},
      {4, "A", "BC:1/2", nullptr, true, "Aq = ", "q: the point dividing BC in 1:1"},
      {1, "A", "B", nullptr, true, "AB = 1 ≈ 1.000", "AB = 1 ≈ 1.000"},
      {2, "", "G", nullptr, false, "糸の両端を選びます", "Choose the two ends"},
      {2, "A", "Z", nullptr, false, "終点 「Z」 は正六面体（立方体）の頂点ではありません（A から H）。",
       "The end 'Z' is no corner of the cube (A to H)."},
      {2, "AG:0.5", "B", nullptr, false, "始点 「AG:0.5」 は正六面体（立方体）の辺の上にありません。",
       "The start 'AG:0.5' is on no edge of the cube."},
      {2, "A", "AB-1", nullptr, false, "終点 「AB-1」: 頂点（A から H）か", "The end 'AB-1': type a corner"},
      {2, "A", "AB:0", nullptr, false, "両端が同じ点です。", "The two ends are one point."},
      {2, "A", "G", "", false, "通る面を順に入力します", "Type the faces in order"},
      {2, "A", "G", "ABCD,ABCE", false, "面 「ABCE」 は正六面体（立方体）の面ではありません。",
       "Face 'ABCE' is no face of the cube."},
      // A typed face shown as every message shows a value: what steers direction escaped.
      {2, "A", "G", "ABCD,AB\u202eCE", false, "面 「AB\\u202eCE」 は", "Face 'AB\\u202eCE' is no face"},
      {2, "A", "G", "BCGF,ABCD", false, "始点が最初の面 BCGF の上にありません。", "the start is not on the chain's first face BCGF"},
      {2, "A", "G", "ABCD,ABCD", false, "終点が最後の面 ABCD の上にありません。", "No string over these faces: the end"},
      {2, "A", "G", "ABCD,EFGH", false, "面 ABCD と面 EFGH は辺でつながっていません。", "share no edge"},
      {2, "A", "C", "ABFE,BCGF", false, "頂点 B を通ります。", "meets corner B"},
      {2, "A", "C", "ADHE,DCGH", false, "頂点 D を通ります。", "meets corner D"},
      {2, "A", "G", "ABCD,1,2,3,4,5,6,7,8,9,10", false, "面は 10 までです。", "At most 10 faces."},
  };
  for (const auto& r : rows) {
    TPathChoice choice;
    choice.Points = {r.From, r.To};
    choice.Shortest = r.Faces == nullptr;
    if (r.Faces != nullptr) choice.Faces = r.Faces;
    const std::string context = std::to_string(r.Solid) + " " + r.From + " " + r.To + " " + (r.Faces ? r.Faces : "最短");
    for (const bool english : {false, true}) {
      const TPathOutcome outcome = PathOfChoice(r.Solid, choice, english);
      EXPECT_NE(outcome.Words.find(english ? r.English : r.Japanese), std::string::npos) << context << "\n"
                                                                                          << outcome.Words;
      EXPECT_EQ(outcome.Path.has_value(), r.Path) << context;
      if (!r.Path) {
        EXPECT_EQ(outcome.Words.find('\n'), std::string::npos) << context << "\n" << outcome.Words;
      }
      // What the dialog shows is what the tasks draw and tell.
      if (outcome.Path) {
        EXPECT_EQ(SurfacePathOf(*outcome.Path).Length.Exact, outcome.Worked.Length.Exact) << context;
      }
    }
  }
}

TEST(PathChoice, AStateComesBackAsItsFields) {
  const struct {
    int Solid;
    const char *From, *To, *Faces;
  } rows[] = {
      {2, "A", "G", ""}, {2, "AB:1/3", "GH:1/2", ""}, {2, "A", "G", "ABCD,BCGF"}, {1, "A", "BC:1/4", "ABD,BCD"},
      {3, "A", "F", ""}, {5, "A", "L", ""}, {4, "A", "T", ""},
  };
  for (const auto& r : rows) {
    const TPathChoice typed{{r.From, r.To}, *r.Faces == '\0', r.Faces};
    const TPathOutcome first = PathOfChoice(r.Solid, typed, false);
    ASSERT_TRUE(first.Path) << r.From << " " << r.To << " " << r.Faces << "\n" << first.Words;
    const TPathChoice back = PathChoiceOf(*first.Path);
    EXPECT_EQ(back.Shortest, typed.Shortest);
    const TPathOutcome again = PathOfChoice(r.Solid, back, false);
    ASSERT_TRUE(again.Path) << back.Points[0] << " " << back.Points[1] << " " << back.Faces;
    EXPECT_EQ(*again.Path, *first.Path) << back.Points[0] << " " << back.Points[1] << " " << back.Faces;
    EXPECT_EQ(again.Words, first.Words);
  }
}

TEST(PathChoice, AppliedTheViewerShowsItAndNoneTakesItAway) {
  TViewer viewer;
  viewer.View.SolidNo = 2;
  TPathOutcome shown = ApplyPathChoice(viewer, {{"A", "G"}, true, ""}, false);
  ASSERT_TRUE(viewer.Tasks().Path);
  EXPECT_EQ(*viewer.Tasks().Path, *shown.Path);
  shown = ApplyPathChoice(viewer, {{"A", "Q"}, true, ""}, false);
  EXPECT_FALSE(viewer.Tasks().Path);
  EXPECT_FALSE(shown.Words.empty());
}

}  // namespace
