#include "ExactCut.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "RunErrors.h"
#include "SolidTables.h"
#include "SolidWords.h"
#include "SurdCorners.h"

namespace {

// A corner of the section: a corner of the solid on the plane (Edge -1), or
// where the plane crosses edge Edge, T of the way from its A.
struct TSectionCorner {
  int Vertex = 0;
  int Edge = -1;
  TExactNumber T;
  TExactPoint At;
  TPoint3D Point;
};

// What the pieces are made from: the solid, the plane, every corner's side
// of it and the section.
struct TCutWork {
  int SolidNo = 0;
  const TExactSolid* Table = nullptr;
  const TSurdSolid* Exact = nullptr;
  const TCornerLetters* Letters = nullptr;
  TExactPoint Normal;
  TExactNumber Offset;
  std::vector<TExactNumber> Side;  // Dot(Normal, corner) - Offset, by vertex number
  std::vector<TSectionCorner> Section;
  std::vector<std::string> Words;  // the section's corners'
  TExactNumber TwiceArea;          // the section's, times |Normal|
  TRootTerm Area;                  // the section's, for edge 1

  int SideOf(int Vertex) const { return Sign(Side[static_cast<std::size_t>(Vertex)]); }
};

int EdgeIndex(const TSolidShape& Shape, int A, int B) {
  for (std::size_t i = 0; i < Shape.Edges.size(); ++i)
    if (Shape.Edges[i].A == std::min(A, B) && Shape.Edges[i].B == std::max(A, B)) return static_cast<int>(i);
  return -1;
}

bool IsCorner(const TSolidShape& Shape, int Vertex) {
  return std::find(Shape.Vertices.begin(), Shape.Vertices.end(), Vertex) != Shape.Vertices.end();
}

// A rational within an int64's reach, to be written as a point's fraction.
std::optional<TCutPoint> FractionPoint(int From, int To, const TExactNumber& T) {
  if (!T.IsRational()) return std::nullopt;
  const TRational& r = T.A.A;
  const auto most = boost::multiprecision::cpp_int(std::numeric_limits<std::int64_t>::max());
  if (numerator(r) > most || denominator(r) > most) return std::nullopt;
  TCutPoint p{From, To, r.convert_to<double>(), numerator(r).convert_to<std::int64_t>(),
              denominator(r).convert_to<std::int64_t>()};
  return p;
}

// "A", or "AB:1/3" from the earlier letter, as the dialogs and the link
// write a cut's points; a fraction no ratio of whole numbers exactly.
std::string CornerWords(const TCutWork& w, const TSectionCorner& c) {
  if (c.Edge < 0) return std::string(1, w.Letters->LetterOf(c.Vertex));
  const TSolidEdge& e = w.Table->Shape.Edges[static_cast<std::size_t>(c.Edge)];
  const bool fromA = w.Letters->LetterOf(e.A) < w.Letters->LetterOf(e.B);
  const int from = fromA ? e.A : e.B, to = fromA ? e.B : e.A;
  const TExactNumber t = fromA ? c.T : TExactNumber(1) - c.T;
  if (const std::optional<TCutPoint> p = FractionPoint(from, to, t)) return CutPointWords(w.SolidNo, *p);
  return std::string{w.Letters->LetterOf(from), w.Letters->LetterOf(to), ':'} + WrittenForm(t);
}

TRational FractionOf(const TCutPoint& p) {
  return p.Denominator != 0 ? TRational(p.Numerator, p.Denominator) : RationalOf(p.Fraction);
}

// Why a point is none of the solid's, "" for a good one.
TCutProblem PointProblem(const TSolidShape& Shape, const TCutPoint& p) {
  if (!IsCorner(Shape, p.From)) return TCutProblem::NoCorner;
  if (p.To == 0) return TCutProblem::None;
  if (!IsCorner(Shape, p.To)) return TCutProblem::NoCorner;
  if (EdgeIndex(Shape, p.From, p.To) < 0) return TCutProblem::NoEdge;
  if (p.Denominator < 0 || (p.Denominator > 0 && (p.Numerator < 0 || p.Numerator > p.Denominator)))
    return TCutProblem::Malformed;
  if (p.Denominator == 0 && !(p.Fraction >= 0 && p.Fraction <= 1)) return TCutProblem::Malformed;
  return TCutProblem::None;
}

// Seen from the normal's side, counter-clockwise, starting where CutSolid's
// section does. The corners are apart and the polygon convex, so that their
// angles round it in decimals order them as exactly.
void OrderSection(TCutWork& w, const TSection& Doubles) {
  std::vector<TSectionCorner>& c = w.Section;
  // In the exact corners' own axes, where the normal is.
  std::vector<TPoint3D> at;
  TPoint3D centre{};
  for (const TSectionCorner& x : c) at.push_back(DecimalOf(x.At)), centre = Plus(centre, at.back());
  centre = Mix(1.0 / static_cast<double>(c.size()), centre, 0, centre);
  const TPoint3D n = DecimalOf(w.Normal);
  const TPoint3D u = Minus(at.front(), centre), v = Cross(n, u);
  std::vector<std::pair<double, std::size_t>> angles;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const TPoint3D d = Minus(at[i], centre);
    const double a = std::atan2(Dot(d, v), Dot(d, u));
    angles.push_back({a < 0 ? a + 2 * std::numbers::pi : a, i});
  }
  std::sort(angles.begin(), angles.end());
  std::vector<TSectionCorner> sorted;
  for (const auto& [a, i] : angles) sorted.push_back(std::move(c[i]));
  c = std::move(sorted);
  if (Doubles.Corners.size() != c.size()) return;
  std::size_t start = 0;
  double nearest = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < c.size(); ++i) {
    const TPoint3D d = Minus(c[i].Point, Doubles.Corners.front());
    if (Dot(d, d) < nearest) nearest = Dot(d, d), start = i;
  }
  std::rotate(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(start), c.end());
}

