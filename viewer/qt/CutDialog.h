// 切断…: the dialog beside the picture that cuts the shown solid by a plane
// (CutChoice.h holds its rules and words): three points typed, or picked by
// a click on the picture into the field chosen last, each click choosing
// the next; a slider moving the plane a tenth of an edge a step; a box
// hiding the part cut away; the pieces shown, a slider pulling them apart
// a tenth of an edge a step and a box running them apart and back; a corner
// and a face chosen, with the corner's distance from the plane and the
// face's angle with it; under them the cut's facts, or one line of why
// nothing is cut. Every change shows at once; closed, the solid is
// whole again.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "CutChoice.h"
#include "TaskDialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TViewer;

class TCutDialog : public TTaskDialog {
public:
  TCutDialog(QWidget& Window, TViewer& Viewer);

  std::array<QLineEdit*, 3> Points;
  QSlider* Shift;
  QLabel* ShiftValue;
  QCheckBox* HideAway;
  // The pieces shown (CutPiecesListed), their gap and its run.
  QComboBox* Pieces;
  QSlider* Apart;
  QLabel* ApartValue;
  QCheckBox* ApartRun;
  // The corner whose distance from the plane is told and the face whose
  // angle with it is (CutCornerNames, CutFaceNames), each with its line.
  QComboBox* Corner;
  QLabel* CornerWords;
  QComboBox* Face;
  QLabel* FaceWords;
  // The construction step by step (StepsChoice.h): to the given points,
  // back, on, the guess and its answer, and the step's line.
  QPushButton* StepsShown;  // the group shown, checked
  QPushButton* StepFirst;
  QPushButton* StepBack;
  QPushButton* StepNext;
  QCheckBox* Guess;
  QPushButton* Answer;
  QLabel* StepWords;
  // The steps on a sheet (StepsSheet.h), PDF or SVG as the name ends.
  QPushButton* StepsSave;
  QLabel* Words;

  // The choice applied to the solid shown (again after a change of solid).
  void Apply();
  // The fields as Choice has them (not applied yet), and as they stand.
  void Fill(const TCutChoice& Choice);
  TCutChoice Typed() const;
  // A point picked on the picture: into the field chosen last, and the next
  // one chosen; "" changes nothing.
  void TakePicked(const std::string& Point);
  // The steps' sheet written to Path (as the save dialog gives it), whole
  // or not at all; false, the error shown, when not.
  bool SaveStepsTo(const QString& Path);
  // The field a click fills.
  int Current() const { return FCurrent; }

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void End() override;
  // The points as typed.
  void Enter() override { Apply(); }

private:
  TViewer& FViewer;
  int FCurrent = 0;
  // Whether a corner was chosen (else the core's default is shown).
  bool FCornerChosen = false;
  // The cut's facts as the choice says them, hidden while guessing.
  QString FFacts;
  QWidget* FSteps = nullptr;

  // The 手順 group as the viewer's cut has it.
  void ShowSteps();
  // The choosers listing Names, unless they list them already.
  static void ListIn(QComboBox& Box, const std::vector<std::string>& Names);
};
