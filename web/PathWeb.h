// The string over the surface's dialog for the page (viewer/PathChoice.h),
// over the page's viewer: the fields applied, the path shown as the
// dialog's fields; the dialog's texts (Japanese, which the page translates)
// are a function of the module (PathWeb.cpp). What goes wrong comes back
// as the error box's words in {error}.
#pragma once

#include <emscripten/val.h>

class TViewer;

// Fields: {from, to, shortest, faces}. Answers {error, words (the length,
// the faces and the crossings, or why there is none), path (whether it
// gives one), unfolded (the faces unfolded with it, an SVG; "" for none)}.
emscripten::val ApplyPathForPage(TViewer& Viewer, const emscripten::val& Fields, bool English);
// The path shown on the solid shown as the dialog's fields, or null.
emscripten::val PathShownForPage(const TViewer& Viewer);
// The path ended.
void EndPathForPage(TViewer& Viewer);
