#include "SectionSteps.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "ExactCut.h"
#include "SectionTrace.h"
#include "SolidWords.h"

namespace {

// On the unit sphere: a point on a plane or a line within rounding, and two
// points the same.
constexpr double Near = 1e-9;
constexpr double Same = 1e-7;
// Lines that meet at less than this sine are taken as parallel: their
// crossing would be too far off to draw.
constexpr double Skew = 1e-4;
// Helpers farther than this from the centre are no help on paper.
constexpr double FarOff = 50;

double Length(const TPoint3D& v) { return std::sqrt(Dot(v, v)); }
double Distance(const TPoint3D& a, const TPoint3D& b) { return Length(Minus(a, b)); }

struct TPlane {
  TPoint3D Normal;
  double Offset = 0;
  bool Holds(const TPoint3D& x) const { return std::abs(Dot(Normal, x) - Offset) < Near * std::max(1.0, Length(x)); }
};

// Where line p + s·u meets line q + t·v of the same plane: s and t, none
// where they are (nearly) parallel or do not meet.
std::optional<std::array<double, 2>> Crossing(const TPoint3D& p, const TPoint3D& u, const TPoint3D& q,
                                              const TPoint3D& v) {
  const TPoint3D w = Minus(p, q);
  const double a = Dot(u, u), b = Dot(u, v), c = Dot(v, v), d = Dot(u, w), e = Dot(v, w);
  const double den = a * c - b * b;
  if (den <= Skew * Skew * a * c) return std::nullopt;
  const double s = (b * e - c * d) / den, t = (a * e - b * d) / den;
  if (Distance(Mix(1, p, s, u), Mix(1, q, t, v)) > Near * std::max(1.0, Length(Mix(1, q, t, v)))) return std::nullopt;
  return std::array<double, 2>{s, t};
}

// The two points farthest apart along the line all of Points lie on.
std::array<TPoint3D, 2> Span(const std::vector<TPoint3D>& Points) {
  std::array<TPoint3D, 2> ends{Points[0], Points[0]};
  double best = -1;
  for (const TPoint3D& a : Points)
    for (const TPoint3D& b : Points)
      if (const double d = Distance(a, b); d > best) best = d, ends = {a, b};
  return ends;
}

std::string Letter(const TCornerLetters& Letters, int Vertex) { return std::string(1, Letters.LetterOf(Vertex)); }

std::string Joined(std::int64_t a, std::int64_t b) { return std::to_string(a) + ":" + std::to_string(b); }

// SectionTrace.h's name for the index-th point from P.
std::string GivenName(int SolidNo, std::size_t Index) {
  const bool small = CornerLetters(SolidNo).Vertex.size() >= 16;
  return std::string(1, static_cast<char>((small ? 'p' : 'P') + static_cast<int>(Index)));
}

class TBuilder {
 public:
  TBuilder(int SolidNo, const std::array<TCutPoint, 3>& Given, const TExactCut& Cut)
      : FSolidNo(SolidNo), FSolid(ExactSolid(SolidNo)), FLetters(CornerLetters(SolidNo)), FCut(Cut) {
    FOut.Section = FCut.Section;
    FTrace = TraceOf(FCut.Section);
    FWords = TraceWordsOf(SolidNo, FTrace, Given, 0);
    for (const auto& f : FSolid.Shape.Faces) {
      const TPoint3D n = Unit(Cross(Minus(FSolid.At(f[1]), FSolid.At(f[0])), Minus(FSolid.At(f[2]), FSolid.At(f[0]))));
      FPlanes.push_back({n, Dot(n, FSolid.At(f[0]))});
    }
    FKnown.assign(FTrace.Count, -1);
    FDrawn.assign(FTrace.Count, false);
    for (std::size_t i = 0; i < FTrace.Count; ++i) FTaken.push_back(NameOf(i));
    for (int v : FSolid.Shape.Vertices) FTaken.push_back(Letter(FLetters, v));
    for (std::size_t g = 0; g < Given.size(); ++g) AddGiven(g, Given[g]);
  }

