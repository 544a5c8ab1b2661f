// The two views on a sheet to print, drawn as a net's sheet is (SheetDrawing.h:
// one drawing, the same pens): the front view above the top view,
// each corner's point in one right above its point in the other, the
// ground line under the front view, visible edges solid and hidden ones
// dashed, a cut's section in its colour, a caption below; or one piece of
// the cut alone (PieceViews.h), drawn the same way. And the views as JSON
// for other programs.
#pragma once

#include <string>
#include <vector>

#include "NetPage.h"

// Solid 1..5 turned by Turn degrees, as large as fits the paper; with a
// section of it, the section's outline in both views in its colour, solid
// where seen and dashed where hidden (SectionViews.h); with PieceSide +1 or
// -1 too, the piece on that side of its plane alone (PieceViews.h), 0 the
// whole solid.
TNetPage LayOutViewsPage(int SolidNo, double TurnDegrees, TPaper Paper, const TSection* Section = nullptr,
                         double PieceSide = 0);
// The caption's lines: the solid, which view is which, the turn and the edge.
std::vector<std::string> ViewsCaption(int SolidNo, double TurnDegrees, double EdgeMm, bool English);
// {"solid": …, "turn": …, "height": …, "front": [{"from": [x, y], "to": [x, y], "hidden": false}, …], "top": […]}
std::string ViewsJson(int SolidNo, double TurnDegrees);
