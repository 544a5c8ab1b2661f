#include "SurdCorners.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "ExactCorners.h"
#include "SolidTables.h"

namespace {

TExactNumber Of(const TSurd& x) { return TExactNumber(x); }

// The corners with every sign of the nonzero coordinates of (x, y, z), and
// for the golden solids each turned round the axes as well.
void AddSigned(std::vector<TExactPoint>& out, const TSurd& x, const TSurd& y, const TSurd& z, bool Cyclic) {
  for (int turn = 0; turn < (Cyclic ? 3 : 1); ++turn)
    for (int signs = 0; signs < 8; ++signs) {
      if ((x.IsZero() && (signs & 1)) || (y.IsZero() && (signs & 2)) || (z.IsZero() && (signs & 4))) continue;
      const TSurd a = signs & 1 ? -x : x, b = signs & 2 ? -y : y, c = signs & 4 ? -z : z;
      const std::array<TSurd, 3> p = {a, b, c};
      out.push_back({Of(p[static_cast<std::size_t>(turn)]), Of(p[static_cast<std::size_t>((turn + 1) % 3)]),
                     Of(p[static_cast<std::size_t>((turn + 2) % 3)])});
    }
}

std::vector<TExactPoint> CornersOf(int SolidNo) {
  const TSurd phi(TRational(1, 2), TRational(1, 2)), over(TRational(-1, 2), TRational(1, 2));
  std::vector<TExactPoint> c;
  switch (SolidNo) {
    case 1:
      for (const auto& [x, y, z] : {std::array{1, 1, 1}, std::array{1, -1, -1}, std::array{-1, 1, -1}, std::array{-1, -1, 1}})
        c.push_back({x, y, z});
      break;
    case 2: AddSigned(c, 1, 1, 1, false); break;
    case 3: AddSigned(c, 1, 0, 0, true); break;
    case 4:
      AddSigned(c, 1, 1, 1, false);
      AddSigned(c, 0, over, phi, true);
      break;
    case 5: AddSigned(c, 0, 1, phi, true); break;
  }
  return c;
}

double Length(const TPoint3D& v) { return std::sqrt(Dot(v, v)); }

// The tables' vertex numbers on the exact corners: the turn (no mirror)
// taking three corners of an exact face onto the first face's first three,
// tried on each such three, that takes every exact corner onto a table
// corner.
TSurdSolid Match(int SolidNo) {
  const TExactSolid& table = ExactSolid(SolidNo);
  const std::vector<TExactPoint> exact = CornersOf(SolidNo);
  TSurdSolid s;
  std::vector<TPoint3D> e;
  for (const TExactPoint& p : exact) e.push_back(DecimalOf(p));
  if (e.size() < 4) throw std::logic_error("a solid of fewer than four corners");
  s.Scale = 1 / Length(e[0]);
  for (TPoint3D& p : e) p = Mix(s.Scale, p, 0, p);
  // The edge: the nearest two corners.
  std::size_t nearest = 1;
  for (std::size_t j = 2; j < e.size(); ++j)
    if (Length(Minus(e[j], e[0])) < Length(Minus(e[nearest], e[0]))) nearest = j;
  const TExactPoint d = Minus(exact[nearest], exact[0]);
  s.EdgeSquare = Dot(d, d);
  const std::vector<int>& face = table.Shape.Faces.front();
  const TPoint3D& t0 = table.At(face[0]);
  const TPoint3D& t1 = table.At(face[1]);
  const TPoint3D& t2 = table.At(face[2]);
  const double tableTurn = Dot(t0, Cross(t1, t2));
  const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
  for (std::size_t a = 0; a < e.size(); ++a)
    for (std::size_t b = 0; b < e.size(); ++b)
      for (std::size_t c = 0; c < e.size(); ++c) {
        if (!near(Length(Minus(e[a], e[b])), table.Edge) || !near(Length(Minus(e[b], e[c])), table.Edge) ||
            !near(Length(Minus(e[a], e[c])), Length(Minus(t0, t2))) || a == c)
          continue;
        const double turn = Dot(e[a], Cross(e[b], e[c]));
        if ((turn > 0) != (tableTurn > 0)) continue;
        // y ↦ Σ tᵢ (rᵢ · y), rᵢ the rows of the inverse of (e_a e_b e_c).
        const TPoint3D r0 = Cross(e[b], e[c]), r1 = Cross(e[c], e[a]), r2 = Cross(e[a], e[b]);
        const auto onTable = [&](const TPoint3D& y) {
          return Mix(1, Mix(Dot(r0, y) / turn, t0, Dot(r1, y) / turn, t1), Dot(r2, y) / turn, t2);
        };
        std::vector<TExactPoint> corner(VertexCount + 1);
        std::size_t found = 0;
        for (std::size_t j = 0; j < e.size(); ++j)
          for (int v : table.Shape.Vertices)
            if (Length(Minus(onTable(e[j]), table.At(v))) < 1e-9) corner[static_cast<std::size_t>(v)] = exact[j], ++found;
        if (found != e.size()) continue;
        s.Corner = std::move(corner);
        return s;
      }
  throw std::logic_error("no turn of the exact solid onto the tables'");
}

}  // namespace

const TSurdSolid& SurdSolid(int SolidNo) {
  static const std::array<TSurdSolid, SolidCount> solids = [] {
    std::array<TSurdSolid, SolidCount> all;
    for (int n = 1; n <= SolidCount; ++n) all[static_cast<std::size_t>(n - 1)] = Match(n);
    return all;
  }();
  SolidFaces(SolidNo);  // checks the range
  return solids[static_cast<std::size_t>(SolidNo - 1)];
}
