#include "NetTrees.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <utility>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "NetLayout.h"
#include "RunErrors.h"
#include "SolidSymmetry.h"
#include "SolidTables.h"

namespace {

// The faces' adjacency as bit masks: at most 20 faces and 30 edges.
struct TFaceGraph {
  int Faces = 0, Edges = 0;
  std::vector<std::array<int, 2>> Ends;  // the two faces of each edge
  std::vector<std::uint32_t> Around;     // the edges of each face
  std::uint32_t AllFaces = 0;
};

TFaceGraph GraphOf(int SolidNo) {
  const TSolidShape& s = ExactSolid(SolidNo).Shape;
  TFaceGraph g;
  g.Faces = static_cast<int>(s.Faces.size());
  g.Edges = static_cast<int>(s.Edges.size());
  g.Around.assign(s.Faces.size(), 0);
  for (int e = 0; e < g.Edges; ++e) {
    const TSolidEdge& edge = s.Edges[static_cast<std::size_t>(e)];
    g.Ends.push_back({edge.Left, edge.Right});
    g.Around[static_cast<std::size_t>(edge.Left)] |= 1u << e;
    g.Around[static_cast<std::size_t>(edge.Right)] |= 1u << e;
  }
  g.AllFaces = (1u << g.Faces) - 1;
  return g;
}

// A symmetry's action on fold masks, a byte at a time.
struct TMaskTurn {
  std::uint32_t Byte[4][256] = {};

  std::uint32_t operator()(std::uint32_t mask) const {
    return Byte[0][mask & 0xff] | Byte[1][(mask >> 8) & 0xff] | Byte[2][(mask >> 16) & 0xff] | Byte[3][mask >> 24];
  }
};

std::vector<TMaskTurn> MaskTurnsOf(int SolidNo) {
  std::vector<TMaskTurn> turns;
  for (const TSolidSymmetry& g : SymmetriesOf(SolidNo)) {
    TMaskTurn t;
    for (std::size_t k = 0; k < 4; ++k)
      for (std::uint32_t b = 0; b < 256; ++b)
        for (std::size_t bit = 0; bit < 8; ++bit) {
          const std::size_t e = 8 * k + bit;
          if ((b >> bit & 1) && e < g.Edge.size()) t.Byte[k][b] |= 1u << g.Edge[e];
        }
    turns.push_back(t);
  }
  return turns;
}

int Root(std::array<int, 32>& up, int f) {
  while (up[static_cast<std::size_t>(f)] != f) f = up[static_cast<std::size_t>(f)] = up[static_cast<std::size_t>(up[static_cast<std::size_t>(f)])];
  return f;
}

bool SpanningTreeOf(const TFaceGraph& g, std::uint32_t folds) {
  if (std::popcount(folds) != g.Faces - 1 || folds >> g.Edges != 0) return false;
  std::array<int, 32> up{};
  for (int f = 0; f < g.Faces; ++f) up[static_cast<std::size_t>(f)] = f;
  for (int e = 0; e < g.Edges; ++e) {
    if (!(folds >> e & 1)) continue;
    const int a = Root(up, g.Ends[static_cast<std::size_t>(e)][0]), b = Root(up, g.Ends[static_cast<std::size_t>(e)][1]);
    if (a == b) return false;
    up[static_cast<std::size_t>(a)] = b;
  }
  return true;
}

// Every spanning tree once, grown from face 0: the lowest edge leaving the
// grown faces is either a fold (its far face joins) or cut, and it is cut
// only while the faces stay connected without it, so that every branch ends
// in a tree. A tree is kept where no symmetry makes its mask smaller.
class TTreeGrower {
public:
  TTreeGrower(const TFaceGraph& graph, const std::vector<TMaskTurn>& turns) : Turns(turns) {
    Faces = graph.AllFaces;
    for (std::size_t e = 0; e < graph.Ends.size(); ++e) {
      const int a = graph.Ends[e][0], b = graph.Ends[e][1];
      NearEnd[e] = a, FarEnd[e] = b;
      Neighbours[a] |= 1u << b;
      Neighbours[b] |= 1u << a;
    }
    for (std::size_t f = 0; f < graph.Around.size(); ++f) Around[f] = graph.Around[f];
  }

