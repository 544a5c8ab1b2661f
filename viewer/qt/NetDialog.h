// What 展開図を保存… asks before the name: the paper (A4, letter), the
// edge (the longest that fits, or millimetres), numbered seams, the face
// mark, how many copies and whether all five solids (NetChoice.h holds the
// rule). An edge too long is said in the dialog, which stays open.
#pragma once

#include <QDialog>

#include "NetChoice.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QRadioButton;
class QSpinBox;

class TNetDialog : public QDialog {
public:
  // SolidNo: the shown solid, for the longest edge that fits.
  TNetDialog(QWidget& Window, int SolidNo, const TNetChoice& Start);

  QComboBox* Paper;
  QRadioButton* Largest;
  QRadioButton* ByMm;
  QDoubleSpinBox* EdgeMm;
  QCheckBox* GlueNumbers;
  QCheckBox* FaceMark;
  QSpinBox* Copies;
  QCheckBox* AllSolids;
  QLabel* Problem;

  // The choice as the controls have it (letters as given at the start).
  TNetChoice Choice() const;

  void accept() override;

private:
  int FSolidNo;
  bool FLetters;
  std::optional<TNetCut> FCut;  // carried on, so that the longest edge leaves its caption line room
  std::optional<TNetPath> FPath;  // the same
  int FNetNumber;               // carried on: the longest edge is the chosen net's
};