// Twice a plane polygon's area times its Normal's length: Normal·Σ pᵢ × pᵢ₊₁,
// from the one coordinate of the sum that the other two make (x and y for
// z): that coordinate is the whole sum's share along the normal, n_z/|n|.
TExactNumber TwiceArea(const TExactPoint& Normal, const std::vector<TExactPoint>& Points, const std::vector<int>& Face) {
  const auto rational = [](const TExactNumber& x) { return x.IsRational() && !x.IsZero(); };
  const int axis = rational(Normal.Z) ? 2 : rational(Normal.Y) ? 1 : rational(Normal.X) ? 0 : !Normal.Z.IsZero() ? 2
                   : !Normal.Y.IsZero() ? 1 : 0;
  const auto along = [&](const TExactPoint& p, int k) -> const TExactNumber& { return k == 0 ? p.X : k == 1 ? p.Y : p.Z; };
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  TExactNumber sum;
  for (std::size_t i = 0; i < Face.size(); ++i) {
    const TExactPoint& a = Points[static_cast<std::size_t>(Face[i])];
    const TExactPoint& b = Points[static_cast<std::size_t>(Face[(i + 1) % Face.size()])];
    sum = sum + along(a, u) * along(b, v) - along(a, v) * along(b, u);
  }
  return sum * Dot(Normal, Normal) / along(Normal, axis);
}

// The polygons' words: 三角, 四角, …, with their English adjectives.
const char* const PolygonJa[] = {"三", "四", "五", "六", "七", "八", "九", "十"};
const char* const PolygonEn[] = {"triangular", "quadrilateral", "pentagonal", "hexagonal",
                                 "heptagonal", "octagonal",     "nonagonal",  "decagonal"};
const char* const FacesEn[] = {"tetrahedron",     "pentahedron",     "hexahedron",      "heptahedron",
                               "octahedron",      "enneahedron",     "decahedron",      "hendecahedron",
                               "dodecahedron",    "tridecahedron",   "tetradecahedron", "pentadecahedron",
                               "hexadecahedron",  "heptadecahedron", "octadecahedron",  "enneadecahedron",
                               "icosahedron"};