  std::vector<std::uint32_t> LeastOfOrbits() {
    Grow(1, Around[0], 0, 0);
    return std::move(Kept);
  }

private:
  // Plain arrays and builtins: this runs some twenty million times for the
  // big solids, also in the unoptimised sanitizer build.
  void Grow(std::uint32_t grown, std::uint32_t leaving, std::uint32_t cut, std::uint32_t folds) {
    if (grown == Faces) return Keep(folds);
    const std::uint32_t open = leaving & ~cut;
    const int e = __builtin_ctz(open);
    int near = NearEnd[e], far = FarEnd[e];
    if (grown >> far & 1) near = FarEnd[e], far = NearEnd[e];
    Grow(grown | 1u << far, leaving ^ Around[far], cut, folds | 1u << e);
    const std::uint32_t oldNear = Neighbours[near], oldFar = Neighbours[far];
    Neighbours[near] &= ~(1u << far), Neighbours[far] &= ~(1u << near);
    if (StillJoined(far, grown)) Grow(grown, leaving, cut | 1u << e, folds);
    Neighbours[near] = oldNear, Neighbours[far] = oldFar;
  }

  // Whether face `from` reaches the grown faces along the edges not cut.
  bool StillJoined(int from, std::uint32_t grown) const {
    std::uint32_t reached = 1u << from, fresh = reached;
    while (fresh) {
      std::uint32_t next = 0;
      for (std::uint32_t m = fresh; m; m &= m - 1) next |= Neighbours[__builtin_ctz(m)];
      if (next & grown) return true;
      fresh = next & ~reached;
      reached |= next;
    }
    return false;
  }

  void Keep(std::uint32_t folds) {
    const TMaskTurn* turn = Turns.data();
    const std::size_t count = Turns.size();
    const std::uint32_t b0 = folds & 0xff, b1 = (folds >> 8) & 0xff, b2 = (folds >> 16) & 0xff, b3 = folds >> 24;
    for (std::size_t g = 1; g < count; ++g) {
      const std::uint32_t(*byte)[256] = turn[g].Byte;
      if ((byte[0][b0] | byte[1][b1] | byte[2][b2] | byte[3][b3]) < folds) return;
    }
    Kept.push_back(folds);
  }

