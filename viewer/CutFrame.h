// The frame of a solid cut by a plane (Section.h): the part on the side of
// the solid's centre kept and drawn as the designed frame draws the regular
// outline (front faces bright and hatched, back faces dim and dotted, the
// face mark while the first face is whole), the part cut away dim and
// dotted or left out, and the section outlined in white, hatched, with its
// corners marked; seen from behind, it is dim and dotted as a back face.
// What it draws depends on the settings and the angles alone, not on the
// frame before.
#pragma once

#include "KivoImage.h"
#include "Section.h"
#include "ViewSettings.h"

enum class TCutAway { Dotted, Hidden };

void DrawCutSolid(TViewSettings& View, TKivoImage& Image, const TSection& Section, TCutAway Away);
