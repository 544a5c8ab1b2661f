// The solid by hand, on the main window's drawing area: dragging with the
// left button turns it (horizontally along the orbit, vertically the orbit's
// plane, 3 degrees a step), the wheel zooms it about the picture's centre,
// Right and Left while stopped draw the next and the previous tick, F11
// toggles full screen and Esc leaves it, Ctrl+0 returns to the start zoom.
// Each draws at once through the frame routine the tick uses; none touches
// the controls or the animation's running state.
#pragma once

#include <QObject>
#include <QPoint>

class QAction;
class TFormVorn;

class THandControl : public QObject {
public:
  // Pixels of drag for one step of 3 degrees.
  static constexpr int DragStepPixels = 6;
  // Zoom steps of a third of an octave from the start zoom: from a quarter
  // (-6) to eight times (+9) of it.
  static constexpr int MinZoomStep = -6;
  static constexpr int MaxZoomStep = 9;

  explicit THandControl(TFormVorn& Form);

  int ZoomStep() const { return FZoomStep; }
  // The surface's zoom at a zoom step.
  static double ZoomAt(int Step);

  void TurnBy(int LatSteps, int LonSteps);
  void ZoomBy(int Steps);
  void ResetZoom();
  void StepForward();
  void StepBack();
  void ToggleFullScreen();
  void LeaveFullScreen();

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  // Draws the frame for the current angles and settings, as a resize does.
  void DrawNow();
  bool Stopped() const;

  TFormVorn& FForm;
  int FZoomStep = 0;
  bool FDragging = false;
  QPoint FDragFrom;        // where the drag's applied steps are counted from
  int FWheelRest = 0;      // a part of a wheel notch not yet turned into a step
  QAction* FLeaveFullScreen;
};
