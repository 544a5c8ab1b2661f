#include "MotionChoice.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "MessageText.h"
#include "MotionGraphSheet.h"
#include "MotionTask.h"
#include "SolidWords.h"
#include "SvgSheetPainter.h"
#include "Viewer.h"
#include "Words.h"

namespace {

std::string Trimmed(const std::string& Text) {
  const auto first = Text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return Text.substr(first, Text.find_last_not_of(" \t") - first + 1);
}

// As typed, but what steers or hides characters shown by its number and a
// long value cut short, as every message quotes a value.
std::string Quoted(const std::string& Text, bool English) { return QuotedForMessage(Text, English); }

TMotionOutcome Failed(TMotionField Field, int Point, std::string Error) {
  TMotionOutcome outcome;
  outcome.Field = Field;
  outcome.PointIndex = Point;
  outcome.Error = std::move(Error);
  return outcome;
}

// Point k's name (1-based in words) for a message.
std::string PointWords(int k, bool English) {
  return English ? "Point " + std::to_string(k + 1) : "点 " + std::to_string(k + 1);
}

bool Joined(const TSolidShape& Shape, int A, int B) {
  return std::any_of(Shape.Edges.begin(), Shape.Edges.end(),
                     [&](const TSolidEdge& e) { return (e.A == A && e.B == B) || (e.A == B && e.B == A); });
}

// Why a point's chain ("A-B-C-D") is no chain of the solid's corners, "" for none.
std::string ChainProblem(int SolidNo, int k, const std::string& Chain, bool English) {
  const TCornerLetters& letters = CornerLetters(SolidNo);
  const std::string solid = SolidName(SolidNo, English);
  const std::string last(1, static_cast<char>('A' + letters.Vertex.size() - 1));
  const std::string point = PointWords(k, English);
  std::vector<int> corners;
  std::size_t at = 0;
  while (at <= Chain.size()) {
    const std::size_t dash = std::min(Chain.find('-', at), Chain.size());
    const std::string letter = Trimmed(Chain.substr(at, dash - at));
    const int v = letter.size() == 1 ? letters.VertexOf(letter.front()) : 0;
    if (v == 0)
      return English ? point + ": the chain " + Quoted(Chain, true) + " needs corners of the " + solid + " (A to " + last +
                           ") joined by dashes, as A-B-C-D."
                     : point + ": 通る頂点 " + Quoted(Chain, false) + " は、" + solid + "の頂点（A から " + last +
                           "）を A-B-C-D のようにハイフンでつなぎます。";
    if (!corners.empty() && !Joined(ExactSolid(SolidNo).Shape, corners.back(), v)) {
      const std::string edge{letters.LetterOf(corners.back()), letters.LetterOf(v)};
      return English ? point + ": no edge of the " + solid + " joins " + edge.substr(0, 1) + " and " + edge.substr(1) + "."
                     : point + ": " + edge.substr(0, 1) + " と " + edge.substr(1) + " を結ぶ辺は" + solid + "にありません。";
    }
    corners.push_back(v);
    at = dash + 1;
  }
  if (corners.size() < 2)
    return English ? point + ": the chain needs two corners or more, as A-B." : point + ": 通る頂点は A-B のように二つ以上です。";
  if (corners.size() > static_cast<std::size_t>(MaxMoveCorners))
    return English ? point + ": a chain has at most " + std::to_string(MaxMoveCorners) + " corners."
                   : point + ": 通る頂点は " + std::to_string(MaxMoveCorners) + " 個までです。";
  return {};
}

}  // namespace

int MotionRunTicks(const TRational& End) {
  const TRational ticks = End * MotionTicksPerSecond;
  const auto whole = (numerator(ticks) + denominator(ticks) - 1) / denominator(ticks);
  return std::clamp(whole.convert_to<int>(), 1, MaxMotionRun);
}

int MotionSliderSteps(const TRational& End) {
  const TRational steps = End * MotionSliderStepsPerSecond;
  const auto whole = (numerator(steps) + denominator(steps) - 1) / denominator(steps);
  return std::max(whole.convert_to<int>(), 1);
}

TRational MotionTimeOfStep(int Step, const TRational& End) {
  const TRational time(std::max(Step, 0), MotionSliderStepsPerSecond);
  return time < End ? time : End;
}

int MotionStepOfTime(const TRational& Time) {
  // The nearest step.
  const TRational steps = Time * MotionSliderStepsPerSecond;
  const auto whole = (2 * numerator(steps) + denominator(steps)) / (2 * denominator(steps));
  return whole.convert_to<int>();
}

