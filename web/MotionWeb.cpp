#include "MotionWeb.h"

#include <emscripten/bind.h>

#include <stdexcept>
#include <utility>

#include "MotionChoice.h"
#include "MotionTask.h"
#include "RunErrorWords.h"
#include "Viewer.h"
#include "Words.h"

namespace {

// The error box's words for the error being handled.
std::string ErrorText() {
  const TErrorWords words = WordsOfCurrentError();
  return words.Text != nullptr ? words.Text : words.Own;
}

const char* FieldName(TMotionField Field) {
  switch (Field) {
    case TMotionField::PointName: return "name";
    case TMotionField::PointChain: return "chain";
    case TMotionField::PointSpeed: return "speed";
    case TMotionField::Edge: return "edge";
    case TMotionField::Unit: return "unit";
    case TMotionField::Figure: return "figure";
    case TMotionField::At: return "at";
    case TMotionField::None: break;
  }
  return "";
}

std::string Text(const emscripten::val& Object, const char* Name) {
  const emscripten::val v = Object[Name];
  return v.isString() ? v.as<std::string>() : std::string();
}

TMotionChoice ChoiceOfFields(const emscripten::val& Fields) {
  TMotionChoice choice;
  const emscripten::val points = Fields["points"];
  for (std::size_t k = 0; k < choice.Points.size(); ++k) {
    const emscripten::val row = points[k];
    if (row.isUndefined() || row.isNull()) continue;
    choice.Points[k] = {Text(row, "name"), Text(row, "chain"), Text(row, "speed")};
  }
  choice.Edge = Text(Fields, "edge"), choice.Unit = Text(Fields, "unit");
  choice.Figure = Text(Fields, "figure"), choice.At = Text(Fields, "at");
  choice.Run = Fields["run"].as<bool>();
  choice.Graph = Fields["graph"].as<bool>();
  return choice;
}

emscripten::val FieldsOf(const TMotionChoice& Choice) {
  emscripten::val fields = emscripten::val::object(), points = emscripten::val::array();
  for (std::size_t k = 0; k < Choice.Points.size(); ++k) {
    emscripten::val row = emscripten::val::object();
    row.set("name", Choice.Points[k].Name);
    row.set("chain", Choice.Points[k].Chain);
    row.set("speed", Choice.Points[k].Speed);
    points.set(k, row);
  }
  fields.set("points", points);
  fields.set("edge", Choice.Edge);
  fields.set("unit", Choice.Unit);
  fields.set("figure", Choice.Figure);
  fields.set("at", Choice.At);
  fields.set("run", Choice.Run);
  fields.set("graph", Choice.Graph);
  return fields;
}

const TMotionState* Shown(const TViewer& Viewer) {
  const std::optional<TMotionState>& motion = Viewer.Tasks().Motion;
  return motion && motion->SolidNo == Viewer.View.SolidNo ? &*motion : nullptr;
}

emscripten::val MotionWords() {
  using W = TMotionDialogWords;
  emscripten::val v = emscripten::val::object();
  for (const auto& [name, text] :
       {std::pair{"title", W::Title}, {"explained", W::Explained}, {"point", W::Point}, {"name", W::Name},
        {"chain", W::Chain}, {"speed", W::Speed}, {"edge", TWords::NetEdge}, {"unit", W::Unit}, {"figure", W::Figure},
        {"figureHint", W::FigureHint}, {"time", W::Time}, {"play", W::Play}, {"stop", W::Stop}, {"graph", W::Graph},
        {"saveGraph", W::SaveGraph}, {"timeValue", W::TimeValue}, {"stopped", W::Stopped}})
    v.set(name, std::string(text));
  v.set("points", MaxMovingPoints);
  return v;
}

// The fields a dialog opened anew starts with, on solid 1..5.
emscripten::val MotionStartFields(int SolidNo) { return FieldsOf(MotionStartChoice(SolidNo)); }

}  // namespace

emscripten::val ApplyMotionForPage(TViewer& Viewer, const emscripten::val& Fields, bool English) {
  emscripten::val v = emscripten::val::object();
  TMotionOutcome outcome;
  try {
    outcome = ApplyMotionChoice(Viewer, ChoiceOfFields(Fields), English);
    v.set("error", std::string());
  } catch (...) {
    v.set("error", ErrorText());
  }
  v.set("problem", outcome.Error);
  v.set("field", std::string(FieldName(outcome.Field)));
  v.set("point", outcome.PointIndex);
  v.set("measure", outcome.Measure);
  emscripten::val formulas = emscripten::val::array();
  for (std::size_t k = 0; k < outcome.Formulas.size(); ++k) formulas.set(k, outcome.Formulas[k]);
  v.set("formulas", formulas);
  v.set("facts", outcome.Facts);
  v.set("motion", outcome.Motion ? MotionShownForPage(Viewer, English) : emscripten::val::null());
  return v;
}

emscripten::val MotionShownForPage(const TViewer& Viewer, bool English) {
  const TMotionState* motion = Shown(Viewer);
  if (motion == nullptr) return emscripten::val::null();
  const TRational now = MotionTimeNow(*motion), end = MotionEnd(*motion);
  emscripten::val v = emscripten::val::object();
  v.set("fields", FieldsOf(ChoiceOfMotion(*motion)));
  v.set("steps", MotionSliderSteps(end));
  v.set("step", MotionStepOfTime(now));
  v.set("time", TimeWords(now));
  v.set("seconds", TimeDecimals(now));
  v.set("running", motion->Run > 0 && now < end);
  v.set("measure", MotionMeasureText(*motion, English));
  v.set("facts", MotionFactsText(*motion, nullptr, English));
  return v;
}

std::string MotionTimeOfStepForPage(const TViewer& Viewer, int Step) {
  const TMotionState* motion = Shown(Viewer);
  return motion != nullptr ? TimeWords(MotionTimeOfStep(Step, MotionEnd(*motion))) : std::string();
}

void EndMotionForPage(TViewer& Viewer) {
  Viewer.ChangeTasks([](TTaskState& t) { t.Motion.reset(); });
}

emscripten::val MotionGraphForPage(const TViewer& Viewer, const std::string& Kind, bool English) {
  emscripten::val v = emscripten::val::object();
  try {
    const TMotionState* motion = Shown(Viewer);
    if (motion == nullptr) throw std::runtime_error(TMotionDialogWords::NoGraph);
    if (Kind == "csv") {
      const TMotionGraph graph = MotionGraphOf(*motion);
      if (!graph.Error.empty()) throw std::runtime_error(graph.Error);
      v.set("text", MotionGraphCsv(*motion, graph, English));
    } else {
      // The sheet's size as the window and vorn-render print it (MotionGraphPrint.h).
      v.set("text", MotionGraphSvg(*motion, English, 160, 100));
    }
    v.set("error", std::string());
  } catch (...) {
    v.set("error", ErrorText());
    v.set("text", std::string());
  }
  return v;
}

EMSCRIPTEN_BINDINGS(vorn_motion) {
  emscripten::function("motionWords", &MotionWords);
  emscripten::function("motionStartFields", &MotionStartFields);
}
