// An up-down: two arrow buttons stacked in one small control with no buddy.
// The upper arrow raises the position by the increment, the lower one lowers
// it, both held within minimum..maximum with no wrap. Every step that moves
// the position raises Changing with the position after the step. Not a tab
// stop; a field it serves can lend it the keyboard (Up and Down step by one,
// PageUp and PageDown by ten), and the mouse wheel steps it over its arrows
// or over that field.
#pragma once

#include <QWidget>
#include <cstdint>

#include "WheelSteps.h"

class QToolButton;

class TUpDown : public QWidget {
  Q_OBJECT

public:
  explicit TUpDown(QWidget* Parent);

  std::int16_t Min() const { return FMin; }
  std::int16_t Max() const { return FMax; }
  std::int16_t Increment() const { return FIncrement; }
  std::int16_t Position() const { return FPosition; }
  void SetRange(std::int16_t Min, std::int16_t Max);
  void SetIncrement(std::int16_t Increment);
  // Sets the position from code (held in the range); raises no Changing.
  void SetPosition(std::int16_t Position);

  // Steps Count increments up (or down, when negative) at once, as held
  // within the range; raises Changing when the position moves.
  void StepBy(int Count);
  // Lets Field's keys and wheel step this up-down.
  void ServeField(QWidget* Field);

  QToolButton* UpButton() const { return FUp; }
  QToolButton* DownButton() const { return FDown; }

signals:
  void Changing(std::int16_t Position);

protected:
  void resizeEvent(QResizeEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  std::int16_t Clamped(int Position) const;

  QToolButton* FUp;
  QToolButton* FDown;
  std::int16_t FMin = 0;
  std::int16_t FMax = 100;
  std::int16_t FIncrement = 1;
  std::int16_t FPosition = 0;
  TWheelSteps FWheel;
};