TMotionOutcome MotionOfChoice(int SolidNo, const TMotionChoice& Choice, bool English) {
  const TCornerLetters& letters = CornerLetters(SolidNo);
  TMotionWords words;
  std::string names;
  for (int k = 0; k < MaxMovingPoints; ++k) {
    const TMotionPointFields& row = Choice.Points[static_cast<std::size_t>(k)];
    const std::string name = Trimmed(row.Name), chain = Trimmed(row.Chain), speed = Trimmed(row.Speed);
    if (name.empty() && chain.empty() && speed.empty()) continue;
    const std::string point = PointWords(k, English);
    const bool letter = name.size() == 1 && std::isupper(static_cast<unsigned char>(name.front())) != 0;
    if (!letter || letters.VertexOf(name.front()) != 0 || names.find(name.front()) != std::string::npos)
      return Failed(TMotionField::PointName, k,
                    English ? point + ": its name " + Quoted(name, true) +
                                  " is one capital letter that no corner and no other point has, as P."
                            : point + ": 名前 " + Quoted(name, false) +
                                  " は、頂点にもほかの点にもない大文字 1 字（P など）です。");
    if (std::string problem = ChainProblem(SolidNo, k, chain, English); !problem.empty())
      return Failed(TMotionField::PointChain, k, std::move(problem));
    TRational rate;
    if (!speed.empty() && (!ReadExactTime(speed, rate) || rate <= 0))
      return Failed(TMotionField::PointSpeed, k,
                    English ? point + ": its speed " + Quoted(speed, true) + " is a number above 0, as 1, 0.5 or 1/2."
                            : point + ": 速さ " + Quoted(speed, false) + " は 0 より大きい数（1、0.5、1/2 など）です。");
    const std::string text = name + ":" + chain + (speed.empty() ? "" : "@" + speed);
    const TMovingPointText read = ReadMovingPoint(SolidNo, text);
    if (!read.Error.empty()) return Failed(TMotionField::PointChain, k, point + ": " + read.Error);
    if (std::string error = AddMovingPointWords(words, text); !error.empty())
      return Failed(TMotionField::PointChain, k, point + ": " + error);
    names += name;
  }
  if (names.empty())
    return Failed(TMotionField::PointName, 0,
                  English ? "Give a point: its name P, the corners it runs along A-B-C-D and its speed."
                          : "点を入力します: 名前 P、通る頂点 A-B-C-D、速さ。");

  const std::string edge = Trimmed(Choice.Edge), unit = Trimmed(Choice.Unit);
  if (!edge.empty()) {
    std::int64_t length = 0;
    std::string unitRead;
    const bool digits = std::all_of(edge.begin(), edge.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || !ReadEdgeLength(edge, length, unitRead))
      return Failed(TMotionField::Edge, -1,
                    English ? "The edge's length " + Quoted(edge, true) + " is a whole number from 1 to 10000, as 6."
                            : std::string(TWords::NetEdge) + " " + Quoted(edge, false) + " は 1 から 10000 までの整数（6 など）です。");
    if (!ReadEdgeLength(edge + unit, length, unitRead))
      return Failed(TMotionField::Unit, -1,
                    English ? "The unit " + Quoted(unit, true) + " is at most 7 letters, as cm, or none."
                            : "単位 " + Quoted(unit, false) + " は 7 文字までの英字（cm など）か、なしです。");
    words.Edge = edge + unit;
  } else if (!unit.empty()) {
    return Failed(TMotionField::Edge, -1,
                  English ? "Give the edge's length for the unit " + Quoted(unit, true) + ", as 6."
                          : "単位 " + Quoted(unit, false) + " には一辺の長さ（6 など）を入力します。");
  }

  const std::string figure = Trimmed(Choice.Figure);
  for (const char c : figure)
    if (letters.VertexOf(c) == 0 || std::islower(static_cast<unsigned char>(c)) != 0)
      if (names.find(c) == std::string::npos)
        return Failed(TMotionField::Figure, -1,
                      English ? "The figure " + Quoted(figure, true) + ": " + std::string(1, c) +
                                    " is no corner of the " + SolidName(SolidNo, true) + " and no point."
                              : "図形 " + Quoted(figure, false) + ": " + std::string(1, c) + " は" +
                                    SolidName(SolidNo, false) + "の頂点でも動点でもありません。");
  if (figure.size() == 1 || figure.size() > static_cast<std::size_t>(MaxFigureLetters))
    return Failed(TMotionField::Figure, -1,
                  English ? "The figure " + Quoted(figure, true) + " has 2 to " + std::to_string(MaxFigureLetters) +
                                " letters, as AEPQ, or none."
                          : "図形 " + Quoted(figure, false) + " は 2 から " + std::to_string(MaxFigureLetters) +
                                " 文字（AEPQ など）か、なしです。");
  words.Figure = figure;

  const std::string at = Trimmed(Choice.At);
  TRational time = 0;
  if (!at.empty() && !ReadExactTime(at, time))
    return Failed(TMotionField::At, -1,
                  English ? "The time " + Quoted(at, true) + " is seconds from 0, as 2.5 or 5/2."
                          : "時刻 " + Quoted(at, false) + " は 0 からの秒数（2.5 や 5/2 など）です。");
  words.Graph = Choice.Graph;
  // The end first, with the time at 0: a time past it says when that is.
  TMotionRead read = MotionOfWords(SolidNo, words);
  if (!read.Error.empty()) return Failed(TMotionField::None, -1, read.Error);
  const TRational end = MotionEnd(read.Motion);
  if (time > end)
    return Failed(TMotionField::At, -1,
                  English ? "The time " + Quoted(at, true) + " is past the end, " + TimeWords(end) + " s."
                          : "時刻 " + Quoted(at, false) + " は終わりの " + TimeWords(end) + " 秒より後です。");
  TMotionState motion = read.Motion;
  // A run from the end goes from the start again.
  if (Choice.Run && time == end) time = 0;
  ShowMotionAt(motion, time, Choice.Run ? MotionRunTicks(end) : 0);

  TMotionOutcome outcome;
  outcome.Motion = motion;
  outcome.End = end;
  outcome.Measure = MotionMeasureText(motion, English);
  const TMotionGraph graph = MotionGraphOf(motion);
  if (graph.Error.empty()) outcome.Formulas = MotionFormulaTexts(graph, English);
  // The facts without the graph's pieces, which the formulas say.
  outcome.Facts = MotionFactsText(motion, nullptr, English);
  return outcome;
}

