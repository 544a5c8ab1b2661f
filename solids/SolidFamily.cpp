#include "SolidFamily.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <array>
#include <map>

#include "ExactCorners.h"
#include "RunErrors.h"
#include "SolidTables.h"
#include "SolidWords.h"
#include "SurdCorners.h"

namespace {

// The faces around corner v in turn, each with the edge to the next one
// (the corner at that edge's other end), the way round seen from outside.
struct TAround {
  std::vector<int> Faces;
  std::vector<int> Next;  // the corner joined to v by the edge after Faces[i]
};

TAround FacesAround(const TSolidShape& Shape, int v) {
  TAround around;
  int face = -1;
  for (std::size_t f = 0; f < Shape.Faces.size() && face < 0; ++f)
    if (std::find(Shape.Faces[f].begin(), Shape.Faces[f].end(), v) != Shape.Faces[f].end()) face = static_cast<int>(f);
  while (around.Faces.size() <= Shape.Faces.size()) {
    const std::vector<int>& corners = Shape.Faces[static_cast<std::size_t>(face)];
    const std::size_t j = static_cast<std::size_t>(std::find(corners.begin(), corners.end(), v) - corners.begin());
    // The edge from v to the corner before it: crossing it goes on the
    // way the faces turn, counter-clockwise seen from outside.
    const int before = corners[(j + corners.size() - 1) % corners.size()];
    around.Faces.push_back(face);
    around.Next.push_back(before);
    face = Shape.Neighbour(face, before, v);
    if (face == around.Faces.front()) break;
  }
  return around;
}

TPoint3D Centre(const TExactSolid& s, const std::vector<int>& Face) {
  TPoint3D c;
  for (int v : Face) c = Plus(c, s.At(v));
  return Mix(1.0 / static_cast<double>(Face.size()), c, 0, c);
}

// The polygon turned to run counter-clockwise seen from outside (Out).
void TurnOutward(std::vector<TPoint3D>& Corners, const TPoint3D& Out) {
  TPoint3D n;
  for (std::size_t i = 0; i < Corners.size(); ++i) n = Plus(n, Cross(Corners[i], Corners[(i + 1) % Corners.size()]));
  if (Dot(n, Out) < 0) std::reverse(Corners.begin(), Corners.end());
}

struct TNames {
  const char* Ja;
  const char* En;
};

// The Archimedean solids at the stops: at the tables' ratio, at the midpoints.
constexpr TNames Truncated[] = {{"切頂四面体", "truncated tetrahedron"},
                                {"切頂六面体", "truncated cube"},
                                {"切頂八面体", "truncated octahedron"},
                                {"切頂十二面体", "truncated dodecahedron"},
                                {"切頂二十面体", "truncated icosahedron"}};
// (The tetrahedron's midpoints make the octahedron, named as the solid.)
constexpr TNames Midpoints[] = {{nullptr, nullptr},
                                {"立方八面体", "cuboctahedron"},
                                {"立方八面体", "cuboctahedron"},
                                {"二十・十二面体", "icosidodecahedron"},
                                {"二十・十二面体", "icosidodecahedron"}};

// A polygon of n corners, regular or not.
std::string PolygonName(int n, bool Regular, bool English) {
  if (Regular && n <= 5) return FacePolygonName(n, English);
  static const std::map<int, TNames> Names = {{3, {"三角形", "triangle"}}, {4, {"四角形", "quadrilateral"}},
                                              {5, {"五角形", "pentagon"}}, {6, {"六角形", "hexagon"}},
                                              {8, {"八角形", "octagon"}},  {10, {"十角形", "decagon"}}};
  const TNames& name = Names.at(n);
  return Regular ? (English ? std::string("regular ") + name.En : std::string("正") + name.Ja)
                 : std::string(English ? name.En : name.Ja);
}

// Faces by kind in the order first met: {corners, regular} and how many.
struct TKind {
  int Corners;
  bool Regular;
  int Count;
};
std::vector<TKind> Kinds(const TFamilyShape& Shape) {
  std::vector<TKind> kinds;
  for (const TFamilyFace& f : Shape.Faces) {
    const int n = static_cast<int>(f.Corners.size());
    auto k = std::find_if(kinds.begin(), kinds.end(), [&](const TKind& x) { return x.Corners == n && x.Regular == f.Regular; });
    if (k == kinds.end())
      kinds.push_back({n, f.Regular, 1});
    else
      ++k->Count;
  }
  return kinds;
}


// √x where x ≥ 0 lies in Q(√5): in Q(√5) where it has a root there, else
// over that one root.
TExactNumber SquareRootNumber(const TSurd& x) {
  if (const std::optional<TSurd> r = SquareRootOf(x)) return TExactNumber(*r);
  return TExactNumber(TSurd(), TSurd(1), x);
}

TExactPoint FaceCentre(const TSurdSolid& s, const std::vector<int>& Face) {
  TExactPoint c;
  for (int v : Face) c = Plus(c, s.At(v));
  return Times(TExactNumber(TSurd(TRational(1, static_cast<int>(Face.size())))), c);
}

// The five stops of solid 1..5 exactly. With the edge 1, m the side of a
// face's midpoints' polygon and d the distance between the centres of two
// faces that share an edge: cut at t, a face keeps the side 1 − 2t of each
// edge and the corner's face has the side 2t·m, equal at t = 1/(2 + 2m);
// past the midpoints a face's remains have the side s·m (s = 2 − 2t) and the
// lines between the corners' faces the length (1 − s)·d, equal at
// s = d/(m + d), where the corners' faces are regular too.
std::array<TExactNumber, FamilyStopCount> ExactStops(int SolidNo) {
  const TSurdSolid& s = SurdSolid(SolidNo);
  const TSolidShape& shape = ExactSolid(SolidNo).Shape;
  const std::vector<int>& face = shape.Faces.front();
  const TExactPoint across = Minus(s.At(face[0]), s.At(face[2]));
  const TExactNumber m = SquareRootNumber((Dot(across, across) / (TExactNumber(4) * s.EdgeSquare)).A);
  const TExactPoint between =
      Minus(FaceCentre(s, face), FaceCentre(s, shape.Faces[static_cast<std::size_t>(shape.Neighbour(0, face[0], face[1]))]));
  const TExactNumber d = SquareRootNumber((Dot(between, between) / s.EdgeSquare).A);
  const TExactNumber shrink = d / (m + d);
  return {TExactNumber(0), TExactNumber(1) / (TExactNumber(2) + TExactNumber(2) * m), TExactNumber(TSurd(TRational(1, 2))),
          TExactNumber(1) - shrink / TExactNumber(2), TExactNumber(1)};
}

}  // namespace