  TSectionSteps Build() {
    if (const int face = SectionFace(); face >= 0) {
      StepOnFace(face);
      return std::move(FOut);
    }
    // The textbook's order: join what can be joined on the solid, then
    // parallels, then joins and parallels from helpers found before, and
    // only then an extension. Each step draws a side or finds a helper not
    // known before, of which there are finitely many; the bound is only a guard.
    for (int round = 0; round < 400 && std::find(FDrawn.begin(), FDrawn.end(), false) != FDrawn.end(); ++round) {
      if (TryJoin(false) || TryParallel(false, false) || TryParallel(true, false) || TryJoin(true) ||
          TryParallel(false, true) || TryParallel(true, true) || TryExtend(false) || TryExtend(true) || TryThroughPlane())
        continue;
      break;
    }
    if (std::find(FDrawn.begin(), FDrawn.end(), false) != FDrawn.end()) {
      FOut.Error = "the section's sides could not all be found by the three rules";
      FOut.Steps.clear();
    }
    return std::move(FOut);
  }

 private:
  int FSolidNo;
  const TExactSolid& FSolid;
  const TCornerLetters& FLetters;
  const TExactCut& FCut;
  TSectionTrace FTrace;
  std::vector<TTraceWords> FWords;
  std::vector<TPlane> FPlanes;
  std::vector<int> FKnown;   // per trace point: its point of the construction, -1 while unknown
  std::vector<bool> FDrawn;  // per side of the section
  std::vector<std::string> FTaken;
  TSectionSteps FOut;

  std::size_t Faces() const { return FSolid.Shape.Faces.size(); }
  int StepNo() const { return static_cast<int>(FOut.Steps.size()); }

  std::string NameOf(std::size_t TraceIndex) const {
    return FWords[TraceIndex].Name.empty() ? Letter(FLetters, FTrace.Point[TraceIndex].A) : FWords[TraceIndex].Name;
  }

  std::string EdgeName(int A, int B) const { return Letter(FLetters, A) + Letter(FLetters, B); }

  // The exact ratio the plane divides an edge in, as the exact cut has it.
  std::string ExactRatio(const std::string& Edge, double T) const {
    for (const TEdgeMeet& m : FCut.Meets)
      if (m.Edge == Edge) return m.Ratio;
    return RatioWords(T);
  }

  std::size_t AddPoint(TStepPoint Point) {
    FOut.Points.push_back(std::move(Point));
    return FOut.Points.size() - 1;
  }

  std::size_t AddTracePoint(std::size_t i, int Step) {
    const TTracePoint& t = FTrace.Point[i];
    TStepPoint p;
    p.Name = NameOf(i);
    p.At = WhereOnSolid(FSolidNo, t);
    p.Step = Step;
    if (t.B == 0) {
      p.Corner = t.A;
    } else {
      p.Edge = EdgeName(t.A, t.B);
      p.Ratio = ExactRatio(p.Edge, t.T);
    }
    FKnown[i] = static_cast<int>(AddPoint(std::move(p)));
    return static_cast<std::size_t>(FKnown[i]);
  }

  void AddGiven(std::size_t g, const TCutPoint& c) {
    const TPoint3D at = c.To == 0 ? FSolid.At(c.From) : Mix(1 - c.Fraction, FSolid.At(c.From), c.Fraction, FSolid.At(c.To));
    for (std::size_t i = 0; i < FTrace.Count; ++i)
      if (Distance(WhereOnSolid(FSolidNo, FTrace.Point[i]), at) < Same) {
        if (FKnown[i] < 0) AddTracePoint(i, -1);
        return;
      }
    // Inside an edge the plane holds along its length: a point of the
    // construction, though no corner of the section.
    for (const TStepPoint& p : FOut.Points)
      if (Distance(p.At, at) < Same) return;
    TStepPoint p;
    p.Name = GivenName(FSolidNo, g);
    p.At = at;
    const bool fromEarlier = FLetters.LetterOf(c.From) < FLetters.LetterOf(c.To);
    p.Edge = fromEarlier ? EdgeName(c.From, c.To) : EdgeName(c.To, c.From);
    if (c.Denominator > 0)
      p.Ratio = fromEarlier ? Joined(c.Numerator, c.Denominator - c.Numerator)
                            : Joined(c.Denominator - c.Numerator, c.Numerator);
    else
      p.Ratio = RatioWords(fromEarlier ? c.Fraction : 1 - c.Fraction);
    AddPoint(std::move(p));
  }

