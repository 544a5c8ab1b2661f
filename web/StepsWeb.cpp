#include "StepsWeb.h"

#include <string>

#include "RunErrorWords.h"
#include "RunErrors.h"
#include "StepsChoice.h"
#include "Viewer.h"

emscripten::val CutStepsForPage(const TViewer& Viewer, bool English) {
  const TStepsShown shown = StepsShownOf(Viewer, English);
  emscripten::val v = emscripten::val::object();
  v.set("possible", shown.Possible);
  v.set("count", shown.Count);
  v.set("shown", shown.Shown);
  v.set("guess", shown.Guess);
  v.set("words", shown.Words);
  return v;
}

emscripten::val StepsSheetForPage(const TViewer& Viewer, bool English) {
  emscripten::val v = emscripten::val::object();
  v.set("error", std::string());
  v.set("text", std::string());
  try {
    v.set("text", StepsSheetSvg(Viewer, English));
  } catch (...) {
    const TErrorWords words = WordsOfCurrentError();
    v.set("error", std::string(words.Text != nullptr ? words.Text : words.Own));
  }
  return v;
}

emscripten::val MoveStepForPage(TViewer& Viewer, int Move) {
  emscripten::val v = emscripten::val::object();
  v.set("error", std::string());
  try {
    if (Move < 0 || Move > static_cast<int>(TStepMove::Answer)) throw ERangeError();
    MoveStep(Viewer, static_cast<TStepMove>(Move));
  } catch (...) {
    const TErrorWords words = WordsOfCurrentError();
    v.set("error", std::string(words.Text != nullptr ? words.Text : words.Own));
  }
  return v;
}
