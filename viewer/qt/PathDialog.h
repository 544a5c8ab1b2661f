// 糸の最短経路…: the dialog beside the picture that draws the string over
// the shown solid's surface (PathChoice.h holds its rules and words): its
// two ends typed as the cut's points are, the shortest or the faces it goes
// over typed in order, and under them its length, the ends on edges, its
// faces and the edges it crosses, or one line of why there is none, and
// the faces unfolded with the string straight across them (PathUnfolded.h).
// Every change shows at once; closed, the string is gone.
#pragma once

#include <array>

#include "PathChoice.h"
#include "TaskDialog.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class TViewer;

class TPathDialog : public TTaskDialog {
public:
  TPathDialog(QWidget& Window, TViewer& Viewer);

  std::array<QLineEdit*, 2> Points;
  QRadioButton* Shortest;
  QRadioButton* OverFaces;
  QLineEdit* Faces;  // on only for the faces chosen
  QLabel* Words;
  QLabel* Unfolded;  // the drawing, its text alternative the words

  // The choice applied to the solid shown (again after a change of solid).
  void Apply();
  // The fields as Choice has them (not applied yet), and as they stand.
  void Fill(const TPathChoice& Choice);
  TPathChoice Typed() const;

protected:
  void End() override;
  void Enter() override { Apply(); }

private:
  TViewer& FViewer;
};
