// What the moving points' files share behind MovingPoints.h: a point's
// timetable along its chain, the times a point reaches a corner, and the
// figure's letters with its measure in the form the graph fits a
// polynomial to. Every number exact, in Q(√5), where the corners lie.
#pragma once

#include <string>
#include <vector>

#include "MovingPoints.h"

// An edge of solid SolidNo joins corners A and B (vertex numbers).
bool IsMoveEdge(int SolidNo, int A, int B);
// The point as ReadMovingPoint makes one: a letter, two corners or more
// each joined to the next by an edge, a positive speed.
bool IsMovingPointSound(int SolidNo, const TMovingPoint& Point);
// Why the motion is none to measure ("" for a sound one).
std::string MotionProblem(const TMotionState& Motion);
// The seconds one edge of the chain takes.
TRational EdgeSeconds(const TMotionState& Motion, const TMovingPoint& Point);

// Where a point is: corner From (To 0), or Fraction of the way to To.
struct TMovePlace {
  int From = 0, To = 0;
  TRational Fraction;
};
TMovePlace MovePlaceOf(const TMotionState& Motion, const TMovingPoint& Point, const TRational& Time);
// 0, every time a point reaches a corner of its chain, and the end; ascending.
std::vector<TRational> MotionBreaks(const TMotionState& Motion);

// The figure's letters: a corner (Vertex) or a moving point (Point, its index).
struct TFigureLetter {
  int Vertex = 0;
  int Point = -1;
};
struct TFigurePlan {
  std::string Error;
  TFigureKind Kind = TFigureKind::None;
  std::vector<TFigureLetter> Letters;
  // A volume is Core·√Root (Root 1 where the edge's root lies in Q(√5)).
  TSurd Root = 1;
};
// The figure of the motion, its kind the same at every time: an area where
// its letters lie on one plane all the time, a volume where not.
TFigurePlan FigurePlanOf(const TMotionState& Motion);
// The measure at Time, in the motion's units: a length's or an area's
// square, or a volume over √Root; what the graph's polynomials interpolate.
TSurd FigureCoreAt(const TMotionState& Motion, const TFigurePlan& Plan, const TRational& Time);
// The measure of a core, for writing and its decimal.
TExactMeasure MeasureOfCore(const TFigurePlan& Plan, const TSurd& Core);
