#include "CutChoice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "CornerLetters.h"
#include "RunErrors.h"
#include "SectionWords.h"
#include "ExactCorners.h"
#include "ExactCut.h"
#include "MessageText.h"
#include "SectionSteps.h"
#include "SolidTables.h"
#include "SolidWords.h"
#include "Viewer.h"
#include "Words.h"

namespace {

std::string Trimmed(const std::string& Text) {
  const auto first = Text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return Text.substr(first, Text.find_last_not_of(" \t") - first + 1);
}

// Why point k (0..2), typed as Text, is none.
std::string PointProblem(int SolidNo, std::size_t k, const std::string& Text, TCutProblem Problem, bool English) {
  const std::string n = std::to_string(k + 1);
  return CutPointProblem(SolidNo, English ? "Point " + n : "点 " + n, Text, Problem, English);
}

}  // namespace

std::string CutPointProblem(int SolidNo, const std::string& Which, const std::string& Text, TCutProblem Problem,
                            bool English) {
  const std::string solid = SolidName(SolidNo, English);
  const std::string last(1, static_cast<char>('A' + CornerLetters(SolidNo).Vertex.size() - 1));
  // As typed, but what steers or hides characters shown by its number and a long value cut short.
  const std::string quoted = QuotedForMessage(Text, English);
  switch (Problem) {
    case TCutProblem::NoCorner:
      return English ? Which + " " + quoted + " is no corner of the " + solid + " (A to " + last + ")."
                     : Which + " " + quoted + " は" + solid + "の頂点ではありません（A から " + last + "）。";
    case TCutProblem::NoEdge:
      return English ? Which + " " + quoted + " is on no edge of the " + solid + "."
                     : Which + " " + quoted + " は" + solid + "の辺の上にありません。";
    default:
      return English ? Which + " " + quoted + ": type a corner (A to " + last +
                           ") or a point on an edge (AB:0.25, from 0 to 1; a fraction AB:1/3; the ratio AP:PB, AB:1:2)."
                     : Which + " " + quoted + ": 頂点（A から " + last +
                           "）か、辺の上の点（AB:0.25 のように 0 から 1、分数で AB:1/3、比 AP:PB で AB:1:2）を入力します。";
  }
}

namespace {

// The exact cut of the plane asked last: the dialogs ask again at every
// change, mostly of what the plane does not hang on (the pieces, their gap,
// the corner and the face measured), and the dodecahedron's cut moved off
// its corners takes milliseconds to work out. One dialog asks at a time.
const TExactCut& ExactCutAsked(int SolidNo, const std::array<TCutPoint, 3>& Points, int ShiftTenths) {
  static struct {
    int SolidNo = 0, ShiftTenths = 0;
    std::array<TCutPoint, 3> Points{};
    TExactCut Cut;
  } last;
  if (last.SolidNo != SolidNo || last.Points != Points || last.ShiftTenths != ShiftTenths) {
    last.Cut = ExactCutOf(SolidNo, Points, ShiftTenths);
    last.SolidNo = SolidNo, last.Points = Points, last.ShiftTenths = ShiftTenths;
  }
  return last.Cut;
}

// An outcome that cuts nothing, and why.
TCutOutcome NoCut(std::string Words) {
  TCutOutcome outcome;
  outcome.Words = std::move(Words);
  return outcome;
}

}  // namespace

std::string CutShiftDigits(int Tenths) {
  if (Tenths == 0) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%+.1f", Tenths / 10.0);
  return text;
}

std::string CutApartDigits(int Tenths) {
  if (Tenths % CutApartSteps == 0) return std::to_string(Tenths / CutApartSteps);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", Tenths / static_cast<double>(CutApartSteps));
  return text;
}

const char* CutPiecesWords(TCutPieces Pieces) {
  switch (Pieces) {
    case TCutPieces::AsCut: return TWords::CutPiecesAsCut;
    case TCutPieces::Both: return TWords::CutPiecesBoth;
    case TCutPieces::First: return TWords::CutPiecesFirst;
    case TCutPieces::Second: return TWords::CutPiecesSecond;
  }
  throw ERangeError();
}

