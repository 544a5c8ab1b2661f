#include "DialogPlace.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Between the window's frame and the dialog's.
constexpr int Gap = 8;
// How often and how long the placer looks again after showing.
constexpr int LookMs = 50;
constexpr int Looks = 100;

QMargins MarginsOf(const QWidget& Window) {
  const QRect frame = Window.frameGeometry(), inner = Window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

}  // namespace

QRect FrameBeside(QSize Frame, const QRect& Window, const QRect& Panel, const QRect& Room) {
  const int top = std::clamp(Window.top(), Room.top(), std::max(Room.top(), Room.bottom() + 1 - Frame.height()));
  const auto fits = [&](const QRect& At) { return Room.contains(At) && !At.intersects(Panel); };
  const QRect right(QPoint(Window.right() + 1 + Gap, top), Frame);
  if (fits(right)) return right;
  const QRect left(QPoint(Window.left() - Gap - Frame.width(), top), Frame);
  if (fits(left)) return left;
  // Over the picture, covering as little of it as the room allows; the
  // screen's edge before the panel where both cannot be kept.
  int x = std::max(Room.right() + 1 - Frame.width(), Panel.right() + 1);
  x = std::max(std::min(x, Room.right() + 1 - Frame.width()), Room.left());
  return {QPoint(x, top), Frame};
}

TDialogPlacer::TDialogPlacer(QWidget& Dialog, QWidget& Window, QWidget& Panel)
    : QObject(&Dialog), FDialog(Dialog), FWindow(Window), FPanel(Panel) {
  FDialog.installEventFilter(this);
  FLook.setInterval(LookMs);
  connect(&FLook, &QTimer::timeout, this, [this] {
    if (!FDialog.isVisible() || ++FLooks > Looks) return FLook.stop();
    LookAgain();
  });
}

void TDialogPlacer::LookAgain() {
  if (FSettled) {
    // A window manager that places the dialog again on its own, after it
    // stood where it was put, may put it off the screen.
    if (!Room().contains(FDialog.frameGeometry())) Place();
  } else if (Settled()) {
    FSettled = true;
  } else if (Margins() != FPlacedWith || FDialog.frameGeometry().topLeft() != FPlaced.topLeft()) {
    Place();
  }
}

QMargins TDialogPlacer::Margins() const {
  const QMargins own = MarginsOf(FDialog);
  return own.isNull() && FDialog.isWindow() ? MarginsOf(FWindow) : own;
}

QRect TDialogPlacer::Room() const {
  const QScreen* screen = FWindow.screen();
  // A pixel in from each edge, for frames measured in the screen's device
  // pixels and rounded to the window's.
  return screen != nullptr ? screen->availableGeometry().adjusted(1, 1, -1, -1) : FWindow.frameGeometry();
}

bool TDialogPlacer::Settled() const {
  const bool framed = !MarginsOf(FDialog).isNull() || MarginsOf(FWindow).isNull();
  return framed && FDialog.frameGeometry() == FPlaced;
}

void TDialogPlacer::Place() {
  FPlacedWith = Margins();
  const QSize size = FDialog.isVisible() ? FDialog.size() : FDialog.sizeHint().expandedTo(FDialog.minimumSize());
  const QRect panel(FPanel.mapToGlobal(QPoint(0, 0)), FPanel.size());
  FPlaced = FrameBeside(size.grownBy(FPlacedWith), FWindow.frameGeometry(), panel, Room());
  // The frame's place, given as the dialog's own: the same whether or not
  // Qt knows the frame yet.
  FDialog.setGeometry(QRect(FPlaced.topLeft() + QPoint(FPlacedWith.left(), FPlacedWith.top()), size));
}

bool TDialogPlacer::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == &FDialog) {
    switch (Event->type()) {
      case QEvent::Show:
        FSettled = false;
        Place();
        FLooks = 0;
        FLook.start();
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Paint:
        if (!FDialog.isVisible()) break;
        if (!FSettled) {
          LookAgain();
        } else if (Event->type() == QEvent::Resize && !Room().contains(FDialog.frameGeometry())) {
          // Grown past the screen's edge.
          Place();
        }
        break;
      default: break;
    }
  }
  return QObject::eventFilter(Watched, Event);
}
