#include "SurfacePath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "SolidTables.h"
#include "SolidWords.h"

// Why the search below finds the shortest path. On a convex solid a
// shortest path over the surface
// - crosses each face in one piece: two pieces in one face could be joined
//   by the straight segment inside it, which is shorter unless it is the
//   same segment; so a chain of faces holds each face once, at most all F
//   faces of the solid, and there are finitely many chains;
// - never goes through a corner on its way: the angles at a corner of a
//   convex solid add up to less than 2π, so on one side of the path they
//   make less than π and cutting across that side is strictly shorter.
//   There are no ties either: a path through a corner is never as short as
//   the shortest. So the line crosses every edge of its chain strictly
//   inside, and a chain whose window narrows to a point (a line through a
//   corner) is dropped;
// - runs along an edge only where both ends lie on that one edge, and then
//   lies on one face, which the search looks at first.
// On a chain unfolded flat it is then the straight segment from the start
// to the end, crossing each shared edge inside it. The search goes over
// every chain of faces, each face once, from every face the start lies on;
// it keeps, on the edge it leaves a face by, the window the lines from the
// start through all the edges before can still cross, and drops a chain
// whose window is empty or farther from the start than the shortest path
// found so far (every line through the window is at least that long). So
// no chain that could hold a shorter path is dropped. The search is in
// decimals; the chain it finds is then worked out exactly, which also
// checks every crossing strictly inside its edge.

namespace {

constexpr int MostCorners = 5;  // of a face

// The face across side K of a face (from its corner K to K + 1), and the
// side of that face which is the same edge (from the first face's K + 1 to K).
struct TSide {
  int Next = 0, At = 0;
};

// A solid as its unfolding needs it: the turn from one side of a face to
// the next, in decimals and exactly (Sin = SinOverRoot·√Root, Root 1 where
// the sine is rational), and every face's neighbours.
struct TPathTable {
  int SolidNo = 0;
  const TSolidShape* Shape = nullptr;
  int N = 0;
  double Cos = 0, Sin = 0;
  TSurd ExactCos, SinOverRoot, Root;
  std::vector<std::array<TSide, MostCorners>> Sides;
};

TPathTable MakeTable(int SolidNo) {
  TPathTable t;
  t.SolidNo = SolidNo;
  t.Shape = &ExactSolid(SolidNo).Shape;
  t.N = t.Shape->Corners;
  const double turn = 2 * std::numbers::pi / t.N;
  t.Cos = std::cos(turn), t.Sin = std::sin(turn);
  if (t.N == 3) t.ExactCos = TRational(-1, 2), t.SinOverRoot = TRational(1, 2), t.Root = 3;
  else if (t.N == 4) t.ExactCos = 0, t.SinOverRoot = 1, t.Root = 1;
  // cos 72° = (√5 − 1)/4, sin² 72° = (5 + √5)/8, which has no root in Q(√5).
  else t.ExactCos = TSurd(TRational(-1, 4), TRational(1, 4)), t.SinOverRoot = 1, t.Root = TSurd(TRational(5, 8), TRational(1, 8));
  for (std::size_t f = 0; f < t.Shape->Faces.size(); ++f) {
    const std::vector<int>& face = t.Shape->Faces[f];
    std::array<TSide, MostCorners> sides{};
    for (int k = 0; k < t.N; ++k) {
      const int a = face[static_cast<std::size_t>(k)], b = face[static_cast<std::size_t>((k + 1) % t.N)];
      const int g = t.Shape->Neighbour(static_cast<int>(f), a, b);
      const std::vector<int>& other = t.Shape->Faces[static_cast<std::size_t>(g)];
      int at = 0;
      while (!(other[static_cast<std::size_t>(at)] == b && other[static_cast<std::size_t>((at + 1) % t.N)] == a)) ++at;
      sides[static_cast<std::size_t>(k)] = {g, at};
    }
    t.Sides.push_back(sides);
  }
  return t;
}

const TPathTable& TableOf(int SolidNo) {
  static const std::array<TPathTable, SolidCount> Tables = [] {
    std::array<TPathTable, SolidCount> t;
    for (int n = 1; n <= SolidCount; ++n) t[static_cast<std::size_t>(n - 1)] = MakeTable(n);
    return t;
  }();
  return Tables[static_cast<std::size_t>(SolidNo - 1)];
}

std::size_t At(int i) { return static_cast<std::size_t>(i); }

int IndexIn(const std::vector<int>& Face, int Vertex) {
  const auto i = std::find(Face.begin(), Face.end(), Vertex);
  return i == Face.end() ? -1 : static_cast<int>(i - Face.begin());
}

// A point of the path's ends: a corner, or a point strictly inside an edge.
struct TEnd {
  int Corner = 0;
  int A = 0, B = 0;  // the edge's corners
  TRational F;       // of the way from A
  double Fd = 0;
  std::vector<int> Faces;  // that it lies on, ascending

