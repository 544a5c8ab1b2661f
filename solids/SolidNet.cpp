#include "SolidNet.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <utility>

#include "NetLayout.h"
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

// The tree's folds as a mask over the solid's edges.
TNetTree TreeOf(const TSolidShape& s, const std::vector<THinge>& tree) {
  TNetTree t{s.SolidNo, 0};
  for (const THinge& h : tree) {
    const auto [a, b] = SharedEdge(s, h.A, h.B);
    for (std::size_t e = 0; e < s.Edges.size(); ++e)
      if (s.Edges[e].A == std::min(a, b) && s.Edges[e].B == std::max(a, b)) t.Folds |= 1u << e;
  }
  return t;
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
      const TNetTree t = TreeOf(s, candidate);
      if (!IsSpanningTree(t)) continue;
      const TNet net = LaidFlatFaces(t);
      if (FacesOverlap(net)) continue;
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

std::vector<THinge> DesignedHinges(const TSolidShape& s) {
  const bool strip = s.Corners == 3 && s.FacesAtCorner == 5;
  return strip ? StripTree(s) : FlowersTree(s);
}

}  // namespace

bool Overlap(const std::vector<TPoint2D>& A, const std::vector<TPoint2D>& B) { return ConvexOverlap(A, B); }

TNet Turned(const TNet& Net, double Angle) {
  TNet t = Net;
  const auto turn = [Angle](TPoint2D& p) { p = Rotated(p, Angle); };
  for (TNetFace& f : t.Faces) std::for_each(f.Corners.begin(), f.Corners.end(), turn);
  for (TNetSegment& s : t.Folds) turn(s.From), turn(s.To);
  for (TNetSeam& seam : t.Seams) {
    for (TNetSegment& s : seam.Sides) turn(s.From), turn(s.To);
    std::for_each(seam.Tab.begin(), seam.Tab.end(), turn);
  }
  PutBoxAround(t);
  return t;
}


void PutBoxAround(TNet& Net) {
  Net.Left = Net.Top = std::numeric_limits<double>::infinity();
  Net.Right = Net.Bottom = -std::numeric_limits<double>::infinity();
  const auto bound = [&Net](const TPoint2D& p) {
    Net.Left = std::min(Net.Left, p.X), Net.Right = std::max(Net.Right, p.X);
    Net.Top = std::min(Net.Top, p.Y), Net.Bottom = std::max(Net.Bottom, p.Y);
  };
  for (const TNetFace& f : Net.Faces) std::for_each(f.Corners.begin(), f.Corners.end(), bound);
  for (const TNetSeam& seam : Net.Seams) std::for_each(seam.Tab.begin(), seam.Tab.end(), bound);
}

TNetTree DesignedNetTree(int SolidNo) {
  const TSolidShape s = ShapeOf(SolidNo);
  return TreeOf(s, DesignedHinges(s));
}

TNet NetOf(int SolidNo) {
  const TSolidShape s = ShapeOf(SolidNo);
  const std::vector<THinge> hinges = DesignedHinges(s);
  // The listing's layout, its faces in the designed order: breadth first
  // along the hinges as the rule lists them, so that the sheet draws as it
  // always has.
  const TNet laid = LaidFlatFaces(TreeOf(s, hinges));
  std::vector<int> at(s.Faces.size(), -1);
  for (std::size_t i = 0; i < laid.Faces.size(); ++i) at[static_cast<std::size_t>(laid.Faces[i].Face)] = static_cast<int>(i);
  TNet net;
  net.SolidNo = SolidNo;
  std::vector<int> placed(s.Faces.size(), -1);
  net.Faces.push_back(laid.Faces[static_cast<std::size_t>(at[0])]);
  placed[0] = 0;
  for (std::size_t k = 0; k < net.Faces.size(); ++k) {
    const int parent = net.Faces[k].Face;
    for (const THinge& h : hinges) {
      const int child = h.A == parent ? h.B : h.B == parent ? h.A : -1;
      if (child < 0 || placed[static_cast<std::size_t>(child)] >= 0) continue;
      placed[static_cast<std::size_t>(child)] = static_cast<int>(net.Faces.size());
      TNetFace face = laid.Faces[static_cast<std::size_t>(at[static_cast<std::size_t>(child)])];
      face.Parent = static_cast<int>(k);
      net.Faces.push_back(std::move(face));
    }
  }
  PlaceFoldsAndSeams(net);
  return net;
}