  std::string HelperName() {
    static const char* const names[] = {"X", "Y", "Z", "W", "V", "U"};
    const auto free = [&](const std::string& n) { return std::find(FTaken.begin(), FTaken.end(), n) == FTaken.end(); };
    std::string name;
    for (const char* n : names)
      if (free(n)) {
        name = n;
        break;
      }
    for (int i = 1; name.empty(); ++i)
      if (free("X" + std::to_string(i))) name = "X" + std::to_string(i);
    FTaken.push_back(name);
    return name;
  }

  // The known points in the plane of a face, helpers too where asked.
  std::vector<std::size_t> KnownOn(int Face, bool Helpers) const {
    std::vector<std::size_t> on;
    for (std::size_t i = 0; i < FOut.Points.size(); ++i)
      if ((Helpers || !FOut.Points[i].Helper) && FPlanes[static_cast<std::size_t>(Face)].Holds(FOut.Points[i].At))
        on.push_back(i);
    return on;
  }

  bool KnownAt(int Face, const TPoint3D& x) const {
    for (std::size_t i : KnownOn(Face, true))
      if (Distance(FOut.Points[i].At, x) < Same) return true;
    return false;
  }

  // The side of the section on a face, or none.
  std::optional<std::size_t> SideOn(int Face) const {
    for (std::size_t k = 0; k < FTrace.Count; ++k)
      if (FTrace.Side[k].Face == Face) return k;
    return std::nullopt;
  }

  TPoint3D SideEnd(std::size_t k, int End) const {
    return WhereOnSolid(FSolidNo, FTrace.Point[End == 0 ? FTrace.Side[k].From : FTrace.Side[k].To]);
  }

  std::string FaceName(int Face) const { return FaceLetters(FSolidNo, Face); }
  std::string PointName(std::size_t i) const { return FOut.Points[i].Name; }
  // A drawn side by its two ends' names, the one known first first ("PQ").
  std::string SideName(std::size_t k) const {
    const int a = FKnown[FTrace.Side[k].From], b = FKnown[FTrace.Side[k].To];
    return PointName(static_cast<std::size_t>(std::min(a, b))) + PointName(static_cast<std::size_t>(std::max(a, b)));
  }

  // Draws side k on a line through the points Uses: the side's ends not
  // known before become known, each said as the line reaching it. The
  // words: Ja before its verb, the verb as it ends a sentence and as it
  // goes on to the points found ("結ぶ", "結び").
  TSectionStep DrawSide(TStepRule Rule, int Face, std::size_t k, std::vector<std::size_t> Uses, const std::string& Ja,
                        const char* Verb, const char* Going, const std::string& En) {
    TSectionStep step;
    step.Rule = Rule;
    step.Face = Face;
    std::vector<TPoint3D> on{SideEnd(k, 0), SideEnd(k, 1)};
    for (std::size_t u : Uses) on.push_back(FOut.Points[u].At);
    const auto ends = Span(on);
    step.From = ends[0], step.To = ends[1];
    step.Uses = std::move(Uses);
    step.Sides = {k};
    std::vector<std::string> corners, edges, names;
    for (std::size_t end : {FTrace.Side[k].From, FTrace.Side[k].To}) {
      if (FKnown[end] >= 0) continue;
      const std::size_t p = AddTracePoint(end, StepNo());
      step.Found.push_back(p);
      const TStepPoint& found = FOut.Points[p];
      if (found.Corner != 0) {
        corners.push_back(found.Name);
      } else {
        edges.push_back(found.Edge);
        names.push_back(found.Name);
      }
    }
    const auto listed = [](const std::vector<std::string>& Items, const char* Between) {
      std::string list;
      for (const std::string& i : Items) list += (list.empty() ? "" : Between) + i;
      return list;
    };
    std::string ja = Ja, en = En;
    const std::string meets = edges.empty()       ? ""
                              : edges.size() == 1 ? "辺" + edges[0] + "との交点を" + names[0] + "とする"
                                                  : "辺" + listed(edges, ", ") + "との交点をそれぞれ" + listed(names, ", ") + "とする";
    if (corners.empty())
      ja += edges.empty() ? std::string(Verb) : Going + ("、" + meets);
    else
      ja += std::string(Verb) + "と、頂点" + listed(corners, ", ") + (edges.empty() ? "を通る" : "を通り、" + meets);
    if (!corners.empty())
      en += std::string("; it passes through corner") + (corners.size() > 1 ? "s " : " ") + listed(corners, " and ");
    if (!edges.empty())
      en += std::string("; it meets edge") + (edges.size() > 1 ? "s " : " ") + listed(edges, " and ") + " at " +
            listed(names, " and ");
    step.Words = ja, step.EnglishWords = en;
    FDrawn[k] = true;
    return step;
  }