  const std::vector<TMaskTurn>& Turns;
  std::uint32_t Faces = 0;
  int NearEnd[32] = {}, FarEnd[32] = {};
  std::uint32_t Around[32] = {};
  std::uint32_t Neighbours[32] = {};  // by the edges not cut
  std::vector<std::uint32_t> Kept;
};

// The cube's textbook place of a net: its group by rows (1-4-1, 2-3-1,
// 2-2-2, 3-3) and then the least list of its squares' places.
std::pair<int, std::vector<int>> TextbookKey(const TNetTree& tree) {
  const TNet net = LaidFlatFaces(tree);
  std::vector<std::pair<int, int>> cells;
  for (const TNetFace& f : net.Faces) {
    double x = 0, y = 0;
    for (const TPoint2D& p : f.Corners) x += p.X, y += p.Y;
    cells.push_back({static_cast<int>(std::lround(x / 4)), static_cast<int>(std::lround(-y / 4))});
  }
  std::vector<int> best;
  std::vector<int> rows;
  for (int turn = 0; turn < 8; ++turn) {
    std::vector<std::pair<int, int>> t;
    for (auto [x, y] : cells) {
      if (turn & 1) x = -x;
      if (turn & 2) y = -y;
      if (turn & 4) std::swap(x, y);
      t.push_back({x, y});
    }
    int left = t[0].first, top = t[0].second, right = left, bottom = top;
    for (const auto& [x, y] : t)
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    const int width = right - left + 1, height = bottom - top + 1;
    if (width < height) continue;
    std::vector<int> places;
    std::vector<int> count(static_cast<std::size_t>(height), 0);
    for (const auto& [x, y] : t) {
      places.push_back((y - top) * width + (x - left));
      ++count[static_cast<std::size_t>(y - top)];
    }
    std::sort(places.begin(), places.end());
    if (best.empty() || places < best) best = places, rows = count;
  }
  std::sort(rows.begin(), rows.end());
  static const std::vector<std::vector<int>> groups{{1, 1, 4}, {1, 2, 3}, {2, 2, 2}, {3, 3}};
  const auto group = std::find(groups.begin(), groups.end(), rows);
  if (group == groups.end()) throw ERangeError();
  return {static_cast<int>(group - groups.begin()), best};
}

struct TListing {
  std::vector<TNetTree> Nets;
  std::vector<std::pair<std::uint32_t, int>> NumberOfMask;  // ascending canonical mask
};

TListing MakeListing(int SolidNo) {
  TListing l;
  l.Nets = ListNetTrees(SolidNo);
  for (std::size_t i = 0; i < l.Nets.size(); ++i) l.NumberOfMask.push_back({l.Nets[i].Folds, static_cast<int>(i + 1)});
  std::sort(l.NumberOfMask.begin(), l.NumberOfMask.end());
  return l;
}

template <int SolidNo>
const TListing& CachedListing() {
  static const TListing listing = MakeListing(SolidNo);
  return listing;
}

const TListing& ListingOf(int SolidNo) {
  switch (SolidNo) {
    case 1: return CachedListing<1>();
    case 2: return CachedListing<2>();
    case 3: return CachedListing<3>();
    case 4: return CachedListing<4>();
    case 5: return CachedListing<5>();
    default: throw ERangeError();
  }
}

const std::vector<TMaskTurn>& CachedTurns(int SolidNo) {
  static const std::array<std::vector<TMaskTurn>, SolidCount> all = [] {
    std::array<std::vector<TMaskTurn>, SolidCount> turns;
    for (int n = 1; n <= SolidCount; ++n) turns[static_cast<std::size_t>(n - 1)] = MaskTurnsOf(n);
    return turns;
  }();
  RangeChecked(SolidNo, 1, SolidCount);
  return all[static_cast<std::size_t>(SolidNo - 1)];
}

const TFaceGraph& CachedGraph(int SolidNo) {
  static const std::array<TFaceGraph, SolidCount> all = [] {
    std::array<TFaceGraph, SolidCount> graphs;
    for (int n = 1; n <= SolidCount; ++n) graphs[static_cast<std::size_t>(n - 1)] = GraphOf(n);
    return graphs;
  }();
  RangeChecked(SolidNo, 1, SolidCount);
  return all[static_cast<std::size_t>(SolidNo - 1)];
}

// The spanning trees made of whole cycles of an edge permutation: those the
// symmetry keeps.
std::int64_t KeptTrees(const TFaceGraph& g, const std::vector<int>& edgeImage) {
  std::vector<std::uint32_t> cycles;
  std::vector<bool> seen(edgeImage.size(), false);
  for (std::size_t e = 0; e < edgeImage.size(); ++e) {
    if (seen[e]) continue;
    std::uint32_t cycle = 0;
    for (std::size_t k = e; !seen[k]; k = static_cast<std::size_t>(edgeImage[k])) seen[k] = true, cycle |= 1u << k;
    cycles.push_back(cycle);
  }
  const int wanted = g.Faces - 1;
  std::vector<int> after(cycles.size() + 1, 0);  // the edges in the cycles from k on
  for (std::size_t k = cycles.size(); k-- > 0;) after[k] = after[k + 1] + std::popcount(cycles[k]);
  std::int64_t count = 0;
  const auto choose = [&](const auto& self, std::size_t k, int taken, std::array<int, 32> up) -> void {
    if (taken == wanted) {
      ++count;
      return;
    }
    if (k == cycles.size() || taken + after[k] < wanted) return;
    self(self, k + 1, taken, up);
    const int size = std::popcount(cycles[k]);
    if (taken + size > wanted) return;
    for (std::uint32_t m = cycles[k]; m; m &= m - 1) {
      const std::array<int, 2>& ends = g.Ends[static_cast<std::size_t>(std::countr_zero(m))];
      const int a = Root(up, ends[0]), b = Root(up, ends[1]);
      if (a == b) return;
      up[static_cast<std::size_t>(a)] = b;
    }
    self(self, k + 1, taken + size, up);
  };
  std::array<int, 32> up{};
  for (int f = 0; f < g.Faces; ++f) up[static_cast<std::size_t>(f)] = f;
  choose(choose, 0, 0, up);
  return count;
}

char LetterOf(const TCornerLetters& letters, int vertex) {
  const char c = letters.LetterOf(vertex);
  if (c == '\0') throw ERangeError();
  return c;
}

}  // namespace

