#include "MotionTask.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "Section.h"
#include "SolidWords.h"

namespace {

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

const char* KindWord(TFigureKind Kind) {
  switch (Kind) {
    case TFigureKind::Length: return "length";
    case TFigureKind::Area: return "area";
    case TFigureKind::Volume: return "volume";
    case TFigureKind::None: break;
  }
  return "none";
}

std::string FigureLetters(const TMotionState& Motion) { return std::string(Motion.Figure.data()); }

// A point's edge by its corners' letters and its place as the fraction of
// it from the first ("BC", "1/3"); a corner alone and "0".
struct TPointPlace {
  std::string Edge, Ratio;
};
TPointPlace PlaceOf(int SolidNo, const TCutPoint& Point) {
  const TCornerLetters& letters = CornerLetters(SolidNo);
  TPointPlace place{std::string(1, letters.LetterOf(Point.From)), "0"};
  if (Point.To == 0 || Point.Numerator == 0) return place;
  place.Edge += letters.LetterOf(Point.To);
  place.Ratio = FractionWords(Point);
  return place;
}

std::string MeasureWords(const TExactMeasure& Measure) {
  return Measure.Exact + (Measure.Exact.find_first_of("√/") != std::string::npos ? " ≈ " + Decimals(Measure.Value, 6) : "");
}

}  // namespace

TMotionState MotionWithoutClock(const TMotionState& Motion) {
  TMotionState m = Motion;
  m.AtNumerator = 0;
  m.AtDenominator = 1;
  m.Run = 0;
  m.Tick = 0;
  m.Graph = true;
  return m;
}

bool MotionIsWhole(const TMotionState& Motion) {
  const TMotionState& m = Motion;
  if (m.SolidNo < 1 || m.SolidNo > 5 || m.PointCount < 1 || m.PointCount > MaxMovingPoints || m.EdgeLength < 0 ||
      m.EdgeLength > 10000 || m.AtNumerator < 0 || m.AtDenominator < 1 || m.Run < 0 || m.Run > MaxMotionRun ||
      !(m.Tick >= -1 && m.Tick <= m.Run) || m.Unit.back() != 0 || m.Figure.back() != 0)
    return false;
  const int corners = static_cast<int>(ExactSolid(m.SolidNo).Corner.size()) - 1;
  for (int k = 0; k < m.PointCount; ++k) {
    const TMovingPoint& p = m.Points[static_cast<std::size_t>(k)];
    if (p.CornerCount < 2 || p.CornerCount > MaxMoveCorners) return false;
    for (int c = 0; c < p.CornerCount; ++c)
      if (p.Corners[static_cast<std::size_t>(c)] < 1 || p.Corners[static_cast<std::size_t>(c)] > corners) return false;
    // What the words read back is the point itself: its chain runs along edges.
    const TMovingPointText back = ReadMovingPoint(m.SolidNo, MovingPointWords(m.SolidNo, p));
    if (!back.Error.empty() || !(back.Point == p)) return false;
  }
  if (MotionEnd(m) < TRational(m.AtNumerator, m.AtDenominator)) return false;
  return m.Figure[0] == 0 || FigureAt(m, 0).Error.empty();
}

void StepMotion(TMotionState& Motion, int Ticks) {
  if (Motion.Run <= 0) return;
  // Once to the end and standing there; a tick before the start is kept so
  // that the tick after it shows the start again.
  Motion.Tick = std::clamp(Motion.Tick + Ticks, -1.0, static_cast<double>(Motion.Run));
}

void ShowMotionAt(TMotionState& Motion, const TRational& Time, int RunTicks) {
  Motion.AtNumerator = static_cast<std::int64_t>(boost::multiprecision::numerator(Time));
  Motion.AtDenominator = static_cast<std::int64_t>(boost::multiprecision::denominator(Time));
  Motion.Run = std::clamp(RunTicks, 0, MaxMotionRun);
  Motion.Tick = 0;
  const TRational end = MotionEnd(Motion);
  if (Motion.Run > 0 && end > 0)
    Motion.Tick = static_cast<double>(std::min<TRational>(Time / end, 1) * Motion.Run);
}

std::string AddMovingPointWords(TMotionWords& Words, std::string_view Text) {
  if (Text.size() < 3 || Text[0] < 'A' || Text[0] > 'Z' || Text[1] != ':')
    return "a point P:A-B-C-D[@SPEED], a capital letter and the chain of corners it runs along";
  for (std::string& point : Words.Points)
    if (point[0] == Text[0]) {
      point = std::string(Text);
      return "";
    }
  if (Words.Points.size() >= static_cast<std::size_t>(MaxMovingPoints))
    return "at most " + std::to_string(MaxMovingPoints) + " moving points";
  Words.Points.emplace_back(Text);
  return "";
}

