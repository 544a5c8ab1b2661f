#include "PrintMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>

#include "ExactCorners.h"

namespace {

// The face's normal by Newell's sums: the polygon's area vector, twice its
// area long, outward for corners counter-clockwise from outside.
TPoint3D AreaNormal(const std::vector<TPoint3D>& Points, const std::vector<int>& Face) {
  TPoint3D n;
  for (std::size_t i = 0; i < Face.size(); ++i) {
    const TPoint3D& a = Points[static_cast<std::size_t>(Face[i])];
    const TPoint3D& b = Points[static_cast<std::size_t>(Face[(i + 1) % Face.size()])];
    n = Plus(n, Cross(a, b));
  }
  return n;
}

TPoint3D Centroid(const std::vector<TPoint3D>& Points, const std::vector<int>& Indices) {
  TPoint3D c;
  for (int i : Indices) c = Plus(c, Points[static_cast<std::size_t>(i)]);
  return Mix(1.0 / static_cast<double>(Indices.size()), c, 0, c);
}

// A body's faces as given, turned outward (the centroid of a convex body's
// corners lies inside it), after checking that each is a polygon on its
// corners.
std::vector<std::vector<int>> FacesOutward(const TClosedPolyhedron& Body) {
  if (Body.Faces.size() < 4) throw std::invalid_argument("a closed polyhedron has four faces or more");
  std::vector<int> used;
  for (const std::vector<int>& face : Body.Faces) {
    if (face.size() < 3) throw std::invalid_argument("a face of fewer than three corners");
    for (int i : face) {
      if (i < 0 || static_cast<std::size_t>(i) >= Body.Points.size())
        throw std::invalid_argument("a face's corner out of range");
      used.push_back(i);
    }
  }
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  const TPoint3D inside = Centroid(Body.Points, used);
  std::vector<std::vector<int>> faces = Body.Faces;
  for (std::vector<int>& face : faces)
    if (Dot(AreaNormal(Body.Points, face), Minus(Centroid(Body.Points, face), inside)) < 0)
      std::reverse(face.begin(), face.end());
  return faces;
}

// Every edge once each way: what makes a closed surface of the faces.
std::string Leak(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& Directed) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> count;
  for (const auto& e : Directed) ++count[e];
  for (const auto& [e, n] : count) {
    if (n > 1)
      return "the edge " + std::to_string(e.first) + "-" + std::to_string(e.second) + " runs the same way in " +
             std::to_string(n) + " faces";
    const auto back = count.find({e.second, e.first});
    if (back == count.end())
      return "the edge " + std::to_string(e.first) + "-" + std::to_string(e.second) + " has one face only";
  }
  return "";
}

// The turn taking the unit vector Down to (0, 0, -1), as the rows of its
// matrix: a frame of Up and two sides across it, built from the axis least
// along Up so that no row loses digits.
std::array<TPoint3D, 3> TurnDown(const TPoint3D& Down) {
  const TPoint3D up = Mix(-1, Down, 0, Down);
  const TPoint3D axis = std::abs(up.X) <= std::abs(up.Y) && std::abs(up.X) <= std::abs(up.Z) ? TPoint3D{1, 0, 0}
                        : std::abs(up.Y) <= std::abs(up.Z)                                 ? TPoint3D{0, 1, 0}
                                                                                           : TPoint3D{0, 0, 1};
  const TPoint3D across = Unit(Cross(axis, up));
  return {across, Cross(up, across), up};
}

TPoint3D Turned(const std::array<TPoint3D, 3>& Rows, const TPoint3D& p) {
  return {Dot(Rows[0], p), Dot(Rows[1], p), Dot(Rows[2], p)};
}

