// The textbook's tasks, a row each: the word that names it in the picture
// menu's ids, the link and the options of vorn and vorn-render; where its
// drawing goes (the picture alone, the solid drawn otherwise, over the
// solid, or over its corners wherever they are) and whether its picture
// has the solid's corners, which tell what it goes with; its clock, which
// the timer moves; its drawing; and its facts. The frame, the ticks, the
// facts, what vorn-render refuses together and what the page says of its
// picture read this table, in its order: the first task on that takes the
// picture alone is drawn and the others wait meanwhile (but what goes over
// the corners, where it has them); otherwise the solid (cut, if it is) and
// what goes over it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "KivoImage.h"
#include "PictureMenuItems.h"
#include "SectionSteps.h"
#include "SurfacePath.h"
#include "TaskState.h"
#include "TwoViews.h"
#include "ViewSettings.h"

enum class TTask { Views, Unfold, Family, Cut, Dual, Path, Move, Letters, Count };

enum class TTaskPlace {
  Alone,       // the picture is this task's: the others wait meanwhile
  OfSolid,     // the solid itself drawn otherwise
  OverSolid,   // drawn over the solid
  OverCorners  // drawn over the solid's corners, also where a task alone has them
};

struct TMotionGraphKept;

// What a task's drawing and facts are made from: the frame's settings and
// surface, the tasks, and what the viewer made of them.
struct TTaskFrame {
  TViewSettings& View;
  TKivoImage& Image;
  const TTaskState& Tasks;
  const std::optional<TSection>& Section;  // the cut's, for the solid shown
  const TTwoViews& Views;                  // for the solid shown at the views' turn
  // The string over the surface, worked out once when the tasks change
  // (exactly, which a frame cannot afford every tick).
  const std::optional<TSurfacePath>& Path;
  // The moving points' graph, worked out once when the motion changes,
  // and its drawing kept from the frame before.
  const std::optional<TMotionGraph>& Graph;
  TMotionGraphKept& GraphPixels;
  // The cut's construction while it is shown step by step.
  const std::optional<TSectionSteps>& Steps;
};

struct TTaskRow {
  TTask Task;
  const char* Word;
  TMenuCommand Menu;
  TTaskPlace Place;
  // Whether the solid's corners are in its picture, for what goes over them
  // (a task alone that has them takes those along).
  bool Corners;
  // Its clock, which a tick moves a step on (+1) and a tick back a step
  // back (-1): the unfolding's cycle, the family's run; none for a task
  // that stands still.
  void (*Step)(TTaskState& Tasks, int Ticks);
  // Whether it is on for solid SolidNo (a cut belongs to its solid).
  bool (*On)(const TTaskState& Tasks, int SolidNo);
  void (*Draw)(const TTaskFrame& Frame);
  // Its lines of the shown solid's facts ("" for none), text or a JSON
  // member ("" for none: "\"section\": {…}").
  std::string (*Facts)(const TTaskFrame& Frame, bool English);
  std::string (*Json)(const TTaskFrame& Frame, bool English);
  // Whether a task alone draws the cut's section on the solid's faces in
  // its picture (the views, the unfolding): the cut then goes with it, its
  // facts told, its drawing this task's.
  bool Trace = false;
};

std::span<const TTaskRow> TaskRows();
const TTaskRow& TaskRow(TTask Task);

// The tasks drawn now, in the table's order: the first that takes the
// picture alone (with those over its corners, where it has them), or those
// of and over the solid.
// A frame asks it every tick, so it allocates nothing.
class TShownTasks {
 public:
  void Add(const TTaskRow* Row) { FRows[FCount++] = Row; }
  const TTaskRow* const* begin() const { return FRows.data(); }
  const TTaskRow* const* end() const { return FRows.data() + FCount; }
  bool empty() const { return FCount == 0; }
  const TTaskRow* front() const { return FRows[0]; }

 private:
  std::array<const TTaskRow*, 8> FRows{};
  std::size_t FCount = 0;
};
TShownTasks TasksShown(const TTaskState& Tasks, int SolidNo);
// The clocks of the tasks shown moved by Ticks (+1 a tick, -1 a tick back).
void StepTasks(TTaskState& Tasks, int SolidNo, int Ticks);
// Whether two tasks can be drawn together: neither takes the picture alone,
// one goes over the corners the other's picture has, or one is the cut and
// the other's picture carries its trace.
bool TasksGoTogether(TTask A, TTask B);

// Why the corners' letters, ticked, are not drawn now (Words.h), nullptr
// when they are drawn or not ticked.
const char* LettersWhyNot(const TTaskState& Tasks, int SolidNo);

// How far the solid's centre moves from the picture's origin in the frame
// of the tasks shown: aside for the moving points' graph beside it
// (MotionGraphFrame.h), else not at all. What reads a click on the picture
// reads it against the origin so moved.
TPoint TasksSolidShift(const TTaskState& Tasks, int SolidNo, const TKivoImage& Image,
                       const std::optional<TMotionGraph>& Graph);

// The frame of the tasks shown (the designed frame when none is).
void DrawTasksFrame(const TTaskFrame& Frame);
// The shown tasks' facts after the solid's, in the table's order.
std::string TasksFactsText(const TTaskFrame& Frame, bool English);
// The same as members of the solid's JSON object, each ",\n  \"name\": …".
std::string TasksFactsJson(const TTaskFrame& Frame, bool English);