bool ReadEdgeLength(std::string_view Text, std::int64_t& Length, std::string& Unit) {
  std::size_t digits = 0;
  std::int64_t length = 0;
  while (digits < Text.size() && Text[digits] >= '0' && Text[digits] <= '9' && digits < 6)
    length = length * 10 + (Text[digits++] - '0');
  const std::string_view unit = Text.substr(digits);
  if (digits == 0 || length < 1 || length > 10000 || unit.size() > 7) return false;
  for (char c : unit)
    if ((c < 'a' || c > 'z') && (c < 'A' || c > 'Z')) return false;
  Length = length;
  Unit = std::string(unit);
  return true;
}

TMotionRead MotionOfWords(int SolidNo, const TMotionWords& Words) {
  TMotionRead read;
  TMotionState& m = read.Motion;
  m.SolidNo = SolidNo;
  if (Words.Points.empty()) {
    read.Error = "move: no moving point (P:A-B-C-D)";
    return read;
  }
  for (const std::string& words : Words.Points) {
    const TMovingPointText point = ReadMovingPoint(SolidNo, words);
    if (!point.Error.empty()) {
      read.Error = "move: " + point.Error;
      return read;
    }
    if (m.PointCount >= MaxMovingPoints) {
      read.Error = "move: at most " + std::to_string(MaxMovingPoints) + " moving points";
      return read;
    }
    m.Points[static_cast<std::size_t>(m.PointCount++)] = point.Point;
  }
  if (!Words.Edge.empty()) {
    std::string unit;
    if (!ReadEdgeLength(Words.Edge, m.EdgeLength, unit)) {
      read.Error = "move-edge: a whole length from 1 to 10000 and its unit (6cm)";
      return read;
    }
    std::copy(unit.begin(), unit.end(), m.Unit.begin());
  }
  if (Words.Figure.size() > static_cast<std::size_t>(MaxFigureLetters)) {
    read.Error = "move-figure: at most " + std::to_string(MaxFigureLetters) + " letters";
    return read;
  }
  std::copy(Words.Figure.begin(), Words.Figure.end(), m.Figure.begin());
  TRational at = 0;
  if (!Words.At.empty() && !ReadExactTime(Words.At, at)) {
    read.Error = "move-at: seconds from 0, a decimal (2.5) or a fraction (5/2)";
    return read;
  }
  const TRational end = MotionEnd(m);
  if (at > end) {
    read.Error = "move-at: a time from 0 to the end, " + TimeWords(end) + " s";
    return read;
  }
  if (Words.Run < 0 || Words.Run > MaxMotionRun) {
    read.Error = "move-run: ticks from 1 to " + std::to_string(MaxMotionRun);
    return read;
  }
  m.Graph = Words.Graph;
  ShowMotionAt(m, at, Words.Run);
  if (!Words.Figure.empty())
    if (const TFigureAt figure = FigureAt(m, at); !figure.Error.empty()) read.Error = "move-figure: " + figure.Error;
  return read;
}

TMotionWords WordsOfMotion(const TMotionState& Motion, bool Now) {
  TMotionWords words;
  for (int k = 0; k < Motion.PointCount; ++k)
    words.Points.push_back(MovingPointWords(Motion.SolidNo, Motion.Points[static_cast<std::size_t>(k)]));
  if (Motion.EdgeLength > 0) words.Edge = std::to_string(Motion.EdgeLength) + Motion.Unit.data();
  words.Figure = FigureLetters(Motion);
  const TRational at(Motion.AtNumerator, Motion.AtDenominator);
  // A run that has moved stands where it is now, if asked; one that has
  // not, where it was set, which brings its clock back as it was.
  TMotionState set = Motion;
  ShowMotionAt(set, at, Motion.Run);
  const TRational time = Now && set.Tick != Motion.Tick ? MotionTimeNow(Motion) : at;
  if (time != 0) words.At = TimeWords(time);
  words.Run = Motion.Run;
  words.Graph = Motion.Graph;
  return words;
}

TCutPointText ReadPointAt(int SolidNo, std::string_view Text, const TMotionState* Motion) {
  if (Motion != nullptr && Motion->SolidNo == SolidNo && Text.size() == 1)
    for (int k = 0; k < Motion->PointCount; ++k)
      if (Motion->Points[static_cast<std::size_t>(k)].Name == Text[0])
        return {MovingPointAt(*Motion, k, MotionTimeNow(*Motion)), "", TCutProblem::None};
  return ReadCutPoint(SolidNo, Text);
}

