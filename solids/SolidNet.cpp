#include "SolidNet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <utility>

#include "RunErrors.h"
#include "SolidShape.h"
#include "SolidTables.h"

namespace {

using std::numbers::pi;

// A tree edge: the faces it joins and the solid's edge between them.
struct THinge {
  int A = 0, B = 0;  // faces
};

TPoint3D CentreOf(const TSolidShape& s, int face) {
  TPoint3D c;
  for (const int v : s.Faces[static_cast<std::size_t>(face)]) {
    const TPoint3D& p = Vertices(v);
    c = {c.X + p.X, c.Y + p.Y, c.Z + p.Z};
  }
  const double n = static_cast<double>(s.Corners);
  return {c.X / n, c.Y / n, c.Z / n};
}

std::vector<int> NeighboursOf(const TSolidShape& s, int face) {
  std::vector<int> around;
  const std::vector<int>& c = s.Faces[static_cast<std::size_t>(face)];
  for (std::size_t j = 0; j < c.size(); ++j) around.push_back(s.Neighbour(face, c[j], c[(j + 1) % c.size()]));
  return around;
}

// The face (or vertex) whose centre is the opposite of the given one, if any.
std::optional<int> OppositeFace(const TSolidShape& s, int face) {
  const TPoint3D c = CentreOf(s, face);
  for (int other = 0; other < static_cast<int>(s.Faces.size()); ++other) {
    const TPoint3D o = CentreOf(s, other);
    if (std::abs(o.X + c.X) + std::abs(o.Y + c.Y) + std::abs(o.Z + c.Z) < 1e-2) return other;
  }
  return std::nullopt;
}

int OppositeVertex(int vertex, const TSolidShape& s) {
  const TPoint3D& p = Vertices(vertex);
  for (const int v : s.Vertices) {
    const TPoint3D& o = Vertices(v);
    if (std::abs(o.X + p.X) + std::abs(o.Y + p.Y) + std::abs(o.Z + p.Z) < 1e-2) return v;
  }
  throw ERangeError();
}

bool Has(const std::vector<int>& face, int vertex) { return std::find(face.begin(), face.end(), vertex) != face.end(); }

// The two corners of faces a and b that they share, in a's counter-clockwise order.
std::pair<int, int> SharedEdge(const TSolidShape& s, int a, int b) {
  const std::vector<int>& ca = s.Faces[static_cast<std::size_t>(a)];
  for (std::size_t j = 0; j < ca.size(); ++j) {
    const int from = ca[j], to = ca[(j + 1) % ca.size()];
    if (s.Neighbour(a, from, to) == b) return {from, to};
  }
  throw ERangeError();
}

// The first face as the exact regular polygon, centred at the origin.
std::vector<TPoint2D> FirstFace(int corners) {
  const double radius = 0.5 / std::sin(pi / corners);
  std::vector<TPoint2D> c;
  for (int j = 0; j < corners; ++j) {
    const double a = -pi / 2 - pi / corners + 2 * pi * j / corners;
    c.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return c;
}

// Lays the faces of a spanning tree flat from the first face: each child
// shares its hinge with its parent and lies on the other side of it.
TNet LayOut(const TSolidShape& s, const std::vector<THinge>& tree) {
  TNet net;
  net.SolidNo = s.SolidNo;
  std::vector<int> placed(s.Faces.size(), -1);
  net.Faces.push_back({0, -1, 0, 0, FirstFace(s.Corners)});
  placed[0] = 0;
  for (std::size_t at = 0; at < net.Faces.size(); ++at) {
    const int parent = net.Faces[at].Face;
    for (const THinge& h : tree) {
      const int child = h.A == parent ? h.B : h.B == parent ? h.A : -1;
      if (child < 0 || placed[static_cast<std::size_t>(child)] >= 0) continue;
      // The hinge runs a to b in the parent, b to a in the child.
      const auto [a, b] = SharedEdge(s, parent, child);
      const std::vector<int>& pc = s.Faces[static_cast<std::size_t>(parent)];
      const auto index = [](const std::vector<int>& c, int v) {
        return static_cast<std::size_t>(std::find(c.begin(), c.end(), v) - c.begin());
      };
      const TPoint2D pa = net.Faces[at].Corners[index(pc, a)], pb = net.Faces[at].Corners[index(pc, b)];
      const std::vector<int>& cc = s.Faces[static_cast<std::size_t>(child)];
      const std::size_t n = cc.size(), k = index(cc, b);
      std::vector<TPoint2D> corners(n);
      corners[k] = pb;
      corners[(k + 1) % n] = pa;
      TPoint2D direction = Minus(pa, pb);
      for (std::size_t step = 2; step < n; ++step) {
        direction = Rotated(direction, 2 * pi / static_cast<double>(n));
        corners[(k + step) % n] = Plus(corners[(k + step - 1) % n], direction);
      }
      placed[static_cast<std::size_t>(child)] = static_cast<int>(net.Faces.size());
      net.Faces.push_back({child, static_cast<int>(at), a, b, std::move(corners)});
    }
  }
  return net;
}

bool AnyOverlap(const TNet& net) {
  for (std::size_t i = 0; i < net.Faces.size(); ++i)
    for (std::size_t j = i + 1; j < net.Faces.size(); ++j)
      if (Overlap(net.Faces[i].Corners, net.Faces[j].Corners)) return true;
  return false;
}

void Bound(TNet& net, const std::vector<TPoint2D>& points) {
  for (const TPoint2D& p : points) {
    net.Left = std::min(net.Left, p.X), net.Right = std::max(net.Right, p.X);
    net.Top = std::min(net.Top, p.Y), net.Bottom = std::max(net.Bottom, p.Y);
  }
}

void Box(TNet& net) {
  net.Left = net.Top = std::numeric_limits<double>::infinity();
  net.Right = net.Bottom = -std::numeric_limits<double>::infinity();
  for (const TNetFace& f : net.Faces) Bound(net, f.Corners);
  for (const TNetSeam& seam : net.Seams) Bound(net, {seam.Tab.begin(), seam.Tab.end()});
}

// The area of the box around the faces at the best of a few turns.
double BestBoxArea(const TNet& net) {
  double best = std::numeric_limits<double>::infinity();
  for (int k = 0; k < 36; ++k) {
    const TNet t = Turned(net, pi * k / 36);
    best = std::min(best, (t.Right - t.Left) * (t.Bottom - t.Top));
  }
  return best;
}

// The tree of the faces around the first face and around the opposite one,
// joined by the hinge that gives the most compact flat layout.
std::vector<THinge> FlowersTree(const TSolidShape& s) {
  std::vector<THinge> tree;
  std::set<int> first{0};
  for (const int n : NeighboursOf(s, 0)) {
    tree.push_back({0, n});
    first.insert(n);
  }
  const std::optional<int> opposite = OppositeFace(s, 0);
  if (!opposite) return tree;  // the tetrahedron: every face is around the first
  std::set<int> second{*opposite};
  for (const int n : NeighboursOf(s, *opposite))
    if (!first.contains(n)) {
      tree.push_back({*opposite, n});
      second.insert(n);
    }
  std::vector<THinge> best;
  double bestArea = std::numeric_limits<double>::infinity();
  for (const int a : first)
    for (const int b : second) {
      if (a == 0) continue;
      const std::vector<int> around = NeighboursOf(s, a);
      if (std::find(around.begin(), around.end(), b) == around.end()) continue;
      std::vector<THinge> candidate = tree;
      candidate.push_back({a, b});
      const TNet net = LayOut(s, candidate);
      if (net.Faces.size() != s.Faces.size() || AnyOverlap(net)) continue;
      const double area = BestBoxArea(net);
      if (area < bestArea - 1e-9) bestArea = area, best = std::move(candidate);
    }
  if (best.empty()) throw ERangeError();
  return best;
}

// The strip of ten faces between a corner of the first face and the
// opposite corner, with the five faces around each of the two.
std::vector<THinge> StripTree(const TSolidShape& s) {
  const int top = s.Faces[0][0], bottom = OppositeVertex(top, s);
  std::vector<int> band;
  for (int f = 0; f < static_cast<int>(s.Faces.size()); ++f) {
    const std::vector<int>& c = s.Faces[static_cast<std::size_t>(f)];
    if (!Has(c, top) && !Has(c, bottom)) band.push_back(f);
  }
  // The band's faces in order round it, from the one below the first face.
  const auto inBand = [&](int f) { return std::find(band.begin(), band.end(), f) != band.end(); };
  std::vector<int> order;
  for (const int n : NeighboursOf(s, 0))
    if (inBand(n)) order.push_back(n);
  while (order.size() < band.size()) {
    for (const int n : NeighboursOf(s, order.back()))
      if (inBand(n) && std::find(order.begin(), order.end(), n) == order.end()) {
        order.push_back(n);
        break;
      }
  }
  std::vector<THinge> tree;
  for (std::size_t i = 0; i + 1 < order.size(); ++i) tree.push_back({order[i], order[i + 1]});
  for (int f = 0; f < static_cast<int>(s.Faces.size()); ++f) {
    if (inBand(f)) continue;
    for (const int n : NeighboursOf(s, f))
      if (inBand(n)) tree.push_back({f, n});
  }
  return tree;
}

// A glue tab on a cut edge, outward from its face: a trapezoid of the given
// height with its ends drawn in at the given angle (degrees) to the edge.
std::array<TPoint2D, 4> TabOn(const TNetSegment& side, double height, double angle) {
  const TPoint2D along = Minus(side.To, side.From);
  const double length = std::hypot(along.X, along.Y);
  const TPoint2D u = Times(1 / length, along), out = {u.Y, -u.X};  // the face lies to the left
  const double inset = std::min(height / std::tan(angle * pi / 180), 0.45 * length);
  return {side.From, side.To, Plus(Minus(side.To, Times(inset, u)), Times(height, out)),
          Plus(Plus(side.From, Times(inset, u)), Times(height, out))};
}

std::vector<TPoint2D> CounterClockwise(const std::array<TPoint2D, 4>& tab) {
  // From, To, then the outer corners: clockwise seen with the face on the
  // left of From -> To, so reversed.
  return {tab[3], tab[2], tab[1], tab[0]};
}

// One tab on each seam, on the first side where it overlaps no face and no
// tab placed before: as tall as it can be up to a fifth of an edge, its ends
// as steep as they can be from 50 degrees (a seam between two faces that
// meet at a narrow angle takes a tab with ends drawn in further).
void PlaceSeams(const TSolidShape& s, TNet& net) {
  std::set<std::pair<int, int>> folds;
  for (const TNetFace& f : net.Faces)
    if (f.Parent >= 0) folds.insert({std::min(f.HingeA, f.HingeB), std::max(f.HingeA, f.HingeB)});
  const auto side = [&](int vertexA, int vertexB, std::size_t face) {
    const TNetFace& f = net.Faces[face];
    const std::vector<int>& c = s.Faces[static_cast<std::size_t>(f.Face)];
    for (std::size_t j = 0; j < c.size(); ++j)
      if (c[j] == vertexA && c[(j + 1) % c.size()] == vertexB)
        return TNetSegment{f.Corners[j], f.Corners[(j + 1) % c.size()]};
    throw ERangeError();
  };
  std::vector<int> netIndex(s.Faces.size());
  for (std::size_t i = 0; i < net.Faces.size(); ++i) netIndex[static_cast<std::size_t>(net.Faces[i].Face)] = static_cast<int>(i);
  std::vector<std::vector<TPoint2D>> tabs;
  for (const TSolidEdge& e : s.Edges) {
    if (folds.contains({e.A, e.B})) continue;
    TNetSeam seam;
    seam.Sides = {side(e.A, e.B, static_cast<std::size_t>(netIndex[static_cast<std::size_t>(e.Left)])),
                  side(e.B, e.A, static_cast<std::size_t>(netIndex[static_cast<std::size_t>(e.Right)]))};
    bool done = false;
    for (double height = 0.2; !done && height > 0.02; height *= 0.7)
      for (const double angle : {50.0, 35.0, 25.0, 15.0})
        for (int which = 0; which < 2 && !done; ++which) {
          const std::array<TPoint2D, 4> tab = TabOn(seam.Sides[static_cast<std::size_t>(which)], height, angle);
          const std::vector<TPoint2D> polygon = CounterClockwise(tab);
          bool clear = true;
          for (const TNetFace& f : net.Faces) clear = clear && !Overlap(polygon, f.Corners);
          for (const std::vector<TPoint2D>& t : tabs) clear = clear && !Overlap(polygon, t);
          if (!clear) continue;
          seam.TabSide = which;
          seam.Tab = tab;
          tabs.push_back(polygon);
          done = true;
        }
    if (!done) throw ERangeError();
    net.Seams.push_back(seam);
  }
  for (const TNetFace& f : net.Faces) {
    if (f.Parent < 0) continue;
    const TNetFace& p = net.Faces[static_cast<std::size_t>(f.Parent)];
    const std::vector<int>& c = s.Faces[static_cast<std::size_t>(p.Face)];
    for (std::size_t j = 0; j < c.size(); ++j)
      if (c[j] == f.HingeA && c[(j + 1) % c.size()] == f.HingeB)
        net.Folds.push_back({p.Corners[j], p.Corners[(j + 1) % c.size()]});
  }
}

}  // namespace

bool Overlap(const std::vector<TPoint2D>& A, const std::vector<TPoint2D>& B) {
  // Separating axes: the normals of both polygons' edges.
  for (const std::vector<TPoint2D>* polygon : {&A, &B}) {
    const std::vector<TPoint2D>& p = *polygon;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const TPoint2D edge = Minus(p[(i + 1) % p.size()], p[i]);
      const double length = std::hypot(edge.X, edge.Y);
      const TPoint2D axis = {-edge.Y / length, edge.X / length};
      double minA = std::numeric_limits<double>::infinity(), maxA = -minA, minB = minA, maxB = -minA;
      for (const TPoint2D& q : A) {
        const double d = q.X * axis.X + q.Y * axis.Y;
        minA = std::min(minA, d), maxA = std::max(maxA, d);
      }
      for (const TPoint2D& q : B) {
        const double d = q.X * axis.X + q.Y * axis.Y;
        minB = std::min(minB, d), maxB = std::max(maxB, d);
      }
      if (maxA <= minB + 1e-9 || maxB <= minA + 1e-9) return false;
    }
  }
  return true;
}

TNet Turned(const TNet& Net, double Angle) {
  TNet t = Net;
  const auto turn = [Angle](TPoint2D& p) { p = Rotated(p, Angle); };
  for (TNetFace& f : t.Faces) std::for_each(f.Corners.begin(), f.Corners.end(), turn);
  for (TNetSegment& s : t.Folds) turn(s.From), turn(s.To);
  for (TNetSeam& seam : t.Seams) {
    for (TNetSegment& s : seam.Sides) turn(s.From), turn(s.To);
    std::for_each(seam.Tab.begin(), seam.Tab.end(), turn);
  }
  Box(t);
  return t;
}

TNet NetOf(int SolidNo) {
  const TSolidShape s = ShapeOf(SolidNo);
  const bool strip = s.Corners == 3 && s.FacesAtCorner == 5;
  TNet net = LayOut(s, strip ? StripTree(s) : FlowersTree(s));
  PlaceSeams(s, net);
  Box(net);
  return net;
}
