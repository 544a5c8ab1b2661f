// What an addition beside the main window works on: the window (shortcuts,
// dialogs, full screen), the drawing area that shows the viewer, the viewer
// itself, and what the animation is doing. The window makes one for each
// addition; an addition reaches nothing else of the window.
#pragma once

#include <functional>
#include <vector>

class QWidget;
class TImageHost;
class TViewer;

struct TViewerShell {
  QWidget& Window;
  TImageHost& Picture;
  TViewer& Viewer;
  // Whether the timer moves the eye now.
  std::function<bool()> Running;
  // Milliseconds between ticks at the chosen speed.
  std::function<int()> TickInterval;
  // The panel's push buttons.
  std::vector<QWidget*> Buttons;
};