// One body turned onto its face, scaled, its triangles fanned from each
// face's first corner; the corners no face uses left out.
TMeshBody MeshOf(const TClosedPolyhedron& Body, double Scale) {
  const std::vector<std::vector<int>> faces = FacesOutward(Body);
  if (Body.RestOn < 0 || static_cast<std::size_t>(Body.RestOn) >= faces.size())
    throw std::invalid_argument("the face to lie on is out of range");
  const std::array<TPoint3D, 3> turn = TurnDown(Unit(AreaNormal(Body.Points, faces[static_cast<std::size_t>(Body.RestOn)])));

  TMeshBody mesh;
  std::map<int, std::uint32_t> number;
  const auto corner = [&](int i) {
    const auto [at, fresh] = number.emplace(i, static_cast<std::uint32_t>(mesh.Points.size()));
    if (fresh) mesh.Points.push_back(Mix(Scale, Turned(turn, Body.Points[static_cast<std::size_t>(i)]), 0, {}));
    return at->second;
  };
  std::vector<std::pair<std::uint32_t, std::uint32_t>> directed;
  for (const std::vector<int>& face : faces) {
    for (std::size_t i = 0; i < face.size(); ++i) directed.emplace_back(corner(face[i]), corner(face[(i + 1) % face.size()]));
    for (std::size_t i = 1; i + 1 < face.size(); ++i) mesh.Triangles.push_back({corner(face[0]), corner(face[i]), corner(face[i + 1])});
  }
  if (const std::string leak = Leak(directed); !leak.empty()) throw std::invalid_argument("not closed: " + leak);
  return mesh;
}

struct TBox {
  TPoint3D Low{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
               std::numeric_limits<double>::infinity()};
  TPoint3D High{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                -std::numeric_limits<double>::infinity()};
};

TBox BoxOf(const std::vector<TPoint3D>& Points) {
  TBox b;
  for (const TPoint3D& p : Points) {
    b.Low = {std::min(b.Low.X, p.X), std::min(b.Low.Y, p.Y), std::min(b.Low.Z, p.Z)};
    b.High = {std::max(b.High.X, p.X), std::max(b.High.Y, p.Y), std::max(b.High.Z, p.Z)};
  }
  return b;
}

}  // namespace

TClosedPolyhedron WholeSolidPolyhedron(int SolidNo) {
  const TExactSolid& solid = ExactSolid(SolidNo);
  TClosedPolyhedron body;
  std::map<int, int> index;
  for (int v : solid.Shape.Vertices) {
    index[v] = static_cast<int>(body.Points.size());
    body.Points.push_back(solid.At(v));
  }
  for (const std::vector<int>& face : solid.Shape.Faces) {
    std::vector<int>& out = body.Faces.emplace_back();
    for (int v : face) out.push_back(index.at(v));
  }
  return body;
}

TPrintMesh MeshForPrinting(const std::vector<TClosedPolyhedron>& Bodies, double Scale, double GapMm) {
  TPrintMesh mesh;
  double x = 0;
  for (const TClosedPolyhedron& body : Bodies) {
    TMeshBody m = MeshOf(body, Scale);
    // On the plate, the next beyond the last along x, centred in y. Every
    // corner's height measured from the lowest leaves none below it.
    const TBox box = BoxOf(m.Points);
    const TPoint3D move{x - box.Low.X, -(box.Low.Y + box.High.Y) / 2, 0};
    for (TPoint3D& p : m.Points) p = {p.X + move.X, p.Y + move.Y, p.Z - box.Low.Z};
    x += box.High.X - box.Low.X + GapMm;
    mesh.Bodies.push_back(std::move(m));
  }
  const double middle = (x - GapMm) / 2;
  for (TMeshBody& m : mesh.Bodies)
    for (TPoint3D& p : m.Points) p.X -= middle;
  return mesh;
}

double MeshVolume(const TMeshBody& Body) {
  if (Body.Points.empty()) return 0;
  // Tetrahedra from a corner of the body's own, so that its distance from
  // the origin costs no digits.
  const TPoint3D o = Body.Points[0];
  double six = 0;
  for (const auto& t : Body.Triangles)
    six += Dot(Minus(Body.Points[t[0]], o), Cross(Minus(Body.Points[t[1]], o), Minus(Body.Points[t[2]], o)));
  return six / 6;
}

double MeshVolume(const TPrintMesh& Mesh) {
  double v = 0;
  for (const TMeshBody& b : Mesh.Bodies) v += MeshVolume(b);
  return v;
}

std::string MeshLeak(const TMeshBody& Body) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> directed;
  for (const auto& t : Body.Triangles) {
    for (int i = 0; i < 3; ++i) {
      if (t[static_cast<std::size_t>(i)] >= Body.Points.size()) return "a triangle's corner out of range";
      directed.emplace_back(t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>((i + 1) % 3)]);
    }
  }
  return Leak(directed);
}
