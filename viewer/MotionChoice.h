// The moving points as the window's and the page's 動点 dialog chooses them,
// written once for both: up to three points, each its letter, the chain of
// corners it runs along and its speed; the edge's length and its unit, or
// none (speeds in edges a second); the figure whose measure is graphed; the
// time. The fields read into the motion (MotionTask.h reads the same words
// from a link), or the field that is wrong and why; and back, for a motion
// shown already (a link's). What the dialog shows of it: the measure at the
// time and the graph's formulas, exactly.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "MovingPoints.h"
#include "Texts.h"

class TViewer;

// The dialog's captions (Japanese; English through the translation file);
// the edge's length is the net's (Words.h).
struct TMotionDialogWords {
  VORN_TEXTS_CONTEXT(Vorn)

  static constexpr const char* Title = VORN_TEXT("動点");
  static constexpr const char* Explained =
      VORN_TEXT("点は頂点の列（A-B-C-D）に沿って、時刻 0 に最初の頂点を出て一定の速さで動きます。");
  // A point's row: its letter, its chain, its speed; %1 is its number.
  static constexpr const char* Point = VORN_TEXT("点 %1");
  static constexpr const char* Name = VORN_TEXT("名前");
  static constexpr const char* Chain = VORN_TEXT("通る頂点");
  static constexpr const char* Speed = VORN_TEXT("速さ（毎秒）");
  static constexpr const char* Unit = VORN_TEXT("単位");
  static constexpr const char* Figure = VORN_TEXT("図形");
  static constexpr const char* FigureHint =
      VORN_TEXT("頂点と動点の文字で（AEPQ）。2 文字で線分の長さ、平面上なら面積、そうでなければ体積です。");
  static constexpr const char* Time = VORN_TEXT("時刻（秒）");
  static constexpr const char* Play = VORN_TEXT("再生");
  static constexpr const char* Stop = VORN_TEXT("停止");
  static constexpr const char* Graph = VORN_TEXT("グラフ");
  static constexpr const char* SaveGraph = VORN_TEXT("グラフを保存…");
  // The time beside the slider: %1 is the time in seconds ("5/2").
  static constexpr const char* TimeValue = VORN_TEXT("%1 秒");
  // Under the run while the solid stands still: %1 is the button that
  // starts it (回転).
  static constexpr const char* Stopped = VORN_TEXT("止まっている間は点も動きません。%1 で動きます。");
  // The graph's file: its kinds in the save dialog, the words for a name
  // with none of their suffixes, and for no graph to save.
  static constexpr const char* GraphFilters = VORN_TEXT("PNG 画像 (*.png);;SVG (*.svg);;CSV (*.csv)");
  static constexpr const char* GraphSuffixNeeded = VORN_TEXT("名前は .png、.svg か .csv で終えます");
  static constexpr const char* NoGraph = VORN_TEXT("グラフにする図形がありません");
};

// The fields of one point's row, as typed: "P", "A-B-C-D", "1" (or "1/2",
// "0.5"; "" for one a second). A row with every field empty is no point.
struct TMotionPointFields {
  std::string Name, Chain, Speed;
};

struct TMotionChoice {
  std::array<TMotionPointFields, MaxMovingPoints> Points;
  std::string Edge;    // "6", "" for speeds in edges a second
  std::string Unit;    // "cm", or none
  std::string Figure;  // "AEPQ", "" for the points alone
  std::string At;      // "5/2", "2.5", "" for 0
  bool Run = false;    // running on from the time to the end
  bool Graph = true;
};

// The field a choice fails on.
enum class TMotionField { None, PointName, PointChain, PointSpeed, Edge, Unit, Figure, At };

struct TMotionOutcome {
  std::optional<TMotionState> Motion;  // none: the choice gives no motion
  TMotionField Field = TMotionField::None;
  int PointIndex = -1;  // the row, for a point's field
  // Why there is none, naming the field, in the language asked.
  std::string Error;
  // Where there is one: the measure at the time ("t = 5/2 秒: 体積 = 45/2
  // cm³", the time alone where there is no figure), the graph's formulas a
  // piece each ("y = 3x²/2 (0 ≤ x ≤ 6)"), the facts (MotionFactsText,
  // without the pieces).
  std::string Measure;
  std::vector<std::string> Formulas;
  std::string Facts;
  TRational End;  // when the last point stops
};

// A run from time 0 to the end takes this many ticks a second of the
// motion, at least one and at most MaxMotionRun (MotionTask.h).
inline constexpr int MotionTicksPerSecond = 20;
int MotionRunTicks(const TRational& End);
// The time slider: tenths of a second up to the end (a step past a time
// that is no tenth reaches it), and back.
inline constexpr int MotionSliderStepsPerSecond = 10;
int MotionSliderSteps(const TRational& End);
TRational MotionTimeOfStep(int Step, const TRational& End);
int MotionStepOfTime(const TRational& Time);

// What the choice gives on solid 1..5.
TMotionOutcome MotionOfChoice(int SolidNo, const TMotionChoice& Choice, bool English);
// The fields a dialog starts with on solid 1..5: P from A along the edges
// to the earliest letters, two edges at one a second, on an edge of 6 cm,
// and the triangle of A, a corner beside it off P's way, and P.
TMotionChoice MotionStartChoice(int SolidNo);
// The fields that give the motion back, at the time it stands at now.
TMotionChoice ChoiceOfMotion(const TMotionState& Motion);
// The measure line and the formulas of a motion, as the outcome holds them.
std::string MotionMeasureText(const TMotionState& Motion, bool English);
std::vector<std::string> MotionFormulaTexts(const TMotionGraph& Graph, bool English);

// The graph on a sheet of WidthMm × HeightMm (MotionGraphSheet.h) as SVG,
// the time shown marked, its words in the language asked: the text the
// window's and vorn-render's sheet writer writes. A motion with no graph
// throws its words.
std::string MotionGraphSvg(const TMotionState& Motion, bool English, double WidthMm, double HeightMm);

// The viewer's motion as the choice has it, none where it gives none,
// shown at once where there is a picture; answers the outcome.
TMotionOutcome ApplyMotionChoice(TViewer& Viewer, const TMotionChoice& Choice, bool English);