std::string KanjiNumber(int n) {
  static const char* const Digits[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  if (n < 10) return Digits[n];
  return (n >= 20 ? std::string(Digits[n / 10]) : std::string()) + "十" + Digits[n % 10];
}

struct TPieceShape {
  const std::vector<TExactPoint>& Points;
  const std::vector<std::vector<int>>& Faces;

  const TExactPoint& At(const std::vector<int>& Face, std::size_t i) const {
    return Points[static_cast<std::size_t>(Face[i % Face.size()])];
  }
  TExactPoint SideOf(const std::vector<int>& Face, std::size_t i) const { return Minus(At(Face, i + 1), At(Face, i)); }
  TExactNumber SquareOf(const TExactPoint& v) const { return Dot(v, v); }
  TExactPoint NormalOf(const std::vector<int>& Face) const { return Cross(SideOf(Face, 0), SideOf(Face, 1)); }
};

// Q's sides those of P, turned round and scaled by one positive factor:
// the factor, where they are.
std::optional<TExactNumber> Homothety(const TPieceShape& s, const std::vector<int>& P, const std::vector<int>& Q) {
  const std::size_t k = P.size();
  for (std::size_t start = 0; start < k; ++start) {
    std::optional<TExactNumber> factor;
    bool fits = true;
    for (std::size_t i = 0; i < k && fits; ++i) {
      const TExactPoint u = s.SideOf(P, i);
      // Q runs the other way round, seen from outside on the other side.
      const TExactPoint w = Minus(s.At(Q, start + 2 * k - i - 1), s.At(Q, start + 2 * k - i));
      if (!IsZero(Cross(u, w)) || Sign(Dot(u, w)) <= 0) {
        fits = false;
        break;
      }
      const TExactNumber f = Dot(u, w) / Dot(u, u);
      if (factor && !(*factor == f)) fits = false;
      factor = f;
    }
    if (fits && factor) return factor;
  }
  return std::nullopt;
}

// The piece's name, the most particular that fits, decided exactly.
std::pair<std::string, std::string> PieceNames(const TPieceShape& s) {
  const int faces = static_cast<int>(s.Faces.size()), corners = static_cast<int>(s.Points.size());
  const auto polygon = [](std::size_t k) { return k - 3 < std::size(PolygonJa); };
  if (faces == 4) return {"三角錐", "triangular pyramid"};
  const auto rightAngled = [&](const std::vector<int>& f) {
    for (std::size_t i = 0; i < f.size(); ++i)
      if (!Dot(s.SideOf(f, i), s.SideOf(f, i + 1)).IsZero()) return false;
    return true;
  };
  if (faces == 6 && corners == 8 &&
      std::all_of(s.Faces.begin(), s.Faces.end(), [&](const auto& f) { return f.size() == 4 && rightAngled(f); })) {
    const TExactNumber edge = s.SquareOf(s.SideOf(s.Faces[0], 0));
    const bool equal = std::all_of(s.Faces.begin(), s.Faces.end(), [&](const auto& f) {
      return s.SquareOf(s.SideOf(f, 0)) == edge && s.SquareOf(s.SideOf(f, 1)) == edge;
    });
    return equal ? std::pair<std::string, std::string>{"立方体", "cube"} : std::pair<std::string, std::string>{"直方体", "cuboid"};
  }
  // Two parallel faces, the others four-sided: a prism where one is the
  // other moved, a frustum where it is the other shrunk.
  const std::size_t k = static_cast<std::size_t>(faces - 2);
  if (corners == 2 * faces - 4 && polygon(k))
    for (std::size_t i = 0; i < s.Faces.size(); ++i)
      for (std::size_t j = i + 1; j < s.Faces.size(); ++j) {
        if (s.Faces[i].size() != k || s.Faces[j].size() != k) continue;
        bool quads = true;
        for (std::size_t f = 0; f < s.Faces.size(); ++f)
          if (f != i && f != j && s.Faces[f].size() != 4) quads = false;
        if (!quads || !IsZero(Cross(s.NormalOf(s.Faces[i]), s.NormalOf(s.Faces[j])))) continue;
        const std::optional<TExactNumber> factor = Homothety(s, s.Faces[i], s.Faces[j]);
        if (!factor) continue;
        const bool prism = *factor == TExactNumber(1);
        return {PolygonJa[k - 3] + std::string(prism ? "角柱" : "角錐台"),
                PolygonEn[k - 3] + std::string(prism ? " prism" : " frustum")};
      }
  // A pyramid: one face of all the corners but one, the others triangles.
  const std::size_t base = static_cast<std::size_t>(corners - 1);
  if (faces == corners && polygon(base))
    for (const std::vector<int>& b : s.Faces) {
      if (b.size() != base) continue;
      if (std::count_if(s.Faces.begin(), s.Faces.end(), [](const auto& f) { return f.size() == 3; }) != faces - 1) break;
      int apex = 0;
      while (std::find(b.begin(), b.end(), apex) != b.end()) ++apex;
      const TExactPoint& top = s.Points[static_cast<std::size_t>(apex)];
      bool regular = true;
      for (std::size_t i = 0; i < base; ++i)
        regular = regular && s.SquareOf(s.SideOf(b, i)) == s.SquareOf(s.SideOf(b, 0)) &&
                  s.SquareOf(Minus(s.At(b, i + 2), s.At(b, i))) == s.SquareOf(Minus(s.At(b, 2), s.At(b, 0))) &&
                  s.SquareOf(Minus(top, s.At(b, i))) == s.SquareOf(Minus(top, s.At(b, 0)));
      const std::string kind = PolygonEn[base - 3];
      const std::string en = regular ? (base == 4 ? "regular square" : "regular " + kind) : kind;
      return {(regular ? "正" : "") + std::string(PolygonJa[base - 3]) + "角錐", en + " pyramid"};
    }
  return {KanjiNumber(faces) + "面体", faces - 4 < static_cast<int>(std::size(FacesEn))
                                          ? FacesEn[faces - 4]
                                          : "polyhedron of " + std::to_string(faces) + " faces"};
}

// The piece on the side Side (1 or -1) of the plane, none where no corner
// of the solid is strictly on that side.
std::optional<TCutPiece> PieceOn(const TCutWork& w, int Side) {
  const TSolidShape& shape = w.Table->Shape;
  std::vector<int> corners;
  for (int v : w.Letters->Vertex)
    if (w.SideOf(v) == Side) corners.push_back(v);
  if (corners.empty()) return std::nullopt;
  TCutPiece piece;
  std::vector<TExactPoint> exact;
  for (int v : corners) {
    piece.Corners.push_back(std::string(1, w.Letters->LetterOf(v)));
    piece.Points.push_back(w.Table->At(v));
    exact.push_back(w.Exact->At(v));
  }
  const int first = static_cast<int>(corners.size());
  for (std::size_t i = 0; i < w.Section.size(); ++i) {
    const TSectionCorner& c = w.Section[i];
    piece.Corners.push_back(w.Words[i]);
    piece.Points.push_back(c.Point);
    exact.push_back(c.At);
  }
  const auto indexOfCorner = [&](int v) {
    if (w.SideOf(v) == Side) return static_cast<int>(std::find(corners.begin(), corners.end(), v) - corners.begin());
    for (std::size_t i = 0; i < w.Section.size(); ++i)
      if (w.Section[i].Edge < 0 && w.Section[i].Vertex == v) return first + static_cast<int>(i);
    throw std::logic_error("a corner on the plane off the section");
  };
  const auto indexOfCrossing = [&](int a, int b) {
    const int e = EdgeIndex(shape, a, b);
    for (std::size_t i = 0; i < w.Section.size(); ++i)
      if (w.Section[i].Edge == e) return first + static_cast<int>(i);
    throw std::logic_error("a crossed edge off the section");
  };
  const TExactNumber& edgeSquare = w.Exact->EdgeSquare;
  // Six times the volume: cones from the centre onto every face.
  TExactNumber six;
  for (std::size_t f = 0; f < shape.Faces.size(); ++f) {
    const std::vector<int>& face = shape.Faces[f];
    std::vector<int> kept;
    bool inside = false;
    for (std::size_t i = 0; i < face.size(); ++i) {
      const int a = face[i], b = face[(i + 1) % face.size()];
      const int sa = w.SideOf(a) * Side, sb = w.SideOf(b) * Side;
      inside = inside || sa > 0;
      if (sa >= 0) kept.push_back(indexOfCorner(a));
      if (sa * sb < 0) kept.push_back(indexOfCrossing(a, b));
    }
    if (!inside) continue;
    // Its area along the face's outward normal, for edge 1.
    const TExactPoint normal = Cross(Minus(w.Exact->At(face[1]), w.Exact->At(face[0])),
                                     Minus(w.Exact->At(face[2]), w.Exact->At(face[0])));
    const TExactNumber square = Dot(normal, normal), twice = TwiceArea(normal, exact, kept);
    piece.FaceAreas.push_back({{twice / (TExactNumber(2) * edgeSquare * square), square}});
    // A cone from the centre: its height n·p/|n| times the area over 3.
    six = six + Dot(normal, w.Exact->At(face[0])) * twice / square;
    piece.Faces.push_back(std::move(kept));
    piece.FaceOf.push_back(static_cast<int>(f));
  }
  // The section, outward: against the normal for the piece on its side;
  // its cone's height the offset over |n|.
  six = six + TExactNumber(-Side) * w.Offset * w.TwiceArea / Dot(w.Normal, w.Normal);
  std::vector<int> section;
  for (std::size_t i = 0; i < w.Section.size(); ++i) section.push_back(first + static_cast<int>(i));
  if (Side > 0) std::reverse(section.begin(), section.end());
  piece.SectionFace = static_cast<int>(piece.Faces.size());
  piece.Faces.push_back(std::move(section));
  piece.FaceOf.push_back(-1);
  piece.FaceAreas.push_back({w.Area});

  piece.CornerCount = static_cast<int>(piece.Points.size());
  piece.FaceCount = static_cast<int>(piece.Faces.size());
  std::size_t sides = 0;
  for (const std::vector<int>& f : piece.Faces) sides += f.size();
  piece.EdgeCount = static_cast<int>(sides / 2);
  TRootSum surface;
  for (const TRootSum& area : piece.FaceAreas) surface = surface + area;
  // For edge 1: over the edge cubed, the edge's root outside.
  piece.Volume = MeasureOf({{six / (TExactNumber(6) * edgeSquare * edgeSquare), edgeSquare}});
  piece.Surface = MeasureOf(surface);
  const auto [ja, en] = PieceNames({exact, piece.Faces});
  piece.Name = ja, piece.EnglishName = en;
  return piece;
}


}  // namespace

