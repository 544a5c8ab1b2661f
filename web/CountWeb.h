// Counting for the page (CountChoice.h): a step of the count's dialog on
// the page's viewer, and the count shown as the dialog's words take it.
// What goes wrong comes back as the error box's words in {error}, never
// thrown into the page.
#pragma once

#include <emscripten/val.h>

class TViewer;

// What (0 corners, 1 edges, 2 faces) counted Steps more from where it
// stands, running or still, shown at once: {error}.
emscripten::val CountStepForPage(TViewer& Viewer, int What, int Steps, bool Running);
// The count shown: {what, run, counted, total, V, E, F}, or null.
emscripten::val CountShownForPage(const TViewer& Viewer);
// The count ended.
void EndCountForPage(TViewer& Viewer);
