// 切頂から双対へ…: the dialog beside the picture while the picture shows the
// truncation family (FamilyFrame.h) in place of the outlines: a slider for
// t in thousandths (landing on each named stop within reach, so that the
// tables' ratio is reached exactly), t beside it, a box that runs the
// family there and back with the timer at a chosen speed (the slider
// follows), and the shape's name, counts and faces. The run is the
// timer's: while the solid stands still a line under the box says so.
// Closed, the designed outlines return.
#pragma once

#include <functional>

#include "TaskDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class TViewer;

class TFamilyDialog : public TTaskDialog {
public:
  // Running: whether the timer ticks; Start: the button that starts it,
  // enabled exactly while it does not.
  TFamilyDialog(QWidget& Window, TViewer& Viewer, QWidget& Picture, std::function<bool()>& Running, QWidget& Start);

  QSlider* T;
  QLabel* TValue;
  QCheckBox* Run;
  QComboBox* Speed;
  // Why a run stands still, shown while it does.
  QLabel* Stopped;
  QLabel* Words;

  // The family at the slider's t, shown at once.
  void ShowFamily();
  // The slider, t and the words as the family stands now (a run moves it).
  void Follow();
  // The family already shown (a link's), running RunTicks each way or still.
  void GoOnWith(int RunTicks);

protected:
  // Every repaint of the picture: the slider follows a run; the start
  // button enabled or not: the timer stopped or started.
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void End() override;

private:
  void RunChanged();
  void SayWhetherStopped();

  TViewer& FViewer;
  QWidget& FPicture;
  std::function<bool()> FRunning;
  QWidget& FStart;
};