  void Push(TSectionStep Step, std::string Ja, std::string En) {
    Step.Words = std::move(Ja), Step.EnglishWords = std::move(En);
    FOut.Steps.push_back(std::move(Step));
  }

  // The face whose plane the section's is, or -1.
  int SectionFace() const {
    for (std::size_t f = 0; f < Faces(); ++f) {
      const TPlane& p = FPlanes[f];
      if (Dot(p.Normal, FOut.Section.Normal) > 0) {
        if (Distance(p.Normal, FOut.Section.Normal) < Same && std::abs(p.Offset - FOut.Section.Offset) < Same)
          return static_cast<int>(f);
      } else if (Distance(p.Normal, Minus({}, FOut.Section.Normal)) < Same &&
                 std::abs(p.Offset + FOut.Section.Offset) < Same) {
        return static_cast<int>(f);
      }
    }
    return -1;
  }

  void StepOnFace(int Face) {
    TSectionStep step;
    step.Rule = TStepRule::Join;
    step.Face = Face;
    for (std::size_t i = 0; i < FOut.Points.size(); ++i) step.Uses.push_back(i);
    for (std::size_t k = 0; k < FTrace.Count; ++k) {
      step.Sides.push_back(k);
      FDrawn[k] = true;
    }
    for (std::size_t i = 0; i < FTrace.Count; ++i)
      if (FKnown[i] < 0) step.Found.push_back(AddTracePoint(i, 0));
    step.From = step.To = SideEnd(0, 0);
    const std::string face = FaceName(Face);
    Push(std::move(step), "3点は面" + face + "上にあるので、切り口は面" + face + "そのものになる",
         "The three points lie on face " + face + ", so the section is the face itself");
  }

  // Two known points on the plane of a face whose side is not drawn:
  // joined. First those on the solid, the points known earliest first;
  // then where a helper is one of them, the nearest.
  bool TryJoin(bool Helpers) {
    struct TJoin {
      std::size_t Side = 0, A = 0, B = 0;
      int Helpers = 0;
      double Reach = 0;
    };
    std::optional<TJoin> best;
    for (std::size_t k = 0; k < FTrace.Count; ++k) {
      if (FDrawn[k]) continue;
      const std::vector<std::size_t> on = KnownOn(FTrace.Side[k].Face, Helpers);
      for (std::size_t a = 0; a < on.size(); ++a)
        for (std::size_t b = a + 1; b < on.size(); ++b) {
          const TStepPoint &p = FOut.Points[on[a]], &q = FOut.Points[on[b]];
          if (Distance(p.At, q.At) < Same) continue;
          // A helper first, as a textbook says "join X and G".
          TJoin join{k, q.Helper && !p.Helper ? on[b] : on[a], q.Helper && !p.Helper ? on[a] : on[b],
                     (p.Helper ? 1 : 0) + (q.Helper ? 1 : 0),
                     (p.Helper ? Length(p.At) : 0) + (q.Helper ? Length(q.At) : 0)};
          const auto key = [](const TJoin& j) {
            return std::tuple(j.Helpers, j.Reach, std::max(j.A, j.B), std::min(j.A, j.B));
          };
          if (!best || key(join) < key(*best)) best = join;
        }
    }
    if (!best) return false;
    const int face = FTrace.Side[best->Side].Face;
    const std::string f = FaceName(face), p = PointName(best->A), q = PointName(best->B);
    if (best->Helpers == 0)
      FOut.Steps.push_back(DrawSide(TStepRule::Join, face, best->Side, {best->A, best->B},
                                    "面" + f + "上の2点" + p + ", " + q + "を", "結ぶ", "結び",
                                    "Join " + p + " and " + q + ", two points on face " + f));
    else
      FOut.Steps.push_back(DrawSide(TStepRule::Join, face, best->Side, {best->A, best->B},
                                    "面" + f + "上で、" + p + "と" + q + "を", "結ぶ", "結び",
                                    "On face " + f + ", join " + p + " and " + q));
    return true;
  }

