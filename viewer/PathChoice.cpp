#include "PathChoice.h"

#include <algorithm>

#include "CornerLetters.h"
#include "CutChoice.h"
#include "MessageText.h"
#include "SectionTrace.h"
#include "SolidWords.h"
#include "Viewer.h"

namespace {

std::string Trimmed(const std::string& Text) {
  const auto first = Text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return Text.substr(first, Text.find_last_not_of(" \t") - first + 1);
}

// The faces' names typed, split at commas, spaces and the Japanese comma.
std::vector<std::string> FaceNamesTyped(std::string Text) {
  for (const std::string comma : {"、", "，"})
    for (std::size_t at = Text.find(comma); at != std::string::npos; at = Text.find(comma)) Text.replace(at, comma.size(), ",");
  std::vector<std::string> names;
  std::string name;
  for (const char c : Text + ",") {
    if (c == ',' || c == ' ' || c == '\t') {
      if (!name.empty()) names.push_back(name);
      name.clear();
    } else {
      name += c;
    }
  }
  return names;
}

// Why point k (0 the start, 1 the end), typed as Text, is none.
std::string PointProblem(int SolidNo, std::size_t k, const std::string& Text, TCutProblem Problem, bool English) {
  const char* which = English ? (k == 0 ? "The start" : "The end") : (k == 0 ? "始点" : "終点");
  return CutPointProblem(SolidNo, which, Text, Problem, English);
}

// The core's reason a chain gives no path, in the language asked: its own
// words are English, naming the faces and the edge.
std::string ChainProblem(const std::string& Error, bool English) {
  if (English) return "No string over these faces: " + Error + ".";
  const auto after = [&](const std::string& Lead) { return Error.substr(Lead.size()); };
  if (Error.starts_with("the start is not on the chain's first face "))
    return "始点が最初の面 " + after("the start is not on the chain's first face ") + " の上にありません。";
  if (Error.starts_with("the end is not on the chain's last face "))
    return "終点が最後の面 " + after("the end is not on the chain's last face ") + " の上にありません。";
  if (Error.starts_with("faces ") && Error.ends_with(" share no edge")) {
    const std::string pair = Error.substr(6, Error.size() - 6 - std::string(" share no edge").size());
    const std::size_t and_ = pair.find(" and ");
    return "面 " + pair.substr(0, and_) + " と面 " + pair.substr(and_ + 5) + " は辺でつながっていません。";
  }
  if (Error.starts_with("the start lies on")) return "始点が面の境の辺の上にあります。面の並びは次の面から始めます。";
  if (Error.starts_with("the end lies on")) return "終点が面の境の辺の上にあります。面の並びは前の面で終えます。";
  if (Error.starts_with("the straight line meets corner "))
    return "展開した面の上で、まっすぐな糸が頂点 " + Error.substr(31, 1) + " を通ります。";
  if (Error.starts_with("the straight line"))
    return "この面の並びを展開すると、2点を結ぶまっすぐな糸が面の外に出ます。";
  return "この2点を結ぶ糸はありません。";
}

TPathOutcome NoPath(std::string Words) {
  TPathOutcome outcome;
  outcome.Words = std::move(Words);
  return outcome;
}

// "辺ABを 1:2 に分ける点" of a point on an edge, from its earlier letter.
std::string OnEdgeWords(int SolidNo, const TCutPoint& Point, bool English) {
  const TCornerLetters& letters = CornerLetters(SolidNo);
  int from = Point.From, to = Point.To;
  double fraction = Point.Fraction;
  if (letters.LetterOf(from) > letters.LetterOf(to)) std::swap(from, to), fraction = 1 - fraction;
  const std::string edge{letters.LetterOf(from), letters.LetterOf(to)};
  const std::string ratio = RatioWords(fraction);
  return English ? "the point dividing " + edge + " in " + ratio : "辺" + edge + "を " + ratio + " に分ける点";
}

}  // namespace

std::string PathLengthWords(const TSurfacePath& Path, const std::array<std::string, 2>& Names) {
  return Names[0] + Names[1] + " = " + Path.Length.Exact + " ≈ " + Decimals(Path.Length.Value, 3);
}

