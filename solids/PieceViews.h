// The two views (TwoViews.h) of one piece of a cut alone (Section.h): its
// edges are the solid's edges on its side of the plane, clipped by it, and
// the section's sides, the piece's edges round its section face. An edge is
// hidden where both faces of the piece at it turn away from the eye, as
// TwoViews decides for the solid (a face seen edge-on hides nothing). The
// piece stands where it stood in the solid, on the same ground and axes.
// Fixed in size, so that a frame makes it without allocating.
#pragma once

#include <array>
#include <cstddef>

#include "Section.h"
#include "SectionViews.h"
#include "TwoViews.h"

// The icosahedron's and the dodecahedron's, the most a solid has: a piece
// keeps at most one part of each.
inline constexpr std::size_t MaxSolidEdges = 30;

struct TPieceViews {
  // The solid's edges as far as they are the piece's, in its units; a line
  // seen end-on (a point) is left out.
  std::array<TViewLine, MaxSolidEdges> Front{}, Top{};
  std::size_t FrontCount = 0, TopCount = 0;
  // The section's outline, a face of the piece, its sides hidden where the
  // section and the piece's face at the side both turn away.
  TSectionViews Section;
  // The piece's edges, those seen end-on too: the solid's parts and the
  // section's sides.
  std::size_t EdgeCount = 0;
};

// The piece of Section's solid on side Side of its plane (+1 where
// Dot(Normal, x) > Offset, -1 where less; FirstPieceSide says which is the
// first), in the views of that solid.
TPieceViews PieceViewsOf(const TTwoViews& Views, const TSection& Section, double Side);
