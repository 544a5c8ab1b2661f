// The moving points' timetable and the figure through them at a time:
// its letters' places exactly, the polygon or the convex solid they span
// (the hull, found by exact signs), and its length, area or volume.
#include <algorithm>
#include <limits>
#include <set>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "MotionWork.h"
#include "SolidTables.h"
#include "SurdCorners.h"

namespace {

struct TSurdPoint {
  TSurd X, Y, Z;
};
TSurdPoint Minus(const TSurdPoint& a, const TSurdPoint& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TSurdPoint Plus(const TSurdPoint& a, const TSurdPoint& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TSurdPoint Times(const TSurd& s, const TSurdPoint& a) { return {s * a.X, s * a.Y, s * a.Z}; }
TSurd Dot(const TSurdPoint& a, const TSurdPoint& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
TSurdPoint Cross(const TSurdPoint& a, const TSurdPoint& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
bool IsZero(const TSurdPoint& a) { return a.X.IsZero() && a.Y.IsZero() && a.Z.IsZero(); }
bool operator==(const TSurdPoint& a, const TSurdPoint& b) { return a.X == b.X && a.Y == b.Y && a.Z == b.Z; }

TSurdPoint CornerOf(int SolidNo, int Vertex) {
  const TExactPoint& p = SurdSolid(SolidNo).At(Vertex);
  return {p.X.A, p.Y.A, p.Z.A};
}

// The letters' places at Time: exactly, and on ExactSolid's unit sphere.
std::vector<TSurdPoint> PlacesAt(const TMotionState& Motion, const TFigurePlan& Plan, const TRational& Time,
                                 std::vector<TPoint3D>* Decimals = nullptr) {
  std::vector<TSurdPoint> at;
  const TExactSolid& table = ExactSolid(Motion.SolidNo);
  for (const TFigureLetter& l : Plan.Letters) {
    TMovePlace place{l.Vertex, 0, 0};
    if (l.Point >= 0) place = MovePlaceOf(Motion, Motion.Points[static_cast<std::size_t>(l.Point)], Time);
    TSurdPoint p = CornerOf(Motion.SolidNo, place.From);
    TPoint3D d = table.At(place.From);
    if (place.To != 0) {
      p = Plus(p, Times(TSurd(place.Fraction), Minus(CornerOf(Motion.SolidNo, place.To), p)));
      d = Mix(1, d, place.Fraction.convert_to<double>(), Minus(table.At(place.To), d));
    }
    at.push_back(std::move(p));
    if (Decimals) Decimals->push_back(d);
  }
  return at;
}

// The first of each place that others repeat (a point at a corner of the figure).
std::vector<int> DistinctOf(const std::vector<TSurdPoint>& At) {
  std::vector<int> distinct;
  for (std::size_t i = 0; i < At.size(); ++i)
    if (std::none_of(distinct.begin(), distinct.end(), [&](int j) { return At[static_cast<std::size_t>(j)] == At[i]; }))
      distinct.push_back(static_cast<int>(i));
  return distinct;
}

// A normal of the plane the places span, zero where they lie on one line.
TSurdPoint PlaneNormal(const std::vector<TSurdPoint>& At, const std::vector<int>& Distinct) {
  if (Distinct.size() < 3) return {};
  const TSurdPoint& a = At[static_cast<std::size_t>(Distinct[0])];
  const TSurdPoint u = Minus(At[static_cast<std::size_t>(Distinct[1])], a);
  for (std::size_t k = 2; k < Distinct.size(); ++k) {
    const TSurdPoint n = Cross(u, Minus(At[static_cast<std::size_t>(Distinct[k])], a));
    if (!IsZero(n)) return n;
  }
  return {};
}

bool OnOnePlane(const std::vector<TSurdPoint>& At) {
  const std::vector<int> distinct = DistinctOf(At);
  const TSurdPoint n = PlaneNormal(At, distinct);
  if (IsZero(n)) return true;
  const TSurdPoint& a = At[static_cast<std::size_t>(distinct[0])];
  return std::all_of(At.begin(), At.end(), [&](const TSurdPoint& p) { return Dot(n, Minus(p, a)).IsZero(); });
}

bool LexLess(const TSurdPoint& a, const TSurdPoint& b) {
  if (const int x = Sign(a.X - b.X); x != 0) return x < 0;
  if (const int y = Sign(a.Y - b.Y); y != 0) return y < 0;
  return Sign(a.Z - b.Z) < 0;
}

// The convex polygon of the places Among on the plane of normal Normal,
// counter-clockwise seen from where Normal points, by wrapping: from the
// least place, the next is the one with every other to its left or on
// the way, the farthest of those in line.
std::vector<int> PlaneHull(const std::vector<TSurdPoint>& At, const std::vector<int>& Among, const TSurdPoint& Normal) {
  int start = Among.front();
  for (int i : Among)
    if (LexLess(At[static_cast<std::size_t>(i)], At[static_cast<std::size_t>(start)])) start = i;
  const auto turn = [&](int a, int b, int c) {
    const TSurdPoint& p = At[static_cast<std::size_t>(a)];
    return Sign(Dot(Normal, Cross(Minus(At[static_cast<std::size_t>(b)], p), Minus(At[static_cast<std::size_t>(c)], p))));
  };
  const auto farther = [&](int a, int b, int c) {
    const TSurdPoint& p = At[static_cast<std::size_t>(a)];
    const TSurdPoint u = Minus(At[static_cast<std::size_t>(b)], p), w = Minus(At[static_cast<std::size_t>(c)], p);
    return Sign(Dot(w, w) - Dot(u, u)) > 0;
  };
  std::vector<int> hull{start};
  for (std::size_t guard = 0; guard <= Among.size(); ++guard) {
    const int cur = hull.back();
    int next = -1;
    for (int c : Among) {
      if (c == cur) continue;
      if (next < 0) {
        next = c;
        continue;
      }
      const int t = turn(cur, next, c);
      if (t < 0 || (t == 0 && farther(cur, next, c))) next = c;
    }
    if (next < 0 || next == start) break;
    hull.push_back(next);
  }
  return hull;
}

// Twice the polygon's area as a vector along its normal: Σ pᵢ × pᵢ₊₁.
TSurdPoint TwiceAreaVector(const std::vector<TSurdPoint>& At, const std::vector<int>& Polygon) {
  TSurdPoint s{};
  for (std::size_t i = 0; i < Polygon.size(); ++i)
    s = Plus(s, Cross(At[static_cast<std::size_t>(Polygon[i])], At[static_cast<std::size_t>(Polygon[(i + 1) % Polygon.size()])]));
  return s;
}

// The letters' order where it goes round the hull (either way), else the hull's.
std::vector<int> PolygonOf(const std::vector<int>& Distinct, const std::vector<int>& Hull) {
  if (Hull.size() == Distinct.size()) {
    const std::size_t k = Hull.size();
    const std::size_t at = static_cast<std::size_t>(std::find(Hull.begin(), Hull.end(), Distinct[0]) - Hull.begin());
    bool forward = true, back = true;
    for (std::size_t i = 0; i < k; ++i) {
      forward = forward && Hull[(at + i) % k] == Distinct[i];
      back = back && Hull[(at + k - i) % k] == Distinct[i];
    }
    if (forward || back) return Distinct;
  }
  return Hull;
}

// The convex hull's faces, outward and counter-clockwise seen from outside,
// and six times its volume: every plane through three places with none on
// its outer side is a face, its places wrapped round.
TSurd SixVolume(const std::vector<TSurdPoint>& At, const std::vector<int>& Distinct, std::vector<std::vector<int>>* Faces) {
  std::set<std::vector<int>> seen;
  TSurd six;
  const TSurdPoint& centre = At[static_cast<std::size_t>(Distinct[0])];
  const std::size_t m = Distinct.size();
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = i + 1; j < m; ++j)
      for (std::size_t k = j + 1; k < m; ++k) {
        const TSurdPoint& a = At[static_cast<std::size_t>(Distinct[i])];
        TSurdPoint n = Cross(Minus(At[static_cast<std::size_t>(Distinct[j])], a), Minus(At[static_cast<std::size_t>(Distinct[k])], a));
        if (IsZero(n)) continue;
        int above = 0, below = 0;
        std::vector<int> on;
        for (int d : Distinct) {
          const int s = Sign(Dot(n, Minus(At[static_cast<std::size_t>(d)], a)));
          if (s > 0) ++above;
          else if (s < 0) ++below;
          else on.push_back(d);
        }
        if (above > 0 && below > 0) continue;
        if (above > 0) n = Times(-1, n);
        std::sort(on.begin(), on.end());
        if (!seen.insert(on).second) continue;
        std::vector<int> face = PlaneHull(At, on, n);
        // Cones from the first place onto the faces it is not on.
        if (std::find(face.begin(), face.end(), Distinct[0]) == face.end())
          for (std::size_t f = 1; f + 1 < face.size(); ++f) {
            const TSurdPoint u = Minus(At[static_cast<std::size_t>(face[0])], centre);
            const TSurdPoint v = Minus(At[static_cast<std::size_t>(face[f])], centre);
            const TSurdPoint w = Minus(At[static_cast<std::size_t>(face[f + 1])], centre);
            six = six + Dot(u, Cross(v, w));
          }
        if (Faces) Faces->push_back(std::move(face));
      }
  return Sign(six) < 0 ? -six : six;
}

TSurd EdgeSquare(int SolidNo) { return SurdSolid(SolidNo).EdgeSquare.A; }

// The measure's core from the places (FigureCoreAt), and the figure's faces.
TSurd CoreOf(const TMotionState& Motion, const TFigurePlan& Plan, const std::vector<TSurdPoint>& At,
             std::vector<std::vector<int>>* Faces) {
  const TSurd edge = EdgeSquare(Motion.SolidNo);
  const TSurd length = Motion.EdgeLength > 0 ? TSurd(TRational(Motion.EdgeLength)) : TSurd(1);
  const std::vector<int> distinct = DistinctOf(At);
  switch (Plan.Kind) {
    case TFigureKind::Length: {
      const TSurdPoint d = Minus(At[1], At[0]);
      return Dot(d, d) * length * length / edge;
    }
    case TFigureKind::Area: {
      const TSurdPoint n = PlaneNormal(At, distinct);
      if (IsZero(n)) {
        if (Faces) Faces->push_back(distinct);
        return {};
      }
      const std::vector<int> hull = PlaneHull(At, distinct, n);
      if (Faces) Faces->push_back(PolygonOf(distinct, hull));
      const TSurdPoint s = TwiceAreaVector(At, hull);
      return Dot(s, s) * length * length * length * length / (TSurd(4) * edge * edge);
    }
    case TFigureKind::Volume: {
      if (OnOnePlane(At)) {
        const TSurdPoint n = PlaneNormal(At, distinct);
        if (Faces) Faces->push_back(IsZero(n) ? distinct : PolygonOf(distinct, PlaneHull(At, distinct, n)));
        return {};
      }
      const TSurd six = SixVolume(At, distinct, Faces);
      // V / edge³ = V·√edge² / edge⁴, or V / (√edge²)³ where that root is in the field.
      const TSurd cube = length * length * length;
      if (Plan.Root == TSurd(1)) {
        const TSurd root = *SquareRootOf(edge);
        return six * cube / (TSurd(6) * edge * root);
      }
      return six * cube / (TSurd(6) * edge * edge);
    }
    case TFigureKind::None: break;
  }
  return {};
}

}  // namespace

bool IsMoveEdge(int SolidNo, int A, int B) {
  const TSolidShape& shape = ExactSolid(SolidNo).Shape;
  return std::any_of(shape.Edges.begin(), shape.Edges.end(), [&](const TSolidEdge& e) {
    return (e.A == A && e.B == B) || (e.A == B && e.B == A);
  });
}

bool IsMovingPointSound(int SolidNo, const TMovingPoint& Point) {
  if (SolidNo < 1 || SolidNo > SolidCount) return false;
  if (Point.CornerCount < 2 || Point.CornerCount > MaxMoveCorners) return false;
  if (Point.SpeedNumerator <= 0 || Point.SpeedDenominator <= 0) return false;
  if (Point.Name < 'A' || Point.Name > 'Z' || CornerLetters(SolidNo).VertexOf(Point.Name) != 0) return false;
  const TCornerLetters& letters = CornerLetters(SolidNo);
  for (int i = 0; i < Point.CornerCount; ++i) {
    const int v = Point.Corners[static_cast<std::size_t>(i)];
    if (letters.LetterOf(v) == 0) return false;
    if (i > 0 && !IsMoveEdge(SolidNo, Point.Corners[static_cast<std::size_t>(i - 1)], v)) return false;
  }
  return true;
}

std::string MotionProblem(const TMotionState& Motion) {
  if (Motion.SolidNo < 1 || Motion.SolidNo > SolidCount) return "no solid numbered " + std::to_string(Motion.SolidNo);
  if (Motion.PointCount < 0 || Motion.PointCount > MaxMovingPoints) return "no moving point";
  if (Motion.EdgeLength < 0) return "an edge's length is positive";
  for (int k = 0; k < Motion.PointCount; ++k) {
    const TMovingPoint& p = Motion.Points[static_cast<std::size_t>(k)];
    if (!IsMovingPointSound(Motion.SolidNo, p)) return std::string("point ") + (p.Name > ' ' && p.Name < 127 ? std::string(1, p.Name) : "?") + " does not run along the solid's edges";
    for (int j = 0; j < k; ++j)
      if (Motion.Points[static_cast<std::size_t>(j)].Name == p.Name) return std::string("two points named ") + p.Name;
  }
  return "";
}

TRational EdgeSeconds(const TMotionState& Motion, const TMovingPoint& Point) {
  const TRational seconds(Point.SpeedDenominator, Point.SpeedNumerator);
  return Motion.EdgeLength > 0 ? seconds * Motion.EdgeLength : seconds;
}

TMovePlace MovePlaceOf(const TMotionState& Motion, const TMovingPoint& Point, const TRational& Time) {
  const int last = Point.CornerCount - 1;
  const TRational edges = (Time > 0 ? Time : TRational(0)) / EdgeSeconds(Motion, Point);
  const boost::multiprecision::cpp_int whole = numerator(edges) / denominator(edges);
  if (whole >= last) return {Point.Corners[static_cast<std::size_t>(last)], 0, 0};
  const int k = whole.convert_to<int>();
  const TRational fraction = edges - k;
  if (fraction.is_zero()) return {Point.Corners[static_cast<std::size_t>(k)], 0, 0};
  return {Point.Corners[static_cast<std::size_t>(k)], Point.Corners[static_cast<std::size_t>(k + 1)], fraction};
}

std::vector<TRational> MotionBreaks(const TMotionState& Motion) {
  std::vector<TRational> times{0};
  for (int k = 0; k < Motion.PointCount && k < MaxMovingPoints; ++k) {
    const TMovingPoint& p = Motion.Points[static_cast<std::size_t>(k)];
    if (!IsMovingPointSound(Motion.SolidNo, p)) continue;
    const TRational edge = EdgeSeconds(Motion, p);
    for (int i = 1; i < p.CornerCount; ++i) times.push_back(edge * i);
  }
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times;
}

TFigurePlan FigurePlanOf(const TMotionState& Motion) {
  TFigurePlan plan;
  if (const std::string problem = MotionProblem(Motion); !problem.empty()) {
    plan.Error = problem;
    return plan;
  }
  const std::string letters(Motion.Figure.data(), std::find(Motion.Figure.begin(), Motion.Figure.end(), '\0'));
  if (letters.empty()) return plan;
  const TCornerLetters& corners = CornerLetters(Motion.SolidNo);
  const std::string last(1, static_cast<char>('A' + corners.Vertex.size() - 1));
  std::string named;
  for (char c : letters) {
    // A byte that is no letter is not quoted: alone it may be part of a
    // character, and a message shows whole characters only.
    if (!(c >= 'A' && c <= 'Z') && !(c >= 'a' && c <= 'z')) {
      plan.Error = "a figure is letters only, of corners (A to " + last + ") and moving points";
      return plan;
    }
    const char up = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (named.find(up) != std::string::npos) {
      plan.Error = std::string("the letter ") + up + " is twice in the figure";
      return plan;
    }
    named += up;
    TFigureLetter l;
    for (int k = 0; k < Motion.PointCount; ++k)
      if (Motion.Points[static_cast<std::size_t>(k)].Name == up) l.Point = k;
    if (l.Point < 0) l.Vertex = corners.VertexOf(up);
    if (l.Point < 0 && l.Vertex == 0) {
      plan.Error = "'" + std::string(1, c) + "' is neither a corner (A to " + last + ") nor a moving point";
      return plan;
    }
    plan.Letters.push_back(l);
  }
  if (plan.Letters.size() < 2) {
    plan.Error = "a figure has two letters or more (PQ, AEP, AEPQ)";
    return plan;
  }
  if (plan.Letters.size() <= 3) {
    plan.Kind = plan.Letters.size() == 2 ? TFigureKind::Length : TFigureKind::Area;
    return plan;
  }
  // On one plane all the time where on one at each piece's ends and two
  // times between: the places' determinants are cubics in the time.
  plan.Kind = TFigureKind::Area;
  const std::vector<TRational> breaks = MotionBreaks(Motion);
  std::vector<TRational> times{breaks.front()};
  for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
    const TRational step = (breaks[i + 1] - breaks[i]) / 3;
    times.push_back(breaks[i] + step), times.push_back(breaks[i] + 2 * step), times.push_back(breaks[i + 1]);
  }
  for (const TRational& t : times)
    if (!OnOnePlane(PlacesAt(Motion, plan, t))) {
      plan.Kind = TFigureKind::Volume;
      break;
    }
  if (plan.Kind == TFigureKind::Volume && !SquareRootOf(EdgeSquare(Motion.SolidNo))) plan.Root = EdgeSquare(Motion.SolidNo);
  return plan;
}

TSurd FigureCoreAt(const TMotionState& Motion, const TFigurePlan& Plan, const TRational& Time) {
  return CoreOf(Motion, Plan, PlacesAt(Motion, Plan, Time), nullptr);
}

TExactMeasure MeasureOfCore(const TFigurePlan& Plan, const TSurd& Core) {
  if (Plan.Kind == TFigureKind::Volume) {
    if (Plan.Root == TSurd(1)) return MeasureOf(NumberOf(TExactNumber(Core)));
    // Core·√Root = √(Core²·Root), so that the root is written once.
    return MeasureOf(RootOf(TExactNumber(Core * Core * Plan.Root)));
  }
  return MeasureOf(RootOf(TExactNumber(Core)));
}

TFigureAt FigureAt(const TMotionState& Motion, const TRational& Time) {
  TFigureAt out;
  const TFigurePlan plan = FigurePlanOf(Motion);
  if (!plan.Error.empty()) {
    out.Error = plan.Error;
    return out;
  }
  out.Kind = plan.Kind;
  if (plan.Kind == TFigureKind::None) return out;
  const std::vector<TSurdPoint> at = PlacesAt(Motion, plan, Time, &out.Corners);
  const TSurd core = CoreOf(Motion, plan, at, plan.Kind == TFigureKind::Length ? nullptr : &out.Faces);
  out.Measure = MeasureOfCore(plan, core);
  return out;
}