  bool OnFace(const TSolidShape& Shape, int Face) const {
    const std::vector<int>& f = Shape.Faces[At(Face)];
    return Corner != 0 ? IndexIn(f, Corner) >= 0 : IndexIn(f, A) >= 0 && IndexIn(f, B) >= 0;
  }
  // On the face's side K, from its corner K to K + 1.
  bool OnSide(const TSolidShape& Shape, int Face, int K) const {
    const std::vector<int>& f = Shape.Faces[At(Face)];
    const int p = f[At(K)], q = f[At((K + 1) % Shape.Corners)];
    return Corner != 0 ? Corner == p || Corner == q : (A == p && B == q) || (A == q && B == p);
  }
};

bool IsCornerOf(const TSolidShape& Shape, int Vertex) {
  return std::find(Shape.Vertices.begin(), Shape.Vertices.end(), Vertex) != Shape.Vertices.end();
}

const TSolidEdge* EdgeOf(const TSolidShape& Shape, int A, int B) {
  for (const TSolidEdge& e : Shape.Edges)
    if (e.A == std::min(A, B) && e.B == std::max(A, B)) return &e;
  return nullptr;
}

// The end Point is, or why it is none ("" for one); Which names it.
std::string ReadEnd(const TSolidShape& Shape, int SolidNo, const TCutPoint& Point, const char* Which, TEnd& End) {
  const std::string solid = SolidName(SolidNo, true);
  if (!IsCornerOf(Shape, Point.From) || (Point.To != 0 && !IsCornerOf(Shape, Point.To)))
    return std::string(Which) + "'s corner is no corner of the " + solid;
  if (Point.To == 0) {
    End.Corner = Point.From;
  } else {
    const TSolidEdge* e = EdgeOf(Shape, Point.From, Point.To);
    if (e == nullptr) return std::string(Which) + " is on no edge of the " + solid;
    if (Point.Denominator < 0 || (Point.Denominator > 0 && (Point.Numerator < 0 || Point.Numerator > Point.Denominator)) ||
        (Point.Denominator == 0 && !(Point.Fraction >= 0 && Point.Fraction <= 1)))
      return std::string(Which) + "'s fraction is not from 0 to 1";
    const TRational f = Point.Denominator != 0 ? TRational(Point.Numerator, Point.Denominator) : RationalOf(Point.Fraction);
    // A point at an end of its edge is that corner, with all its faces.
    if (f == 0) End.Corner = Point.From;
    else if (f == 1) End.Corner = Point.To;
    else End.A = Point.From, End.B = Point.To, End.F = f, End.Fd = f.convert_to<double>();
  }
  for (int g = 0; g < static_cast<int>(Shape.Faces.size()); ++g)
    if (End.OnFace(Shape, g)) End.Faces.push_back(g);
  return "";
}

// ---- the search, in decimals ----

using TFlatFace = std::array<TPoint2D, MostCorners>;

// Face's corners flat with its corner K at P and K + 1 at Q, turning
// counter-clockwise as the faces do seen from outside.
TFlatFace PlaceFace(const TPathTable& T, int K, TPoint2D P, TPoint2D Q) {
  TFlatFace f{};
  f[At(K)] = P, f[At((K + 1) % T.N)] = Q;
  TPoint2D d = Minus(Q, P);
  for (int i = 2; i < T.N; ++i) {
    d = {T.Cos * d.X - T.Sin * d.Y, T.Sin * d.X + T.Cos * d.Y};
    f[At((K + i) % T.N)] = Plus(f[At((K + i - 1) % T.N)], d);
  }
  return f;
}

double CrossOf(TPoint2D a, TPoint2D b) { return a.X * b.Y - a.Y * b.X; }
double LengthOf(TPoint2D a) { return std::hypot(a.X, a.Y); }

TPoint2D FlatOf(const TSolidShape& Shape, const TEnd& End, int Face, const TFlatFace& Flat) {
  const std::vector<int>& f = Shape.Faces[At(Face)];
  if (End.Corner != 0) return Flat[At(IndexIn(f, End.Corner))];
  const TPoint2D a = Flat[At(IndexIn(f, End.A))], b = Flat[At(IndexIn(f, End.B))];
  return Plus(a, Times(End.Fd, Minus(b, a)));
}

double DistanceToSegment(TPoint2D P, TPoint2D A, TPoint2D B) {
  const TPoint2D d = Minus(B, A);
  const double t = std::clamp((d.X * (P.X - A.X) + d.Y * (P.Y - A.Y)) / (d.X * d.X + d.Y * d.Y), 0.0, 1.0);
  return LengthOf(Minus(P, Plus(A, Times(t, d))));
}

// A window narrower than this share of its edge lets only lines through a
// corner pass (within the decimals' error), and no shortest path goes
// through one.
constexpr double NarrowestWindow = 1e-12;
constexpr double Slack = 1e-9;

struct TSearch {
  const TPathTable& T;
  const TEnd& S;
  const TEnd& E;
  TPoint2D Start;
  double Best = std::numeric_limits<double>::infinity();
  std::vector<int> Chain;
  std::vector<std::pair<double, std::vector<int>>> Found;  // every chain that was the shortest when met
  std::uint32_t Used = 0;
  long Unfolded = 0;

