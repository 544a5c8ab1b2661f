#include "SectionTrace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "ExactCut.h"
#include "RunErrors.h"

namespace {

// On the unit sphere a corner found by CutSolid is within rounding of its edge.
constexpr double Near = 1e-9;

double Distance(const TPoint3D& a, const TPoint3D& b) {
  const TPoint3D d = Minus(a, b);
  return std::sqrt(Dot(d, d));
}

TTracePoint PointOnSolid(const TExactSolid& s, const TCornerLetters& letters, const TPoint3D& x) {
  for (const int v : s.Shape.Vertices)
    if (Distance(s.At(v), x) < Near) return {v, 0, 0};
  for (const TSolidEdge& e : s.Shape.Edges) {
    const TPoint3D along = Minus(s.At(e.B), s.At(e.A));
    const double t = Dot(Minus(x, s.At(e.A)), along) / Dot(along, along);
    if (t <= 0 || t >= 1 || Distance(Mix(1, s.At(e.A), t, along), x) > Near) continue;
    // Measured from the corner with the earlier letter.
    if (letters.LetterOf(e.A) < letters.LetterOf(e.B)) return {e.A, e.B, t};
    return {e.B, e.A, 1 - t};
  }
  throw ERangeError();
}

bool FaceHas(const std::vector<int>& face, int vertex) {
  return std::find(face.begin(), face.end(), vertex) != face.end();
}

// The point's name, the index-th after P (P, Q, R, …, in small letters
// where the solid's corners are lettered that far).
std::string NameAt(int SolidNo, std::size_t Index) {
  const bool small = CornerLetters(SolidNo).Vertex.size() >= 16;
  const char first = small ? 'p' : 'P';
  // Past Z, numbered on from it: only for a section of more corners than a textbook's.
  if (Index > 10) return std::string(1, static_cast<char>(first + 10)) + std::to_string(Index - 10);
  return std::string(1, static_cast<char>(first + static_cast<int>(Index)));
}

// A ratio's words beside a point on a net: "1 : 3√2 - 4" at most (√ is
// three bytes).
constexpr std::size_t MostRatioBytes = 16;

std::string Joined(std::int64_t a, std::int64_t b) { return std::to_string(a) + ":" + std::to_string(b); }

}  // namespace

TSectionTrace TraceOf(const TSection& Section) {
  const TExactSolid& s = ExactSolid(Section.SolidNo);
  const TCornerLetters& letters = CornerLetters(Section.SolidNo);
  TSectionTrace trace;
  const std::size_t k = Section.Corners.size();
  if (k > MaxTraceSides) throw ERangeError();
  for (std::size_t i = 0; i < k; ++i) trace.Point[i] = PointOnSolid(s, letters, Section.Corners[i]);
  for (std::size_t i = 0; i < k; ++i) {
    const TTracePoint& a = trace.Point[i];
    const TTracePoint& b = trace.Point[(i + 1) % k];
    const auto& faces = s.Shape.Faces;
    const auto face = std::find_if(faces.begin(), faces.end(),
                                   [&](const std::vector<int>& f) { return OnFace(f, a) && OnFace(f, b); });
    if (face == faces.end()) throw ERangeError();
    trace.Side[i] = {static_cast<int>(face - faces.begin()), i, (i + 1) % k};
  }
  trace.Count = k;
  return trace;
}

bool OnFace(const std::vector<int>& Face, const TTracePoint& p) {
  return FaceHas(Face, p.A) && (p.B == 0 || FaceHas(Face, p.B));
}

TPoint3D FaceNormal(int SolidNo, const std::vector<int>& f) {
  const TExactSolid& s = ExactSolid(SolidNo);
  return Unit(Cross(Minus(s.At(f[1]), s.At(f[0])), Minus(s.At(f[2]), s.At(f[1]))));
}

TPoint3D WhereOnSolid(int SolidNo, const TTracePoint& p) {
  const TExactSolid& s = ExactSolid(SolidNo);
  return p.B == 0 ? s.At(p.A) : Mix(1 - p.T, s.At(p.A), p.T, s.At(p.B));
}

std::string RatioWords(double T) {
  for (std::int64_t whole = 1; whole <= 1000; ++whole) {
    const double part = std::round(T * static_cast<double>(whole));
    if (std::abs(T - part / static_cast<double>(whole)) > 1e-9) continue;
    const auto p = static_cast<std::int64_t>(part), q = whole - p;
    const std::int64_t common = std::gcd(p, q);
    return Joined(p / common, q / common);
  }
  char digits[48];
  std::snprintf(digits, sizeof digits, "%.3f:%.3f", T, 1 - T);
  return digits;
}

std::vector<TTraceWords> TraceWordsOf(int SolidNo, const TSectionTrace& Trace, const std::array<TCutPoint, 3>& Given,
                                      int ShiftTenths) {
  const TExactSolid& s = ExactSolid(SolidNo);
  const TCornerLetters& letters = CornerLetters(SolidNo);
  const bool ThroughGiven = ShiftTenths == 0;
  const TExactCut exact = ExactCutOf(SolidNo, Given, ShiftTenths);
  // The exact ratio of the edge a trace point is on where it is short
  // enough to stand beside a point on paper ("1:2", "1 : √2"), else the
  // decimals'.
  const auto ratio = [&](const TTracePoint& p) {
    std::string edge{letters.LetterOf(p.A), letters.LetterOf(p.B)};
    if (edge[0] > edge[1]) std::swap(edge[0], edge[1]);
    for (const TEdgeMeet& meet : exact.Meets)
      if (meet.Edge == edge && meet.Ratio.size() <= MostRatioBytes) return meet.Ratio;
    return RatioWords(p.T);
  };
  std::vector<TTraceWords> words(Trace.Count);
  std::vector<bool> named(Trace.Count, false);
  std::size_t start = 0;
  bool started = false;
  if (ThroughGiven) {
    for (std::size_t g = 0; g < Given.size(); ++g) {
      const TCutPoint& p = Given[g];
      if (p.To == 0) continue;  // a corner, named by its letter
      const TPoint3D at = Mix(1 - p.Fraction, s.At(p.From), p.Fraction, s.At(p.To));
      for (std::size_t i = 0; i < Trace.Count; ++i) {
        if (named[i] || Trace.Point[i].B == 0 || Distance(WhereOnSolid(SolidNo, Trace.Point[i]), at) > Near) continue;
        words[i].Name = NameAt(SolidNo, g);
        words[i].Ratio = ratio(Trace.Point[i]);
        named[i] = true;
        if (!started) start = i, started = true;
      }
    }
  }
  // The others after P, Q and R, round the section from the first named.
  std::size_t next = ThroughGiven ? Given.size() : 0;
  for (std::size_t step = 0; step < Trace.Count; ++step) {
    const std::size_t i = (start + step) % Trace.Count;
    if (named[i] || Trace.Point[i].B == 0) continue;
    words[i] = {NameAt(SolidNo, next++), ratio(Trace.Point[i])};
  }
  return words;
}