TCutOutcome CutOfChoice(int SolidNo, const TCutChoice& Choice, bool English) {
  std::array<TCutPoint, 3> points{};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string text = Trimmed(Choice.Points[k]);
    if (text.empty())
      return NoCut(English ? "Choose three points: click on the picture, or type A or AB:0.5."
                                    : "三つの点を選びます: 絵の上をクリックするか、A や AB:0.5 のように入力します。");
    const TCutPointText point = ReadCutPoint(SolidNo, text);
    if (point.Problem != TCutProblem::None) return NoCut(PointProblem(SolidNo, k, text, point.Problem, English));
    points[k] = point.Point;
  }
  const int tenths = RangeChecked(Choice.ShiftTenths, -CutShiftSteps, CutShiftSteps);
  const TSectionResult cut = CutSolid(SolidNo, points, tenths / 10.0);
  if (cut.Problem == TCutProblem::OnOneLine)
    return NoCut(English ? "The three points lie on one line." : "三つの点が一直線の上にあります。");
  if (cut.Problem != TCutProblem::None)
    return NoCut(English ? "The plane moved so far cuts nothing of the solid."
                                  : "ここまで動かした平面は立体を切りません。");
  TCutState state{SolidNo, points, tenths, Choice.Away};
  state.Pieces = Choice.Pieces;
  ShowCutApartAt(state, RangeChecked(Choice.ApartTenths, 0, CutApartSteps) / double{CutApartSteps},
                 Choice.ApartRun ? CutApartRunTicks : 0);
  TCutOutcome outcome;
  outcome.Section = cut.Section, outcome.Words = SectionFactsText(cut.Section, English), outcome.Cut = state;
  // The exact cut for the facts; should it find no section where the
  // decimals do (a plane grazing a corner), the decimals' facts alone.
  const TExactCut& exact = ExactCutAsked(SolidNo, points, tenths);
  if (exact.Problem != TCutProblem::None) return outcome;
  outcome.Words = CutFactsText(exact, English);
  const TCornerLetters& letters = CornerLetters(SolidNo);
  int corner = letters.VertexOf(Choice.Corner);
  // By default the first piece's first corner off the plane (its list
  // holds the solid's corners on the plane too), else A.
  if (corner == 0 && !exact.Pieces.empty())
    for (const std::string& c : exact.Pieces.front().Corners)
      if (c.size() == 1 && corner == 0 && CornerDistance(exact, letters.VertexOf(c.front())).Value > 0)
        corner = letters.VertexOf(c.front());
  if (corner == 0) corner = letters.VertexOf('A');
  const int faces = static_cast<int>(ExactSolid(SolidNo).Shape.Faces.size());
  outcome.Corner = letters.LetterOf(corner);
  outcome.Face = Choice.Face >= 0 && Choice.Face < faces ? Choice.Face : 0;
  outcome.CornerWords = CornerDistanceText(exact, corner, English);
  outcome.FaceWords = FaceAngleText(exact, outcome.Face, English);
  return outcome;
}

std::vector<std::string> CutCornerNames(int SolidNo) {
  std::vector<std::string> names;
  for (const int v : CornerLetters(SolidNo).Vertex) names.emplace_back(1, CornerLetters(SolidNo).LetterOf(v));
  return names;
}

std::vector<std::string> CutFaceNames(int SolidNo) {
  std::vector<std::string> names;
  for (std::size_t f = 0; f < ExactSolid(SolidNo).Shape.Faces.size(); ++f)
    names.push_back(FaceLetters(SolidNo, static_cast<int>(f)));
  return names;
}

