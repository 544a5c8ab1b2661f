/*
 * Turns mouse, wheel and key input over the drawing area into orbit steps, zoom steps and window
 * state changes. Input comes by two paths, the event filter on the image host and the window's
 * shortcuts, and both run their action through Guard. Turning and zooming change the shared View
 * or the surface's zoom first and draw afterwards, through DrawNow or the step routines of the
 * frame code. Drag and wheel keep their remainders between events, so slow movement still adds up
 * to whole steps.
 */
#include "HandControl.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "FormVorn.h"
#include "Frame.h"
#include "HandlerGuard.h"
#include "ImageHost.h"

namespace {

constexpr double StartZoom = 4.0;

// Runs a hand action through the error guard, as the handlers run.
template <class TAction>
void Guard(TAction&& Action) {
  // Qt does not support exceptions leaving an event handler or a slot, so they end here.
  try {
    Action();
  } catch (...) {
    HandleException();
  }
}

QAction* AddShortcut(QWidget* Window, const QKeySequence& Keys, THandControl* Hand, void (THandControl::*Act)()) {
  auto* action = new QAction(Window);
  action->setShortcut(Keys);
  action->setShortcutContext(Qt::WindowShortcut);
  Window->addAction(action);
  QObject::connect(action, &QAction::triggered, Hand, [Hand, Act] { Guard([&] { (Hand->*Act)(); }); });
  return action;
}

}  // namespace

// The form is the QObject parent and deletes this object; its KivoImage1Host must already exist.
THandControl::THandControl(TFormVorn& Form) : QObject(&Form), FForm(Form) {
  TImageHost* host = Form.KivoImage1Host;
  host->installEventFilter(this);
  // A click on the picture gives it the keys, without making it a tab stop.
  host->setFocusPolicy(Qt::ClickFocus);
  host->setCursor(Qt::OpenHandCursor);
  AddShortcut(&Form, QKeySequence(Qt::Key_F11), this, &THandControl::ToggleFullScreen);
  AddShortcut(&Form, QKeySequence(Qt::CTRL | Qt::Key_0), this, &THandControl::ResetZoom);
  FLeaveFullScreen = AddShortcut(&Form, QKeySequence(Qt::Key_Escape), this, &THandControl::LeaveFullScreen);
  // Esc is claimed only during full screen; a disabled action's shortcut does not fire.
  FLeaveFullScreen->setEnabled(false);
}

// Three steps double the zoom: step 3 gives 8, step -6 gives 1 and step 9 gives 32.
double THandControl::ZoomAt(int Step) { return StartZoom * std::exp2(Step / 3.0); }

bool THandControl::Stopped() const { return !FForm.Timer1->isActive(); }

void THandControl::DrawNow() {
  TKivoImage& image = FForm.KivoImage1;
  // The origin is taken from the current size at each draw, which keeps the solid centred after
  // the size changes.
  image.SetOrigin(image.Width() / 2, image.Height() / 2);
  DrawSolid(View, image);
}

void THandControl::TurnBy(int LatSteps, int LonSteps) {
  if (LatSteps == 0 && LonSteps == 0) return;
  TurnOrbit(View, LatSteps, LonSteps);
  DrawNow();
}

void THandControl::ZoomBy(int Steps) {
  const int step = std::clamp(FZoomStep + Steps, MinZoomStep, MaxZoomStep);
  // At either end of the range, further wheel turns change nothing and cost no redraw.
  if (step == FZoomStep) return;
  FZoomStep = step;
  FForm.KivoImage1.SetZoom(ZoomAt(step), ZoomAt(step));
  DrawNow();
}

void THandControl::ResetZoom() { ZoomBy(-FZoomStep); }

void THandControl::StepForward() { StepOrbit(View, FForm.KivoImage1); }

void THandControl::StepBack() { StepOrbitBack(View, FForm.KivoImage1); }

void THandControl::ToggleFullScreen() {
  const bool full = !FForm.isFullScreen();
  // Flipping this one bit keeps the others, so a maximized window is maximized again afterwards.
  FForm.setWindowState(FForm.windowState() ^ Qt::WindowFullScreen);
  FLeaveFullScreen->setEnabled(full);
}

// Only ever out of full screen: the window manager may have left it already.
void THandControl::LeaveFullScreen() {
  FForm.setWindowState(FForm.windowState() & ~Qt::WindowFullScreen);
  FLeaveFullScreen->setEnabled(false);
}

bool THandControl::eventFilter(QObject* Watched, QEvent* Event) {
  switch (Event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(Event);
      if (mouse->button() != Qt::LeftButton) break;
      FDragging = true;
      FDragFrom = mouse->position().toPoint();
      FForm.KivoImage1Host->setCursor(Qt::ClosedHandCursor);
      break;
    }
    case QEvent::MouseMove: {
      if (!FDragging) break;
      const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
      // Division truncates towards zero, so both directions count alike: 15 pixels give 2 steps
      // and leave 3, -15 give -2 and leave -3.
      const int lat = (at.x() - FDragFrom.x()) / DragStepPixels, lon = (at.y() - FDragFrom.y()) / DragStepPixels;
      // What is short of a whole step waits for the rest of the drag.
      FDragFrom += QPoint(lat * DragStepPixels, lon * DragStepPixels);
      Guard([&] { TurnBy(lat, lon); });
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton && FDragging) {
        FDragging = false;
        FForm.KivoImage1Host->setCursor(Qt::OpenHandCursor);
      }
      break;
    case QEvent::Wheel: {
      // A notch of an ordinary wheel is 120; finer wheels add up to it.
      FWheelRest += static_cast<QWheelEvent*>(Event)->angleDelta().y();
      // Three turns of 50 make 150: one step, with 30 kept for the next event.
      const int steps = FWheelRest / 120;
      FWheelRest -= steps * 120;
      Guard([&] { ZoomBy(steps); });
      return true;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(Event);
      // Arrow keys can carry the keypad modifier, on macOS even the ordinary ones, so it is let
      // through.
      if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) break;
      if (key->key() != Qt::Key_Right && key->key() != Qt::Key_Left) break;
      // While the animation runs, the ticks move the solid.
      if (Stopped()) Guard([&] { key->key() == Qt::Key_Right ? StepForward() : StepBack(); });
      // Consumed even while the animation runs, so the arrows do not move the focus.
      return true;
    }
    default: break;
  }
  return QObject::eventFilter(Watched, Event);
}