bool IsSpanningTree(const TNetTree& Tree) {
  if (Tree.SolidNo < 1 || Tree.SolidNo > SolidCount) return false;
  return SpanningTreeOf(CachedGraph(Tree.SolidNo), Tree.Folds);
}

std::uint32_t CanonicalFolds(const TNetTree& Tree) {
  if (!IsSpanningTree(Tree)) throw ERangeError();
  std::uint32_t least = Tree.Folds;
  for (const TMaskTurn& t : CachedTurns(Tree.SolidNo)) least = std::min(least, t(Tree.Folds));
  return least;
}

std::vector<TNetTree> ListNetTrees(int SolidNo) {
  const TFaceGraph& graph = CachedGraph(SolidNo);
  std::vector<std::uint32_t> masks = TTreeGrower(graph, CachedTurns(SolidNo)).LeastOfOrbits();
  std::sort(masks.begin(), masks.end());
  std::vector<TNetTree> nets;
  for (const std::uint32_t m : masks) {
    const TNetTree tree{SolidNo, m};
    if (FlatWithoutOverlap(tree)) nets.push_back(tree);
  }
  if (SolidNo == 2) {
    std::vector<std::pair<std::pair<int, std::vector<int>>, TNetTree>> keyed;
    for (const TNetTree& t : nets) keyed.push_back({TextbookKey(t), t});
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < nets.size(); ++i) nets[i] = keyed[i].second;
  }
  return nets;
}

int NetCount(int SolidNo) { return static_cast<int>(ListingOf(SolidNo).Nets.size()); }

const TNetTree& NetTreeOf(int SolidNo, int Number) {
  const TListing& l = ListingOf(SolidNo);
  RangeChecked(Number, 1, static_cast<int>(l.Nets.size()));
  return l.Nets[static_cast<std::size_t>(Number - 1)];
}

int NetNumberOf(const TNetTree& Tree) {
  const std::uint32_t least = CanonicalFolds(Tree);
  const TListing& l = ListingOf(Tree.SolidNo);
  const auto at = std::lower_bound(l.NumberOfMask.begin(), l.NumberOfMask.end(), std::pair<std::uint32_t, int>{least, 0});
  if (at == l.NumberOfMask.end() || at->first != least) throw ERangeError();
  return at->second;
}

