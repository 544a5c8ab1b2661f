// Every net of a regular solid: the spanning trees of its faces (faces
// joined where they share an edge; the tree's edges are the folds, the
// others are cut), told apart up to the solid's symmetries, rotations and
// mirror images alike, and numbered from 1. None of them overlaps itself
// when laid flat (true of the five solids; the listing checks it and would
// leave such a tree out): 2, 11, 11, 43 380 and 43 380 nets.
//
// The numbering is stable, made from the tables alone. A tree is written as
// the mask of its folds over the solid's edges in ShapeOf's order, and each
// net is kept as the least mask of its orbit. The cube's eleven come in the
// order a textbook draws them: laid out on squares, turned and flipped so
// that it is wider than tall, read as its rows of squares: the 1-4-1 nets
// first (six), then 2-3-1 (three), 2-2-2 and 3-3; within a group by the
// least list of its squares' places (row by row from the top left corner of
// the box around it) over those turns and flips. The other solids' nets come
// by ascending canonical mask.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TNetTree {
  int SolidNo = 0;
  std::uint32_t Folds = 0;  // bit i: the solid's edge i (ShapeOf's Edges) is a fold; the others are cut

  friend bool operator==(const TNetTree&, const TNetTree&) = default;
};

// Whether the folds join every face of the solid without a cycle (the
// solid's number is checked too).
bool IsSpanningTree(const TNetTree& Tree);

// The least fold mask of the tree's orbit under the solid's symmetries
// (a tree that is not a spanning tree raises the range error).
std::uint32_t CanonicalFolds(const TNetTree& Tree);

// The listing computed afresh (every spanning tree visited once, each kept
// where it is the least of its orbit), in the numbering's order: some
// 0.2 s for the dodecahedron and 0.35 s for the icosahedron in a release
// build; NetTreeOf keeps it.
std::vector<TNetTree> ListNetTrees(int SolidNo);

// The number of nets of solid 1..5, and net Number (1..NetCount) of it,
// from a listing made once a solid; a number outside raises the range error.
int NetCount(int SolidNo);
const TNetTree& NetTreeOf(int SolidNo, int Number);
// The number of the listed net equal to Tree up to symmetry (a tree that
// is not a spanning tree raises the range error).
int NetNumberOf(const TNetTree& Tree);

// Independent counts: the spanning trees of the faces by the matrix-tree
// theorem, and the nets by Burnside's lemma (the mean over the symmetries
// of the trees each one keeps, those counted from the cycles it moves the
// edges in), without listing.
std::int64_t SpanningTreeCount(int SolidNo);
std::int64_t NetCountBySymmetry(int SolidNo);

// The edges a tree cuts, as the corners' letters (CornerLetters.h), the
// earlier letter first, in alphabetical order: "AB", "AE", …
std::vector<std::string> CutWordsOf(const TNetTree& Tree);

// {"nets": [{"number": 1, "cut": ["AB", …]}, …]} for every net of the solid.
std::string NetsJson(int SolidNo);
