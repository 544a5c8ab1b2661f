// The cut's construction for the page (StepsChoice.h): the 手順 group's
// state and its moves on the page's viewer. What goes wrong comes back as
// the error box's words in {error}, never thrown into the page.
#pragma once

#include <emscripten/val.h>

class TViewer;

// The steps of the cut shown: {possible, count, shown, guess, words}.
emscripten::val CutStepsForPage(const TViewer& Viewer, bool English);
// A move (TStepMove's order: next, back, first, guess, no guess, answer),
// shown at once: {error}.
emscripten::val MoveStepForPage(TViewer& Viewer, int Move);
// The steps' sheet as SVG (StepsSheetSvg), as 手順を保存… downloads it:
// {error, text}.
emscripten::val StepsSheetForPage(const TViewer& Viewer, bool English);
