#include "NetLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <utility>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "RunErrors.h"

namespace {

using std::numbers::pi;

const TSolidShape& ShapeFor(int SolidNo) { return ExactSolid(SolidNo).Shape; }

std::size_t IndexOf(const std::vector<int>& corners, int vertex) {
  return static_cast<std::size_t>(std::find(corners.begin(), corners.end(), vertex) - corners.begin());
}

// The first face as the exact regular polygon, centred at the origin, its
// first edge level at the bottom: where NetOf puts it.
std::vector<TPoint2D> FirstFace(int corners) {
  const double radius = 0.5 / std::sin(pi / corners);
  std::vector<TPoint2D> c;
  for (int j = 0; j < corners; ++j) {
    const double a = -pi / 2 - pi / corners + 2 * pi * j / corners;
    c.push_back({radius * std::cos(a), radius * std::sin(a)});
  }
  return c;
}

// The faces of a tree laid flat in plain arrays (no allocation: the
// listing lays every kept tree): parents before children, each child hinged
// on its parent's edge from a to b and turning counter-clockwise from there.
struct TFlatFaces {
  int Count = 0, Corners = 0;
  int Face[20] = {}, Parent[20] = {}, HingeA[20] = {}, HingeB[20] = {};
  TPoint2D At[20][5] = {};
};

// Each edge with its faces and where its ends stand in each face's corners.
struct THingeSlots {
  int Left = 0, Right = 0, A = 0, B = 0;
  int AInLeft = 0, BInLeft = 0, AInRight = 0, BInRight = 0;
};

const std::vector<THingeSlots>& SlotsOf(int SolidNo) {
  static const std::array<std::vector<THingeSlots>, 5> all = [] {
    std::array<std::vector<THingeSlots>, 5> slots;
    for (int n = 1; n <= 5; ++n) {
      const TSolidShape& s = ShapeFor(n);
      for (const TSolidEdge& e : s.Edges) {
        const std::vector<int>& l = s.Faces[static_cast<std::size_t>(e.Left)];
        const std::vector<int>& r = s.Faces[static_cast<std::size_t>(e.Right)];
        slots[static_cast<std::size_t>(n - 1)].push_back(
            {e.Left, e.Right, e.A, e.B, static_cast<int>(IndexOf(l, e.A)), static_cast<int>(IndexOf(l, e.B)),
             static_cast<int>(IndexOf(r, e.A)), static_cast<int>(IndexOf(r, e.B))});
      }
    }
    return slots;
  }();
  return all[static_cast<std::size_t>(SolidNo - 1)];
}

// Lays the faces of a spanning tree (unchecked: the callers check it).
void LayFaces(int SolidNo, std::uint32_t folds, TFlatFaces& flat) {
  const int n = ShapeFor(SolidNo).Corners;
  const std::vector<THingeSlots>& slots = SlotsOf(SolidNo);
  const THingeSlots* hinge = slots.data();
  const int edges = static_cast<int>(slots.size());
  const double step = 2 * pi / n, c = std::cos(step), sn = std::sin(step);
  const std::vector<TPoint2D> first = FirstFace(n);
  flat.Count = 1, flat.Corners = n;
  flat.Face[0] = 0, flat.Parent[0] = -1;
  for (int j = 0; j < n; ++j) flat.At[0][j] = first[static_cast<std::size_t>(j)];
  std::uint32_t placed = 1;
  for (int at = 0; at < flat.Count; ++at) {
    const int parent = flat.Face[at];
    for (int e = 0; e < edges; ++e) {
      if (!(folds >> e & 1)) continue;
      const THingeSlots& h = hinge[e];
      // The hinge runs a to b in the parent, b to a in the child.
      const bool left = h.Left == parent;
      if (!left && h.Right != parent) continue;
      const int child = left ? h.Right : h.Left;
      if (placed >> child & 1) continue;
      placed |= 1u << child;
      const int i = flat.Count++;
      flat.Face[i] = child, flat.Parent[i] = at;
      flat.HingeA[i] = left ? h.A : h.B, flat.HingeB[i] = left ? h.B : h.A;
      const TPoint2D pa = flat.At[at][left ? h.AInLeft : h.BInRight], pb = flat.At[at][left ? h.BInLeft : h.AInRight];
      const int k = left ? h.BInRight : h.AInLeft;
      TPoint2D* corners = flat.At[i];
      corners[k] = pb;
      corners[(k + 1) % n] = pa;
      double dx = pa.X - pb.X, dy = pa.Y - pb.Y;
      for (int t = 2; t < n; ++t) {
        const double x = c * dx - sn * dy, y = sn * dx + c * dy;
        dx = x, dy = y;
        const TPoint2D& before = corners[(k + t - 1) % n];
        corners[(k + t) % n] = {before.X + dx, before.Y + dy};
      }
    }
  }
}

double Distance(TPoint2D a, TPoint2D b) { return std::hypot(a.X - b.X, a.Y - b.Y); }
bool Same(TPoint2D a, TPoint2D b) { return Distance(a, b) < 1e-6; }

TPoint2D CentreOf(const std::vector<TPoint2D>& corners) {
  TPoint2D c;
  for (const TPoint2D& p : corners) c = Plus(c, p);
  return Times(1.0 / static_cast<double>(corners.size()), c);
}

bool AnyOverlap(const std::vector<std::vector<TPoint2D>>& polygons) {
  std::vector<TPoint2D> centres;
  std::vector<double> radii;
  for (const std::vector<TPoint2D>& p : polygons) {
    centres.push_back(CentreOf(p));
    double r = 0;
    for (const TPoint2D& q : p) r = std::max(r, Distance(q, centres.back()));
    radii.push_back(r);
  }
  for (std::size_t i = 0; i < polygons.size(); ++i)
    for (std::size_t j = i + 1; j < polygons.size(); ++j)
      if (Distance(centres[i], centres[j]) < radii[i] + radii[j] - 1e-9 && Overlap(polygons[i], polygons[j])) return true;
  return false;
}

std::set<std::pair<int, int>> FoldsOf(const TNet& net) {
  std::set<std::pair<int, int>> folds;
  for (const TNetFace& f : net.Faces)
    if (f.Parent >= 0) folds.insert({std::min(f.HingeA, f.HingeB), std::max(f.HingeA, f.HingeB)});
  return folds;
}

// The outline edge of net face `face` that runs from vertex a to vertex b.
TNetSegment SideOf(const TSolidShape& s, const TNetFace& f, int a, int b) {
  const std::vector<int>& c = s.Faces[static_cast<std::size_t>(f.Face)];
  const std::size_t j = IndexOf(c, a);
  if (j == c.size() || c[(j + 1) % c.size()] != b) throw ERangeError();
  return {f.Corners[j], f.Corners[(j + 1) % c.size()]};
}

std::vector<std::size_t> NetIndexOfFaces(const TSolidShape& s, const TNet& net) {
  std::vector<std::size_t> index(s.Faces.size(), net.Faces.size());
  for (std::size_t i = 0; i < net.Faces.size(); ++i) index.at(static_cast<std::size_t>(net.Faces[i].Face)) = i;
  if (std::find(index.begin(), index.end(), net.Faces.size()) != index.end()) throw ERangeError();
  return index;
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

bool Regular(const std::vector<TPoint2D>& p, std::size_t n) {
  if (p.size() != n) return false;
  const double turn = 2 * pi / static_cast<double>(n);
  for (std::size_t i = 0; i < n; ++i) {
    const TPoint2D a = Minus(p[(i + 1) % n], p[i]), b = Minus(p[(i + 2) % n], p[(i + 1) % n]);
    if (!std::isfinite(a.X) || !std::isfinite(a.Y)) return false;
    if (std::abs(std::hypot(a.X, a.Y) - 1) > 1e-6) return false;
    const double cross = a.X * b.Y - a.Y * b.X, dot = a.X * b.X + a.Y * b.Y;
    if (std::abs(std::atan2(cross, dot) - turn) > 1e-6) return false;
  }
  return true;
}

}  // namespace

TNet LaidFlatFaces(const TNetTree& Tree) {
  if (!IsSpanningTree(Tree)) throw ERangeError();
  TFlatFaces flat;
  LayFaces(Tree.SolidNo, Tree.Folds, flat);
  TNet net;
  net.SolidNo = Tree.SolidNo;
  for (int i = 0; i < flat.Count; ++i)
    net.Faces.push_back({flat.Face[i], flat.Parent[i], flat.HingeA[i], flat.HingeB[i],
                         std::vector<TPoint2D>(flat.At[i], flat.At[i] + flat.Corners)});
  return net;
}

bool LaysFlatWithoutOverlap(const TNetTree& Tree) {
  if (!IsSpanningTree(Tree)) throw ERangeError();
  return FlatWithoutOverlap(Tree);
}

bool FlatWithoutOverlap(const TNetTree& Tree) {
  TFlatFaces flat;
  LayFaces(Tree.SolidNo, Tree.Folds, flat);
  const int n = flat.Corners;
  const double reach = 1 / std::sin(pi / n);  // twice the circle around a face
  const double near = (reach - 1e-9) * (reach - 1e-9);
  double x[20], y[20];
  for (int i = 0; i < flat.Count; ++i) {
    double sx = 0, sy = 0;
    for (int j = 0; j < n; ++j) sx += flat.At[i][j].X, sy += flat.At[i][j].Y;
    x[i] = sx / n, y[i] = sy / n;
  }
  for (int i = 0; i < flat.Count; ++i)
    for (int j = i + 1; j < flat.Count; ++j) {
      const double dx = x[i] - x[j], dy = y[i] - y[j];
      if (dx * dx + dy * dy < near &&
          ConvexOverlap({flat.At[i], static_cast<std::size_t>(n)}, {flat.At[j], static_cast<std::size_t>(n)}))
        return false;
    }
  return true;
}

bool ConvexOverlap(std::span<const TPoint2D> A, std::span<const TPoint2D> B) {
  // Separating axes: the normals of both polygons' edges, as Overlap.
  for (const std::span<const TPoint2D> p : {A, B}) {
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

double TidyTurnOf(const TNet& Net) {
  std::vector<double> turns;
  for (const TNetFace& f : Net.Faces)
    for (std::size_t j = 0; j < f.Corners.size(); ++j) {
      const TPoint2D d = Minus(f.Corners[(j + 1) % f.Corners.size()], f.Corners[j]);
      const double level = -std::atan2(d.Y, d.X);
      for (int quarter = 0; quarter < 4; ++quarter) {
        double t = std::fmod(level + quarter * pi / 2, 2 * pi);
        if (t < 0) t += 2 * pi;
        if (t > 2 * pi - 1e-9) t = 0;
        turns.push_back(t);
      }
    }
  std::sort(turns.begin(), turns.end());
  double best = 0, bestArea = std::numeric_limits<double>::infinity(), bestWidth = 0, last = -1;
  for (const double t : turns) {
    if (t - last < 1e-9) continue;
    last = t;
    double left = std::numeric_limits<double>::infinity(), right = -left, top = left, bottom = -left;
    const double c = std::cos(t), sn = std::sin(t);
    for (const TNetFace& f : Net.Faces)
      for (const TPoint2D& p : f.Corners) {
        const double x = c * p.X - sn * p.Y, y = sn * p.X + c * p.Y;
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    const double width = right - left, area = width * (bottom - top);
    if (area < bestArea - 1e-6 || (area < bestArea + 1e-6 && width > bestWidth + 1e-6))
      best = t, bestArea = area, bestWidth = width;
  }
  return best;
}

void PlaceFoldsAndSeams(TNet& net) {
  const TSolidShape& s = ShapeFor(net.SolidNo);
  for (const TGluedEdge& glued : GluedEdges(net)) {
    TNetSeam seam;
    seam.Sides = glued.Sides;
    bool done = false;
    for (double height = 0.2; !done && height > 0.02; height *= 0.7)
      for (const double angle : {50.0, 35.0, 25.0, 15.0})
        for (std::size_t which = 0; which < 2 && !done; ++which) {
          const std::array<TPoint2D, 4> tab = TabOn(seam.Sides[which], height, angle);
          const std::vector<TPoint2D> polygon{tab[3], tab[2], tab[1], tab[0]};  // counter-clockwise
          bool clear = true;
          for (const TNetFace& f : net.Faces) clear = clear && !Overlap(polygon, f.Corners);
          for (const TNetSeam& other : net.Seams)
            clear = clear && !Overlap(polygon, {other.Tab[3], other.Tab[2], other.Tab[1], other.Tab[0]});
          if (!clear) continue;
          seam.TabSide = static_cast<int>(which);
          seam.Tab = tab;
          done = true;
        }
    if (!done) throw ERangeError();
    net.Seams.push_back(seam);
  }
  for (const TNetFace& f : net.Faces)
    if (f.Parent >= 0) net.Folds.push_back(SideOf(s, net.Faces[static_cast<std::size_t>(f.Parent)], f.HingeA, f.HingeB));
  PutBoxAround(net);
}


TNet LaidFlat(const TNetTree& Tree) {
  TNet net = LaidFlatFaces(Tree);
  const double turn = TidyTurnOf(net);
  for (TNetFace& f : net.Faces)
    for (TPoint2D& p : f.Corners) p = Rotated(p, turn);
  PlaceFoldsAndSeams(net);
  return net;
}

TNet LaidOut(const TNetTree& Tree) {
  TNet net = LaidFlatFaces(Tree);
  PlaceFoldsAndSeams(net);
  return net;
}

TNet ChosenNet(int SolidNo, int NetNumber) {
  if (NetNumber == 0) return NetOf(SolidNo);
  return LaidOut(NetTreeOf(SolidNo, NetNumber));
}

bool FacesOverlap(const TNet& Net) {
  std::vector<std::vector<TPoint2D>> polygons;
  for (const TNetFace& f : Net.Faces) polygons.push_back(f.Corners);
  return AnyOverlap(polygons);
}

std::vector<TMeetingCorner> MeetingCorners(const TNet& Net) {
  const TSolidShape& s = ShapeFor(Net.SolidNo);
  const TCornerLetters& letters = CornerLetters(Net.SolidNo);
  std::vector<TMeetingCorner> corners;
  for (std::size_t i = 0; i < letters.Vertex.size(); ++i)
    corners.push_back({letters.Vertex[i], static_cast<char>('A' + i), 0, {}});
  for (const TNetFace& f : Net.Faces) {
    const std::vector<int>& c = s.Faces.at(static_cast<std::size_t>(f.Face));
    if (f.Corners.size() != c.size()) throw ERangeError();
    for (std::size_t j = 0; j < c.size(); ++j) {
      const char letter = letters.LetterOf(c[j]);
      if (letter == '\0') throw ERangeError();
      TMeetingCorner& m = corners[static_cast<std::size_t>(letter - 'A')];
      ++m.Faces;
      const TPoint2D p = f.Corners[j];
      if (std::none_of(m.Points.begin(), m.Points.end(), [&](TPoint2D q) { return Same(p, q); })) m.Points.push_back(p);
    }
  }
  return corners;
}

std::vector<TGluedEdge> GluedEdges(const TNet& Net) {
  const TSolidShape& s = ShapeFor(Net.SolidNo);
  const std::set<std::pair<int, int>> folds = FoldsOf(Net);
  const std::vector<std::size_t> index = NetIndexOfFaces(s, Net);
  std::vector<TGluedEdge> glued;
  for (const TSolidEdge& e : s.Edges) {
    if (folds.contains({e.A, e.B})) continue;
    glued.push_back({e.A, e.B,
                     {SideOf(s, Net.Faces[index[static_cast<std::size_t>(e.Left)]], e.A, e.B),
                      SideOf(s, Net.Faces[index[static_cast<std::size_t>(e.Right)]], e.B, e.A)}});
  }
  return glued;
}

std::optional<TNetTree> FoldedTree(int SolidNo, const std::vector<std::vector<TPoint2D>>& Faces) {
  const TSolidShape& s = ShapeFor(SolidNo);
  const std::size_t count = s.Faces.size(), n = static_cast<std::size_t>(s.Corners);
  if (Faces.size() != count) return std::nullopt;
  for (const std::vector<TPoint2D>& f : Faces)
    if (!Regular(f, n)) return std::nullopt;
  if (AnyOverlap(Faces)) return std::nullopt;

  // The hinges: polygon p's edge k from corner k to k + 1 is polygon q's
  // edge j run the other way.
  struct THinge {
    std::size_t P, K, Q, J;
  };
  std::vector<THinge> hinges;
  for (std::size_t p = 0; p < count; ++p)
    for (std::size_t q = p + 1; q < count; ++q)
      for (std::size_t k = 0; k < n; ++k)
        for (std::size_t j = 0; j < n; ++j)
          if (Same(Faces[p][k], Faces[q][(j + 1) % n]) && Same(Faces[p][(k + 1) % n], Faces[q][j]))
            hinges.push_back({p, k, q, j});

  // Roll the solid over the hinges from polygon 0 on face 0: each polygon
  // learns its face and which vertex lies at each of its corners.
  std::vector<int> face(count, -1);
  std::vector<std::vector<int>> vertexAt(count);
  if (face.empty() || vertexAt.empty()) return std::nullopt;
  face[0] = 0;
  vertexAt[0] = s.Faces[0];
  std::vector<std::size_t> order{0};
  std::vector<bool> used(hinges.size(), false);
  std::uint32_t folds = 0;
  for (std::size_t at = 0; at < order.size(); ++at) {
    const std::size_t p = order[at];
    for (std::size_t h = 0; h < hinges.size(); ++h) {
      const THinge& hinge = hinges[h];
      if (hinge.P != p && hinge.Q != p) continue;
      const bool forward = hinge.P == p;
      const std::size_t other = forward ? hinge.Q : hinge.P, k = forward ? hinge.K : hinge.J, j = forward ? hinge.J : hinge.K;
      if (face[other] >= 0) continue;
      const int a = vertexAt[p][k], b = vertexAt[p][(k + 1) % n];
      const int q = s.Neighbour(face[p], a, b);
      const std::vector<int>& qc = s.Faces[static_cast<std::size_t>(q)];
      const std::size_t ib = IndexOf(qc, b);
      face[other] = q;
      vertexAt[other].assign(n, 0);
      for (std::size_t t = 0; t < n; ++t) vertexAt[other][(j + t) % n] = qc[(ib + t) % n];
      used[h] = true;
      for (std::size_t e = 0; e < s.Edges.size(); ++e)
        if (s.Edges[e].A == std::min(a, b) && s.Edges[e].B == std::max(a, b)) folds |= 1u << e;
      order.push_back(other);
    }
  }
  if (order.size() != count) return std::nullopt;                                  // pieces not hinged together
  if (std::find(used.begin(), used.end(), false) != used.end()) return std::nullopt;  // a ring of hinged polygons
  std::vector<int> faces = face;
  std::sort(faces.begin(), faces.end());
  if (std::adjacent_find(faces.begin(), faces.end()) != faces.end()) return std::nullopt;  // two on one face
  const TNetTree tree{SolidNo, folds};
  if (!IsSpanningTree(tree)) return std::nullopt;
  return tree;
}