TExactMeasure MeasureOf(TRootSum Root) {
  TExactMeasure m;
  m.Value = static_cast<double>(DecimalOf(Root));
  m.Exact = WrittenForm(Root);
  m.Root = std::move(Root);
  return m;
}

std::string ExactRatioWords(const TExactNumber& First, const TExactNumber& Second) {
  const TExactNumber r = Second / First;
  if (r.IsRational()) {
    const TRational& q = r.A.A;
    return denominator(q).str() + ":" + numerator(q).str();
  }
  return "1 : " + WrittenForm(r);
}

TExactCut ExactCutOf(int SolidNo, const std::array<TCutPoint, 3>& Points, int ShiftTenths) {
  TExactCut out;
  out.SolidNo = SolidNo;
  if (SolidNo < 1 || SolidNo > SolidCount) {
    out.Error = "no solid numbered " + std::to_string(SolidNo) + " (1 to 5)", out.Problem = TCutProblem::Malformed;
    return out;
  }
  TCutWork w;
  w.SolidNo = SolidNo;
  w.Table = &ExactSolid(SolidNo);
  w.Exact = &SurdSolid(SolidNo);
  w.Letters = &CornerLetters(SolidNo);
  const TSolidShape& shape = w.Table->Shape;
  std::array<TExactPoint, 3> p;
  for (std::size_t i = 0; i < 3; ++i) {
    const TCutPoint& c = Points[i];
    if (const TCutProblem problem = PointProblem(shape, c); problem != TCutProblem::None) {
      out.Problem = problem;
      out.Error = problem == TCutProblem::NoCorner ? "a point's corner is no corner of the " + std::string(SolidName(SolidNo, true))
                  : problem == TCutProblem::NoEdge ? "a point is on no edge of the " + std::string(SolidName(SolidNo, true))
                                                   : "a point's fraction is not from 0 to 1";
      return out;
    }
    p[i] = w.Exact->At(c.From);
    if (c.To != 0)
      p[i] = Plus(p[i], Times(TExactNumber(TSurd(FractionOf(c))), Minus(w.Exact->At(c.To), w.Exact->At(c.From))));
  }
  w.Normal = Cross(Minus(p[1], p[0]), Minus(p[2], p[0]));
  if (IsZero(w.Normal)) {
    out.Error = "the three points lie on one line", out.Problem = TCutProblem::OnOneLine;
    return out;
  }
  const TExactNumber normalSquare = Dot(w.Normal, w.Normal);
  w.Offset = Dot(w.Normal, p[0]);
  if (ShiftTenths != 0) {
    // Along the unit normal: Shift·edge·|n| = Shift·√(edge²·n·n).
    const TSurd shift(TRational(ShiftTenths, 10));
    const TSurd m = (normalSquare * w.Exact->EdgeSquare).A;
    if (const std::optional<TSurd> root = SquareRootOf(m)) w.Offset = w.Offset + TExactNumber(shift * *root);
    else w.Offset = w.Offset + TExactNumber(TSurd(), shift, m);
  }
  w.Side.assign(VertexCount + 1, TExactNumber());
  for (int v : shape.Vertices) w.Side[static_cast<std::size_t>(v)] = Dot(w.Normal, w.Exact->At(v)) - w.Offset;
  // The section's corners in the order CutSolid finds them.
  const auto add = [&](TSectionCorner c) {
    for (const TSectionCorner& d : w.Section)
      if (c.Edge < 0 && d.Edge < 0 && d.Vertex == c.Vertex) return;
    w.Section.push_back(std::move(c));
  };
  for (std::size_t i = 0; i < shape.Edges.size(); ++i) {
    const TSolidEdge& e = shape.Edges[i];
    const int a = w.SideOf(e.A), b = w.SideOf(e.B);
    if (a == 0) add({e.A, -1, TExactNumber(), w.Exact->At(e.A), w.Table->At(e.A)});
    if (b == 0) add({e.B, -1, TExactNumber(), w.Exact->At(e.B), w.Table->At(e.B)});
    if (a * b < 0) {
      const TExactNumber& sa = w.Side[static_cast<std::size_t>(e.A)];
      const TExactNumber t = sa / (sa - w.Side[static_cast<std::size_t>(e.B)]);
      const TExactPoint at = Plus(w.Exact->At(e.A), Times(t, Minus(w.Exact->At(e.B), w.Exact->At(e.A))));
      const double d = static_cast<double>(DecimalOf(t));
      add({0, static_cast<int>(i), t, at, Mix(1, w.Table->At(e.A), d, Minus(w.Table->At(e.B), w.Table->At(e.A)))});
    }
  }
  if (w.Section.size() < 3) {
    out.Error = "the plane does not cut the solid", out.Problem = TCutProblem::MissesSolid;
    return out;
  }
  out.Section = CutSolid(SolidNo, Points, ShiftTenths / 10.0).Section;
  OrderSection(w, out.Section);

  const TExactNumber& edgeSquare = w.Exact->EdgeSquare;
  const std::size_t k = w.Section.size();
  std::vector<TExactPoint> section;
  for (const TSectionCorner& c : w.Section) {
    w.Words.push_back(CornerWords(w, c));
    out.Corners.push_back(w.Words.back());
    out.CornerPoints.push_back(c.Point);
    section.push_back(c.At);
  }
  TRootSum perimeter;
  for (std::size_t i = 0; i < k; ++i) {
    const TExactPoint d = Minus(section[(i + 1) % k], section[i]);
    out.Sides.push_back(MeasureOf(RootOf(Dot(d, d) / edgeSquare)));
    perimeter = perimeter + out.Sides.back().Root;
  }
  out.Perimeter = MeasureOf(perimeter);
  std::vector<int> order(k);
  for (std::size_t i = 0; i < k; ++i) order[i] = static_cast<int>(i);
  // n·Σ pᵢ × pᵢ₊₁ / 2|n|, for edge 1 over the edge squared.
  w.TwiceArea = TwiceArea(w.Normal, section, order);
  w.Area = {w.TwiceArea / (TExactNumber(2) * edgeSquare * normalSquare), normalSquare};
  out.Area = MeasureOf({w.Area});

  // The first piece holds the first corner by letter off the plane.
  int firstSide = 1;
  for (int v : w.Letters->Vertex)
    if (w.SideOf(v) != 0) {
      firstSide = w.SideOf(v);
      break;
    }
  for (int side : {firstSide, -firstSide})
    if (std::optional<TCutPiece> piece = PieceOn(w, side)) out.Pieces.push_back(std::move(*piece));
  if (out.Pieces.size() == 2)
    out.VolumeRatio = ExactRatioWords(out.Pieces[0].Volume.Root.front().Coefficient, out.Pieces[1].Volume.Root.front().Coefficient);

  for (const TSectionCorner& c : w.Section) {
    if (c.Edge < 0) continue;
    const TSolidEdge& e = shape.Edges[static_cast<std::size_t>(c.Edge)];
    const bool fromA = w.Letters->LetterOf(e.A) < w.Letters->LetterOf(e.B);
    const TExactNumber t = fromA ? c.T : TExactNumber(1) - c.T;
    TEdgeMeet meet;
    meet.Edge = {w.Letters->LetterOf(fromA ? e.A : e.B), w.Letters->LetterOf(fromA ? e.B : e.A)};
    meet.Ratio = ExactRatioWords(t, TExactNumber(1) - t);
    meet.Fraction = MeasureOf(NumberOf(t));
    out.Meets.push_back(std::move(meet));
  }
  std::sort(out.Meets.begin(), out.Meets.end(), [](const TEdgeMeet& a, const TEdgeMeet& b) { return a.Edge < b.Edge; });
  out.Normal = w.Normal;
  out.Offset = w.Offset;
  return out;
}