  // A face whose side is not drawn, a known point on it, and a face
  // parallel to it whose side is: the line through the point parallel to
  // that side. Else, Across, a side drawn on another face that runs
  // parallel to this face's plane (to one of its edges, mostly), which the
  // plane's line on this face then runs parallel to as well. The point
  // on the face itself, or with Helpers one in its plane beyond it.
  bool TryParallel(bool Across, bool Helpers) {
    for (std::size_t k = 0; k < FTrace.Count; ++k) {
      if (FDrawn[k]) continue;
      const int face = FTrace.Side[k].Face;
      const TPlane& plane = FPlanes[static_cast<std::size_t>(face)];
      std::vector<std::size_t> on = KnownOn(face, Helpers);
      if (Helpers)
        std::erase_if(on, [&](std::size_t i) { return !FOut.Points[i].Helper; });
      if (on.empty()) continue;
      for (std::size_t j = 0; j < FTrace.Count; ++j) {
        const int other = FTrace.Side[j].Face;
        if (!FDrawn[j] || other == face) continue;
        const TPoint3D d = Minus(SideEnd(j, 1), SideEnd(j, 0));
        const bool facing = Dot(plane.Normal, FPlanes[static_cast<std::size_t>(other)].Normal) < -1 + 1e-12;
        if (Across ? facing || std::abs(Dot(plane.Normal, d)) > Near * Length(d) : !facing) continue;
        const std::string f = FaceName(face), line = SideName(j), r = PointName(on[0]);
        std::string why, whyEn;
        if (Across) {
          // The edge of the face it runs along, as the reason is given.
          why = "面" + f, whyEn = "face " + f;
          const std::vector<int>& corners = FSolid.Shape.Faces[static_cast<std::size_t>(face)];
          for (std::size_t c = 0; c < corners.size(); ++c) {
            const int v = corners[c], w = corners[(c + 1) % corners.size()];
            const TPoint3D e = Minus(FSolid.At(w), FSolid.At(v));
            if (Length(Cross(e, d)) < Near * Length(e) * Length(d)) {
              const bool vFirst = FLetters.LetterOf(v) < FLetters.LetterOf(w);
              why = "辺" + (vFirst ? EdgeName(v, w) : EdgeName(w, v)), whyEn = "edge " + (vFirst ? EdgeName(v, w) : EdgeName(w, v));
            }
          }
          why = line + "は" + why + "に平行なので、";
          whyEn = line + " is parallel to " + whyEn + ", so on face ";
        } else {
          whyEn = "On face ";
        }
        TSectionStep step = DrawSide(TStepRule::Parallel, face, k, {on[0]},
                                     why + "面" + f + "に、" + line + "に平行な線を" + r + "から", "引く", "引き",
                                     whyEn + f + ", draw the line through " + r + " parallel to " + line);
        step.Other = other;
        FOut.Steps.push_back(std::move(step));
        return true;
      }
    }
    return false;
  }

  struct TMeeting {
    std::size_t Side = 0;  // the drawn side extended
    int Face = 0, Beyond = 0;
    int NearEnd = 0, AwayEnd = 0;  // the edge's corners, nearer the helper and farther
    TPoint3D At;
  };

