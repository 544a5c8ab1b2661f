// The one drawing of a printed sheet, whatever its format: a net or the two
// views (a TNetPage) with its caption, in the pens and type of NetPage.h.
#pragma once

#include <string>
#include <vector>

#include "NetPage.h"
#include "SheetPainter.h"

// Paints the page on a painter: the white sheet, the shaded tabs, the dashed
// folds, then the cuts and the face mark, a cut's section in its colour, the
// corners' letters, the seams' numbers and the section's points centred on
// their places, and the caption's lines.
void DrawSheet(const TNetPage& Page, const std::vector<std::string>& Caption, TSheetPainter& Painter);
