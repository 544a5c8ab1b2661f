#include "Polyominoes.h"

#include <algorithm>
#include <set>

#include "RunErrors.h"

TPolyomino LeastForm(const TPolyomino& Shape) {
  TPolyomino best;
  for (int turn = 0; turn < 8; ++turn) {
    TPolyomino t;
    for (auto [x, y] : Shape) {
      if (turn & 1) x = -x;
      if (turn & 2) y = -y;
      if (turn & 4) std::swap(x, y);
      t.push_back({x, y});
    }
    int left = 0, top = 0;
    if (!t.empty()) left = t[0].first, top = t[0].second;
    for (const auto& [x, y] : t) left = std::min(left, x), top = std::min(top, y);
    for (auto& [x, y] : t) x -= left, y -= top;
    std::sort(t.begin(), t.end());
    t.erase(std::unique(t.begin(), t.end()), t.end());
    if (turn == 0 || t < best) best = std::move(t);
  }
  return best;
}

std::vector<TPolyomino> FreePolyominoes(int Cells) {
  RangeChecked(Cells, 1, 10);
  std::set<TPolyomino> shapes{{{0, 0}}};
  for (int n = 2; n <= Cells; ++n) {
    std::set<TPolyomino> grown;
    for (const TPolyomino& p : shapes)
      for (const auto& [x, y] : p)
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const std::pair<int, int> cell{x + dx, y + dy};
          if (std::find(p.begin(), p.end(), cell) != p.end()) continue;
          TPolyomino q = p;
          q.push_back(cell);
          grown.insert(LeastForm(q));
        }
    shapes = std::move(grown);
  }
  return {shapes.begin(), shapes.end()};
}

std::vector<std::vector<TPoint2D>> SquaresOf(const TPolyomino& Shape) {
  std::vector<std::vector<TPoint2D>> squares;
  for (const auto& [x, y] : Shape) {
    const double X = x, Y = y;
    squares.push_back({{X, Y}, {X + 1, Y}, {X + 1, Y + 1}, {X, Y + 1}});
  }
  return squares;
}