  // Where drawn sides' lines meet the extensions of their faces' edges,
  // outside the solid, in the plane of a face beyond whose side is not drawn.
  std::vector<TMeeting> Meetings() const {
    std::vector<TMeeting> found;
    for (std::size_t j = 0; j < FTrace.Count; ++j) {
      if (!FDrawn[j]) continue;
      const int g = FTrace.Side[j].Face;
      const TPoint3D p = SideEnd(j, 0), u = Minus(SideEnd(j, 1), p);
      for (const TSolidEdge& e : FSolid.Shape.Edges) {
        if (e.Left != g && e.Right != g) continue;
        const int h = e.Left == g ? e.Right : e.Left;
        const auto k = SideOn(h);
        if (!k || FDrawn[*k]) continue;
        const TPoint3D a = FSolid.At(e.A), v = Minus(FSolid.At(e.B), a);
        const auto st = Crossing(p, u, a, v);
        if (!st || ((*st)[1] > -Same && (*st)[1] < 1 + Same)) continue;
        const TPoint3D x = Mix(1, a, (*st)[1], v);
        if (Length(x) > FarOff || KnownAt(h, x)) continue;
        const bool nearA = (*st)[1] < 0;
        found.push_back({j, g, h, nearA ? e.A : e.B, nearA ? e.B : e.A, x});
      }
    }
    return found;
  }

  // An extension to a face beyond that has a known point, so that a join
  // follows; else, where two extensions reach the same face, the first.
  bool TryExtend(bool Twice) {
    const std::vector<TMeeting> all = Meetings();
    std::optional<TMeeting> best;
    for (const TMeeting& m : all) {
      bool fits = false;
      if (!Twice) {
        fits = !KnownOn(m.Beyond, true).empty();
      } else {
        for (const TMeeting& n : all)
          if (n.Beyond == m.Beyond && Distance(n.At, m.At) > Same) fits = true;
      }
      if (fits && (!best || Length(m.At) < Length(best->At) - Same)) best = m;
    }
    if (!best) return false;
    TSectionStep step;
    step.Rule = TStepRule::Extend;
    step.Face = best->Face;
    step.Other = best->Beyond;
    step.Edge = {best->AwayEnd, best->NearEnd};
    const std::size_t from = static_cast<std::size_t>(FKnown[FTrace.Side[best->Side].From]);
    const std::size_t to = static_cast<std::size_t>(FKnown[FTrace.Side[best->Side].To]);
    step.Uses = {from, to};
    step.From = FSolid.At(best->AwayEnd), step.To = best->At;
    const auto along = Span({FOut.Points[from].At, FOut.Points[to].At, best->At});
    step.AlongFrom = along[0], step.AlongTo = along[1];
    TStepPoint x;
    x.Name = HelperName();
    x.At = best->At;
    x.Helper = true;
    x.Step = StepNo();
    step.Found = {AddPoint(x)};
    const std::string line = SideName(best->Side), edge = EdgeName(best->AwayEnd, best->NearEnd);
    Push(std::move(step), "直線" + line + "と辺" + edge + "の延長の交点を" + x.Name + "とする",
         "Extend " + line + " and edge " + edge + " to meet at " + x.Name);
    return true;
  }

  // Whether a side drawn runs parallel to a face's plane, so that a point
  // on it gives its line.
  bool ParallelOpen(int Face) const {
    const TPlane& plane = FPlanes[static_cast<std::size_t>(Face)];
    for (std::size_t j = 0; j < FTrace.Count; ++j) {
      if (!FDrawn[j] || FTrace.Side[j].Face == Face) continue;
      const TPoint3D d = Minus(SideEnd(j, 1), SideEnd(j, 0));
      if (std::abs(Dot(plane.Normal, d)) < Near * Length(d)) return true;
    }
    return false;
  }

