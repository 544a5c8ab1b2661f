#include "Counting.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "RunErrors.h"
#include "SolidFamily.h"
#include "SolidTables.h"

namespace {

// Corners nearer than this are one, and a corner this near the plane of a
// cut lies on it: the tables give three decimals, the section's plane is
// worked out from the exact corners.
constexpr double SameCorner = 2e-3;
// Heights nearer than this lie in one ring, on the unit sphere.
constexpr double SameRing = 2e-3;
// An angle this short of a full turn is the ring's start: the tables'
// decimals put the first corner a little before it.
constexpr double StartReach = 0.01;

// The index of P among Corners, added where it is new.
int CornerIndex(TCountedSolid& Solid, const TPoint3D& P, char Letter = '\0') {
  for (std::size_t i = 0; i < Solid.Corners.size(); ++i) {
    const TPoint3D d = Minus(Solid.Corners[i], P);
    if (Dot(d, d) < SameCorner * SameCorner) return static_cast<int>(i);
  }
  Solid.Corners.push_back(P);
  Solid.Letters.push_back(Letter);
  return static_cast<int>(Solid.Corners.size()) - 1;
}

// A face from its corners in order, consecutive repeats left out; none of
// fewer than three.
void AddFace(TCountedSolid& Solid, const std::vector<TPoint3D>& Points) {
  std::vector<int> face;
  for (const TPoint3D& p : Points) {
    const int i = CornerIndex(Solid, p);
    if (face.empty() || face.back() != i) face.push_back(i);
  }
  while (face.size() > 1 && face.front() == face.back()) face.pop_back();
  if (face.size() >= 3) Solid.Faces.push_back(face);
}

TPoint3D CentreOf(const TCountedSolid& Solid, const std::vector<int>& Face) {
  TPoint3D c{};
  for (int i : Face) c = Plus(c, Solid.Corners.at(static_cast<std::size_t>(i)));
  const double n = static_cast<double>(Face.size());
  return {c.X / n, c.Y / n, c.Z / n};
}

std::vector<TCountedEdge> EdgesOf(const TCountedSolid& Solid) {
  std::vector<TCountedEdge> edges;
  for (const std::vector<int>& face : Solid.Faces)
    for (std::size_t k = 0; k < face.size(); ++k) {
      const int a = face[k], b = face[(k + 1) % face.size()];
      const TCountedEdge e{std::min(a, b), std::max(a, b)};
      if (std::find(edges.begin(), edges.end(), e) == edges.end()) edges.push_back(e);
    }
  return edges;
}

// The indices 0..Places.size() − 1 in counting order: ring by ring from the
// top down, each ring turning from Start about Up.
std::vector<int> RingOrder(const std::vector<TPoint3D>& Places, const TPoint3D& Up, const TPoint3D& Start) {
  struct TKey {
    int Index;
    double Height, Angle;
  };
  std::vector<TKey> keys;
  for (std::size_t i = 0; i < Places.size(); ++i) {
    const TPoint3D& p = Places[i];
    const double h = Dot(p, Up);
    const TPoint3D across = Mix(1, p, -h, Up);
    double a = 0;
    if (Dot(across, across) > 1e-12) {
      a = std::atan2(Dot(Up, Cross(Start, across)), Dot(Start, across));
      if (a < 0) a += 2 * std::numbers::pi;
      if (a > 2 * std::numbers::pi - StartReach) a = 0;
    }
    keys.push_back({static_cast<int>(i), h, a});
  }
  std::sort(keys.begin(), keys.end(), [](const TKey& a, const TKey& b) { return a.Height > b.Height || (a.Height == b.Height && a.Index < b.Index); });
  // Rings: heights within SameRing of the ring's top one.
  for (std::size_t begin = 0; begin < keys.size();) {
    std::size_t end = begin + 1;
    while (end < keys.size() && keys[begin].Height - keys[end].Height < SameRing) ++end;
    std::sort(keys.begin() + static_cast<std::ptrdiff_t>(begin), keys.begin() + static_cast<std::ptrdiff_t>(end),
              [](const TKey& a, const TKey& b) { return a.Angle < b.Angle || (a.Angle == b.Angle && a.Index < b.Index); });
    begin = end;
  }
  std::vector<int> order;
  for (const TKey& k : keys) order.push_back(k.Index);
  return order;
}

}  // namespace

int TCountOrder::Total(TCountWhat What) const {
  switch (What) {
    case TCountWhat::Corners: return V();
    case TCountWhat::Edges: return E();
    case TCountWhat::Faces: return F();
  }
  return 0;
}

TCountOrder CountOrder(const TCountedSolid& Solid, const TPoint3D& Up, const TPoint3D& Start) {
  TCountOrder order;
  order.Corners = RingOrder(Solid.Corners, Up, Start);
  const std::vector<TCountedEdge> edges = EdgesOf(Solid);
  std::vector<TPoint3D> midpoints;
  for (const TCountedEdge& e : edges)
    midpoints.push_back(Half(Plus(Solid.Corners.at(static_cast<std::size_t>(e.A)), Solid.Corners.at(static_cast<std::size_t>(e.B)))));
  for (int i : RingOrder(midpoints, Up, Start)) order.Edges.push_back(edges[static_cast<std::size_t>(i)]);
  std::vector<TPoint3D> centres;
  for (const std::vector<int>& face : Solid.Faces) centres.push_back(CentreOf(Solid, face));
  order.Faces = RingOrder(centres, Up, Start);
  return order;
}

