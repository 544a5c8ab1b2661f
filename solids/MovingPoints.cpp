#include "MovingPoints.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "MessageText.h"
#include "MotionWork.h"
#include "NumberText.h"
#include "SolidTables.h"
#include "SolidWords.h"

namespace {

using TWhole = boost::multiprecision::cpp_int;

bool FitsWhole(const TWhole& n) {
  return n <= TWhole(std::numeric_limits<std::int64_t>::max()) && n >= TWhole(std::numeric_limits<std::int64_t>::min());
}

// A number as every option takes one, exactly (NumberText.h), or a
// fraction ("12", "2.5", ".5", "1e-1", "7/3"); not negative; the value
// within an int64's numerator and denominator, so that a motion holds it as
// it is.
bool ReadRational(std::string_view Text, TRational& Value) {
  const std::optional<TExactFraction> f = ReadExactNumber(Text, true);
  if (!f || f->Numerator < 0) return false;
  Value = TRational(f->Numerator, f->Denominator);
  return true;
}

std::string Trimmed(std::string_view Text) {
  while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
  while (!Text.empty() && Text.back() == ' ') Text.remove_suffix(1);
  return std::string(Text);
}

}  // namespace

TMovingPointText ReadMovingPoint(int SolidNo, std::string_view Text) {
  TMovingPointText r;
  if (SolidNo < 1 || SolidNo > SolidCount) {
    r.Error = "no solid numbered " + std::to_string(SolidNo) + " (1 to 5)";
    return r;
  }
  const TCornerLetters& letters = CornerLetters(SolidNo);
  const std::string solid = SolidName(SolidNo, true);
  const std::string last(1, static_cast<char>('A' + letters.Vertex.size() - 1));
  const std::string form = "a point as P:A-B-C-D or P:A-B-C-D@SPEED, its letter, the corners it runs along (A to " +
                           last + ") and its speed (2, 0.5 or 1/2)";
  const std::string text = Trimmed(Text);
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0) {
    r.Error = form;
    return r;
  }
  const std::string name = Trimmed(std::string_view(text).substr(0, colon));
  if (name.size() != 1 || !((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
    r.Error = "a moving point's name is one letter (P), not '" + ShownForMessage(name) + "'";
    return r;
  }
  const char letter = static_cast<char>(name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0]);
  if (letters.VertexOf(letter) != 0) {
    r.Error = std::string("a moving point's letter is none of the ") + solid + "'s corners (A to " + last + "), not " +
              letter;
    return r;
  }
  r.Point.Name = letter;
  std::string chain = text.substr(colon + 1);
  TRational speed = 1;
  if (const std::size_t at = chain.find('@'); at != std::string::npos) {
    const std::string words = Trimmed(std::string_view(chain).substr(at + 1));
    chain = chain.substr(0, at);
    if (!words.empty() && words[0] == '-') {
      r.Error = "a moving point's speed is a positive number, not " + ShownForMessage(words);
      return r;
    }
    if (!ReadRational(words, speed)) {
      r.Error = "a moving point's speed is a whole number, a decimal or a fraction (2, 0.5, 1/2), not '" + ShownForMessage(words) + "'";
      return r;
    }
    if (speed.is_zero()) {
      r.Error = "a moving point's speed is a positive number, not 0";
      return r;
    }
  }
  std::vector<int> corners;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dash = chain.find('-', start);
    const std::string word = Trimmed(std::string_view(chain).substr(start, dash == std::string::npos ? std::string::npos : dash - start));
    if (word.size() != 1) {
      r.Error = form;
      return r;
    }
    const int vertex = letters.VertexOf(word[0]);
    if (vertex == 0) {
      r.Error = "'" + ShownForMessage(word) + "' is no corner of the " + solid + " (A to " + last + ")";
      return r;
    }
    if (corners.size() >= static_cast<std::size_t>(MaxMoveCorners)) {
      r.Error = "a moving point's chain has at most " + std::to_string(MaxMoveCorners) + " corners";
      return r;
    }
    if (!corners.empty() && !IsMoveEdge(SolidNo, corners.back(), vertex)) {
      r.Error = std::string("no edge of the ") + solid + " joins " + letters.LetterOf(corners.back()) + " and " +
                letters.LetterOf(vertex);
      return r;
    }
    corners.push_back(vertex);
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  if (corners.size() < 2) {
    r.Error = "a moving point runs along two corners or more (A-B)";
    return r;
  }
  r.Point.CornerCount = static_cast<int>(corners.size());
  std::copy(corners.begin(), corners.end(), r.Point.Corners.begin());
  r.Point.SpeedNumerator = numerator(speed).convert_to<std::int64_t>();
  r.Point.SpeedDenominator = denominator(speed).convert_to<std::int64_t>();
  return r;
}

