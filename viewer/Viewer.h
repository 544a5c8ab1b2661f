// One running viewer without a window: the drawing surface and the view
// settings, and what can be done to them. The main window, vorn-render, the
// benchmarks and the tests each hold one, so that a front end is a thin
// shell over the same state: it chooses when to tick and which settings to
// change, and shows the surface's picture.
#pragma once

#include <cstdint>
#include <optional>

#include "CutFrame.h"
#include "KivoImage.h"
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
  // Whether a tick draws more than the designed frame.
  bool DrawsAdditions() const { return FUnfolding || FCut || FLetters || FViewsTurn || FFamily || FDual; }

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
  void ResetZoom() { ZoomBy(-FZoomStep); }
  // Back to the start view (the picture menu's 表示を元に戻す): the point
  // looked at to (0, 0, 0) and the zoom to the start, shown at once, also
  // while stopped. The front end then steps its fields to the point, as if
  // stepped there.
  void ResetView();

  // The solid opening into its net and folding back, a step a tick, again
  // and again (Unfolding.h), while the orbit moves the eye as ever; only the
  // regular outline is drawn meanwhile. Off, the designed frames return.
  // Draws nothing by itself.
  void SetUnfolding(bool On);
  bool Unfolding() const { return FUnfolding; }
  // The same from the picture menu: shown at once, also while stopped, so
  // that off, the designed frame returns.
  void ShowUnfolding(bool On);
  // On, starting where the opening is T open (0 to 1).
  void StartUnfoldingAt(double T);
  // How far open the frames are drawn: 0 when not unfolding.
  double UnfoldAmount() const;
  // Where in the unfolding's cycle the frames are (0 when not unfolding),
  // and unfolding or not from such a point, as another viewer is.
  double UnfoldTick() const { return FUnfoldTick; }
  void FollowUnfolding(bool On, double Tick) {
    FUnfolding = On;
    FUnfoldTick = Tick;
  }

  // The solid cut by a plane (CutFrame.h), drawn so from the next frame on
  // while the orbit moves the eye as ever (unfolding goes first); none, the
  // designed frames return. A section of fewer than three corners is none,
  // and one made for another solid leaves the solid shown whole. Draws
  // nothing by itself.
  void SetCut(const std::optional<TSection>& Section, TCutAway Away = TCutAway::Dotted);
  // The same from the cut's dialog: shown at once, also while stopped.
  void ShowCut(const std::optional<TSection>& Section, TCutAway Away = TCutAway::Dotted);
  const std::optional<TSection>& Cut() const { return FCut; }
  TCutAway CutAway() const { return FCutAway; }

  // The corners' letters beside the solid (LetterMarks.h) from the next
  // frame on; not while unfolding, where the corners part. Draws nothing.
  void SetLetters(bool On) { FLetters = On; }
  bool Letters() const { return FLetters; }
  // The same from the picture menu: shown at once, also while stopped.
  void ShowLetters(bool On);

  // The solid's 投影図 (ViewsFrame.h) in place of the turning solid, turned
  // by Turn degrees about the vertical (-360..360), from the next frame on
  // and for whichever solid is selected; none, the turning solid returns.
  // The orbit moves on meanwhile. Draws nothing by itself.
  void SetViews(std::optional<double> TurnDegrees);
  // The same from the views' dialog: shown at once, also while stopped.
  void ShowViews(std::optional<double> TurnDegrees);
  std::optional<double> Views() const { return FViewsTurn; }

  // The truncation family at T (0 to 1, FamilyFrame.h) in place of the
  // outlines chosen, from the next frame on (the views and unfolding go
  // first; a cut and the letters wait meanwhile); none, the designed frames
  // return. Draws nothing by itself.
  void SetFamily(std::optional<double> T);
  // The same from the family's dialog: shown at once, also while stopped.
  void ShowFamily(std::optional<double> T);
  // The family running from where it is to 1 and back again, RunTicks
  // ticks each way (0: still at its t).
  void RunFamily(int RunTicks);
  int FamilyRun() const { return FFamilyRun; }
  // Where the family is shown (none when it is not), and where in its run.
  std::optional<double> Family() const;
  double FamilyTick() const { return FFamilyTick; }
  void FollowFamily(std::optional<double> T, int RunTicks, double Tick);

  // The dual's edges over the solid (FamilyFrame.h), not while unfolding,
  // with the views or the family. Draws nothing by itself.
  void SetDual(bool On) { FDual = On; }
  bool Dual() const { return FDual; }
  void ShowDual(bool On);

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

  int FZoomStep = 0;
  bool FUnfolding = false;
  double FUnfoldTick = 0;  // where in the unfolding's cycle
  std::optional<TSection> FCut;
  TCutAway FCutAway = TCutAway::Dotted;
  bool FLetters = false;
  std::optional<double> FViewsTurn;
  std::optional<double> FFamily;  // the still family's t
  int FFamilyRun = 0;              // ticks each way while it runs
  double FFamilyTick = 0;          // where in its run: 0 to 2 · FFamilyRun
  bool FDual = false;
  TTwoViews FViews;  // made for FViewsSolid at FViewsTurn (0: not yet)
  int FViewsSolid = 0;

  // The frame for the current angles: the views, unfolding, cut or as designed.
  void DrawFrame();
};