const TExactNumber& FamilyStopExact(int SolidNo, TFamilyStop Stop) {
  static const std::array<std::array<TExactNumber, FamilyStopCount>, 5> Stops = [] {
    std::array<std::array<TExactNumber, FamilyStopCount>, 5> stops;
    for (int solid = 1; solid <= 5; ++solid) stops[static_cast<std::size_t>(solid - 1)] = ExactStops(solid);
    return stops;
  }();
  return Stops[static_cast<std::size_t>(RangeChecked(SolidNo, 1, 5) - 1)][static_cast<std::size_t>(Stop)];
}

namespace {

// The stops as doubles, worked out once: a frame asks for them without
// allocating.
const std::array<double, FamilyStopCount>& StopsOf(int SolidNo) {
  static const std::array<std::array<double, FamilyStopCount>, 5> Stops = [] {
    std::array<std::array<double, FamilyStopCount>, 5> stops{};
    for (int solid = 1; solid <= 5; ++solid)
      for (int k = 0; k < FamilyStopCount; ++k)
        stops[static_cast<std::size_t>(solid - 1)][static_cast<std::size_t>(k)] =
            static_cast<double>(DecimalOf(FamilyStopExact(solid, static_cast<TFamilyStop>(k))));
    return stops;
  }();
  return Stops[static_cast<std::size_t>(RangeChecked(SolidNo, 1, 5) - 1)];
}

double StopT(int SolidNo, TFamilyStop Stop) { return StopsOf(SolidNo)[static_cast<std::size_t>(Stop)]; }

}  // namespace

std::vector<double> FamilyStops(int SolidNo) {
  const std::array<double, FamilyStopCount>& stops = StopsOf(SolidNo);
  return {stops.begin(), stops.end()};
}

std::optional<TFamilyStop> FamilyStopAt(int SolidNo, double T) {
  const std::array<double, FamilyStopCount>& stops = StopsOf(SolidNo);
  for (std::size_t k = 0; k < stops.size(); ++k)
    if (std::abs(T - stops[k]) <= FamilyStopNear) return static_cast<TFamilyStop>(k);
  return std::nullopt;
}

double SnappedToStop(int SolidNo, double T, double Reach) {
  for (double stop : StopsOf(SolidNo))
    if (std::abs(T - stop) <= Reach) return stop;
  return T;
}

