// What of a cut the views show, on screen (ViewsFrame.h) and on the sheet
// (ViewsPage.h) alike: the whole solid with the section's trace as cut or
// with both pieces, the one piece alone when one is chosen.
#pragma once

#include "CutFrame.h"
#include "NetPage.h"
#include "Section.h"
#include "TaskState.h"

// The side of Section's plane the piece shown alone lies on (+1 or -1,
// PieceViews.h), 0 for the whole solid.
double ViewsPieceSide(const TSection& Section, TCutPieces Pieces);
// Solid 1..5's views turned by Turn degrees on a sheet of Paper, with the
// cut of Tasks where it belongs to that solid, as the views show it.
TNetPage LayOutViewsSheet(int SolidNo, double TurnDegrees, TPaper Paper, const TTaskState& Tasks);
