// The moving points' dialog for the page (viewer/MotionChoice.h), over the
// page's viewer: the fields applied, the motion shown as the dialog's
// fields, and the graph's SVG and CSV; the dialog's texts (Japanese, which
// the page translates) are a function of the module (MotionWeb.cpp). What
// goes wrong comes back as the error box's words in {error}.
#pragma once

#include <emscripten/val.h>

#include <string>

class TViewer;

// Fields: {points: [{name, chain, speed}…], edge, unit, figure, at, run,
// graph}. Answers {error, problem (what is wrong with a field, "" for
// nothing), field ("name", "chain", "speed", "edge", "unit", "figure",
// "at", "" for none), point (its row, -1), measure, formulas, facts}, and
// the motion as below where it gives one.
emscripten::val ApplyMotionForPage(TViewer& Viewer, const emscripten::val& Fields, bool English);
// The motion shown for the solid shown, or null: {fields (as above), steps
// (the slider's), step, time ("5/2"), seconds ("2.5"), running, measure,
// facts}.
emscripten::val MotionShownForPage(const TViewer& Viewer, bool English);
// The time at slider step Step of the motion shown, as the time field
// writes it ("5/2"; "" for none shown).
std::string MotionTimeOfStepForPage(const TViewer& Viewer, int Step);
// The motion ended.
void EndMotionForPage(TViewer& Viewer);
// The graph of the motion shown as Kind ("svg" or "csv"): {error, text}.
emscripten::val MotionGraphForPage(const TViewer& Viewer, const std::string& Kind, bool English);