std::string TimeWords(const TRational& Time) { return Time.str(); }

std::string TimeDecimals(const TRational& Time) {
  std::string text = Decimals(static_cast<double>(Time), 3);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

std::string MotionFactsText(const TMotionState& Motion, const TMotionGraph* Graph, bool English) {
  const TRational now = MotionTimeNow(Motion);
  std::string time = TimeWords(now) + (English ? " s" : " 秒");
  if (boost::multiprecision::denominator(now) != 1) time += " ≈ " + TimeDecimals(now) + (English ? " s" : " 秒");
  std::string text = FactsLine(English ? "moving points' time" : "動点の時刻", time, English);
  for (int k = 0; k < Motion.PointCount; ++k) {
    const TCutPoint at = MovingPointAt(Motion, k, now);
    const TPointPlace place = PlaceOf(Motion.SolidNo, at);
    const std::string name(1, Motion.Points[static_cast<std::size_t>(k)].Name);
    const std::string where =
        place.Edge.size() == 1 ? (English ? "at corner " + place.Edge : "頂点" + place.Edge)
                               : (English ? "on edge " + place.Edge + " at " + place.Ratio
                                          : "辺" + place.Edge + "上（" + place.Ratio + "）");
    text += FactsLine((English ? "point " : "点") + name, where, English);
  }
  if (Motion.Figure[0] != 0) {
    const TFigureAt figure = FigureAt(Motion, now);
    if (figure.Error.empty() && figure.Kind != TFigureKind::None) {
      const std::string unit = MeasureUnit(Motion, figure.Kind);
      text += FactsLine(FigureLetters(Motion) + (English ? "'s " : "の") + FigureKindWords(figure.Kind, English),
                        MeasureWords(figure.Measure) + (unit.empty() ? "" : " " + unit), English);
    }
  }
  if (Graph != nullptr && Graph->Error.empty())
    for (const TGraphPiece& piece : Graph->Pieces)
      text += FactsLine(English ? "graph" : "グラフ",
                        TimeWords(piece.From) + " ≤ x ≤ " + TimeWords(piece.To) + (English ? ": " : "：") +
                            (English && !piece.FormulaEnglish.empty() ? piece.FormulaEnglish : piece.Formula),
                        English);
  return text;
}

std::string MotionFactsJson(const TMotionState& Motion, const TMotionGraph* Graph, bool English) {
  const TRational now = MotionTimeNow(Motion);
  std::string json = "\"motion\": {\"time\": " + Decimals(static_cast<double>(now), 12) +
                     ", \"timeExact\": " + Quoted(TimeWords(now)) + ", \"points\": [";
  for (int k = 0; k < Motion.PointCount; ++k) {
    const TPointPlace place = PlaceOf(Motion.SolidNo, MovingPointAt(Motion, k, now));
    json += std::string(k == 0 ? "" : ", ") + "{\"name\": " +
            Quoted(std::string(1, Motion.Points[static_cast<std::size_t>(k)].Name)) + ", \"edge\": " +
            Quoted(place.Edge) + ", \"ratio\": " + Quoted(place.Ratio) + "}";
  }
  json += "]";
  if (Motion.Figure[0] != 0) {
    const TFigureAt figure = FigureAt(Motion, now);
    if (figure.Error.empty())
      json += ", \"figure\": {\"letters\": " + Quoted(FigureLetters(Motion)) + ", \"kind\": " +
              Quoted(KindWord(figure.Kind)) + ", \"value\": " + Decimals(figure.Measure.Value, 12) +
              ", \"valueExact\": " + Quoted(figure.Measure.Exact) + "}";
  }
  if (Graph != nullptr && Graph->Error.empty()) {
    json += ", \"graph\": [";
    for (std::size_t i = 0; i < Graph->Pieces.size(); ++i) {
      const TGraphPiece& piece = Graph->Pieces[i];
      json += std::string(i == 0 ? "" : ", ") + "{\"from\": " + Quoted(TimeWords(piece.From)) + ", \"to\": " +
              Quoted(TimeWords(piece.To)) + ", \"formula\": " +
              Quoted(English && !piece.FormulaEnglish.empty() ? piece.FormulaEnglish : piece.Formula) + "}";
    }
    json += "]";
  }
  return json + "}";
}
