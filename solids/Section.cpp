#include "Section.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <numeric>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "NumberText.h"
#include "SolidWords.h"

namespace {

// Lengths for edge 1 differ only in their last bits when equal.
constexpr double Near = 1e-7;

// Accepts the corners in either order, so both AB and BA name the edge; the fraction still runs
// from the letter given first.
bool IsEdge(const TExactSolid& s, int A, int B) {
  return std::any_of(s.Shape.Edges.begin(), s.Shape.Edges.end(), [&](const TSolidEdge& e) {
    return (e.A == A && e.B == B) || (e.A == B && e.B == A);
  });
}

// Whole numbers of at most 18 digits, which an int64 holds with room for
// the sum of two.
constexpr std::size_t MostDigits = 18;

bool ReadWhole(std::string_view Text, std::int64_t& Value) {
  while (Text.size() > 1 && Text.front() == '0') Text.remove_prefix(1);
  if (Text.empty() || Text.size() > MostDigits) return false;
  Value = 0;
  for (char c : Text) {
    if (c < '0' || c > '9') return false;
    Value = Value * 10 + (c - '0');
  }
  return true;
}

std::int64_t TenTo(int Power) {
  std::int64_t p = 1;
  while (Power-- > 0) p *= 10;
  return p;
}

// The fraction of the edge from its first corner, from 0 to 1: a number
// as every option takes one, exactly (NumberText.h), a fraction of whole
// numbers or the ratio of the two parts.
bool ReadFraction(std::string_view Text, TCutPoint& Point) {
  std::int64_t top = 0, bottom = 1;
  if (const std::size_t colon = Text.find(':'); colon != std::string_view::npos) {
    std::int64_t first = 0, second = 0;
    if (!ReadWhole(Text.substr(0, colon), first) || !ReadWhole(Text.substr(colon + 1), second)) return false;
    top = first, bottom = first + second;
  } else if (const std::optional<TExactFraction> f = ReadExactNumber(Text, true)) {
    top = f->Numerator, bottom = f->Denominator;
  } else {
    return false;
  }
  if (bottom == 0 || top < 0 || top > bottom) return false;
  const std::int64_t common = std::gcd(top, bottom);
  Point.Numerator = top / common, Point.Denominator = bottom / common;
  // One rounding: both parts are doubles exactly below 2^53, and beyond it
  // the nearest double to either is within the last bit anyway.
  Point.Fraction = static_cast<double>(Point.Numerator) / static_cast<double>(Point.Denominator);
  return true;
}

// A To of 0 marks a plain corner and must not be looked up, as index 0 of Corner is unused. Other
// points lie on the straight edge, inside the sphere.
TPoint3D Where(const TExactSolid& s, const TCutPoint& p) {
  return p.To == 0 ? s.At(p.From) : Mix(1 - p.Fraction, s.At(p.From), p.Fraction, s.At(p.To));
}

double Length(const TPoint3D& v) { return std::sqrt(Dot(v, v)); }

}  // namespace

TCutPointText ReadCutPoint(int SolidNo, std::string_view Text) {
  const TCornerLetters& letters = CornerLetters(SolidNo);
  const std::string solid = SolidName(SolidNo, true);
  const std::string last(1, static_cast<char>('A' + letters.Vertex.size() - 1));
  const auto corner = [&](char c, int& vertex) {
    vertex = letters.VertexOf(c);
    return vertex != 0;
  };
  TCutPointText r;
  if (Text.size() == 1) {
    if (!corner(Text[0], r.Point.From))
      r.Error = "is no corner of the " + solid + " (A to " + last + ")", r.Problem = TCutProblem::NoCorner;
    return r;
  }
  if (Text.size() < 4 || Text[2] != ':' || !corner(Text[0], r.Point.From) || !corner(Text[1], r.Point.To) ||
      !ReadFraction(Text.substr(3), r.Point)) {
    r.Error = "a corner (A to " + last +
              ") or a point on an edge (AB:0.25, from 0 to 1; a fraction AB:1/3; the ratio AP:PB, AB:1:2)";
    r.Problem = TCutProblem::Malformed;
    return r;
  }
  if (!IsEdge(ExactSolid(SolidNo), r.Point.From, r.Point.To)) {
    r.Error = "is on no edge of the " + solid, r.Problem = TCutProblem::NoEdge;
    return r;
  }
  // A point at either end is that corner.
  if (r.Point.Numerator == 0) r.Point = {r.Point.From, 0, 0, 0, 0};
  else if (r.Point.Numerator == r.Point.Denominator) r.Point = {r.Point.To, 0, 0, 0, 0};
  return r;
}

TSectionResult CutSolid(int SolidNo, const std::array<TCutPoint, 3>& Points, double Shift) {
  const TExactSolid& s = ExactSolid(SolidNo);
  const TPoint3D p = Where(s, Points[0]), q = Where(s, Points[1]), r = Where(s, Points[2]);
  const TPoint3D u = Minus(q, p), w = Minus(r, p);
  TPoint3D n = Cross(u, w);
  TSectionResult out;
  // On one line when the angle at the first point is no angle, however close
  // the points: the cross product against the two sides' lengths (its sine),
  // not against an area, so that a tiny triangle near a corner still cuts.
  if (!(Length(n) > 1e-9 * Length(u) * Length(w))) {
    out.Error = "the three points lie on one line", out.Problem = TCutProblem::OnOneLine;
    return out;
  }
  n = Unit(n);
  return CutSolidByPlane(SolidNo, n, Dot(n, p) + Shift * s.Edge);
}

