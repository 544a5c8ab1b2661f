#include "UpDown.h"

#include <QToolButton>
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
  connect(FUp, &QToolButton::clicked, this, [this] { Step(+1); });
  connect(FDown, &QToolButton::clicked, this, [this] { Step(-1); });
}

std::int16_t TUpDown::Clamped(int Position) const {
  return static_cast<std::int16_t>(std::clamp(Position, static_cast<int>(FMin), static_cast<int>(FMax)));
}

void TUpDown::SetRange(std::int16_t Min, std::int16_t Max) {
  FMin = Min;
  FMax = std::max(Min, Max);
  FPosition = Clamped(FPosition);
}

void TUpDown::SetIncrement(std::int16_t Increment) { FIncrement = Increment; }

void TUpDown::SetPosition(std::int16_t Position) { FPosition = Clamped(Position); }

void TUpDown::Step(int Direction) {
  const std::int16_t next = Clamped(FPosition + Direction * FIncrement);
  // At the end of the range there is no step to report.
  if (next == FPosition) return;
  FPosition = next;
  emit Changing(FPosition);
}

void TUpDown::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  const int upper = height() / 2;
  FUp->setGeometry(0, 0, width(), upper);
  FDown->setGeometry(0, upper, width(), height() - upper);
}
