// 投影図…: the dialog beside the picture while the picture shows the shown
// solid's front view above its top view (ViewsFrame.h): a slider turning the
// solid about the vertical a degree a step, and 保存… writing the views on
// an A4 sheet to print (PDF, SVG or PNG by the name's suffix). Closed, the
// turning solid returns.
#pragma once

#include "TaskDialog.h"

class QLabel;
class QPushButton;
class QSlider;
class QString;
class TViewer;

class TViewsDialog : public TTaskDialog {
public:
  TViewsDialog(QWidget& Window, TViewer& Viewer);

  QSlider* Turn;
  QLabel* TurnValue;
  QPushButton* Save;

  // The views shown at the slider's turn.
  void ShowViews();
  // Under the turn, why the corners' letters, ticked, are not drawn here.
  void FollowLetters();
  QLabel* LettersNote;
  // The sheet written to Path; failures in the error box, and whether it was written.
  bool SaveTo(const QString& Path);

protected:
  void End() override;

private:
  TViewer& FViewer;
};