std::string MovingPointWords(int SolidNo, const TMovingPoint& Point) {
  // A point no dialog makes is written as far as it has words, '?' for the
  // rest, so that reading it back says what is wrong.
  const bool solid = SolidNo >= 1 && SolidNo <= SolidCount;
  std::string words{Point.Name > ' ' && Point.Name < 127 ? Point.Name : '?', ':'};
  for (int i = 0; i < Point.CornerCount && i < MaxMoveCorners; ++i) {
    if (i > 0) words += '-';
    const char letter = solid ? CornerLetters(SolidNo).LetterOf(Point.Corners[static_cast<std::size_t>(i)]) : 0;
    words += letter != 0 ? letter : '?';
  }
  if (Point.SpeedNumerator != Point.SpeedDenominator) {
    words += '@' + std::to_string(Point.SpeedNumerator);
    if (Point.SpeedDenominator != 1) words += '/' + std::to_string(Point.SpeedDenominator);
  }
  return words;
}

bool ReadExactTime(std::string_view Text, TRational& Time) {
  TRational t;
  if (!ReadRational(Trimmed(Text), t)) return false;
  Time = t;
  return true;
}

TRational MotionEnd(const TMotionState& Motion) {
  TRational end = 0;
  for (int k = 0; k < Motion.PointCount && k < MaxMovingPoints; ++k) {
    const TMovingPoint& p = Motion.Points[static_cast<std::size_t>(k)];
    if (!IsMovingPointSound(Motion.SolidNo, p)) continue;
    end = std::max(end, EdgeSeconds(Motion, p) * (p.CornerCount - 1));
  }
  return end;
}

TRational MotionTimeNow(const TMotionState& Motion) {
  if (Motion.Run <= 0) {
    if (Motion.AtDenominator <= 0 || Motion.AtNumerator < 0) return 0;
    return TRational(Motion.AtNumerator, Motion.AtDenominator);
  }
  // Once from the start to the end, standing there: no way back.
  const double tick = std::isfinite(Motion.Tick) ? std::clamp(Motion.Tick, 0.0, static_cast<double>(Motion.Run)) : 0;
  return MotionEnd(Motion) * RationalOf(tick) / Motion.Run;
}

TCutPoint MovingPointAt(const TMotionState& Motion, int Index, const TRational& Time) {
  if (Index < 0 || Index >= Motion.PointCount || Index >= MaxMovingPoints) return {};
  const TMovingPoint& p = Motion.Points[static_cast<std::size_t>(Index)];
  if (!IsMovingPointSound(Motion.SolidNo, p)) return {};
  const TMovePlace place = MovePlaceOf(Motion, p, Time);
  if (place.To == 0) return {place.From, 0, 0, 0, 0};
  TCutPoint at{place.From, place.To, place.Fraction.convert_to<double>(), 0, 0};
  if (FitsWhole(numerator(place.Fraction)) && FitsWhole(denominator(place.Fraction))) {
    at.Numerator = numerator(place.Fraction).convert_to<std::int64_t>();
    at.Denominator = denominator(place.Fraction).convert_to<std::int64_t>();
  }
  return at;
}
