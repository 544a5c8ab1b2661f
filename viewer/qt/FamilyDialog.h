// 切頂から双対へ…: the dialog beside the picture while the picture shows the
// truncation family (FamilyFrame.h) in place of the outlines: a slider for
// t in thousandths (landing on each named stop within reach, so that the
// tables' ratio is reached exactly), t beside it, a box that runs the
// family there and back with the timer at a chosen speed (the slider
// follows), and the shape's name, counts and faces. Closed, the designed
// outlines return.
#pragma once

#include "TaskDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class TViewer;

class TFamilyDialog : public TTaskDialog {
public:
  TFamilyDialog(QWidget& Window, TViewer& Viewer, QWidget& Picture);

  QSlider* T;
  QLabel* TValue;
  QCheckBox* Run;
  QComboBox* Speed;
  QLabel* Words;

  // The family at the slider's t, shown at once.
  void ShowFamily();
  // The slider, t and the words as the family stands now (a run moves it).
  void Follow();
  // The family already shown (a link's), running RunTicks each way or still.
  void GoOnWith(int RunTicks);

protected:
  // Every repaint of the picture: the slider follows a run.
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void End() override;

private:
  void RunChanged();

  TViewer& FViewer;
  QWidget& FPicture;
};
