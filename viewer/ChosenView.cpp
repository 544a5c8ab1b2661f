#include "ChosenView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "CornerLetters.h"
#include "CountFrame.h"
#include "CutChoice.h"
#include "FamilyChoice.h"
#include "NetTrees.h"
#include "NumberText.h"
#include "Frame.h"
#include "PanelForm.h"
#include "Section.h"
#include "SectionSteps.h"
#include "SolidFamily.h"
#include "SurfacePath.h"
#include "TaskState.h"
#include "Tasks.h"
#include "ViewNames.h"
#include "ViewSettings.h"
#include "Viewer.h"

namespace {

// A number as vorn-render's options take it (NumberText.h); nothing when
// it is not one.
std::optional<double> Number(std::string_view Text) { return ReadNumber(Text); }

// A number from Lo to Hi, nothing otherwise.
std::optional<double> Within(std::string_view Text, double Lo, double Hi) {
  const std::optional<double> x = Number(Text);
  if (!x || *x < Lo || *x > Hi) return std::nullopt;
  return x;
}


// A whole number from 0, in any form a number takes ("12", "1.2e1").
std::optional<int> Whole(std::string_view Text) {
  const std::optional<int> value = ReadWholeNumber(Text);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

// A flag: given bare or as 1, on, yes, true; or turned off by 0, off, no, false.
std::optional<bool> Flag(std::string_view Text) {
  for (const char* on : {"", "1", "on", "yes", "true"})
    if (Text == on) return true;
  for (const char* off : {"0", "off", "no", "false"})
    if (Text == off) return false;
  return std::nullopt;
}

// "%20", "+" and the rest of an address's escapes; nothing for a broken one.
std::optional<std::string> Decoded(std::string_view Text) {
  std::string out;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '+') {
      out += ' ';
    } else if (Text[i] != '%') {
      out += Text[i];
    } else {
      const auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
      };
      // Both hex digits must be there: "%2" at the end of the text is refused, while "%20" passes
      // and gives 2 * 16 + 0 = 32, a space.
      if (i + 2 >= Text.size()) return std::nullopt;
      const int high = hex(Text[i + 1]), low = hex(Text[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

// Hundredths as the fields write them, with no zeros past the last digit.
std::string Decimal(int Hundredths) {
  // The sign is written apart from the number, because -25 / 100 is 0 and would lose it.
  std::string out = Hundredths < 0 ? "-" : "";
  const int magnitude = std::abs(Hundredths);
  out += std::to_string(magnitude / 100);
  const int fraction = magnitude % 100;
  // 50 gives ".5", 5 gives ".05" and 25 gives ".25"; a whole number gets no point at all.
  if (fraction != 0) out += fraction % 10 == 0 ? "." + std::to_string(fraction / 10)
                                               : (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
  return out;
}

constexpr TViewName DualName[] = {{"dual", 1}};
constexpr TViewName FitName[] = {{"fit", 1}};
constexpr TViewName CutAwayNames[] = {{"dotted", static_cast<int>(TCutAway::Dotted)},
                                      {"hidden", static_cast<int>(TCutAway::Hidden)}};
// The pieces shown as cut have no word: that is the cut without one.
constexpr TViewName CutPieceNames[] = {{"both", static_cast<int>(TCutPieces::Both)},
                                       {"1", static_cast<int>(TCutPieces::First)},
                                       {"2", static_cast<int>(TCutPieces::Second)}};

// Whether a gap in edges is a whole number of the slider's tenths.
bool OnTenth(double Apart) {
  return std::abs(Apart * CutApartSteps - std::round(Apart * CutApartSteps)) <= 1e-9;
}

const char* NameOf(std::span<const TViewName> Names, int Value) {
  for (const TViewName& n : Names)
    if (n.Value == Value) return n.Name;
  return "";
}

// X as few decimals as read back as X.
std::string ShortestDigits(double X) {
  return FewestDecimals(X, [X](const std::string& digits) { return Number(digits) == X; });
}

}  // namespace

// A setting given as 0 or false still counts as given; only a view with no field set is empty.
bool TChosenView::IsEmpty() const { return *this == TChosenView{}; }

std::string ChooseSetting(TChosenView& View, std::string_view Name, std::string_view Value) {
  const std::string value(Value);
  if (Name == "solid") {
    const std::optional<int> solid = ValueOfName(SolidNames(), value);
    if (!solid) return "one of " + NameList(SolidNames());
    View.Solid = *solid - 1;
  } else if (Name == "outline") {
    std::uint8_t marks = 0;
    bool dual = false;
    for (std::string_view part : SplitAt(Value, ',')) {
      const std::optional<int> mode = ValueOfName(OutlineNames(), part);
      if (!mode && ValueOfName(DualName, part)) {
        dual = true;
        continue;
      }
      if (!mode) return "a comma-separated list of " + NameList(OutlineNames()) + ", dual";
      marks = static_cast<std::uint8_t>(marks | (1u << *mode));
    }
    // The dual alone is drawn over the regular outline, as with no mark.
    View.Outlines = marks != 0 ? marks : std::uint8_t{1u << static_cast<int>(TShapeMode::Regular)};
    if (dual) View.Dual = true;
  } else if (Name == "color") {
    const std::optional<int> color = ValueOfName(ColorNames(), value);
    if (!color) return "one of " + NameList(ColorNames());
    View.Color = *color - 1;
  } else if (Name == "fill") {
    const std::optional<int> fill = ValueOfName(FillNames(), value);
    if (!fill) return "one of " + NameList(FillNames());
    View.Fill = *fill;
  } else if (Name == "look-at") {
    const TControlForm& field = PanelControl("UpdObjectX");
    const std::vector<std::string_view> parts = SplitAt(Value, ',');
    std::array<int, 3> xyz{};
    bool good = parts.size() == 3;
    // Bounded as given, then rounded to the fields' hundredths.
    for (std::size_t i = 0; good && i < 3; ++i) {
      const std::optional<double> x = Within(parts[i], field.Min / 100.0, field.Max / 100.0);
      good = x.has_value();
      if (good) xyz[i] = static_cast<int>(std::lround(*x * 100));
    }
    if (!good) return "X,Y,Z each from -1.00 to 1.00";
    View.LookAt = xyz;
  } else if (Name == "speed") {
    const TControlForm& bar = PanelControl("BarSpeed");
    const std::optional<int> speed = Whole(Value);
    if (!speed || *speed < bar.Min || *speed > bar.Max)
      return "a whole number from " + std::to_string(bar.Min) + " to " + std::to_string(bar.Max);
    View.Speed = *speed;
  } else if (Name == "perspective" || Name == "axes" || Name == "stopped" || Name == "letters" || Name == "views" ||
             Name == "dual") {
    const std::optional<bool> on = Flag(Value);
    if (!on) return "no value, or one of 1, 0, on, off, yes, no, true, false";
    (Name == "perspective" ? View.Perspective
     : Name == "axes"      ? View.Axes
     : Name == "stopped"   ? View.Stopped
     : Name == "letters"   ? View.Letters
     : Name == "views"     ? View.Views
                           : View.Dual) = *on;
  } else if (Name == "lat" || Name == "lon") {
    const std::optional<int> angle = Whole(Value);
    if (!angle || *angle > 359) return "a whole number of degrees from 0 to 359";
    (Name == "lat" ? View.Lat : View.Lon) = *angle;
  } else if (Name == "zoom") {
    if (ValueOfName(FitName, Value)) {
      View.ZoomFit = true;
      View.Zoom.reset();
      return {};
    }
    const std::optional<double> zoom = Within(Value, 0.25, 8);
    if (!zoom) return "a factor from 0.25 to 8, or fit";
    // To the nearest of the wheel's steps, a third of an octave each.
    View.Zoom = static_cast<int>(std::lround(3 * std::log2(*zoom)));
    View.ZoomFit.reset();
  } else if (Name == "cut") {
    const std::vector<std::string_view> points = SplitAt(Value, ',');
    if (points.size() != 3 || std::any_of(points.begin(), points.end(), [](std::string_view p) { return p.empty(); }))
      return "three points P,Q,R, each a corner (A) or a point on an edge (AB:0.25)";
    View.Cut = std::array<std::string, 3>{std::string(points[0]), std::string(points[1]), std::string(points[2])};
  } else if (Name == "path") {
    const std::vector<std::string_view> points = SplitAt(Value, ',');
    if (points.size() != 2 || std::any_of(points.begin(), points.end(), [](std::string_view p) { return p.empty(); }))
      return "two points X,Y, each a corner (A) or a point on an edge (AB:0.25)";
    View.Path = std::array<std::string, 2>{std::string(points[0]), std::string(points[1])};
  } else if (Name == "path-over") {
    const std::vector<std::string_view> faces = SplitAt(Value, ',');
    if (faces.size() > static_cast<std::size_t>(MaxPathFaces) ||
        std::any_of(faces.begin(), faces.end(), [](std::string_view f) { return f.empty(); }))
      return "at most " + std::to_string(MaxPathFaces) + " faces F1,F2,… by their corners' letters (ABFE)";
    View.PathOver = std::vector<std::string>(faces.begin(), faces.end());
  } else if (Name == "cut-shift") {
    const std::optional<double> shift = Within(Value, -CutShiftSteps / 10.0, CutShiftSteps / 10.0);
    const long tenths = shift ? std::lround(*shift * 10) : 0;
    if (!shift || std::abs(*shift * 10 - static_cast<double>(tenths)) > 1e-9)
      return "edges from -1.5 to 1.5 in tenths";
    View.CutShift = static_cast<int>(tenths);
  } else if (Name == "cut-away") {
    const std::optional<int> away = ValueOfName(CutAwayNames, Value);
    if (!away) return "dotted or hidden";
    View.CutAway = static_cast<TCutAway>(*away);
  } else if (Name == "cut-piece") {
    const std::optional<int> piece = ValueOfName(CutPieceNames, Value);
    if (!piece) return "both, 1 or 2";
    View.CutPiece = static_cast<TCutPieces>(*piece);
  } else if (Name == "cut-apart") {
    // Any gap on the way of a run; a still one is a tenth (ReadLinkInto).
    const std::optional<double> apart = Within(Value, 0, 1);
    if (!apart) return "edges from 0 to 1";
    View.CutApart = *apart;
  } else if (Name == "cut-step") {
    const std::optional<int> step = Whole(Value);
    if (!step || *step > MaxStepShown) return "a step from 0 to the construction's last";
    View.CutStep = *step;
  } else if (Name == "cut-guess") {
    const std::optional<bool> on = Flag(Value);
    if (!on) return "no value, or one of 1, 0, on, off, yes, no, true, false";
    View.CutGuess = *on;
  } else if (Name == "cut-apart-run") {
    const std::optional<int> run = Whole(Value);
    if (!run || *run < 1 || *run > MaxCutApartRun) return "ticks from 1 to " + std::to_string(MaxCutApartRun);
    View.CutApartRun = *run;
  } else if (Name == "turn") {
    const std::optional<double> turn = Within(Value, -360, 360);
    if (!turn) return "degrees from -360 to 360";
    View.Turn = *turn;
  } else if (Name == "morph" || Name == "unfold") {
    const std::optional<double> t = Within(Value, 0, 1);
    if (!t) return "a number from 0 to 1";
    (Name == "morph" ? View.Morph : View.Unfold) = *t;
  } else if (Name == "net") {
    // Its solid's count is known once all is read (ReadLinkInto).
    const std::optional<int> net = Whole(Value);
    if (!net || *net < 0 || *net > MaxNetNumber) return "a net's number from 0 to " + std::to_string(MaxNetNumber);
    View.Net = *net;
  } else if (Name == "count") {
    const std::optional<TCountWhat> what = CountWhatNamed(Value);
    if (!what) return "corners, edges or faces";
    View.Count = *what;
  } else if (Name == "count-at" || Name == "count-run") {
    const bool at = Name == "count-at";
    const std::optional<int> n = Whole(Value);
    const int lo = at ? 0 : 1, hi = at ? MaxCounted : MaxCountRun;
    if (!n || *n < lo || *n > hi)
      return (at ? "how many counted, " : "ticks a step, ") + std::to_string(lo) + " to " + std::to_string(hi);
    (at ? View.CountAt : View.CountRun) = *n;
  } else if (Name == "morph-run") {
    const std::optional<int> run = Whole(Value);
    if (!run || *run < 1 || *run > MaxFamilyRun) return "ticks from 1 to " + std::to_string(MaxFamilyRun);
    View.MorphRun = *run;
  } else if (Name == "move") {
    TMotionWords words = View.Move.value_or(TMotionWords{});
    if (std::string bad = AddMovingPointWords(words, Value); !bad.empty()) return bad;
    View.Move = words;
  } else if (Name.starts_with("move-")) {
    TMotionWords words = View.Move.value_or(TMotionWords{});
    std::int64_t length = 0;
    std::string unit;
    TRational time;
    if (Name == "move-edge") {
      if (!ReadEdgeLength(Value, length, unit)) return "a whole length from 1 to 10000 and its unit (6cm)";
      words.Edge = value;
    } else if (Name == "move-figure") {
      if (Value.size() < 2 || Value.size() > static_cast<std::size_t>(MaxFigureLetters) ||
          !std::all_of(Value.begin(), Value.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return "the figure's corners and points, 2 to " + std::to_string(MaxFigureLetters) + " capital letters (AEPQ)";
      words.Figure = value;
    } else if (Name == "move-at") {
      if (!ReadExactTime(Value, time)) return "seconds from 0, a decimal (2.5) or a fraction (5/2)";
      words.At = value;
    } else if (Name == "move-run") {
      const std::optional<int> run = Whole(Value);
      if (!run || *run < 1 || *run > MaxMotionRun) return "ticks from 1 to " + std::to_string(MaxMotionRun);
      words.Run = *run;
    } else if (Name == "move-graph") {
      const std::optional<bool> graph = Flag(Value);
      if (!graph) return "on or off (0)";
      words.Graph = *graph;
    } else {
      return "a setting of the view";
    }
    View.Move = words;
  } else {
    return "a setting of the view";
  }
  return {};
}

namespace {

// The query of a link: after its "?" (a whole address's, or one alone),
// up to a "#".
std::string_view QueryOf(std::string_view Link) {
  const std::size_t mark = Link.find('?');
  if (mark != std::string_view::npos) Link.remove_prefix(mark + 1);
  else if (Link.find('=') == std::string_view::npos && Link.find("://") != std::string_view::npos) return {};
  return Link.substr(0, Link.find('#'));
}

// The link's parts as names and values, percent-decoded; a broken one is
// left out.
template <class TPart>
void ForEachPart(std::string_view Link, TPart&& Part) {
  for (std::string_view part : SplitAt(QueryOf(Link), '&')) {
    const std::size_t equals = part.find('=');
    const std::optional<std::string> name = Decoded(part.substr(0, equals));
    const std::optional<std::string> value =
        equals == std::string_view::npos ? std::string() : Decoded(part.substr(equals + 1));
    if (name && value) Part(*name, *value);
  }
}

// The cut's points of solid 1..5, or nothing where one is no point of it
// or the three cut nothing.
// A moving point's letter stands for where Motion (if any) puts it now.
std::optional<std::array<TCutPoint, 3>> CutPointsOf(int SolidNo, const std::array<std::string, 3>& Words,
                                                    const TMotionState* Motion = nullptr) {
  std::array<TCutPoint, 3> points{};
  for (std::size_t k = 0; k < 3; ++k) {
    const TCutPointText point = ReadPointAt(SolidNo, Words[k], Motion);
    if (point.Problem != TCutProblem::None) return std::nullopt;
    points[k] = point.Point;
  }
  return points;
}

int SolidOf(const TChosenView& View) { return View.Solid ? *View.Solid + 1 : PanelControl("RdoMensuu").Start + 1; }

// The moving points the view gives on solid SolidNo, none where it gives none.
std::optional<TMotionState> MotionOfView(int SolidNo, const TChosenView& View) {
  if (!View.Move) return std::nullopt;
  TMotionRead read = MotionOfWords(SolidNo, *View.Move);
  if (!read.Error.empty()) return std::nullopt;
  return read.Motion;
}

// The path the view gives on solid SolidNo, none where its points or faces
// are none of the solid's or no straight line runs over them.
std::optional<TPathState> PathStateOf(int SolidNo, const TChosenView& View) {
  if (!View.Path) return std::nullopt;
  TPathState path;
  path.SolidNo = SolidNo;
  const std::optional<TMotionState> motion = MotionOfView(SolidNo, View);
  for (std::size_t k = 0; k < 2; ++k) {
    const TCutPointText point = ReadPointAt(SolidNo, (*View.Path)[k], motion ? &*motion : nullptr);
    if (point.Problem != TCutProblem::None || !point.Error.empty()) return std::nullopt;
    (k == 0 ? path.From : path.To) = point.Point;
  }
  if (View.PathOver) {
    if (View.PathOver->size() > static_cast<std::size_t>(MaxPathFaces)) return std::nullopt;
    for (const std::string& name : *View.PathOver) {
      const int face = FaceNamed(SolidNo, name);
      if (face < 0) return std::nullopt;
      path.Faces[static_cast<std::size_t>(path.FaceCount++)] = face;
    }
  }
  if (!SurfacePathOf(path).Error.empty()) return std::nullopt;
  return path;
}

}  // namespace

bool PathFitsSolid(const TChosenView& View) { return !View.Path || PathStateOf(SolidOf(View), View).has_value(); }

bool CutFitsSolid(const TChosenView& View) {
  if (!View.Cut) return true;
  const std::optional<TMotionState> motion = MotionOfView(SolidOf(View), View);
  const std::optional<std::array<TCutPoint, 3>> points = CutPointsOf(SolidOf(View), *View.Cut, motion ? &*motion : nullptr);
  return points && SectionOfCut({SolidOf(View), *points, View.CutShift.value_or(0), TCutAway::Dotted});
}

bool MotionFitsSolid(const TChosenView& View) {
  return !View.Move || MotionOfWords(SolidOf(View), *View.Move).Error.empty();
}

bool StepsFitCut(const TChosenView& View) {
  if (!View.CutStep && !View.CutGuess.value_or(false)) return true;
  if (!View.Cut || View.CutShift.value_or(0) != 0) return false;
  const std::optional<std::array<TCutPoint, 3>> points = CutPointsOf(SolidOf(View), *View.Cut);
  if (!points) return false;
  const TSectionSteps steps = SectionSteps(SolidOf(View), *points);
  return steps.Error.empty() && View.CutStep.value_or(0) <= static_cast<int>(steps.Steps.size());
}

bool NetFitsSolid(const TChosenView& View) { return !View.Net || *View.Net <= NetCount(SolidOf(View)); }

void ReadLinkInto(TChosenView& View, std::string_view Link) {
  ForEachPart(Link, [&](const std::string& name, const std::string& value) {
    if (name == "lang") return;
    // A setting that is not one is left out; the rest stand.
    TChosenView tried = View;
    if (ChooseSetting(tried, name, value).empty()) View = tried;
  });
  // The moving points first: the cut's and the path's points may name them.
  if (View.Move) {
    // A length, a time or a figure that is none goes alone; the points stay.
    TMotionWords& move = *View.Move;
    const auto fails = [&](std::string_view Word) { return MotionOfWords(SolidOf(View), move).Error.starts_with(Word); };
    if (fails("move-edge: ")) move.Edge.clear();
    if (fails("move-figure: ")) move.Figure.clear();
    if (fails("move-at: ")) move.At.clear();
    if (fails("move-figure: ")) move.Figure.clear();
  }
  if (!MotionFitsSolid(View)) View.Move.reset();
  // A cut of points the solid has not, or that cut nothing, is left out;
  // so is a still gap between the slider's tenths.
  if (!CutFitsSolid(View)) View.Cut.reset();
  // Steps past the construction's last, or of a plane moved off its points.
  if (!StepsFitCut(View)) View.CutStep.reset(), View.CutGuess.reset();
  // A path that is none of the solid's goes with its chain.
  if (!PathFitsSolid(View) || !View.Path) View.Path.reset(), View.PathOver.reset();
  if (!NetFitsSolid(View)) View.Net.reset();
  if (View.CutApart && !View.CutApartRun && !OnTenth(*View.CutApart)) View.CutApart.reset();
}

TChosenView ViewOfLink(std::string_view Query) {
  TChosenView view;
  ReadLinkInto(view, Query);
  return view;
}

bool LooksLikeLink(std::string_view Text) {
  return Text.find('?') != std::string_view::npos || Text.find('=') != std::string_view::npos ||
         Text.find("://") != std::string_view::npos;
}

std::string LanguageOfLink(std::string_view Query) {
  std::string lang;
  ForEachPart(Query, [&](const std::string& name, const std::string& value) {
    if (name == "lang") lang = value;
  });
  return lang;
}

std::string LinkOfView(const TChosenView& View) {
  const TChosenView start = StartChosenView();
  std::string query;
  const auto add = [&](const char* name, const std::string& value) {
    query += (query.empty() ? "" : "&") + std::string(name) + (value.empty() ? "" : "=" + value);
  };
  const auto differs = [](const auto& given, const auto& from) { return given.has_value() && given != from; };
  if (differs(View.Solid, start.Solid)) add("solid", NameOf(SolidNames(), *View.Solid + 1));
  if (differs(View.Outlines, start.Outlines)) {
    std::string names;
    for (const TViewName& n : OutlineNames())
      if ((static_cast<unsigned>(*View.Outlines) >> n.Value) & 1u) names += (names.empty() ? "" : ",") + std::string(n.Name);
    add("outline", names);
  }
  if (differs(View.Color, start.Color)) add("color", NameOf(ColorNames(), *View.Color + 1));
  if (differs(View.Fill, start.Fill)) add("fill", NameOf(FillNames(), *View.Fill));
  if (differs(View.Perspective, start.Perspective)) add("perspective", *View.Perspective ? "" : "0");
  if (differs(View.LookAt, start.LookAt)) {
    const std::array<int, 3>& p = *View.LookAt;
    add("look-at", Decimal(p[0]) + "," + Decimal(p[1]) + "," + Decimal(p[2]));
  }
  if (differs(View.Axes, start.Axes)) add("axes", *View.Axes ? "" : "0");
  if (differs(View.Speed, start.Speed)) add("speed", std::to_string(*View.Speed));
  // The tasks, each with what belongs to it.
  if (View.Letters.value_or(false)) add("letters", "");
  if (View.Cut) {
    const std::array<std::string, 3>& p = *View.Cut;
    add("cut", p[0] + "," + p[1] + "," + p[2]);
    if (View.CutShift.value_or(0) != 0) add("cut-shift", ShortestDigits(*View.CutShift / 10.0));
    if (View.CutAway.value_or(TCutAway::Dotted) != TCutAway::Dotted) add("cut-away", NameOf(CutAwayNames, static_cast<int>(*View.CutAway)));
    if (View.CutPiece.value_or(TCutPieces::AsCut) != TCutPieces::AsCut)
      add("cut-piece", NameOf(CutPieceNames, static_cast<int>(*View.CutPiece)));
    if (View.CutApart.value_or(0) != 0) add("cut-apart", ShortestDigits(*View.CutApart));
    if (View.CutApartRun.value_or(0) != 0) add("cut-apart-run", std::to_string(*View.CutApartRun));
    if (View.CutStep) add("cut-step", std::to_string(*View.CutStep));
    if (View.CutGuess.value_or(false)) add("cut-guess", "");
  }
  if (View.Views.value_or(false)) {
    add("views", "");
    if (View.Turn.value_or(0) != 0) add("turn", ShortestDigits(*View.Turn));
  }
  if (View.Morph) {
    add("morph", MorphWords(SolidOf(View), *View.Morph));
    if (View.MorphRun.value_or(0) != 0) add("morph-run", std::to_string(*View.MorphRun));
  }
  if (View.Dual.value_or(false)) add("dual", "");
  if (View.Path) {
    add("path", (*View.Path)[0] + "," + (*View.Path)[1]);
    if (View.PathOver && !View.PathOver->empty()) {
      std::string faces;
      for (const std::string& f : *View.PathOver) faces += (faces.empty() ? "" : ",") + f;
      add("path-over", faces);
    }
  }
  if (View.Move) {
    const TMotionWords& m = *View.Move;
    for (const std::string& point : m.Points) add("move", point);
    if (!m.Edge.empty()) add("move-edge", m.Edge);
    if (!m.Figure.empty()) add("move-figure", m.Figure);
    if (!m.At.empty() && m.At != "0") add("move-at", m.At);
    if (m.Run != 0) add("move-run", std::to_string(m.Run));
    if (!m.Graph) add("move-graph", "0");
  }
  if (View.Count) {
    add("count", CountWhatName(*View.Count));
    if (View.CountAt.value_or(0) != 0) add("count-at", std::to_string(*View.CountAt));
    if (View.CountRun.value_or(0) != 0) add("count-run", std::to_string(*View.CountRun));
  }
  if (View.Net.value_or(0) != 0) add("net", std::to_string(*View.Net));
  if (View.Unfold) add("unfold", ShortestDigits(*View.Unfold));
  if (differs(View.Lat, start.Lat)) add("lat", std::to_string(*View.Lat));
  if (differs(View.Lon, start.Lon)) add("lon", std::to_string(*View.Lon));
  if (View.ZoomFit.value_or(false)) add("zoom", "fit");
  else if (differs(View.Zoom, start.Zoom)) add("zoom", ZoomWords(*View.Zoom));
  if (differs(View.Stopped, start.Stopped)) add("stopped", *View.Stopped ? "" : "0");
  return query;
}

TChosenView StartChosenView() {
  TChosenView v;
  v.Solid = PanelControl("RdoMensuu").Start;
  v.Outlines = 1u << static_cast<int>(TShapeMode::Regular);  // marked as the window starts
  v.Color = PanelControl("RdoColor").Start;
  v.Fill = PanelControl("RdoPaint").Start;
  v.Perspective = PanelControl("RdoTouei").Start == 1;
  v.LookAt = std::array<int, 3>{PanelControl("UpdObjectX").Start, PanelControl("UpdObjectY").Start,
                                PanelControl("UpdObjectZ").Start};
  v.Axes = PanelControl("ChkAxis").Start == 1;
  v.Speed = PanelControl("BarSpeed").Start;
  v.Stopped = false;
  // The first frame's angles: a tick on from where the orbit starts.
  TViewSettings first = StartViewSettings();
  AdvanceOrbit(first);
  v.Lat = first.OrbitLat;
  v.Lon = first.OrbitLon;
  v.Zoom = 0;
  return v;
}

std::string LinkToHandOver(std::string_view PageAddress, const std::string& Query) {
  if (PageAddress.empty()) return Query.empty() ? "vorn" : "vorn '?" + Query + "'";
  return std::string(PageAddress) + (Query.empty() ? "" : "?" + Query);
}

std::string ZoomWords(int Step) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%.2f", std::exp2(Step / 3.0));
  std::string words = digits;
  while (words.back() == '0') words.pop_back();
  if (words.back() == '.') words.pop_back();
  return words;
}

std::string MorphWords(int SolidNo, double T) {
  // As the dialogs write it where that reads back as the same t (a
  // thousandth, a stop); otherwise every digit it takes.
  const std::string digits = FamilyTDigits(SolidNo, T);
  const std::optional<double> back = Number(digits);
  return back && SnappedToStop(SolidNo, *back, FamilyLinkReach) == T ? digits : ShortestDigits(T);
}

void SetChosenTasks(TViewer& Viewer, const TChosenView& View, bool FirstByTick) {
  TViewSettings& settings = Viewer.View;
  if (View.Zoom) Viewer.SetZoomStep(std::clamp(*View.Zoom, TViewer::MinZoomStep, TViewer::MaxZoomStep));
  if (View.ZoomFit) Viewer.SetZoomFit(*View.ZoomFit);
  if (View.Lat) settings.OrbitLat = *View.Lat;
  if (View.Lon) settings.OrbitLon = *View.Lon;
  const int solid = settings.SolidNo;
  TTaskState tasks = Viewer.Tasks();
  if (View.Letters) tasks.Letters = *View.Letters;
  if (View.Cut) {
    const std::optional<TMotionState> motion = MotionOfView(solid, View);
    const std::optional<std::array<TCutPoint, 3>> points = CutPointsOf(solid, *View.Cut, motion ? &*motion : nullptr);
    if (points) {
      TCutState cut{solid, *points, View.CutShift.value_or(0), View.CutAway.value_or(TCutAway::Dotted)};
      cut.Pieces = View.CutPiece.value_or(TCutPieces::AsCut);
      ShowCutApartAt(cut, View.CutApart.value_or(0), View.CutApartRun.value_or(0));
      cut.StepShown = View.CutStep.value_or(-1);
      cut.Guess = View.CutGuess.value_or(false);
      tasks.Cut = cut;
    }
  }
  if (View.Views) tasks.ViewsTurn = *View.Views ? std::optional<double>(View.Turn.value_or(0)) : std::nullopt;
  if (View.Morph) ShowFamilyAt(tasks, SnappedToStop(solid, *View.Morph, FamilyLinkReach), View.MorphRun.value_or(0));
  if (View.Dual) tasks.Dual = *View.Dual;
  if (View.Path)
    if (const std::optional<TPathState> path = PathStateOf(solid, View)) tasks.Path = path;
  if (View.Move)
    if (const TMotionRead motion = MotionOfWords(solid, *View.Move); motion.Error.empty()) tasks.Motion = motion.Motion;
  if (View.Count) tasks.Count = TCountState{*View.Count, View.CountAt.value_or(0), View.CountRun.value_or(0), 0};
  if (View.Unfold) ShowUnfoldingAt(tasks, *View.Unfold);
  if (View.Net) ChooseNet(tasks, solid, *View.Net <= NetCount(solid) ? *View.Net : 0);
  if (FirstByTick) {
    // A tick back, so that the first tick shows the pose and the clocks given.
    if (View.Lat) RetreatOrbit(settings);
    StepTasks(tasks, solid, -1);
  }
  Viewer.SetTasks(tasks);
}

void ReadShownTasks(TChosenView& View, const TViewer& Viewer, bool Stopped) {
  const TViewSettings& settings = Viewer.View;
  const TTaskState& tasks = Viewer.Tasks();
  if (Stopped) View.Lat = settings.OrbitLat;
  View.Lon = settings.OrbitLon;
  View.Zoom = Viewer.ZoomStep();
  View.ZoomFit = Viewer.ZoomFits();
  View.Letters = tasks.Letters;
  if (tasks.Cut && tasks.Cut->SolidNo == settings.SolidNo) {
    std::array<std::string, 3> words;
    for (std::size_t k = 0; k < 3; ++k) words[k] = CutPointWords(settings.SolidNo, tasks.Cut->Points[k]);
    View.Cut = words;
    View.CutShift = tasks.Cut->ShiftTenths;
    View.CutAway = tasks.Cut->Away;
    View.CutPiece = tasks.Cut->Pieces;
    // A running gap starts again where it started, or stands where it is while stopped.
    const int run = tasks.Cut->ApartRun;
    View.CutApart = run != 0 && Stopped ? CutApartNow(*tasks.Cut) : tasks.Cut->ApartTenths / double{CutApartSteps};
    View.CutApartRun = run;
    View.CutStep = tasks.Cut->StepShown >= 0 ? std::optional<int>(tasks.Cut->StepShown) : std::nullopt;
    View.CutGuess = tasks.Cut->Guess;
  }
  View.Views = tasks.ViewsTurn.has_value();
  if (tasks.ViewsTurn) View.Turn = *tasks.ViewsTurn;
  // A running family or unfolding moves on: its link starts it where it
  // started, or where it stands while stopped.
  if (tasks.FamilyT) {
    View.Morph = Stopped ? *FamilyTNow(tasks) : *tasks.FamilyT;
    View.MorphRun = tasks.FamilyRun;
  }
  View.Dual = tasks.Dual;
  if (tasks.Path && tasks.Path->SolidNo == settings.SolidNo) {
    View.Path = std::array<std::string, 2>{CutPointWords(settings.SolidNo, tasks.Path->From),
                                           CutPointWords(settings.SolidNo, tasks.Path->To)};
    View.PathOver.reset();
    if (tasks.Path->FaceCount > 0) {
      View.PathOver.emplace();
      for (int k = 0; k < tasks.Path->FaceCount; ++k)
        View.PathOver->push_back(FaceLetters(settings.SolidNo, tasks.Path->Faces[static_cast<std::size_t>(k)]));
    }
  }
  // A run moving on starts again where it was set, or stands where it is while stopped.
  if (tasks.Motion && tasks.Motion->SolidNo == settings.SolidNo) View.Move = WordsOfMotion(*tasks.Motion, Stopped);
  // A running count starts again where it started, or stands where it is while stopped.
  View.Count.reset(), View.CountAt.reset(), View.CountRun.reset();
  if (tasks.Count) {
    View.Count = tasks.Count->What;
    const int total = CountShownOf(settings, tasks, Viewer.Section()).Order.Total(tasks.Count->What);
    View.CountAt = Stopped ? CountedNow(*tasks.Count, total) : tasks.Count->Counted;
    View.CountRun = tasks.Count->Run;
  }
  if (tasks.Unfolding) View.Unfold = Stopped ? Viewer.UnfoldAmount() : 0.0;
  View.Net = NetNumberOn(tasks, settings.SolidNo);
}