TSectionResult CutSolidByPlane(int SolidNo, const TPoint3D& n, double Offset) {
  const TExactSolid& s = ExactSolid(SolidNo);
  TSectionResult out;
  TSection& c = out.Section;
  c.SolidNo = SolidNo;
  c.Normal = n;
  c.Offset = Offset;
  const double eps = 1e-12;
  const auto side = [&](int v) { return Dot(n, s.At(v)) - c.Offset; };
  std::vector<TPoint3D> found;
  const auto add = [&](const TPoint3D& x) {
    for (const TPoint3D& y : found)
      if (Length(Minus(x, y)) < 1e-9) return;
    found.push_back(x);
  };
  for (const TSolidEdge& e : s.Shape.Edges) {
    const double a = side(e.A), b = side(e.B);
    if (std::abs(a) <= eps) add(s.At(e.A));
    if (std::abs(b) <= eps) add(s.At(e.B));
    if ((a < -eps && b > eps) || (a > eps && b < -eps)) add(Mix(1, s.At(e.A), a / (a - b), Minus(s.At(e.B), s.At(e.A))));
  }
  if (found.size() < 3) {
    out.Error = "the plane does not cut the solid", out.Problem = TCutProblem::MissesSolid;
    return out;
  }
  // In order around the centre, counter-clockwise seen from the normal's side.
  TPoint3D centre{};
  for (const TPoint3D& x : found) centre = Plus(centre, x);
  centre = Mix(1.0 / static_cast<double>(found.size()), centre, 0, centre);
  const TPoint3D u = Unit(Minus(found[0], centre)), v = Cross(n, u);
  const auto angle = [&](const TPoint3D& x) { return std::atan2(Dot(Minus(x, centre), v), Dot(Minus(x, centre), u)); };
  std::sort(found.begin(), found.end(), [&](const TPoint3D& a, const TPoint3D& b) { return angle(a) < angle(b); });
  c.Corners = found;
  const std::size_t k = found.size();
  for (std::size_t i = 0; i < k; ++i) {
    const TPoint3D& a = found[i];
    const TPoint3D& b = found[(i + 1) % k];
    c.Sides.push_back(Length(Minus(b, a)) / s.Edge);
    c.Perimeter += c.Sides.back();
    // The shoelace in the plane's own axes.
    c.Area += (Dot(Minus(a, centre), u) * Dot(Minus(b, centre), v) - Dot(Minus(b, centre), u) * Dot(Minus(a, centre), v)) / 2;
  }
  c.Area /= s.Edge * s.Edge;
  return out;
}

std::string FractionWords(const TCutPoint& p) {
  std::int64_t d = p.Denominator;
  if (d == 0) {
    // A double's own digits, every one it takes to come back as itself.
    for (int decimals = 1; decimals <= 17; ++decimals) {
      char digits[32];
      std::snprintf(digits, sizeof digits, "%.*f", decimals, p.Fraction);
      TCutPoint back;
      if (ReadFraction(digits, back) && back.Fraction == p.Fraction) return digits;
    }
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.17f", p.Fraction);
    return digits;
  }
  // Tenths, hundredths, …: a denominator of twos and fives alone.
  int twos = 0, fives = 0;
  while (d % 2 == 0) d /= 2, ++twos;
  while (d % 5 == 0) d /= 5, ++fives;
  const int decimals = std::max(twos, fives);
  if (d != 1 || decimals > static_cast<int>(MostDigits))
    return std::to_string(p.Numerator) + "/" + std::to_string(p.Denominator);
  const std::int64_t scaled = p.Numerator * (TenTo(decimals) / p.Denominator);
  if (decimals == 0) return std::to_string(scaled);
  std::string digits = std::to_string(scaled);
  digits.insert(0, static_cast<std::size_t>(std::max(0, decimals + 1 - static_cast<int>(digits.size()))), '0');
  digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
  return digits;
}

std::string CutPointWords(int SolidNo, const TCutPoint& Point) {
  const TCornerLetters& letters = CornerLetters(SolidNo);
  std::string words(1, letters.LetterOf(Point.From));
  if (Point.To == 0) return words;
  words += letters.LetterOf(Point.To);
  return words + ":" + FractionWords(Point);
}

