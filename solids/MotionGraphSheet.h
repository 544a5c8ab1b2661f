// The graph of a moving figure's measure as an examination paper draws it:
// the axes with arrows and O, the times a point reaches a corner ticked on
// x and the measures there on y, dotted guides from those points to the
// axes, the curve, each piece's formula beside it and the time shown
// marked by a dotted line up to a dot with its value. Laid out once in a
// box of any size (y down), so that a sheet (SVG, PDF, PNG) and the
// viewer's pixels draw the same graph.
#pragma once

#include <string>
#include <vector>

#include "MovingPoints.h"
#include "SheetPainter.h"

enum class TGraphStroke {
  Axis,   // the axes, their arrows and ticks: thin, solid
  Guide,  // from a corner's point to the axes: thin, dotted
  Curve,  // the measure: thick, solid
  Now,    // from the time shown up to its point: dotted, in the mark's colour
};
struct TGraphLine {
  TPoint2D From, To;
  TGraphStroke Stroke = TGraphStroke::Axis;
};
struct TGraphDot {
  TPoint2D At;
  double Radius = 0;
  bool Now = false;  // the time shown's, in the mark's colour
};
struct TGraphText {
  TPoint2D At;  // on its baseline: its start or its middle
  std::string Text;
  TSheetAnchor Anchor = TSheetAnchor::Middle;
  double Size = 0;
  bool Now = false;
};
struct TGraphLayout {
  double Width = 0, Height = 0;
  std::vector<TGraphLine> Lines;
  std::vector<TGraphDot> Dots;
  std::vector<TGraphText> Texts;
};

// How far a graph's words at size Size reach from their place on the
// baseline: across, and up and down from it.
struct TGraphWordsExtent {
  double Width = 0, Above = 0, Below = 0;
};
using TGraphWordsMeasure = TGraphWordsExtent (*)(const std::string& Text, double Size);
// The sheets' fonts, near enough: a wide (kanji, kana) character a size
// across, another about half of one.
TGraphWordsExtent SheetWordsExtent(const std::string& Text, double Size);

// The measure at Time by the graph's pieces, exactly where the piece has a
// formula (the decimal alone otherwise, Exact "").
TExactMeasure GraphValueAt(const TMotionGraph& Graph, const TRational& Time);

// The graph in a box Width × Height (any unit, y down), its words in
// English or Japanese; Now marked where it lies from 0 to the end. The
// words are kept clear of each other as Measure says they stand, which is
// how the painter draws them. A graph with an error lays out nothing but
// its box.
TGraphLayout MotionGraphLayout(const TMotionGraph& Graph, const TRational& Now, bool English, double Width,
                               double Height, TGraphWordsMeasure Measure = SheetWordsExtent);

// The time shown's colour, 0xRRGGBB.
inline constexpr unsigned GraphNowColour = 0xd01818;

// The graph on a sheet of WidthMm × HeightMm, the first and only sheet of the painter.
void DrawMotionGraph(TSheetPainter& Painter, const TMotionGraph& Graph, const TRational& Now, bool English,
                     double WidthMm, double HeightMm);