TFamilyAt FamilyAt(int SolidNo, double T) {
  if (!(T >= 0 && T <= 1)) throw ERangeError();
  const std::optional<TFamilyStop> stop = FamilyStopAt(SolidNo, T);
  if (stop) T = StopT(SolidNo, *stop);
  const TTruncRatio& table = TruncRatios(FaceCorners(SolidNo));
  TFamilyAt at;
  if (T == 0) return at;
  if (T < 0.5) {
    at.Stage = TFamilyStage::Cut;
    const bool truncated = stop == TFamilyStop::Truncated;
    at.Near = truncated ? table.Near : T;
    at.Far = truncated ? table.Far : 1 - T;
  } else if (T == 0.5) {
    at.Stage = TFamilyStage::Midpoints;
    at.Near = at.Far = 0.5;
  } else {
    at.Stage = T < 1 ? TFamilyStage::Shrunk : TFamilyStage::Dual;
    at.Near = at.Far = 0.5;
    at.Shrink = 2 - 2 * T;
  }
  return at;
}

TFamilyShape FamilyShapeOf(int SolidNo, double T) {
  const TExactSolid& s = ExactSolid(SolidNo);
  const TSolidShape& shape = s.Shape;
  TFamilyAt at = FamilyAt(SolidNo, T);
  const std::optional<TFamilyStop> stop = FamilyStopAt(SolidNo, T);
  // The shape at the truncation is the truncated solid itself, not the
  // tables' three decimals of it that its frame draws.
  if (stop == TFamilyStop::Truncated) {
    at.Near = StopT(SolidNo, *stop);
    at.Far = 1 - at.Near;
  }
  const int V = static_cast<int>(shape.Vertices.size()), E = static_cast<int>(shape.Edges.size()),
            F = static_cast<int>(shape.Faces.size());
  TFamilyShape out;
  // A face's point on the edge from corner a to corner b, near a; past the
  // midpoints, the edge's midpoint as face f's remains has it.
  const auto cut = [&](int a, int b) { return Mix(at.Near, s.At(b), at.Far, s.At(a)); };
  const auto shrunk = [&](int f, int a, int b) {
    const TPoint3D c = Centre(s, shape.Faces[static_cast<std::size_t>(f)]);
    return Mix(1, c, at.Shrink, Minus(Mix(0.5, s.At(a), 0.5, s.At(b)), c));
  };
  for (int f = 0; f < F; ++f) {
    if (at.Stage == TFamilyStage::Dual) break;
    const std::vector<int>& q = shape.Faces[static_cast<std::size_t>(f)];
    TFamilyFace face;
    face.Source = f;
    for (std::size_t j = 0; j < q.size(); ++j) {
      const int before = q[(j + q.size() - 1) % q.size()], here = q[j];
      switch (at.Stage) {
        case TFamilyStage::Solid: face.Corners.push_back(s.At(here)); break;
        case TFamilyStage::Cut:
          face.Corners.push_back(cut(before, here));
          face.Corners.push_back(cut(here, before));
          break;
        case TFamilyStage::Midpoints: face.Corners.push_back(Mix(0.5, s.At(before), 0.5, s.At(here))); break;
        default: face.Corners.push_back(shrunk(f, before, here)); break;
      }
    }
    // Cut, a face keeps its sides regular only where the corners' sides are as long.
    face.Regular = at.Stage != TFamilyStage::Cut || stop == TFamilyStop::Truncated;
    out.Faces.push_back(std::move(face));
  }
  if (at.Stage != TFamilyStage::Solid)
    for (int v : shape.Vertices) {
      const TAround around = FacesAround(shape, v);
      TFamilyFace face;
      face.OfFace = false;
      face.Source = v;
      // Past the midpoints a corner's face alternates two sides, equal only there.
      face.Regular = at.Stage != TFamilyStage::Shrunk || stop == TFamilyStop::TruncatedDual;
      const std::size_t k = around.Faces.size();
      for (std::size_t i = 0; i < k; ++i) {
        const int f = around.Faces[i], prev = around.Next[(i + k - 1) % k], next = around.Next[i];
        switch (at.Stage) {
          case TFamilyStage::Cut:
          case TFamilyStage::Midpoints: face.Corners.push_back(cut(v, next)); break;
          case TFamilyStage::Shrunk:
            face.Corners.push_back(shrunk(f, v, prev));
            face.Corners.push_back(shrunk(f, v, next));
            break;
          default: face.Corners.push_back(Centre(s, shape.Faces[static_cast<std::size_t>(f)])); break;
        }
      }
      TurnOutward(face.Corners, s.At(v));
      out.Faces.push_back(std::move(face));
    }
  switch (at.Stage) {
    case TFamilyStage::Solid: out.Counts = {V, E, F}; break;
    case TFamilyStage::Midpoints: out.Counts = {E, 2 * E, F + V}; break;
    case TFamilyStage::Dual: out.Counts = {F, E, V}; break;
    default: out.Counts = {2 * E, 3 * E, F + V}; break;
  }
  return out;
}

