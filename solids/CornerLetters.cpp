#include "CornerLetters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "ExactCorners.h"
#include "SolidTables.h"

namespace {

// Starting from a face for the solids whose faces meet three at a corner
// (its opposite a face or a corner), from a corner for the others.
std::vector<int> FirstRing(const TExactSolid& s) {
  const std::vector<int>& first = s.Shape.Faces.front();
  return s.Shape.FacesAtCorner == 3 ? first : std::vector<int>{first[0]};
}

TCornerLetters Letter(int SolidNo) {
  const TExactSolid& s = ExactSolid(SolidNo);
  std::vector<int> ring = FirstRing(s);
  const TLetteringAxis lettering = LetteringAxis(SolidNo);
  const TPoint3D axis = lettering.Up, start = lettering.Start;
  const auto across = [&](int v) { return Mix(1, s.At(v), -Dot(s.At(v), axis), axis); };
  const auto angle = [&](int v) {
    const TPoint3D w = across(v);
    double a = std::atan2(Dot(axis, Cross(start, w)), Dot(start, w));
    if (a < -1e-9) a += 2 * std::numbers::pi;
    return std::max(a, 0.0);
  };
  std::set<int> seen(ring.begin(), ring.end());
  TCornerLetters letters;
  while (!ring.empty()) {
    std::sort(ring.begin(), ring.end(), [&](int a, int b) { return angle(a) < angle(b); });
    letters.Vertex.insert(letters.Vertex.end(), ring.begin(), ring.end());
    // The next ring: the corners one edge further.
    std::vector<int> next;
    for (const TSolidEdge& e : s.Shape.Edges)
      for (auto [from, to] : {std::pair{e.A, e.B}, std::pair{e.B, e.A}})
        if (std::find(ring.begin(), ring.end(), from) != ring.end() && seen.insert(to).second) next.push_back(to);
    ring = next;
  }
  return letters;
}

}  // namespace

char TCornerLetters::LetterOf(int VertexNo) const {
  const auto at = std::find(Vertex.begin(), Vertex.end(), VertexNo);
  return at == Vertex.end() ? '\0' : static_cast<char>('A' + (at - Vertex.begin()));
}

int TCornerLetters::VertexOf(char Letter) const {
  const int upper = Letter >= 'a' && Letter <= 'z' ? Letter - 'a' + 'A' : Letter;
  const int i = upper - 'A';
  return i >= 0 && i < static_cast<int>(Vertex.size()) ? Vertex[static_cast<std::size_t>(i)] : 0;
}

TLetteringAxis LetteringAxis(int SolidNo) {
  const TExactSolid& s = ExactSolid(SolidNo);
  const std::vector<int>& first = s.Shape.Faces.front();
  const std::vector<int> ring = FirstRing(s);
  TPoint3D axis{};
  for (int v : ring) axis = Plus(axis, s.At(v));
  axis = Unit(axis);
  // Where the turning starts: the first corner, or for a corner on the
  // axis the next corner of the first face; seen across the axis.
  const TPoint3D& from = s.At(ring.size() > 1 ? first[0] : first[1]);
  return {axis, Unit(Mix(1, from, -Dot(from, axis), axis))};
}

const TCornerLetters& CornerLetters(int SolidNo) {
  static const std::array<TCornerLetters, SolidCount> all = [] {
    std::array<TCornerLetters, SolidCount> a;
    for (int n = 1; n <= SolidCount; ++n) a[static_cast<std::size_t>(n - 1)] = Letter(n);
    return a;
  }();
  SolidFaces(SolidNo);  // checks the range
  return all[static_cast<std::size_t>(SolidNo - 1)];
}

std::string FaceLetters(int SolidNo, int Face) {
  const std::vector<int>& face = ExactSolid(SolidNo).Shape.Faces.at(static_cast<std::size_t>(Face));
  const TCornerLetters& letters = CornerLetters(SolidNo);
  const std::size_t n = face.size();
  std::size_t first = 0;
  for (std::size_t i = 1; i < n; ++i)
    if (letters.LetterOf(face[i]) < letters.LetterOf(face[first])) first = i;
  const bool forward = letters.LetterOf(face[(first + 1) % n]) < letters.LetterOf(face[(first + n - 1) % n]);
  std::string name;
  for (std::size_t i = 0; i < n; ++i) name += letters.LetterOf(face[forward ? (first + i) % n : (first + n - i) % n]);
  return name;
}

int FaceNamed(int SolidNo, const std::string& Letters) {
  const TCornerLetters& letters = CornerLetters(SolidNo);
  std::vector<int> want;
  for (char c : Letters) want.push_back(letters.VertexOf(c));
  std::sort(want.begin(), want.end());
  if (std::find(want.begin(), want.end(), 0) != want.end() || std::adjacent_find(want.begin(), want.end()) != want.end())
    return -1;
  const std::vector<std::vector<int>>& faces = ExactSolid(SolidNo).Shape.Faces;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    std::vector<int> corners = faces[f];
    std::sort(corners.begin(), corners.end());
    if (corners == want) return static_cast<int>(f);
  }
  return -1;
}