std::int64_t SpanningTreeCount(int SolidNo) {
  const TFaceGraph& g = CachedGraph(SolidNo);
  // The determinant of the Laplacian without face 0's row and column.
  const std::size_t n = static_cast<std::size_t>(g.Faces - 1);
  std::vector<std::vector<double>> m(n, std::vector<double>(n, 0.0));
  for (const std::array<int, 2>& ends : g.Ends) {
    const int a = ends[0] - 1, b = ends[1] - 1;
    if (a >= 0) m[static_cast<std::size_t>(a)][static_cast<std::size_t>(a)] += 1;
    if (b >= 0) m[static_cast<std::size_t>(b)][static_cast<std::size_t>(b)] += 1;
    if (a >= 0 && b >= 0) {
      m[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] -= 1;
      m[static_cast<std::size_t>(b)][static_cast<std::size_t>(a)] -= 1;
    }
  }
  double det = 1;
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::abs(m[r][c]) > std::abs(m[pivot][c])) pivot = r;
    if (m[pivot][c] == 0) return 0;
    if (pivot != c) std::swap(m[pivot], m[c]), det = -det;
    det *= m[c][c];
    for (std::size_t r = c + 1; r < n; ++r) {
      const double f = m[r][c] / m[c][c];
      for (std::size_t k = c; k < n; ++k) m[r][k] -= f * m[c][k];
    }
  }
  return std::llround(det);
}

std::int64_t NetCountBySymmetry(int SolidNo) {
  const std::vector<TSolidSymmetry>& group = SymmetriesOf(SolidNo);
  const TFaceGraph& g = CachedGraph(SolidNo);
  // Conjugate symmetries keep as many trees: count once a class.
  std::map<std::vector<int>, std::size_t> index;
  for (std::size_t i = 0; i < group.size(); ++i) index[group[i].Vertex] = i;
  const auto compose = [](const std::vector<int>& outer, const std::vector<int>& inner) {
    std::vector<int> r(inner.size(), 0);
    for (std::size_t v = 0; v < inner.size(); ++v)
      if (inner[v] != 0) r[v] = outer[static_cast<std::size_t>(inner[v])];
    return r;
  };
  const auto inverse = [](const std::vector<int>& p) {
    std::vector<int> r(p.size(), 0);
    for (std::size_t v = 0; v < p.size(); ++v)
      if (p[v] != 0) r[static_cast<std::size_t>(p[v])] = static_cast<int>(v);
    return r;
  };
  std::vector<std::int64_t> kept(group.size(), -1);
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < group.size(); ++i) {
    if (kept[i] < 0) {
      const std::int64_t k = i == 0 ? SpanningTreeCount(SolidNo) : KeptTrees(g, group[i].Edge);
      for (const TSolidSymmetry& h : group)
        kept[index.at(compose(h.Vertex, compose(group[i].Vertex, inverse(h.Vertex))))] = k;
    }
    sum += kept[i];
  }
  if (sum % static_cast<std::int64_t>(group.size()) != 0) throw ERangeError();
  return sum / static_cast<std::int64_t>(group.size());
}

std::vector<std::string> CutWordsOf(const TNetTree& Tree) {
  if (!IsSpanningTree(Tree)) throw ERangeError();
  const TSolidShape& s = ExactSolid(Tree.SolidNo).Shape;
  const TCornerLetters& letters = CornerLetters(Tree.SolidNo);
  std::vector<std::string> words;
  for (std::size_t e = 0; e < s.Edges.size(); ++e) {
    if (Tree.Folds >> e & 1) continue;
    char a = LetterOf(letters, s.Edges[e].A), b = LetterOf(letters, s.Edges[e].B);
    if (b < a) std::swap(a, b);
    words.push_back({a, b});
  }
  std::sort(words.begin(), words.end());
  return words;
}

std::string NetsJson(int SolidNo) {
  const TListing& l = ListingOf(SolidNo);
  std::string json = "{\"nets\": [";
  for (std::size_t i = 0; i < l.Nets.size(); ++i) {
    json += i ? ", " : "";
    json += "{\"number\": " + std::to_string(i + 1) + ", \"cut\": [";
    const std::vector<std::string> words = CutWordsOf(l.Nets[i]);
    for (std::size_t w = 0; w < words.size(); ++w) json += (w ? ", \"" : "\"") + words[w] + "\"";
    json += "]}";
  }
  return json + "]}";
}