TCountOrder CountOrderOn(const TCountedSolid& Solid, int SolidNo) {
  const TLetteringAxis axis = LetteringAxis(SolidNo);
  return CountOrder(Solid, axis.Up, axis.Start);
}

TCountedSolid CountedRegularSolid(int SolidNo) {
  const TSolidShape& shape = ExactSolid(SolidNo).Shape;
  const TCornerLetters& letters = CornerLetters(SolidNo);
  TCountedSolid solid;
  for (const std::vector<int>& face : shape.Faces) {
    std::vector<int> corners;
    for (int v : face) corners.push_back(CornerIndex(solid, Vertices(v), letters.LetterOf(v)));
    solid.Faces.push_back(corners);
  }
  return solid;
}

TCountedSolid CountedFamilySolid(int SolidNo, double T) {
  if (T == 0) return CountedRegularSolid(SolidNo);
  TCountedSolid solid;
  for (const TFamilyFace& face : FamilyShapeOf(SolidNo, T).Faces) AddFace(solid, face.Corners);
  return solid;
}

TCountedSolid CountedPiece(const TSection& Section, double Side) {
  const TCountedSolid whole = CountedRegularSolid(Section.SolidNo);
  const auto depth = [&](const TPoint3D& p) { return Side * (Dot(Section.Normal, p) - Section.Offset); };
  TCountedSolid piece;
  // The solid's corners on the piece's side first, so that they keep their letters.
  for (std::size_t i = 0; i < whole.Corners.size(); ++i)
    if (depth(whole.Corners[i]) > -SameCorner) CornerIndex(piece, whole.Corners[i], whole.Letters[i]);
  for (const std::vector<int>& face : whole.Faces) {
    // The face clipped to the piece's side; a face lying in the plane is the section's.
    std::vector<TPoint3D> kept;
    bool below = false;
    for (std::size_t k = 0; k < face.size(); ++k) {
      const TPoint3D& p = whole.Corners[static_cast<std::size_t>(face[k])];
      const TPoint3D& q = whole.Corners[static_cast<std::size_t>(face[(k + 1) % face.size()])];
      const double dp = depth(p), dq = depth(q);
      below = below || dp > SameCorner;
      if (dp > -SameCorner) kept.push_back(p);
      if ((dp > SameCorner && dq < -SameCorner) || (dp < -SameCorner && dq > SameCorner))
        kept.push_back(Mix(dq / (dq - dp), p, -dp / (dq - dp), q));
    }
    if (below) AddFace(piece, kept);
  }
  // The section: the piece's corners on the plane, round their centre,
  // turned outward (away from the piece, against Side).
  std::vector<TPoint3D> section;
  TPoint3D centre{};
  for (const TPoint3D& p : piece.Corners)
    if (std::abs(depth(p)) <= SameCorner) section.push_back(p), centre = Plus(centre, p);
  if (section.size() >= 3) {
    const double n = static_cast<double>(section.size());
    centre = {centre.X / n, centre.Y / n, centre.Z / n};
    const TPoint3D out = Mix(-Side, Section.Normal, 0, Section.Normal);
    const TPoint3D u = Unit(Minus(section.front(), centre)), v = Cross(out, u);
    const auto angle = [&](const TPoint3D& p) { return std::atan2(Dot(Minus(p, centre), v), Dot(Minus(p, centre), u)); };
    std::sort(section.begin(), section.end(), [&](const TPoint3D& a, const TPoint3D& b) { return angle(a) < angle(b); });
    AddFace(piece, section);
  }
  return piece;
}

TCountedPlace CountedPlaceOf(const TCountedSolid& Solid, const TCountOrder& Order, TCountWhat What, int Index) {
  const auto corner = [&](int i) { return Solid.Corners.at(static_cast<std::size_t>(i)); };
  // The solid is convex about its centre, which a corner, an edge or a
  // face faces away from.
  TPoint3D centre{};
  for (const TPoint3D& p : Solid.Corners) centre = Plus(centre, p);
  const double n = static_cast<double>(std::max<std::size_t>(Solid.Corners.size(), 1));
  centre = {centre.X / n, centre.Y / n, centre.Z / n};
  const std::size_t i = static_cast<std::size_t>(Index);
  switch (What) {
    case TCountWhat::Corners: {
      const TPoint3D p = corner(Order.Corners.at(i));
      return {p, Minus(p, centre)};
    }
    case TCountWhat::Edges: {
      const TCountedEdge& e = Order.Edges.at(i);
      const TPoint3D p = Half(Plus(corner(e.A), corner(e.B)));
      return {p, Minus(p, centre)};
    }
    case TCountWhat::Faces: {
      const std::vector<int>& face = Solid.Faces.at(static_cast<std::size_t>(Order.Faces.at(i)));
      const TPoint3D p = CentreOf(Solid, face);
      const TPoint3D normal = Cross(Minus(corner(face[1]), corner(face[0])), Minus(corner(face[2]), corner(face[0])));
      return {p, normal};
    }
  }
  throw ERangeError();
}

std::string CountLabel(const TCountedSolid& Solid, const TCountOrder& Order, TCountWhat What, int Index) {
  if (What == TCountWhat::Corners) {
    const char letter = Solid.Letters.at(static_cast<std::size_t>(Order.Corners.at(static_cast<std::size_t>(Index))));
    if (letter != '\0') return std::string(1, letter);
  }
  return std::to_string(Index + 1);
}

std::string EulerWords(const TCountOrder& Order) {
  return std::to_string(Order.V()) + " - " + std::to_string(Order.E()) + " + " + std::to_string(Order.F()) + " = " +
         std::to_string(Order.V() - Order.E() + Order.F());
}