  // Face reached over its side Entry (-1 for the start's face) through the
  // window from W0 to W1, which the start sees counter-clockwise.
  void Visit(int Face, const TFlatFace& Flat, int Entry, TPoint2D W0, TPoint2D W1) {
    ++Unfolded;
    Chain.push_back(Face);
    Used |= 1u << Face;
    const bool first = Entry < 0;
    const TPoint2D r0 = Minus(W0, Start), r1 = Minus(W1, Start);
    const double reach = std::max(LengthOf(r0), LengthOf(r1));
    // Inside the wedge by Margin of the lengths (less than 0 for a point
    // just outside it).
    const auto inWedge = [&](TPoint2D X, double Margin) {
      const TPoint2D x = Minus(X, Start);
      return CrossOf(r0, x) >= Margin * reach * LengthOf(x) && CrossOf(x, r1) >= Margin * reach * LengthOf(x);
    };
    // An end on the side it came in by was met on the face before. An end
    // on the wedge's edge within the decimals' reach may be a line through
    // a corner, which the exact check refuses: it is kept, but the length
    // it gives prunes nothing.
    if (E.OnFace(*T.Shape, Face) && (first || !E.OnSide(*T.Shape, Face, Entry))) {
      const TPoint2D end = FlatOf(*T.Shape, E, Face, Flat);
      if (first || inWedge(end, -Slack)) {
        const double length = LengthOf(Minus(end, Start));
        if (length < Best + Slack) {
          Found.push_back({length, Chain});
          if (first || inWedge(end, NarrowestWindow)) Best = std::min(Best, length);
        }
      }
    }
    for (int k = 0; k < T.N; ++k) {
      if (k == Entry || (first && S.OnSide(*T.Shape, Face, k))) continue;
      const TSide& side = T.Sides[At(Face)][At(k)];
      if (Used & (1u << side.Next)) continue;
      const TPoint2D P = Flat[At(k)], Q = Flat[At((k + 1) % T.N)], u = Minus(Q, P);
      double lo = 0, hi = 1;
      if (!first) {
        // Where on P + t·u the point is left of r0 and right of r1.
        const auto keep = [&](double a, double b) {
          if (std::abs(b) < 1e-300) {
            if (a < 0) hi = -1;
          } else if (b > 0) {
            lo = std::max(lo, -a / b);
          } else {
            hi = std::min(hi, -a / b);
          }
        };
        keep(CrossOf(r0, Minus(P, Start)), CrossOf(r0, u));
        keep(CrossOf(Minus(P, Start), r1), CrossOf(u, r1));
      }
      if (hi - lo <= NarrowestWindow) continue;
      const TPoint2D a = Plus(P, Times(lo, u)), b = Plus(P, Times(hi, u));
      if (DistanceToSegment(Start, a, b) >= Best) continue;
      Visit(side.Next, PlaceFace(T, side.At, Q, P), side.At, a, b);
    }
    Used &= ~(1u << Face);
    Chain.pop_back();
  }
};

// ---- the chain worked out exactly ----

// A flat point exactly: (X, Y·√Root).
struct TFlat {
  TSurd X, Y;
};
TFlat Minus(const TFlat& a, const TFlat& b) { return {a.X - b.X, a.Y - b.Y}; }
TFlat Plus(const TFlat& a, const TFlat& b) { return {a.X + b.X, a.Y + b.Y}; }
TFlat Times(const TSurd& s, const TFlat& a) { return {s * a.X, s * a.Y}; }
// The cross product over √Root.
TSurd CrossOf(const TFlat& a, const TFlat& b) { return a.X * b.Y - a.Y * b.X; }

using TExactFace = std::array<TFlat, MostCorners>;

TExactFace PlaceExact(const TPathTable& T, int K, const TFlat& P, const TFlat& Q) {
  TExactFace f{};
  f[At(K)] = P, f[At((K + 1) % T.N)] = Q;
  TFlat d = Minus(Q, P);
  const TSurd sinRoot = T.SinOverRoot * T.Root;
  for (int i = 2; i < T.N; ++i) {
    d = {T.ExactCos * d.X - sinRoot * d.Y, T.SinOverRoot * d.X + T.ExactCos * d.Y};
    f[At((K + i) % T.N)] = Plus(f[At((K + i - 1) % T.N)], d);
  }
  return f;
}

TFlat ExactFlatOf(const TSolidShape& Shape, const TEnd& End, int Face, const TExactFace& Flat) {
  const std::vector<int>& f = Shape.Faces[At(Face)];
  if (End.Corner != 0) return Flat[At(IndexIn(f, End.Corner))];
  const TFlat& a = Flat[At(IndexIn(f, End.A))];
  return Plus(a, Times(TSurd(End.F), Minus(Flat[At(IndexIn(f, End.B))], a)));
}

TPoint3D SpaceOf(const TExactSolid& Solid, const TEnd& End) {
  if (End.Corner != 0) return Solid.At(End.Corner);
  return Mix(1 - End.Fd, Solid.At(End.A), End.Fd, Solid.At(End.B));
}

// The straight line from S to E over Chain, worked out exactly, or why
// there is none.
TSurfacePath PathOver(const TPathTable& T, const TEnd& S, const TEnd& E, const std::vector<int>& Chain) {
  const TSolidShape& shape = *T.Shape;
  const TExactSolid& solid = ExactSolid(T.SolidNo);
  const TCornerLetters& letters = CornerLetters(T.SolidNo);
  TSurfacePath out;
  out.SolidNo = T.SolidNo;
  const int faces = static_cast<int>(shape.Faces.size());
  if (Chain.empty()) {
    out.Error = "the chain has no face";
    return out;
  }
  for (int f : Chain)
    if (f < 0 || f >= faces) {
      out.Error = "face " + std::to_string(f) + " is no face of the " + SolidName(T.SolidNo, true) + " (0 to " +
                  std::to_string(faces - 1) + ")";
      return out;
    }
  for (int f : Chain) out.FaceWords.push_back(FaceLetters(T.SolidNo, f));
  if (!S.OnFace(shape, Chain.front())) {
    out.Error = "the start is not on the chain's first face " + out.FaceWords.front();
    return out;
  }
  if (!E.OnFace(shape, Chain.back())) {
    out.Error = "the end is not on the chain's last face " + out.FaceWords.back();
    return out;
  }
  // Every face flat, and the side of each by which the chain goes on.
  std::vector<TExactFace> flat{PlaceExact(T, 0, {0, 0}, {1, 0})};
  std::vector<int> exits;
  for (std::size_t i = 0; i + 1 < Chain.size(); ++i) {
    int k = 0;
    while (k < T.N && T.Sides[At(Chain[i])][At(k)].Next != Chain[i + 1]) ++k;
    if (k == T.N) {
      out.Error = "faces " + out.FaceWords[i] + " and " + out.FaceWords[i + 1] + " share no edge";
      return out;
    }
    exits.push_back(k);
    const TSide& side = T.Sides[At(Chain[i])][At(k)];
    flat.push_back(PlaceExact(T, side.At, flat.back()[At((k + 1) % T.N)], flat.back()[At(k)]));
  }
  const TFlat s = ExactFlatOf(shape, S, Chain.front(), flat.front()), e = ExactFlatOf(shape, E, Chain.back(), flat.back());
  const TFlat d = Minus(e, s);
  const auto exactY = [&](const TSurd& y) {
    return T.Root == TSurd(1) ? TExactNumber(y) : TExactNumber(TSurd(), y, T.Root);
  };
  const auto flatPoint = [&](const TFlat& p) {
    out.ExactFlatPoints.push_back({TExactNumber(p.X), exactY(p.Y)});
    out.FlatPoints.push_back({static_cast<double>(DecimalOf(p.X)), static_cast<double>(DecimalOf(exactY(p.Y)))});
  };
  out.Points.push_back(SpaceOf(solid, S));
  flatPoint(s);
  TSurd before = 0;  // how far along the line the last crossing is
  for (std::size_t i = 0; i < exits.size(); ++i) {
    const std::vector<int>& face = shape.Faces[At(Chain[i])];
    const int k = exits[i];
    const int p = face[At(k)], q = face[At((k + 1) % T.N)];
    const TFlat& P = flat[i][At(k)];
    const TFlat u = Minus(flat[i][At((k + 1) % T.N)], P), w = Minus(P, s);
    const std::string edge{letters.LetterOf(std::min(p, q, [&](int a, int b) { return letters.LetterOf(a) < letters.LetterOf(b); })),
                           letters.LetterOf(std::max(p, q, [&](int a, int b) { return letters.LetterOf(a) < letters.LetterOf(b); }))};
    const std::string where = " edge " + edge + " between faces " + out.FaceWords[i] + " and " + out.FaceWords[i + 1];
    // s + λ·d = P + t·u.
    const TSurd den = CrossOf(d, u);
    if (den.IsZero()) {
      out.Error = CrossOf(w, u).IsZero() ? "the straight line runs along" + where : "the straight line never meets" + where;
      return out;
    }
    const TSurd lambda = CrossOf(w, u) / den, t = CrossOf(w, d) / den;
    if (Sign(t) < 0 || Sign(t - 1) > 0) {
      out.Error = "the straight line leaves the chain: it passes" + where + " outside the edge";
      return out;
    }
    if (t.IsZero() || t == TSurd(1)) {
      out.Error = std::string("the straight line meets corner ") + letters.LetterOf(t.IsZero() ? p : q) + " on" + where;
      return out;
    }
    if (i == 0 && lambda.IsZero()) {
      out.Error = "the start lies on" + where + ": the chain begins with the face after it";
      return out;
    }
    if (i + 1 == exits.size() && lambda == TSurd(1)) {
      out.Error = "the end lies on" + where + ": the chain ends with the face before it";
      return out;
    }
    if (Sign(lambda - before) <= 0 || Sign(lambda - 1) >= 0) {
      out.Error = "the straight line leaves the chain: it meets" + where + " out of the chain's order";
      return out;
    }
    before = lambda;
    TPathCrossing c;
    const bool fromP = letters.LetterOf(p) < letters.LetterOf(q);
    c.From = fromP ? p : q, c.To = fromP ? q : p;
    c.FaceBefore = Chain[i], c.FaceAfter = Chain[i + 1];
    c.Edge = edge;
    const TExactNumber f(fromP ? t : TSurd(1) - t);
    c.Ratio = ExactRatioWords(f, TExactNumber(1) - f);
    c.Fraction = MeasureOf(NumberOf(f));
    out.Points.push_back(Mix(1 - c.Fraction.Value, solid.At(c.From), c.Fraction.Value, solid.At(c.To)));
    flatPoint(Plus(P, Times(t, u)));
    out.Crossings.push_back(std::move(c));
  }
  out.Points.push_back(SpaceOf(solid, E));
  flatPoint(e);
  out.Length = MeasureOf(RootOf(TExactNumber(d.X * d.X + T.Root * d.Y * d.Y)));
  out.Faces = Chain;
  for (std::size_t i = 0; i < flat.size(); ++i) {
    std::vector<TPoint2D> corners;
    for (int k = 0; k < T.N; ++k)
      corners.push_back({static_cast<double>(DecimalOf(flat[i][At(k)].X)),
                         static_cast<double>(DecimalOf(exactY(flat[i][At(k)].Y)))});
    out.FlatFaces.push_back(std::move(corners));
  }
  return out;
}

// The ends read, or the path with the reason there is none.
bool ReadEnds(int SolidNo, const TCutPoint& From, const TCutPoint& To, TEnd& S, TEnd& E, TSurfacePath& Out) {
  Out.SolidNo = SolidNo;
  if (SolidNo < 1 || SolidNo > SolidCount) {
    Out.Error = "no solid numbered " + std::to_string(SolidNo) + " (1 to 5)";
    return false;
  }
  const TSolidShape& shape = *TableOf(SolidNo).Shape;
  Out.Error = ReadEnd(shape, SolidNo, From, "the start", S);
  if (Out.Error.empty()) Out.Error = ReadEnd(shape, SolidNo, To, "the end", E);
  return Out.Error.empty();
}

}  // namespace

