#include "CountWeb.h"

#include <string>

#include "CountChoice.h"
#include "RunErrorWords.h"
#include "RunErrors.h"
#include "Viewer.h"

emscripten::val CountStepForPage(TViewer& Viewer, int What, int Steps, bool Running) {
  emscripten::val v = emscripten::val::object();
  v.set("error", std::string());
  try {
    if (What < 0 || What > 2) throw ERangeError();
    const TCountWhat what = static_cast<TCountWhat>(What);
    const TCountShown shown = CountShownOf(Viewer.View, Viewer.Tasks(), Viewer.Section());
    const TCountState count = CountStepped(Viewer.Tasks().Count, what, shown.Order.Total(what), Steps, Running);
    Viewer.ChangeTasks([&count](TTaskState& t) { t.Count = count; });
  } catch (...) {
    const TErrorWords words = WordsOfCurrentError();
    v.set("error", std::string(words.Text != nullptr ? words.Text : words.Own));
  }
  return v;
}

emscripten::val CountShownForPage(const TViewer& Viewer) {
  const std::optional<TCountState>& count = Viewer.Tasks().Count;
  if (!count) return emscripten::val::null();
  const TCountWords words = CountWordsOf(CountShownOf(Viewer.View, Viewer.Tasks(), Viewer.Section()), *count);
  emscripten::val v = emscripten::val::object();
  v.set("what", static_cast<int>(count->What));
  v.set("run", count->Run > 0);
  v.set("counted", words.Counted);
  v.set("total", words.Total);
  v.set("V", words.V);
  v.set("E", words.E);
  v.set("F", words.F);
  return v;
}

void EndCountForPage(TViewer& Viewer) {
  Viewer.ChangeTasks([](TTaskState& t) { t.Count.reset(); });
}
