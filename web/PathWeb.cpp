#include "PathWeb.h"

#include <emscripten/bind.h>

#include <utility>

#include "PathChoice.h"
#include "PathUnfolded.h"
#include "RunErrorWords.h"
#include "Viewer.h"
#include "Words.h"

namespace {

// The error box's words for the error being handled.
std::string ErrorText() {
  const TErrorWords words = WordsOfCurrentError();
  return words.Text != nullptr ? words.Text : words.Own;
}

std::string Text(const emscripten::val& Object, const char* Name) {
  const emscripten::val v = Object[Name];
  return v.isString() ? v.as<std::string>() : std::string();
}

emscripten::val PathWords() {
  emscripten::val v = emscripten::val::object();
  for (const auto& [name, text] :
       {std::pair{"title", TWords::PathTitle}, {"from", TWords::PathFrom}, {"to", TWords::PathTo},
        {"pointHint", TWords::PathPointHint}, {"shortest", TWords::PathShortest}, {"overFaces", TWords::PathOverFaces},
        {"faces", TWords::PathFaces}, {"facesHint", TWords::PathFacesHint}, {"unfolded", TWords::PathUnfolded}})
    v.set(name, std::string(text));
  return v;
}

}  // namespace

emscripten::val ApplyPathForPage(TViewer& Viewer, const emscripten::val& Fields, bool English) {
  emscripten::val v = emscripten::val::object();
  TPathOutcome outcome;
  try {
    TPathChoice choice;
    choice.Points = {Text(Fields, "from"), Text(Fields, "to")};
    choice.Shortest = Fields["shortest"].as<bool>();
    choice.Faces = Text(Fields, "faces");
    outcome = ApplyPathChoice(Viewer, choice, English);
    v.set("error", std::string());
  } catch (...) {
    v.set("error", ErrorText());
  }
  v.set("words", outcome.Words);
  v.set("path", outcome.Path.has_value());
  v.set("unfolded", outcome.Path ? PathUnfoldedSvg(LayOutPathUnfolded(outcome.Worked, outcome.Names, PathUnfoldedWidthMm,
                                                                      PathUnfoldedHeightMm))
                                 : std::string());
  return v;
}

emscripten::val PathShownForPage(const TViewer& Viewer) {
  const std::optional<TPathState>& path = Viewer.Tasks().Path;
  if (!path || path->SolidNo != Viewer.View.SolidNo) return emscripten::val::null();
  const TPathChoice choice = PathChoiceOf(*path);
  emscripten::val v = emscripten::val::object();
  v.set("from", choice.Points[0]);
  v.set("to", choice.Points[1]);
  v.set("shortest", choice.Shortest);
  v.set("faces", choice.Faces);
  return v;
}

void EndPathForPage(TViewer& Viewer) {
  Viewer.ChangeTasks([](TTaskState& t) { t.Path.reset(); });
}

EMSCRIPTEN_BINDINGS(vorn_path) { emscripten::function("pathWords", &PathWords); }