TSurfacePath ShortestSurfacePath(int SolidNo, const TCutPoint& From, const TCutPoint& To) {
  TSurfacePath out;
  TEnd s, e;
  if (!ReadEnds(SolidNo, From, To, s, e, out)) return out;
  const TPathTable& table = TableOf(SolidNo);
  TSearch search{table, s, e, {}, std::numeric_limits<double>::infinity(), {}, {}, 0, 0};
  for (int f : s.Faces) {
    const TFlatFace flat = PlaceFace(table, 0, {0, 0}, {1, 0});
    search.Start = FlatOf(*table.Shape, s, f, flat);
    search.Visit(f, flat, -1, {}, {});
  }
  // The shortest first, of equal ones the first met.
  std::stable_sort(search.Found.begin(), search.Found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [length, chain] : search.Found) {
    TSurfacePath path = PathOver(table, s, e, chain);
    if (!path.Error.empty()) continue;
    path.ChainsUnfolded = search.Unfolded;
    return path;
  }
  out.Error = "no straight line over a chain of faces joins the two points";
  out.ChainsUnfolded = search.Unfolded;
  return out;
}

TSurfacePath SurfacePathOver(int SolidNo, const TCutPoint& From, const TCutPoint& To, const std::vector<int>& FaceChain) {
  TSurfacePath out;
  TEnd s, e;
  if (!ReadEnds(SolidNo, From, To, s, e, out)) return out;
  return PathOver(TableOf(SolidNo), s, e, FaceChain);
}
