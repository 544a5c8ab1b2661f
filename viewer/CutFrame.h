// The frame of a solid cut by a plane (Section.h): the part on the side of
// the solid's centre kept and drawn as the designed frame draws the regular
// outline (front faces bright and hatched, back faces dim and dotted, the
// face mark while the first face is whole), the part cut away dim and
// dotted or left out, and the section outlined in white, hatched, with its
// corners marked; seen from behind, it is dim and dotted as a back face.
// Or the two pieces the cut makes (Section.h), each drawn as the designed
// frame draws a solid, its section a face of it, or one piece alone; the
// pieces, or the part kept and the part cut away, pulled apart along the
// plane's normal by Apart edges. What it draws depends on the settings and
// the angles alone, not on the frame before.
#pragma once

#include <cstdint>

#include "KivoImage.h"
#include "Section.h"
#include "ViewSettings.h"

enum class TCutAway { Dotted, Hidden };
// Which pieces of the cut are shown: as cut (the part kept, the part cut
// away dotted or left out), both pieces whole, or one alone. The first
// piece holds corner A; for a plane through A, the first corner by letter
// off the plane.
enum class TCutPieces : std::uint8_t { AsCut, Both, First, Second };

void DrawCutSolid(TViewSettings& View, TKivoImage& Image, const TSection& Section, TCutAway Away,
                  TCutPieces Pieces = TCutPieces::AsCut, double Apart = 0);
