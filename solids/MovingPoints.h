// Points that move along a solid's edges (動点), as the entrance
// examinations set them: P runs A→B→C→D at a steady speed, and the area of
// a figure through it, or the volume of a pyramid with it as a corner, is
// asked at a time and graphed against the time. Every number is exact: a
// time is a rational number of seconds, a point's place a rational fraction
// of its edge, a measure in the solid's number field (ExactNumber.h), and
// the graph a function given piece by piece between the times a point
// reaches a corner, each piece with its formula.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ExactCut.h"
#include "ExactNumber.h"
#include "Point3D.h"
#include "Section.h"

inline constexpr int MaxMovingPoints = 3;     // P, Q, R
inline constexpr int MaxMoveCorners = 12;     // corners of one point's chain
inline constexpr int MaxFigureLetters = 8;    // letters of a figure (AEPQ)

// One point: its letter, the chain of corners it runs along (each joined to
// the next by an edge of the solid), and its speed, SpeedNumerator /
// SpeedDenominator edges a second, or units a second where the motion gives
// the edge's length. It starts at the chain's first corner at time 0 and
// stays at its last once there.
struct TMovingPoint {
  char Name = 0;  // 'P', 'Q', 'R', … (a letter no corner of the solid has)
  int CornerCount = 0;
  std::array<int, MaxMoveCorners> Corners{};  // vertex numbers
  std::int64_t SpeedNumerator = 1, SpeedDenominator = 1;
  friend bool operator==(const TMovingPoint&, const TMovingPoint&) = default;
};

// The motion as chosen, one plain value (a saved animation copies it as
// bytes): its points, the edge's length in units (0: speeds in edges a
// second, measures for edge 1) and the unit's word ("cm"), the figure whose
// measure is graphed (corners' and points' letters, "AEPQ"; none: the
// points alone), the time shown, AtNumerator / AtDenominator seconds, and
// its run: Run ticks from time 0 to the end (0: still), Tick where in it.
struct TMotionState {
  int SolidNo = 0;
  int PointCount = 0;
  std::array<TMovingPoint, MaxMovingPoints> Points{};
  std::int64_t EdgeLength = 0;
  std::array<char, 8> Unit{};                          // NUL-terminated, "cm"
  std::array<char, MaxFigureLetters + 1> Figure{};     // NUL-terminated, "AEPQ"
  std::int64_t AtNumerator = 0, AtDenominator = 1;
  int Run = 0;
  double Tick = 0;
  bool Graph = true;  // the graph drawn beside the picture
  friend bool operator==(const TMotionState&, const TMotionState&) = default;
};

// "P:A-B-C-D", "P:A-B-C-D@2", "Q:E-F@1/2" on solid SolidNo; Error says what
// is wrong (no letter, a letter a corner has, a corner the solid lacks, two
// corners no edge joins, a speed that is no positive number).
struct TMovingPointText {
  TMovingPoint Point;
  std::string Error;
};
TMovingPointText ReadMovingPoint(int SolidNo, std::string_view Text);
// The point written back as ReadMovingPoint reads it ("P:A-B-C-D@1/2").
std::string MovingPointWords(int SolidNo, const TMovingPoint& Point);

// A time read exactly: a decimal ("2.5", "1e-1") or a fraction ("7/3");
// false for anything else or a negative time.
bool ReadExactTime(std::string_view Text, TRational& Time);
TRational MotionTimeNow(const TMotionState& Motion);  // AtNumerator / AtDenominator, or where the run is
TRational MotionEnd(const TMotionState& Motion);      // when the last point reaches its chain's end

// Where point Index is at Time: a corner (fraction 0 of an edge from it) or
// a point on an edge, exactly (Numerator / Denominator from From).
TCutPoint MovingPointAt(const TMotionState& Motion, int Index, const TRational& Time);

// The figure at a time: a segment's length (two letters), a polygon's area
// (three or more on one plane) or a convex solid's volume (four or more not
// on one plane), for edge 1 or in the motion's units.
enum class TFigureKind { None, Length, Area, Volume };
// A measure's unit: the motion's unit to the power the figure's kind has
// (cm, cm², cm³), "" where the motion gives no edge length; and the kind's
// word (長さ, 面積, 体積).
std::string MeasureUnit(const TMotionState& Motion, TFigureKind Kind);
const char* FigureKindWords(TFigureKind Kind, bool English);
struct TFigureAt {
  std::string Error;  // a letter that is no corner or point, a figure that has collapsed is measure 0, not an error
  TFigureKind Kind = TFigureKind::None;
  TExactMeasure Measure;
  std::vector<TPoint3D> Corners;           // on ExactSolid's unit sphere, the letters' order
  std::vector<std::vector<int>> Faces;     // a volume's faces, into Corners, outward; a polygon's one face
};
TFigureAt FigureAt(const TMotionState& Motion, const TRational& Time);

// The measure against the time, piece by piece: on each piece every point
// stays on one edge, and y is a polynomial in x (seconds) or its square
// root, written as the examinations write it ("y = x²", "y = 6x - 9",
// "y = √(x² + 1)"), with the units in words.
struct TGraphPiece {
  TRational From, To;          // seconds
  std::string Formula;         // "y = 3x²/2"
  std::string FormulaEnglish;  // the same in the English words' forms, where they differ
  // y = √Factor·(Σ Coefficients[i]·xⁱ), or y = √(Σ Coefficients[i]·xⁱ)
  // where UnderRoot; none (and Formula "") where no one formula holds over
  // the piece, the figure's shape changing inside it.
  std::vector<TSurd> Coefficients;
  TSurd Factor = 1;
  bool UnderRoot = false;
};
// y at Seconds by the piece's formula, in decimals (0 where it has none).
double PieceValueAt(const TGraphPiece& Piece, double Seconds);
struct TMotionGraph {
  std::string Error;
  TFigureKind Kind = TFigureKind::None;
  std::vector<TGraphPiece> Pieces;
  std::string AxisX, AxisY;                // "x（秒）", "y（cm³）"
  std::string AxisXEnglish, AxisYEnglish;  // "x (s)", "y (cm³)"
  double YMax = 0;
  // The times a point reaches a corner (0 and the end among them), and
  // the measure at each, exactly.
  std::vector<TRational> Times;
  std::vector<TExactMeasure> Values;
  // The graph's line, sampled finely enough to draw at any size: (seconds, measure).
  std::vector<std::array<double, 2>> Samples;
};
TMotionGraph MotionGraphOf(const TMotionState& Motion);
// The values as CSV: the axes' words as the header ("x (s),y (cm³) exact,y
// (cm³) decimal"), then a row every tenth of a second (a coarser step of
// 1, 2 or 5 times a power of ten where that would be more than about a
// thousand rows) and at every corner's time: the time, y exactly, y in
// decimals.
std::string MotionGraphCsv(const TMotionState& Motion, const TMotionGraph& Graph, bool English);