TCutOutcome ApplyCutChoice(TViewer& Viewer, const TCutChoice& Choice, bool English) {
  TCutOutcome outcome = CutOfChoice(Viewer.View.SolidNo, Choice, English);
  TTaskState tasks = Viewer.Tasks();
  // The construction's step and guess stay while the plane does: the
  // pieces or the corner measured change around them.
  const std::optional<TCutState> before = tasks.Cut;
  tasks.Cut = outcome.Cut;
  if (before && tasks.Cut && before->SolidNo == tasks.Cut->SolidNo && before->Points == tasks.Cut->Points &&
      before->ShiftTenths == 0 && tasks.Cut->ShiftTenths == 0) {
    tasks.Cut->StepShown = before->StepShown;
    tasks.Cut->Guess = before->Guess;
  }
  Viewer.ShowTasks(tasks);
  return outcome;
}

std::string PickCutPoint(const TViewer& Viewer, std::int32_t X, std::int32_t Y) {
  const TKivoImage& image = Viewer.Image;
  // Only where the solid stands whole or cut: not while another task has
  // the picture (the unfolding parts its corners).
  const TShownTasks shown = TasksShown(Viewer.Tasks(), Viewer.View.SolidNo);
  if (!image.HasPicture() || (!shown.empty() && shown.front()->Place == TTaskPlace::Alone)) return {};
  // Read against the solid's centre where the frame moved it aside.
  const TPoint shift = TasksSolidShift(Viewer.Tasks(), Viewer.View.SolidNo, image, Viewer.MotionGraph());
  X -= shift.X, Y -= shift.Y;
  const int solid = Viewer.View.SolidNo;
  const TSolidShape& shape = ExactSolid(solid).Shape;
  const TCornerLetters& letters = CornerLetters(solid);
  const auto pixel = [&](const TPoint3D& p, double& x, double& y) {
    double px = 0, py = 0;
    std::int32_t ix = 0, iy = 0;
    image.WorldToPlane(p.X, p.Y, p.Z, px, py);
    image.PlaneToPixel(px, py, ix, iy);
    x = ix, y = iy;
  };
  const auto distance = [&](const TPoint3D& p) {
    double x = 0, y = 0;
    pixel(p, x, y);
    return std::hypot(x - X, y - Y);
  };
  // A corner first: the nearest within reach.
  const double cornerReach = image.DevicePixels(CornerPickPixels);
  int corner = 0;
  double best = std::numeric_limits<double>::infinity();
  for (int v : shape.Vertices) {
    const double d = distance(Vertices(v));
    if (d <= cornerReach && d < best) corner = v, best = d;
  }
  if (corner != 0) return std::string(1, letters.LetterOf(corner));

  // Else the edge nearest to the click within reach, and on it the tenth
  // nearest to the click (as drawn, so also in perspective).
  const double edgeReach = image.DevicePixels(EdgePickPixels);
  const TSolidEdge* edge = nullptr;
  best = std::numeric_limits<double>::infinity();
  for (const TSolidEdge& e : shape.Edges) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    pixel(Vertices(e.A), ax, ay);
    pixel(Vertices(e.B), bx, by);
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((X - ax) * dx + (Y - ay) * dy) / length2, 0.0, 1.0) : 0.0;
    const double d = std::hypot(ax + t * dx - X, ay + t * dy - Y);
    if (d <= edgeReach && d < best) edge = &e, best = d;
  }
  if (edge == nullptr) return {};
  // From the earlier letter to the later.
  int from = edge->A, to = edge->B;
  if (letters.LetterOf(from) > letters.LetterOf(to)) std::swap(from, to);
  int tenth = 0;
  best = std::numeric_limits<double>::infinity();
  for (int k = 0; k <= 10; ++k) {
    const double d = distance(Mix(1 - k / 10.0, Vertices(from), k / 10.0, Vertices(to)));
    if (d < best) tenth = k, best = d;
  }
  if (tenth == 0) return std::string(1, letters.LetterOf(from));
  if (tenth == 10) return std::string(1, letters.LetterOf(to));
  return std::string{letters.LetterOf(from), letters.LetterOf(to), ':', '0', '.', static_cast<char>('0' + tenth)};
}
