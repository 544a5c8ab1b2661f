/*
 * Funnels arrow clicks, wheel turns and four keys into StepBy, which clamps the new position and
 * is the one place here that emits Changing. SetRange and SetPosition clamp too, but silently. The
 * arrows get the same event filter as a served field, so wheel events over either take one path.
 */
#include "UpDown.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

namespace {

QToolButton* MakeArrow(Qt::ArrowType Arrow, QWidget* Parent) {
  auto* button = new QToolButton(Parent);
  button->setArrowType(Arrow);
  button->setFocusPolicy(Qt::NoFocus);
  // Holding an arrow keeps stepping.
  button->setAutoRepeat(true);
  return button;
}

}  // namespace

TUpDown::TUpDown(QWidget* Parent)
    : QWidget(Parent), FUp(MakeArrow(Qt::UpArrow, this)), FDown(MakeArrow(Qt::DownArrow, this)) {
  setFocusPolicy(Qt::NoFocus);
  // The wheel over either arrow steps it too.
  ServeField(FUp);
  ServeField(FDown);
  connect(FUp, &QToolButton::clicked, this, [this] { StepBy(+1); });
  connect(FDown, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

std::int16_t TUpDown::Clamped(int Position) const {
  return static_cast<std::int16_t>(std::clamp(Position, static_cast<int>(FMin), static_cast<int>(FMax)));
}

void TUpDown::SetRange(std::int16_t Min, std::int16_t Max) {
  FMin = Min;
  // A Max below Min collapses the range: SetRange(10, 5) gives 10..10. std::clamp needs its bounds
  // in order.
  FMax = std::max(Min, Max);
  FPosition = Clamped(FPosition);
}

void TUpDown::SetIncrement(std::int16_t Increment) { FIncrement = Increment; }

void TUpDown::SetPosition(std::int16_t Position) { FPosition = Clamped(Position); }

void TUpDown::StepBy(int Count) {
  // The sum is an int, so it is clamped before it is narrowed: from 95 in 0..100, ten steps of 1
  // make 105, held to 100.
  const std::int16_t next = Clamped(FPosition + Count * FIncrement);
  // At the end of the range there is no step to report.
  if (next == FPosition) return;
  // Stored before the signal, so a slot that reads Position() gets the new value.
  FPosition = next;
  emit Changing(FPosition);
}

void TUpDown::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  const int upper = height() / 2;
  FUp->setGeometry(0, 0, width(), upper);
  FDown->setGeometry(0, upper, width(), height() - upper);
}

void TUpDown::ServeField(QWidget* Field) { Field->installEventFilter(this); }

void TUpDown::wheelEvent(QWheelEvent* Event) {
  if (const int steps = FWheel.Add(Event->angleDelta().y()); steps != 0) StepBy(steps);
  Event->accept();
}

bool TUpDown::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(Event));
    return true;
  }
  if (Event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(Event);
    // Keypad arrows carry KeypadModifier and still step; with Shift, Ctrl or Alt the key stays
    // with the field.
    if (key->modifiers() & ~Qt::KeypadModifier) return QWidget::eventFilter(Watched, Event);
    switch (key->key()) {
      case Qt::Key_Up: StepBy(+1); return true;
      case Qt::Key_Down: StepBy(-1); return true;
      case Qt::Key_PageUp: StepBy(+10); return true;
      case Qt::Key_PageDown: StepBy(-10); return true;
      default: break;
    }
  }
  return QWidget::eventFilter(Watched, Event);
}
