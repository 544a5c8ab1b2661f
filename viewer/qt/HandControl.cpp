#include "HandControl.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "HandlerGuard.h"
#include "ImageHost.h"
#include "Viewer.h"

THandControl::THandControl(const TViewerShell& Shell) : QObject(&Shell.Window), FShell(Shell) {
  TImageHost& picture = FShell.Picture;
  picture.installEventFilter(this);
  for (QWidget* button : FShell.Buttons) button->installEventFilter(this);
  // A click on the picture gives it the keys, without making it a tab stop.
  picture.setFocusPolicy(Qt::ClickFocus);
  picture.setCursor(Qt::OpenHandCursor);
  AddShortcut(QKeySequence(Qt::Key_F11), [this] { ToggleFullScreen(); });
  AddShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { FShell.Viewer.ResetZoom(); });
  FLeaveFullScreen = AddShortcut(QKeySequence(Qt::Key_Escape), [this] { LeaveFullScreen(); });
  FLeaveFullScreen->setEnabled(false);
}

QAction* THandControl::AddShortcut(const QKeySequence& Keys, std::function<void()> Act) {
  auto* action = new QAction(&FShell.Window);
  action->setShortcut(Keys);
  action->setShortcutContext(Qt::WindowShortcut);
  FShell.Window.addAction(action);
  connect(action, &QAction::triggered, this, [Act = std::move(Act)] { RunGuarded(Act); });
  return action;
}

void THandControl::ToggleFullScreen() {
  QWidget& window = FShell.Window;
  const bool full = !window.isFullScreen();
  window.setWindowState(window.windowState() ^ Qt::WindowFullScreen);
  FLeaveFullScreen->setEnabled(full);
}

// Only ever out of full screen: the window manager may have left it already.
void THandControl::LeaveFullScreen() {
  QWidget& window = FShell.Window;
  window.setWindowState(window.windowState() & ~Qt::WindowFullScreen);
  FLeaveFullScreen->setEnabled(false);
}

bool THandControl::eventFilter(QObject* Watched, QEvent* Event) {
  TViewer& viewer = FShell.Viewer;
  // The buttons only lend their Right and Left.
  if (Watched != &FShell.Picture && Event->type() != QEvent::KeyPress) return QObject::eventFilter(Watched, Event);
  switch (Event->type()) {
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(Event);
      if (mouse->button() != Qt::LeftButton) break;
      FDragging = true;
      const QPoint at = mouse->position().toPoint();
      FDrag.Start(at.x(), at.y());
      FShell.Picture.setCursor(Qt::ClosedHandCursor);
      break;
    }
    case QEvent::MouseMove: {
      if (!FDragging) break;
      const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
      const TTurnSteps steps = FDrag.MoveTo(at.x(), at.y());
      RunGuarded([&] { viewer.TurnBy(steps.Lat, steps.Lon); });
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (static_cast<QMouseEvent*>(Event)->button() == Qt::LeftButton && FDragging) {
        FDragging = false;
        FShell.Picture.setCursor(Qt::OpenHandCursor);
      }
      break;
    case QEvent::Wheel: {
      const int steps = FWheel.Add(static_cast<QWheelEvent*>(Event)->angleDelta().y());
      RunGuarded([&] { viewer.ZoomBy(steps); });
      return true;
    }
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(Event);
      const bool onButton = Watched != &FShell.Picture;
      // Up and Down would move the focus from button to button, to 終了 too.
      if (onButton && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) return true;
      if (key->key() != Qt::Key_Right && key->key() != Qt::Key_Left) break;
      const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
      // On a button no arrow moves the focus, with or without modifiers.
      if (!plain && !onButton) break;
      // While the animation runs, the ticks move the solid.
      if (plain && !FShell.Running())
        RunGuarded([&] { key->key() == Qt::Key_Right ? viewer.Tick() : viewer.TickBack(); });
      return true;
    }
    default: break;
  }
  return QObject::eventFilter(Watched, Event);
}
