// The moving points as a task of the viewer (MovingPoints.h): their clock,
// which a run moves from time 0 to the end once and stops there (a tick
// back goes back), the words a link and vorn-render's options write them
// in, and what the facts tell of them at the time shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MovingPoints.h"

// The most ticks a run from time 0 to the end takes.
inline constexpr int MaxMotionRun = 10000;

// The motion's clock moved by Ticks (a run's; a still time stays).
void StepMotion(TMotionState& Motion, int Ticks);
// The motion shown at Time, running RunTicks from 0 to the end (0: still)
// with the run standing where Time is.
void ShowMotionAt(TMotionState& Motion, const TRational& Time, int RunTicks = 0);

// The motion as its graph depends on it: its clock (time, run) left out.
TMotionState MotionWithoutClock(const TMotionState& Motion);
// Whether a motion set whole (by a front end, a saved animation) is one the
// words could give: its solid, its points' chains along the solid's edges,
// its speeds, figure and clock within their ranges.
bool MotionIsWhole(const TMotionState& Motion);

// The motion's words as typed, checked for their solid once it is known.
struct TMotionWords {
  std::vector<std::string> Points;  // "P:A-B-C-D@1", one a point, each letter once
  std::string Edge;                 // "6cm", "" for speeds in edges a second
  std::string Figure;               // "AEPQ", "" for the points alone
  std::string At;                   // "5/2" seconds, "" for 0
  int Run = 0;
  bool Graph = true;
  friend bool operator==(const TMotionWords&, const TMotionWords&) = default;
};

// One point's words added where its letter is new, or in its place; what is
// wrong with them otherwise (before the solid is known: the form only).
std::string AddMovingPointWords(TMotionWords& Words, std::string_view Text);
// "6cm": a whole length from 1 to 10000 and its unit's letters (at most 7,
// none allowed); false for anything else.
bool ReadEdgeLength(std::string_view Text, std::int64_t& Length, std::string& Unit);

// The motion the words give on solid SolidNo; Error says what is wrong (a
// point's, a figure's letter that is no corner or point, a time past the
// end or a length that is none), in the words of the option named.
struct TMotionRead {
  TMotionState Motion;
  std::string Error;
};
TMotionRead MotionOfWords(int SolidNo, const TMotionWords& Words);
// The words that bring the motion back: its time where the run stands when
// Now, else where it was set.
TMotionWords WordsOfMotion(const TMotionState& Motion, bool Now);

// A point's words where a moving point's letter may stand for a point (the
// cut's, the path's ends): where Motion (if any) puts that point at the
// time shown, else ReadCutPoint's. The point is taken there once; it does
// not follow the motion's run.
TCutPointText ReadPointAt(int SolidNo, std::string_view Text, const TMotionState* Motion);

// A time exactly as a link and the facts write it: "0", "3", "5/2".
std::string TimeWords(const TRational& Time);
// The same in seconds with at most 3 decimals, for a reader ("2.5", "0.333").
std::string TimeDecimals(const TRational& Time);

// The facts of the motion at the time shown: the time, each point's edge and
// ratio, the figure's measure; and its graph's pieces where it has one.
std::string MotionFactsText(const TMotionState& Motion, const TMotionGraph* Graph, bool English);
std::string MotionFactsJson(const TMotionState& Motion, const TMotionGraph* Graph, bool English);
