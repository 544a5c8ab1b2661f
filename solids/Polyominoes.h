// Polyominoes: shapes of unit squares joined edge to edge, told apart up to
// turning and flipping (the free polyominoes: 1, 1, 2, 5, 12, 35 of 1 to 6
// squares), and their squares as polygons to lay on a table.
#pragma once

#include <utility>
#include <vector>

#include "Point2D.h"

// The squares' places (column, row), ascending, the least over the eight
// turns and flips with its lowest column and row at 0.
using TPolyomino = std::vector<std::pair<int, int>>;

// The free polyominoes of Cells squares (1..10; outside raises the range
// error), ascending.
std::vector<TPolyomino> FreePolyominoes(int Cells);

// The same shape's least form over turning and flipping.
TPolyomino LeastForm(const TPolyomino& Shape);

// Each square as the polygon (x, y) .. (x + 1, y + 1), counter-clockwise.
std::vector<std::vector<TPoint2D>> SquaresOf(const TPolyomino& Shape);