TMotionChoice MotionStartChoice(int SolidNo) {
  const TCornerLetters& letters = CornerLetters(SolidNo);
  const TSolidShape& shape = ExactSolid(SolidNo).Shape;
  // The corner beside V with the earliest letter of those not in Used.
  const auto next = [&](int V, const std::string& Used) {
    for (char c = 'A'; letters.VertexOf(c) != 0; ++c)
      if (Used.find(c) == std::string::npos && Joined(shape, V, letters.VertexOf(c))) return c;
    return '\0';
  };
  std::string way = "A";
  while (way.size() < 3) way += next(letters.VertexOf(way.back()), way);
  TMotionChoice choice;
  choice.Points[0] = {"P", {way[0], '-', way[1], '-', way[2]}, "1"};
  choice.Edge = "6", choice.Unit = "cm";
  choice.Figure = {'A', next(letters.VertexOf('A'), way), 'P'};
  return choice;
}

TMotionChoice ChoiceOfMotion(const TMotionState& Motion) {
  TMotionChoice choice;
  const TCornerLetters& letters = CornerLetters(Motion.SolidNo);
  for (int k = 0; k < std::min(Motion.PointCount, MaxMovingPoints); ++k) {
    const TMovingPoint& p = Motion.Points[static_cast<std::size_t>(k)];
    TMotionPointFields& row = choice.Points[static_cast<std::size_t>(k)];
    row.Name = std::string(1, p.Name);
    for (int c = 0; c < p.CornerCount; ++c) {
      if (c > 0) row.Chain += '-';
      row.Chain += letters.LetterOf(p.Corners[static_cast<std::size_t>(c)]);
    }
    row.Speed = TimeWords(TRational(p.SpeedNumerator, p.SpeedDenominator));
  }
  if (Motion.EdgeLength > 0) {
    choice.Edge = std::to_string(Motion.EdgeLength);
    choice.Unit = Motion.Unit.data();
  }
  choice.Figure = Motion.Figure.data();
  choice.At = TimeWords(MotionTimeNow(Motion));
  choice.Run = Motion.Run > 0 && MotionTimeNow(Motion) < MotionEnd(Motion);
  choice.Graph = Motion.Graph;
  return choice;
}

std::string MotionMeasureText(const TMotionState& Motion, bool English) {
  const TRational time = MotionTimeNow(Motion);
  std::string text = "t = " + TimeWords(time) + (English ? " s" : " 秒");
  if (Motion.Figure[0] == '\0') return text;
  const TFigureAt figure = FigureAt(Motion, time);
  if (!figure.Error.empty()) return text + ": " + figure.Error;
  const std::string unit = MeasureUnit(Motion, figure.Kind);
  return text + ": " + FigureKindWords(figure.Kind, English) + " = " + figure.Measure.Exact +
         (unit.empty() ? "" : " " + unit);
}

std::vector<std::string> MotionFormulaTexts(const TMotionGraph& Graph, bool English) {
  std::vector<std::string> lines;
  for (const TGraphPiece& piece : Graph.Pieces) {
    const std::string& formula = English && !piece.FormulaEnglish.empty() ? piece.FormulaEnglish : piece.Formula;
    lines.push_back(formula + " (" + TimeWords(piece.From) + " ≤ x ≤ " + TimeWords(piece.To) + ")");
  }
  return lines;
}

std::string MotionGraphSvg(const TMotionState& Motion, bool English, double WidthMm, double HeightMm) {
  const TMotionGraph graph = MotionGraphOf(Motion);
  if (!graph.Error.empty()) throw std::runtime_error(graph.Error);
  TSvgSheetPainter painter;
  DrawMotionGraph(painter, graph, MotionTimeNow(Motion), English, WidthMm, HeightMm);
  return painter.Document();
}

TMotionOutcome ApplyMotionChoice(TViewer& Viewer, const TMotionChoice& Choice, bool English) {
  TMotionOutcome outcome = MotionOfChoice(Viewer.View.SolidNo, Choice, English);
  // A choice that gives none keeps what is shown, so that a field being
  // typed does not make the picture blink.
  if (outcome.Motion) Viewer.ChangeTasks([&](TTaskState& t) { t.Motion = outcome.Motion; });
  return outcome;
}
