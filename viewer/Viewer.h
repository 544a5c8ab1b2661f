// One running viewer without a window: the drawing surface and the view
// settings, and what can be done to them. The main window, vorn-render, the
// benchmarks and the tests each hold one, so that a front end is a thin
// shell over the same state: it chooses when to tick and which settings to
// change, and shows the surface's picture.
#pragma once

#include <cstdint>
#include <optional>

#include "KivoImage.h"
#include "MotionGraphFrame.h"
#include "SectionSteps.h"
#include "TaskState.h"
#include "Tasks.h"
#include "TwoViews.h"
#include "ViewSettings.h"

class TViewer {
public:
  // The zoom a viewer starts with: one plane unit is 80 pixels.
  static constexpr double StartZoom = 4.0;
  // Zoom steps of a third of an octave from the start zoom: from a quarter
  // (-6) to eight times (+9) of it.
  static constexpr int MinZoomStep = -6;
  static constexpr int MaxZoomStep = 9;
  // The surface's zoom at a zoom step.
  static double ZoomAt(int Step);

  // What a fresh window holds before its controls are read: zero settings
  // and a surface with every layer's defaults (not started).
  TViewer() = default;
  // A viewer started at a size with the settings the window's controls
  // start with: where headless drawing begins.
  TViewer(std::int32_t Width, std::int32_t Height);

  TKivoImage Image;
  TViewSettings View;

  // The surface at a size with the origin at its centre (as after the
  // window's first paint) and the start zoom. The settings stay.
  void Start(std::int32_t Width, std::int32_t Height);

  // Draws for a screen of Ratio device pixels a pixel: the surface's size is
  // in device pixels, the zoom Ratio times larger and the lines as wide as
  // the design's in device pixels (TImageO::SetPixelRatio), so that the
  // solid has the same size on every screen. Draws nothing; a ratio the
  // surface refuses changes nothing.
  void SetPixelRatio(double Ratio);

  // Selects solid 1..5 (TViewSettings::SelectSolid).
  void SelectSolid(int SolidNo) { View.SelectSolid(SolidNo); }
  // One timer tick: the orbit one step on, and its frame drawn.
  void Tick();
  // The tick before: one step back, and its frame drawn.
  void TickBack();
  // Turns by hand by whole steps of 3 degrees (along the orbit, the orbit's
  // plane) and draws the frame; no steps draw nothing.
  void TurnBy(int LatSteps, int LonSteps);

  int ZoomStep() const { return FZoomStep; }
  // Zooms by steps about the picture's centre, held within the zoom steps,
  // and draws the frame; a step that changes nothing draws nothing.
  void ZoomBy(int Steps);
  // Back to the start zoom (from a step or from fitting), drawn at once.
  void ResetZoom();
  // The zoom step from the next frame on (a link's); one out of the steps
  // raises the range error. Draws nothing.
  void SetZoomStep(int Step);
  // 大きく表示: zoomed so that the solid fills about nine tenths of the
  // picture's smaller side, following the picture's size and projection,
  // from the next frame on; off, the zoom step's zoom again. The wheel
  // leaves it for the step nearest to it. Draws nothing.
  void SetZoomFit(bool On);
  bool ZoomFits() const { return FZoomFit; }
  // The share of the picture's smaller side the fitted solid fills.
  static constexpr double FitShare = 0.9;
  // Back to the start view (the picture menu's 表示を元に戻す): the point
  // looked at to (0, 0, 0) and the zoom to the start, shown at once, also
  // while stopped. The front end then steps its fields to the point, as if
  // stepped there.
  void ResetView();

  // The textbook's tasks shown (TaskState.h, Tasks.h), from the next frame
  // on while the orbit moves the eye as ever; none, the designed frames.
  // A value out of its range raises the range error and changes nothing; a
  // cut that cuts nothing is left out. Draws nothing by itself.
  const TTaskState& Tasks() const { return FTasks; }
  void SetTasks(const TTaskState& Tasks);
  // The same from the picture menu and the dialogs: shown at once, also
  // while stopped.
  void ShowTasks(const TTaskState& Tasks);
  // The tasks read, changed by Change (a function of TTaskState&) and shown.
  template <class TChange>
  void ChangeTasks(TChange&& Change) {
    TTaskState tasks = FTasks;
    Change(tasks);
    ShowTasks(tasks);
  }
  // The moving points' graph, worked out when they were chosen (none: no motion).
  const std::optional<TMotionGraph>& MotionGraph() const { return FGraph; }
  // The cut's section for the solid shown (none when it is not cut).
  const std::optional<TSection>& Section() const;
  // How far open the unfolding's frames are (0 when not unfolding).
  double UnfoldAmount() const;
  // What the tasks' drawing and facts are made from, for the solid shown.
  TTaskFrame TaskFrame();

  // The surface takes a new size; the frame for the current angles and
  // settings is drawn again about the new centre (no orbit step). Before
  // the first frame there is nothing to draw again, so the first frame
  // still starts from the state a fresh viewer has.
  void Resize(std::int32_t Width, std::int32_t Height);
  // Draws the frame for the current angles and settings about the
  // picture's centre.
  void Redraw();

private:
  // The surface's zoom for the zoom step and the pixel ratio.
  void ApplyZoom();
  // What the frame draws from the tasks, made again when they or the solid change.
  void FollowTasks();

  int FZoomStep = 0;
  bool FZoomFit = false;
  // The surface's zoom that fits the solid to the picture.
  double FitZoom() const;
  TTaskState FTasks;
  std::optional<TSection> FSection;  // the cut's, of the solid it belongs to
  std::optional<TSurfacePath> FPath;  // the path's, of the solid it belongs to
  // The cut's construction while it is shown step by step, worked out for
  // the cut's solid and points in FStepsOf.
  std::optional<TSectionSteps> FSteps;
  TCutState FStepsOf;
  TPathState FPathOf;                 // what FPath was worked out for
  std::optional<TMotionGraph> FGraph;  // the moving points' graph
  TMotionState FGraphOf;               // what FGraph was worked out for (its clock aside)
  TMotionGraphKept FGraphPixels;       // its drawing at the time and box last drawn
  TTwoViews FViews;  // made for FViewsSolid at the views' turn (0: not yet)
  int FViewsSolid = 0;

  // The frame for the current angles: the tasks' or as designed.
  void DrawFrame();
};
