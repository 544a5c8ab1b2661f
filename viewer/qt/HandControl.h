// The solid by hand, on the main window's drawing area: dragging with the
// left button turns it (horizontally along the orbit, vertically the orbit's
// plane, 3 degrees a step), the wheel zooms it about the picture's centre,
// Right and Left while stopped draw the next and the previous tick (on the
// picture or on a button of the panel, where they never move the focus, so
// that no arrow can bring it to 終了), F11 toggles full screen and Esc
// leaves it, Ctrl+0 returns to the start zoom.
// Each is one of the viewer's own actions, drawn at once; none touches the
// controls or the animation's running state.
#pragma once

#include <QObject>
#include <functional>

#include "HandSteps.h"
#include "ViewerShell.h"
#include "WheelSteps.h"

class QAction;

class THandControl : public QObject {
public:
  static constexpr int DragStepPixels = TDragSteps::DragStepPixels;

  explicit THandControl(const TViewerShell& Shell);

  void ToggleFullScreen();
  void LeaveFullScreen();

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  // Adds a window shortcut that runs Act through the error guard.
  QAction* AddShortcut(const QKeySequence& Keys, std::function<void()> Act);

  TViewerShell FShell;
  bool FDragging = false;
  TDragSteps FDrag;
  TWheelSteps FWheel;
  QAction* FLeaveFullScreen;
};
