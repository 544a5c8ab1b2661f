// The figure's measure against the time, piece by piece, exactly: on a
// piece every point runs along one edge, so that a volume is a cubic in
// the time and a length or an area the root of a polynomial of degree 2
// or 4; each is found by interpolating the exact measure and checked at
// further times, then written as an examination writes it.
#include <algorithm>
#include <cmath>
#include <optional>

#include "MotionWork.h"

namespace {

using TPolynomial = std::vector<TSurd>;  // from x⁰ up

void Trim(TPolynomial& p) {
  while (!p.empty() && p.back().IsZero()) p.pop_back();
}

TSurd ValueAt(const TPolynomial& p, const TSurd& x) {
  TSurd v;
  for (std::size_t i = p.size(); i-- > 0;) v = v * x + p[i];
  return v;
}

TPolynomial Product(const TPolynomial& a, const TPolynomial& b) {
  if (a.empty() || b.empty()) return {};
  TPolynomial p(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j) p[i + j] = p[i + j] + a[i] * b[j];
  Trim(p);
  return p;
}

// The polynomial through (Xᵢ, Yᵢ), by Newton's differences.
TPolynomial Interpolated(const std::vector<TRational>& X, std::vector<TSurd> Y) {
  const std::size_t n = X.size();
  for (std::size_t k = 1; k < n; ++k)
    for (std::size_t i = n - 1; i >= k; --i) Y[i] = (Y[i] - Y[i - 1]) / TSurd(X[i] - X[i - k]);
  TPolynomial p{Y[n - 1]};
  for (std::size_t i = n - 1; i-- > 0;) {
    p = Product(p, {TSurd(-X[i]), TSurd(1)});
    if (p.empty()) p.push_back({});
    p[0] = p[0] + Y[i];
  }
  Trim(p);
  return p;
}

// The polynomial of degree Degree that the core follows over [From, To],
// none where it follows none there.
std::optional<TPolynomial> FittedCore(const TMotionState& Motion, const TFigurePlan& Plan, const TRational& From,
                                      const TRational& To, int Degree) {
  std::vector<TRational> x;
  std::vector<TSurd> y;
  for (int i = 0; i <= Degree; ++i) {
    x.push_back(From + (To - From) * i / Degree);
    y.push_back(FigureCoreAt(Motion, Plan, x.back()));
  }
  TPolynomial p = Interpolated(x, y);
  for (const TRational& r : {TRational(1, 7), TRational(3, 5), TRational(9, 11), TRational(2, 13)}) {
    const TRational t = From + (To - From) * r;
    if (!(ValueAt(p, TSurd(t)) == FigureCoreAt(Motion, Plan, t))) return std::nullopt;
  }
  return p;
}

bool NotBelowZero(const TPolynomial& p, const TRational& From, const TRational& To) {
  if (Sign(ValueAt(p, TSurd(From))) < 0 || Sign(ValueAt(p, TSurd(To))) < 0) return false;
  if (p.size() < 3) return true;
  if (p.size() > 3) return false;
  const TSurd top = -p[1] / (TSurd(2) * p[2]);
  if (Sign(top - TSurd(From)) <= 0 || Sign(TSurd(To) - top) <= 0) return true;
  return Sign(ValueAt(p, top)) >= 0;
}

// √p as a polynomial on [From, To] where p is c times a square: r with
// √p = √c·r, r ≥ 0 there; none otherwise.
std::optional<TPolynomial> RootPolynomial(const TPolynomial& p, const TRational& From, const TRational& To, TSurd& c) {
  if (p.empty() || p.size() % 2 == 0) return std::nullopt;
  c = p.back();
  if (Sign(c) <= 0) return std::nullopt;
  TPolynomial m;
  for (const TSurd& a : p) m.push_back(a / c);
  const std::size_t k = (p.size() - 1) / 2;
  TPolynomial r(k + 1);
  r[k] = 1;
  for (std::size_t i = k; i-- > 0;) {
    TSurd rest = m[k + i];
    for (std::size_t j = i + 1; j <= k; ++j) {
      const std::size_t l = k + i - j;
      if (l > i && l <= k) rest = rest - r[j] * r[l];
    }
    r[i] = rest / TSurd(2);
  }
  if (!(Product(r, r) == m)) return std::nullopt;
  if (!NotBelowZero(r, From, To)) {
    for (TSurd& a : r) a = -a;
    if (!NotBelowZero(r, From, To)) return std::nullopt;
  }
  return r;
}

std::string PowerOfX(std::size_t i) {
  static const char* const Powers[] = {"", "x", "x²", "x³", "x⁴"};
  return i < std::size(Powers) ? Powers[i] : "x^" + std::to_string(i);
}

bool IsWhole(const std::string& Text) {
  return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "3x² - 6x + 9", "(3/2)x²", "(√3/4)x²": the terms from the highest power,
// each coefficient times √Factor, a coefficient that is no whole number in
// brackets before its power.
std::string PolynomialWords(const TPolynomial& p, const TSurd& Factor) {
  std::string words;
  for (std::size_t i = p.size(); i-- > 0;) {
    if (p[i].IsZero()) continue;
    const bool negative = Sign(p[i]) < 0;
    const TSurd size = negative ? -p[i] : p[i];
    const std::string w = WrittenForm(TRootSum{{TExactNumber(size), TExactNumber(Factor)}});
    std::string term = i == 0 ? w : (w == "1" ? "" : IsWhole(w) ? w : "(" + w + ")") + PowerOfX(i);
    words += words.empty() ? (negative ? "-" : "") + term : (negative ? " - " : " + ") + term;
  }
  return words.empty() ? "0" : words;
}

// y = √p written with the rational squares of p's content outside, and
// x outside for each x² that divides p (x ≥ 0 on the graph):
// "3√(x² - 12x + 72)", "(1/8)x√(3x² - 8x + 16)".
std::string RootWords(TPolynomial p) {
  std::size_t squares = 0;
  while (p.size() > 2 && p[0].IsZero() && p[1].IsZero()) p.erase(p.begin(), p.begin() + 2), ++squares;
  const std::string power = PowerOfX(squares);
  if (std::all_of(p.begin(), p.end(), [](const TSurd& a) { return a.IsRational(); })) {
    boost::multiprecision::cpp_int top = 0, bottom = 1;
    for (const TSurd& a : p) {
      top = boost::multiprecision::gcd(top, numerator(a.A));
      bottom = bottom / boost::multiprecision::gcd(bottom, denominator(a.A)) * denominator(a.A);
    }
    const TRational content(top, bottom);
    TPolynomial inside;
    for (const TSurd& a : p) inside.push_back(TSurd(a.A / content));
    const std::string outside = WrittenForm(RootOf(TExactNumber(TSurd(content))));
    const std::string root = "√(" + PolynomialWords(inside, 1) + ")";
    if (outside == "1") return power + root;
    return (IsWhole(outside) ? outside : "(" + outside + ")") + power + root;
  }
  return power + "√(" + PolynomialWords(p, 1) + ")";
}

// The piece's formula from its core's polynomial.
void WriteFormula(TGraphPiece& Piece, const TFigurePlan& Plan, const TPolynomial& Core) {
  if (Plan.Kind == TFigureKind::Volume) {
    Piece.Coefficients = Core;
    Piece.Factor = Plan.Root;
  } else if (TSurd c; const std::optional<TPolynomial> r = RootPolynomial(Core, Piece.From, Piece.To, c)) {
    if (const std::optional<TSurd> root = SquareRootOf(c)) {
      for (const TSurd& a : *r) Piece.Coefficients.push_back(a * *root);
    } else {
      Piece.Coefficients = *r;
      Piece.Factor = c;
    }
  } else {
    Piece.Coefficients = Core;
    Piece.UnderRoot = !Core.empty();
  }
  Piece.Formula = "y = " + (Piece.UnderRoot ? RootWords(Core) : PolynomialWords(Piece.Coefficients, Piece.Factor));
}

// A stretch of time and the core's polynomial over it, none where no one holds.
struct TCoreSpan {
  TRational From, To;
  std::optional<TPolynomial> Core;
};

int DegreeOf(const TFigurePlan& Plan) {
  return Plan.Kind == TFigureKind::Length ? 2 : Plan.Kind == TFigureKind::Area ? 4 : 3;
}

// [From, To] in spans, halved where no one polynomial holds, up to Depth times.
void AddSpans(std::vector<TCoreSpan>& Spans, const TMotionState& Motion, const TFigurePlan& Plan,
              const TRational& From, const TRational& To, int Depth) {
  std::optional<TPolynomial> core = FittedCore(Motion, Plan, From, To, DegreeOf(Plan));
  if (!core && Depth > 0) {
    const TRational middle = (From + To) / 2;
    AddSpans(Spans, Motion, Plan, From, middle, Depth - 1);
    AddSpans(Spans, Motion, Plan, middle, To, Depth - 1);
    return;
  }
  Spans.push_back({From, To, std::move(core)});
}

// The rational times strictly between From and To where p is 0, for p of
// degree 1 or 2 (where the figure's shape changes: one polynomial meets
// the next).
std::vector<TRational> RationalRootsBetween(TPolynomial p, const TRational& From, const TRational& To) {
  Trim(p);
  std::vector<TSurd> roots;
  if (p.size() == 2) {
    roots.push_back(-p[0] / p[1]);
  } else if (p.size() == 3) {
    const TSurd d = p[1] * p[1] - TSurd(4) * p[0] * p[2];
    if (const std::optional<TSurd> r = SquareRootOf(d))
      for (const TSurd& root : {*r, -*r}) roots.push_back((root - p[1]) / (TSurd(2) * p[2]));
  }
  std::vector<TRational> between;
  for (const TSurd& r : roots)
    if (r.IsRational() && r.A > From && r.A < To) between.push_back(r.A);
  return between;
}

// A span with no polynomial between two with one: split where the two
// polynomials meet, where both then hold up to there.
void MendSpans(std::vector<TCoreSpan>& Spans, const TMotionState& Motion, const TFigurePlan& Plan) {
  for (std::size_t i = 1; i + 1 < Spans.size(); ++i) {
    if (Spans[i].Core || !Spans[i - 1].Core || !Spans[i + 1].Core) continue;
    TPolynomial difference = *Spans[i - 1].Core;
    difference.resize(std::max(difference.size(), Spans[i + 1].Core->size()));
    for (std::size_t k = 0; k < Spans[i + 1].Core->size(); ++k) difference[k] = difference[k] - (*Spans[i + 1].Core)[k];
    for (const TRational& meet : RationalRootsBetween(difference, Spans[i].From, Spans[i].To)) {
      std::optional<TPolynomial> left = FittedCore(Motion, Plan, Spans[i - 1].From, meet, DegreeOf(Plan));
      std::optional<TPolynomial> right = FittedCore(Motion, Plan, meet, Spans[i + 1].To, DegreeOf(Plan));
      if (!left || !right) continue;
      Spans[i - 1] = {Spans[i - 1].From, meet, std::move(left)};
      Spans[i + 1] = {meet, Spans[i + 1].To, std::move(right)};
      Spans.erase(Spans.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
}

// The spans as pieces with their formulas; one formula over two is one
// piece, as an examination gives it.
void AddPieces(std::vector<TGraphPiece>& Pieces, const TFigurePlan& Plan, const std::vector<TCoreSpan>& Spans) {
  for (const TCoreSpan& span : Spans) {
    TGraphPiece piece;
    piece.From = span.From, piece.To = span.To;
    if (span.Core) WriteFormula(piece, Plan, *span.Core);
    if (!Pieces.empty() && !piece.Formula.empty() && Pieces.back().Formula == piece.Formula) {
      Pieces.back().To = span.To;
      continue;
    }
    Pieces.push_back(std::move(piece));
  }
}

// A time as a decimal where it has one of at most six places, else a fraction.
std::string TimeText(const TRational& Time) {
  TRational t = Time;
  for (std::size_t places = 0; places <= 6; ++places, t *= 10) {
    if (denominator(t) != 1) continue;
    std::string digits = numerator(t).str();
    if (places == 0) return digits;
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    return digits.insert(digits.size() - places, ".");
  }
  return Time.str();
}

std::string CsvField(const std::string& Text) {
  if (Text.find_first_of(",\"\n") == std::string::npos) return Text;
  std::string quoted = "\"";
  for (char c : Text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string Decimal(double Value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", Value);
  return text;
}

}  // namespace

std::string MeasureUnit(const TMotionState& Motion, TFigureKind Kind) {
  const std::string unit(Motion.Unit.data(), std::find(Motion.Unit.begin(), Motion.Unit.end(), '\0'));
  if (Motion.EdgeLength <= 0 || unit.empty()) return "";
  return unit + (Kind == TFigureKind::Area ? "²" : Kind == TFigureKind::Volume ? "³" : "");
}

const char* FigureKindWords(TFigureKind Kind, bool English) {
  switch (Kind) {
    case TFigureKind::Length: return English ? "length" : "長さ";
    case TFigureKind::Area: return English ? "area" : "面積";
    case TFigureKind::Volume: return English ? "volume" : "体積";
    case TFigureKind::None: break;
  }
  return "";
}

double PieceValueAt(const TGraphPiece& Piece, double Seconds) {
  double v = 0;
  for (std::size_t i = Piece.Coefficients.size(); i-- > 0;)
    v = v * Seconds + static_cast<double>(DecimalOf(Piece.Coefficients[i]));
  if (Piece.UnderRoot) return std::sqrt(std::max(0.0, v));
  return v * std::sqrt(static_cast<double>(DecimalOf(Piece.Factor)));
}

TMotionGraph MotionGraphOf(const TMotionState& Motion) {
  TMotionGraph graph;
  const TFigurePlan plan = FigurePlanOf(Motion);
  if (!plan.Error.empty()) {
    graph.Error = plan.Error;
    return graph;
  }
  if (plan.Kind == TFigureKind::None) {
    graph.Error = "no figure to measure (its letters, AEPQ)";
    return graph;
  }
  graph.Kind = plan.Kind;
  const std::string unit = MeasureUnit(Motion, plan.Kind);
  graph.AxisX = "x（秒）", graph.AxisXEnglish = "x (s)";
  graph.AxisY = unit.empty() ? "y" : "y（" + unit + "）";
  graph.AxisYEnglish = unit.empty() ? "y" : "y (" + unit + ")";
  graph.Times = MotionBreaks(Motion);
  for (const TRational& t : graph.Times) graph.Values.push_back(MeasureOfCore(plan, FigureCoreAt(Motion, plan, t)));
  if (graph.Times.size() < 2) {
    graph.Error = "the points do not move";
    return graph;
  }
  std::vector<TCoreSpan> spans;
  for (std::size_t i = 0; i + 1 < graph.Times.size(); ++i) AddSpans(spans, Motion, plan, graph.Times[i], graph.Times[i + 1], 3);
  MendSpans(spans, Motion, plan);
  AddPieces(graph.Pieces, plan, spans);
  // Samples: each piece's ends exact, 64 steps between by its formula.
  constexpr int Steps = 64;
  for (const TGraphPiece& piece : graph.Pieces) {
    const double from = piece.From.convert_to<double>(), to = piece.To.convert_to<double>();
    for (int s = graph.Samples.empty() ? 0 : 1; s <= Steps; ++s) {
      double y = 0;
      if (s == 0 || s == Steps) {
        y = MeasureOfCore(plan, FigureCoreAt(Motion, plan, s == 0 ? piece.From : piece.To)).Value;
      } else if (!piece.Formula.empty()) {
        y = PieceValueAt(piece, from + (to - from) * s / Steps);
      } else {
        y = MeasureOfCore(plan, FigureCoreAt(Motion, plan, piece.From + (piece.To - piece.From) * s / Steps)).Value;
      }
      graph.Samples.push_back({from + (to - from) * s / Steps, y});
      graph.YMax = std::max(graph.YMax, y);
    }
  }
  return graph;
}

std::string MotionGraphCsv(const TMotionState& Motion, const TMotionGraph& Graph, bool English) {
  const std::string x = English ? Graph.AxisXEnglish : Graph.AxisX;
  const std::string y = English ? Graph.AxisYEnglish : Graph.AxisY;
  std::string csv = CsvField(x) + "," + CsvField(y + (English ? " exact" : "の厳密な値")) + "," +
                    CsvField(y + (English ? " decimal" : "の小数")) + "\n";
  const TFigurePlan plan = FigurePlanOf(Motion);
  if (!Graph.Error.empty() || !plan.Error.empty() || plan.Kind == TFigureKind::None || Graph.Times.empty()) return csv;
  const TRational end = Graph.Times.back();
  // Every tenth of a second, or a coarser step of 1, 2 or 5 times a power
  // of ten, so that a long motion stays at most a thousand rows or so.
  TRational step(1, 10);
  for (int k = 0; end / step > 1000; ++k) step *= k % 3 == 1 ? TRational(5, 2) : TRational(2);
  std::vector<TRational> times = Graph.Times;
  for (TRational t = 0; t <= end; t += step) times.push_back(t);
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  for (const TRational& t : times) {
    const TExactMeasure m = MeasureOfCore(plan, FigureCoreAt(Motion, plan, t));
    csv += CsvField(TimeText(t)) + "," + CsvField(m.Exact) + "," + Decimal(m.Value) + "\n";
  }
  return csv;
}