// Needs at least three corners, which CutSolid provides whenever Error is empty. Tests run from
// the narrowest shape to the widest, so moving one up can hide a more exact name.
std::string SectionShapeName(const TSection& c, bool English) {
  const std::size_t k = c.Corners.size();
  const auto side = [&](std::size_t i) { return Minus(c.Corners[(i + 1) % k], c.Corners[i % k]); };
  const auto same = [](double a, double b) { return std::abs(a - b) < Near; };
  const auto parallel = [&](std::size_t i, std::size_t j) {
    // The cross product also vanishes for opposite directions, as facing sides have when followed
    // around the polygon.
    return Length(Cross(Unit(side(i)), Unit(side(j)))) < Near;
  };
  const auto right = [&](std::size_t i) { return std::abs(Dot(Unit(side(i)), Unit(side(i + 1)))) < Near; };
  bool equalSides = true, equalAngles = true, rightAngles = true;
  for (std::size_t i = 0; i < k; ++i) {
    equalSides = equalSides && same(c.Sides[i], c.Sides[0]);
    // Compares cosines of the turns between neighbouring sides, so no angle has to be computed.
    equalAngles = equalAngles && same(Dot(Unit(side(i)), Unit(side(i + 1))), Dot(Unit(side(0)), Unit(side(1))));
    rightAngles = rightAngles && right(i);
  }
  const auto name = [&](const char* ja, const char* en) { return std::string(English ? en : ja); };
  if (k == 3) {
    const bool isosceles = same(c.Sides[0], c.Sides[1]) || same(c.Sides[1], c.Sides[2]) || same(c.Sides[2], c.Sides[0]);
    const bool rightAngled = right(0) || right(1) || right(2);
    if (equalSides) return FacePolygonName(3, English);
    if (isosceles && rightAngled) return name("直角二等辺三角形", "right isosceles triangle");
    if (isosceles) return name("二等辺三角形", "isosceles triangle");
    if (rightAngled) return name("直角三角形", "right triangle");
    return name("三角形", "triangle");
  }
  if (k == 4) {
    if (equalSides && rightAngles) return FacePolygonName(4, English);
    if (rightAngles) return name("長方形", "rectangle");
    if (equalSides) return name("ひし形", "rhombus");
    const bool first = parallel(0, 2), second = parallel(1, 3);
    if (first && second) return name("平行四辺形", "parallelogram");
    if (first || second) {
      // The legs are the pair that isn't parallel: sides 1 and 3 when 0 and 2 are parallel,
      // otherwise 0 and 2.
      const bool isosceles = first ? same(c.Sides[1], c.Sides[3]) : same(c.Sides[0], c.Sides[2]);
      return isosceles ? name("等脚台形", "isosceles trapezoid") : name("台形", "trapezoid");
    }
    return name("四角形", "quadrilateral");
  }
  static const char* const Ja[] = {"五角形", "六角形", "七角形", "八角形", "九角形", "十角形"};
  static const char* const En[] = {"pentagon", "hexagon", "heptagon", "octagon", "nonagon", "decagon"};
  // Three and four corners have returned above, so k - 5 starts at 0; beyond ten the number itself
  // makes the name.
  const std::string base = k <= 10 ? name(Ja[k - 5], En[k - 5]) : std::to_string(k) + (English ? "-gon" : "角形");
  return equalSides && equalAngles ? (English ? "regular " + base : "正" + base) : base;
}

std::string ExactForm(double Value) {
  if (std::abs(Value) < 1e-12) return "0";
  if (Value < 0) {
    const std::string form = ExactForm(-Value);
    return form.empty() ? form : "-" + form;
  }
  // Square-free roots, small enough for a textbook.
  static const int Roots[] = {1, 2, 3, 5, 6, 7, 10, 11, 13, 14, 15, 17, 19, 21, 22, 23, 26, 29, 30};
  // Looks for whole a with Value = a√root/below. For 0.7071… nothing fits below 1; below 2 with
  // root 2 gives a = 1, hence "√2/2".
  for (int below = 1; below <= 24; ++below)
    for (int root : Roots) {
      const double above = Value * below / std::sqrt(root);
      const double whole = std::round(above);
      // The tolerance is tight because hundreds of pairs are tried, and a looser one would let an
      // unrelated decimal pass as exact.
      if (whole < 1 || whole > 60 || std::abs(above - whole) > 1e-9 * std::max(1.0, above)) continue;
      // In lowest terms: the same value with a smaller denominator was found first.
      const int a = static_cast<int>(whole);
      // A coefficient of 1 is dropped before a root but kept alone: "√2", yet "1".
      std::string form = root == 1 ? std::to_string(a) : (a == 1 ? "" : std::to_string(a)) + "√" + std::to_string(root);
      if (below != 1) form += "/" + std::to_string(below);
      return form;
    }
  return {};
}

double FirstPieceSide(const TSection& Section) {
  const TExactSolid& solid = ExactSolid(Section.SolidNo);
  // On the plane within the rounding of the exact corners.
  const double onPlane = 1e-9 * solid.Edge;
  for (int vertex : CornerLetters(Section.SolidNo).Vertex) {
    const double side = Dot(Section.Normal, solid.At(vertex)) - Section.Offset;
    if (std::abs(side) > onPlane) return side > 0 ? 1 : -1;
  }
  // A plane through every corner is no plane of a solid.
  return 1;
}

TPoint3D PieceShift(const TSection& Section, double Side, double Apart) {
  return Mix(Side * Apart / 2 * ExactSolid(Section.SolidNo).Edge, Section.Normal, 0, Section.Normal);
}