std::string FamilyTDigits(int SolidNo, double T) {
  const std::optional<TFamilyStop> stop = FamilyStopAt(SolidNo, T);
  char text[32];
  if (!stop) {
    std::snprintf(text, sizeof text, "%.3f", T);
    return text;
  }
  // Six decimals are within a millionth of the stop, so that the digits read
  // back as it; no zeros past the third.
  std::snprintf(text, sizeof text, "%.6f", StopT(SolidNo, *stop));
  std::string digits = text;
  while (digits.size() > digits.find('.') + 4 && digits.back() == '0') digits.pop_back();
  return digits;
}

std::string FamilyName(int SolidNo, double T, bool English) {
  const std::size_t i = static_cast<std::size_t>(SolidNo - 1);
  const int dual = FactsOf(SolidNo).Dual;
  FamilyAt(SolidNo, T);  // raises the range error outside the family
  const std::optional<TFamilyStop> stop = FamilyStopAt(SolidNo, T);
  if (!stop) return "";
  switch (*stop) {
    case TFamilyStop::Solid: return SolidName(SolidNo, English);
    case TFamilyStop::Truncated: return English ? Truncated[i].En : Truncated[i].Ja;
    case TFamilyStop::Midpoints:
      if (Midpoints[i].Ja == nullptr) return SolidName(3, English);
      return English ? Midpoints[i].En : Midpoints[i].Ja;
    case TFamilyStop::TruncatedDual: {
      const TNames& name = Truncated[static_cast<std::size_t>(dual - 1)];
      return English ? name.En : name.Ja;
    }
    case TFamilyStop::Dual: return SolidName(dual, English);
  }
  return "";
}

std::string FamilyFacesText(int SolidNo, double T, bool English) {
  std::string text;
  for (const TKind& k : Kinds(FamilyShapeOf(SolidNo, T)))
    text += (text.empty() ? "" : English ? ", " : "、") + PolygonName(k.Corners, k.Regular, English) +
            (English ? " × " : " ") + std::to_string(k.Count);
  return text;
}

namespace {

// The stop's t exactly where its six decimals are not ("1/3", "(2 - √2)/2").
std::string ExactTAt(int SolidNo, double T) {
  const std::optional<TFamilyStop> stop = FamilyStopAt(SolidNo, T);
  if (!stop) return "";
  const TExactNumber& t = FamilyStopExact(SolidNo, *stop);
  if (t.IsRational() && denominator(TRational(t.A.A * 1000)) == 1) return "";
  return WrittenForm(t);
}

}  // namespace

std::string FamilyFactsText(int SolidNo, double T, bool English) {
  const auto line = [&](const char* ja, const char* en, const std::string& value) {
    return FactsLine(English ? en : ja, value, English);
  };
  const std::string name = FamilyName(SolidNo, T, English), exact = ExactTAt(SolidNo, T);
  std::string text = line("切頂・双対の t", "truncation to dual, t",
                          exact.empty() ? FamilyTDigits(SolidNo, T) : exact + " ≈ " + FamilyTDigits(SolidNo, T)) +
                     (name.empty() ? "" : line("形", "shape", name));
  text += FactsLine(CountsLabel(English), CountsText(FamilyShapeOf(SolidNo, T).Counts, English), English);
  return text + line("面の形", "faces by kind", FamilyFacesText(SolidNo, T, English));
}

std::string FamilyJson(int SolidNo, double T, bool English) {
  const TFamilyShape shape = FamilyShapeOf(SolidNo, T);
  const std::optional<TFamilyStop> stop = FamilyStopAt(SolidNo, T);
  const std::string name = FamilyName(SolidNo, T, English);
  std::string kinds;
  for (const TKind& k : Kinds(shape))
    kinds += std::string(kinds.empty() ? "" : ", ") + "{\"corners\": " + std::to_string(k.Corners) +
             ", \"regular\": " + (k.Regular ? "true" : "false") + ", \"name\": \"" +
             PolygonName(k.Corners, k.Regular, English) + "\", \"count\": " + std::to_string(k.Count) + "}";
  // A stop's t as the link writes it, and exactly.
  std::string t = Decimals(T, 4);
  if (stop) {
    t = FamilyTDigits(SolidNo, T);
    while (t.size() < t.find('.') + 5) t += '0';
  }
  return "{\"t\": " + t + ", \"tExact\": " + (stop ? "\"" + WrittenForm(FamilyStopExact(SolidNo, *stop)) + "\"" : "null") +
         ", \"name\": " + (name.empty() ? "null" : "\"" + name + "\"") + ", \"vertices\": " +
         std::to_string(shape.Counts.V) + ", \"edges\": " + std::to_string(shape.Counts.E) +
         ", \"faces\": " + std::to_string(shape.Counts.F) + ", \"faceKinds\": [" + kinds + "]}";
}