TExactMeasure CornerDistance(const TExactCut& Cut, int VertexNo) {
  if (Cut.Problem != TCutProblem::None || !IsCorner(ExactSolid(Cut.SolidNo).Shape, VertexNo)) throw ERangeError();
  const TSurdSolid& s = SurdSolid(Cut.SolidNo);
  // |n·x - d| / (|n|·edge) = |n·x - d|·√m / m, m = n·n·edge².
  const TExactNumber m = Dot(Cut.Normal, Cut.Normal) * s.EdgeSquare;
  return MeasureOf({{Abs(Dot(Cut.Normal, s.At(VertexNo)) - Cut.Offset) / m, m}});
}

TFaceAngle SectionFaceAngle(const TExactCut& Cut, int Face) {
  if (Cut.Problem != TCutProblem::None) throw ERangeError();
  const TSolidShape& shape = ExactSolid(Cut.SolidNo).Shape;
  const std::vector<int>& face = shape.Faces.at(static_cast<std::size_t>(Face));
  const TSurdSolid& s = SurdSolid(Cut.SolidNo);
  const TExactPoint f = Cross(Minus(s.At(face[1]), s.At(face[0])), Minus(s.At(face[2]), s.At(face[0])));
  // |n·f| / (|n||f|) = |n·f|·√(nn·ff) / (nn·ff).
  const TExactNumber m = Dot(Cut.Normal, Cut.Normal) * Dot(f, f);
  TFaceAngle angle;
  angle.Cos = MeasureOf({{Abs(Dot(Cut.Normal, f)) / m, m}});
  angle.Degrees = std::acos(std::min(1.0, angle.Cos.Value)) * 180 / std::numbers::pi;
  return angle;
}