std::string PathCrossingWords(const TPathCrossing& Crossing, bool English) {
  return English ? "through the point dividing " + Crossing.Edge + " in " + Crossing.Ratio
                 : "辺" + Crossing.Edge + "を " + Crossing.Ratio + " に分ける点を通る";
}

TPathChoice PathChoiceOf(const TPathState& Path) {
  TPathChoice choice;
  choice.Points = {CutPointWords(Path.SolidNo, Path.From), CutPointWords(Path.SolidNo, Path.To)};
  choice.Shortest = Path.FaceCount == 0;
  for (int k = 0; k < Path.FaceCount; ++k)
    choice.Faces += (k == 0 ? "" : ",") + FaceLetters(Path.SolidNo, Path.Faces[static_cast<std::size_t>(k)]);
  return choice;
}

TPathOutcome PathOfChoice(int SolidNo, const TPathChoice& Choice, bool English) {
  TPathState state;
  state.SolidNo = SolidNo;
  for (std::size_t k = 0; k < 2; ++k) {
    const std::string text = Trimmed(Choice.Points[k]);
    if (text.empty())
      return NoPath(English ? "Choose the two ends: type A or AB:0.5." : "糸の両端を選びます: A や AB:0.5 のように入力します。");
    const TCutPointText point = ReadCutPoint(SolidNo, text);
    if (point.Problem != TCutProblem::None) return NoPath(PointProblem(SolidNo, k, text, point.Problem, English));
    (k == 0 ? state.From : state.To) = point.Point;
  }
  if (state.From == state.To)
    return NoPath(English ? "The two ends are one point." : "両端が同じ点です。");
  if (!Choice.Shortest) {
    const std::vector<std::string> names = FaceNamesTyped(Choice.Faces);
    if (names.empty())
      return NoPath(English ? "Type the faces in order, from the start's to the end's: ABCD,BCGF."
                            : "始点の面から終点の面まで、通る面を順に入力します: ABCD,BCGF。");
    if (names.size() > static_cast<std::size_t>(MaxPathFaces))
      return NoPath(English ? "At most " + std::to_string(MaxPathFaces) + " faces."
                            : "面は " + std::to_string(MaxPathFaces) + " までです。");
    for (const std::string& name : names) {
      const int face = FaceNamed(SolidNo, name);
      if (face < 0)
        return NoPath(English ? "Face " + QuotedForMessage(name, true) + " is no face of the " + SolidName(SolidNo, true) + "."
                              : "面 " + QuotedForMessage(name, false) + " は" + SolidName(SolidNo, false) + "の面ではありません。");
      state.Faces[static_cast<std::size_t>(state.FaceCount++)] = face;
    }
  }
  TPathOutcome outcome;
  outcome.Worked = SurfacePathOf(state);
  if (!outcome.Worked.Error.empty()) {
    outcome.Words = Choice.Shortest ? (English ? "No string joins the two points." : "この2点を結ぶ糸はありません。")
                                    : ChainProblem(outcome.Worked.Error, English);
    return outcome;
  }
  outcome.Path = state;
  outcome.Names = PathEndNames(SolidNo, state.From, state.To);
  std::string words = PathLengthWords(outcome.Worked, outcome.Names);
  for (std::size_t k = 0; k < 2; ++k) {
    const TCutPoint& end = k == 0 ? state.From : state.To;
    if (end.To != 0) words += "\n" + outcome.Names[k] + (English ? ": " : "：") + OnEdgeWords(SolidNo, end, English);
  }
  std::string faces;
  for (const std::string& f : outcome.Worked.FaceWords) faces += (faces.empty() ? "" : English ? ", " : "、") + f;
  words += "\n" + std::string(English ? "faces: " : "通る面：") + faces;
  for (const TPathCrossing& c : outcome.Worked.Crossings) words += "\n" + PathCrossingWords(c, English);
  outcome.Words = words;
  return outcome;
}

TPathOutcome ApplyPathChoice(TViewer& Viewer, const TPathChoice& Choice, bool English) {
  TPathOutcome outcome = PathOfChoice(Viewer.View.SolidNo, Choice, English);
  TTaskState tasks = Viewer.Tasks();
  tasks.Path = outcome.Path;
  Viewer.ShowTasks(tasks);
  return outcome;
}