  // Where nothing on the faces meets: the line through two known points,
  // extended to the plane of a face whose side is not
  // drawn. The line it meets there is its shadow along an edge through
  // the first point, as a textbook's auxiliary plane has it.
  bool TryThroughPlane() {
    struct TThrough {
      std::size_t A = 0, B = 0;
      int Face = 0;
      TPoint3D At;
      int Follows = 0, Across = 0;
    };
    std::optional<TThrough> best;
    for (std::size_t a = 0; a < FOut.Points.size(); ++a)
      for (std::size_t b = a + 1; b < FOut.Points.size(); ++b) {
        const TStepPoint &p = FOut.Points[a], &q = FOut.Points[b];
        if (p.Helper || q.Helper) continue;
        const TPoint3D d = Minus(q.At, p.At);
        bool drawnLine = false;
        for (std::size_t f = 0; f < Faces(); ++f)
          drawnLine = drawnLine || (FPlanes[f].Holds(p.At) && FPlanes[f].Holds(q.At));
        for (std::size_t k = 0; k < FTrace.Count; ++k) {
          if (FDrawn[k]) continue;
          const int face = FTrace.Side[k].Face;
          const TPlane& plane = FPlanes[static_cast<std::size_t>(face)];
          const double across = Dot(plane.Normal, d);
          if (std::abs(across) < Skew * Length(d)) continue;
          const double s = (plane.Offset - Dot(plane.Normal, p.At)) / across;
          if (s > -Same && s < 1 + Same) continue;
          const TPoint3D x = Mix(1, p.At, s, d);
          if (Length(x) > FarOff || KnownAt(face, x)) continue;
          // Where a join follows at once, then a parallel; a line drawn on
          // a face before one across the solid; then the nearest.
          const int follows = !KnownOn(face, true).empty() ? 0 : ParallelOpen(face) ? 1 : 2;
          const int crossing = drawnLine ? 0 : 1;
          if (!best || std::tuple(follows, crossing) < std::tuple(best->Follows, best->Across) ||
              (std::tuple(follows, crossing) == std::tuple(best->Follows, best->Across) &&
               Length(x) < Length(best->At) - Same))
            best = TThrough{a, b, face, x, follows, crossing};
        }
      }
    if (!best) return false;
    // Copies: the helper added below may move the points.
    const TStepPoint p = FOut.Points[best->A], q = FOut.Points[best->B];
    const TPlane& plane = FPlanes[static_cast<std::size_t>(best->Face)];
    // The shadows of P and Q on the face's plane along one direction: an
    // edge through P that crosses the plane, else the plane's normal.
    std::vector<TPoint3D> ways;
    for (const TSolidEdge& e : FSolid.Shape.Edges) {
      const TPoint3D a = FSolid.At(e.A), v = Minus(FSolid.At(e.B), a);
      if (Length(Cross(Minus(p.At, a), v)) < Near * Length(v)) ways.push_back(v);
    }
    ways.push_back(plane.Normal);
    const auto shadow = [&](const TPoint3D& x, const TPoint3D& w) {
      return Mix(1, x, (plane.Offset - Dot(plane.Normal, x)) / Dot(plane.Normal, w), w);
    };
    TPoint3D ps = p.At, qs = q.At;
    for (const TPoint3D& w : ways) {
      if (std::abs(Dot(plane.Normal, w)) < 0.1 * Length(w)) continue;
      ps = shadow(p.At, w), qs = shadow(q.At, w);
      if (Distance(ps, qs) > Same) break;
    }
    TSectionStep step;
    step.Rule = TStepRule::Extend;
    step.Other = best->Face;
    step.Uses = {best->A, best->B};
    const auto line = Span({p.At, q.At, best->At});
    step.From = line[0], step.To = line[1];
    const auto along = Span({ps, qs, best->At});
    step.AlongFrom = along[0], step.AlongTo = along[1];
    TStepPoint x;
    x.Name = HelperName();
    x.At = best->At;
    x.Helper = true;
    x.Step = StepNo();
    step.Found = {AddPoint(x)};
    const std::string f = FaceName(best->Face);
    Push(std::move(step), "直線" + p.Name + q.Name + "を延ばし、面" + f + "を広げた平面との交点を" + x.Name + "とする",
         "Extend " + p.Name + q.Name + " to meet the plane of face " + f + " at " + x.Name);
    return true;
  }
};

std::string Quoted(const std::string& Text) {
  std::string out = "\"";
  for (const char c : Text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A coordinate, rounding's crumbs around zero written as 0 (not "-0.000…").
std::string JsonNumber(double Value) { return Decimals(std::abs(Value) < 5e-13 ? 0.0 : Value, 12); }

std::string JsonPoint(const TPoint3D& p) {
  return "[" + JsonNumber(p.X) + ", " + JsonNumber(p.Y) + ", " + JsonNumber(p.Z) + "]";
}

const char* RuleWord(TStepRule Rule) {
  switch (Rule) {
    case TStepRule::Join: return "join";
    case TStepRule::Parallel: return "parallel";
    case TStepRule::Extend: return "extend";
  }
  return "join";
}

}  // namespace

TSectionSteps SectionSteps(int SolidNo, const std::array<TCutPoint, 3>& Points) {
  const TExactCut cut = ExactCutOf(SolidNo, Points);
  if (cut.Problem != TCutProblem::None) {
    TSectionSteps out;
    out.Error = cut.Error, out.Problem = cut.Problem;
    return out;
  }
  return TBuilder(SolidNo, Points, cut).Build();
}

std::string SectionStepsText(const TSectionSteps& Steps, bool English) {
  std::string text;
  for (std::size_t i = 0; i < Steps.Steps.size(); ++i)
    text += std::to_string(i + 1) + ". " + (English ? Steps.Steps[i].EnglishWords : Steps.Steps[i].Words) + "\n";
  return text;
}

std::string SectionStepsJson(const TSectionSteps& Steps, bool English) {
  const int solid = Steps.Section.SolidNo;
  const auto names = [&](const std::vector<std::size_t>& Points) {
    std::string list;
    for (std::size_t i : Points) list += (list.empty() ? "" : ", ") + Quoted(Steps.Points[i].Name);
    return "[" + list + "]";
  };
  std::string out;
  for (const TSectionStep& s : Steps.Steps) {
    std::string step = "{\"rule\": " + Quoted(RuleWord(s.Rule)) + ", \"words\": " +
                       Quoted(English ? s.EnglishWords : s.Words) + ", \"face\": " +
                       (s.Face >= 0 ? Quoted(FaceLetters(solid, s.Face)) : "null") + ", \"uses\": " + names(s.Uses) +
                       ", \"from\": " + JsonPoint(s.From) + ", \"to\": " + JsonPoint(s.To) + ", \"point\": " +
                       (s.Found.empty() ? "null" : Quoted(Steps.Points[s.Found[0]].Name)) + ", \"points\": [";
    for (std::size_t i = 0; i < s.Found.size(); ++i) {
      const TStepPoint& p = Steps.Points[s.Found[i]];
      step += std::string(i ? ", " : "") + "{\"name\": " + Quoted(p.Name) + ", \"edge\": " +
              (p.Edge.empty() ? "null" : Quoted(p.Edge)) + ", \"ratio\": " + (p.Ratio.empty() ? "null" : Quoted(p.Ratio)) +
              ", \"helper\": " + (p.Helper ? "true" : "false") + ", \"at\": " + JsonPoint(p.At) + "}";
    }
    step += "], \"sides\": [";
    for (std::size_t i = 0; i < s.Sides.size(); ++i) step += (i ? ", " : "") + std::to_string(s.Sides[i]);
    step += "]";
    if (s.Rule == TStepRule::Parallel) step += ", \"parallelTo\": " + Quoted(FaceLetters(solid, s.Other));
    if (s.Rule == TStepRule::Extend) {
      const TCornerLetters& letters = CornerLetters(solid);
      step += ", \"edge\": " +
              (s.Edge[0] == 0 ? std::string("null")
                              : Quoted(std::string{letters.LetterOf(s.Edge[0]), letters.LetterOf(s.Edge[1])})) +
              ", \"plane\": " + Quoted(FaceLetters(solid, s.Other)) + ", \"along\": {\"from\": " +
              JsonPoint(s.AlongFrom) + ", \"to\": " + JsonPoint(s.AlongTo) + "}";
    }
    out += (out.empty() ? "" : ", ") + step + "}";
  }
  return "\"steps\": [" + out + "]";
}
