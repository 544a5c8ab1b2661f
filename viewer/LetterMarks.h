// The corners' letters (CornerLetters.h) over the picture of a solid: each
// letter of a corner that is drawn, just outside it, away from the solid's
// centre as the picture shows it; a front corner's letter bright, a back
// corner's dim, in the solid's colour, the same size on every screen. A
// letter whose place would touch another letter, a line of the picture or
// a hatched face moves further out or turns aside (a few places around its
// corner, the first free one), and one moved more than a little has a thin
// leader from near its corner, in its colour and only over the black ground.
// Cut, the corners cut away have no letters when that part is left out, and
// dim ones when it is dotted (drawn dim, as back faces are); the section's
// own corners have none. Each letter moves with its piece as the pieces are
// pulled apart, a corner on the plane's with each piece shown apart, and a
// piece not shown has none. Unfolding, every place where faces hold a corner
// has the corner's letter once. Nothing is allocated.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "CutFrame.h"
#include "Graphics.h"
#include "KivoImage.h"
#include "Section.h"
#include "ViewSettings.h"

// What the picture shows of the solid, for where its corners are and which
// lines are drawn.
struct TLetteredSolid {
  const TSection* Section = nullptr;  // cut by it, or whole
  TCutAway Away = TCutAway::Dotted;
  double Unfolded = -1;  // opened so far (0 to 1) while unfolding, else below 0
  bool Dual = false;     // the dual's edges over it
  int NetNumber = 0;     // the net it unfolds into (Unfolding.h's)
  // The pieces shown and their gap in edges, as the cut's frame draws them.
  TCutPieces Pieces = TCutPieces::AsCut;
  double Apart = 0;
};

// A letter's place in pixels: its box GlyphWidth × GlyphHeight glyph pixels
// of Scale from (Left, Top), and its leader from From to To, if any.
struct TLetterPlace {
  char Letter = 0;
  bool Front = false;
  TPoint Corner;
  std::int32_t Left = 0, Top = 0;
  bool Leader = false;
  TPoint From, To;
};

inline constexpr std::size_t MaxLetterPlaces = 60;  // twelve pentagons' or twenty triangles' corners

struct TLetterPlaces {
  std::array<TLetterPlace, MaxLetterPlaces> Place{};
  std::size_t Count = 0;
  std::int32_t Scale = 1;  // device pixels a glyph pixel

  std::span<const TLetterPlace> Places() const { return {Place.data(), Count}; }
};

// Where the letters go for the view's angles, as DrawLetterMarks draws
// them; letters that cannot reach the picture are left out.
TLetterPlaces PlaceLetters(const TViewSettings& View, const TKivoImage& Image, const TLetteredSolid& Solid = {});

// Over the frame the surface holds, drawn for the view's angles (after
// DrawSolid, a cut's frame, the dual's lines or the unfolding's frame).
void DrawLetterMarks(const TViewSettings& View, TKivoImage& Image, const TLetteredSolid& Solid = {});
