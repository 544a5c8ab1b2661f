// 動点…: the dialog beside the picture while points move along the solid's
// edges (MotionChoice.h): a row for each of up to three points (its letter,
// the corners it runs along, its speed), the edge's length and unit, the
// figure whose measure is graphed, the time typed exactly or on a slider
// in tenths of a second, 再生/停止 for the run to the end, the graph's box,
// the measure and the graph's formulas exactly, and グラフを保存… (PNG, SVG
// or CSV). A field that is wrong says so and leaves the picture as it was.
// The run is the timer's: while the solid stands still a line says so.
// Closed, the points are gone.
#pragma once

#include <array>
#include <functional>

#include "MotionChoice.h"
#include "TaskDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TViewer;

class TMotionDialog : public TTaskDialog {
public:
  // Running: whether the timer ticks; Start: the button that starts it.
  TMotionDialog(QWidget& Window, TViewer& Viewer, QWidget& Picture, std::function<bool()>& Running, QWidget& Start);

  struct TPointRow {
    QLineEdit *Name, *Chain, *Speed;
  };
  std::array<TPointRow, MaxMovingPoints> Points;
  QLineEdit *Edge, *Unit, *Figure, *At;
  QSlider* Time;
  QLabel* TimeValue;
  QPushButton* Play;
  QCheckBox* Graph;
  QLabel* Stopped;
  QLabel* Measure;   // the measure at the time
  QLabel* Formulas;  // the graph's, a piece a line
  QLabel* Words;     // what is wrong, or the facts
  QPushButton* SaveGraph;

  // The fields as typed, shown at once; the fields from a motion shown (a link's).
  TMotionChoice Typed() const;
  void Fill(const TMotionChoice& Choice);
  void Apply();
  // The slider, the time and the measure as a run has taken them.
  void Follow();
  // Writes the graph to Path (.png, .svg or .csv); false after a failure,
  // which the error box has said.
  bool SaveGraphTo(const QString& Path);

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void Enter() override { Apply(); }
  void End() override;

private:
  void Said(const TMotionOutcome& Outcome);
  void SayWhetherStopped();
  void PlayOrStop();

  TViewer& FViewer;
  QWidget& FPicture;
  std::function<bool()> FRunning;
  QWidget& FStart;
  TRational FEnd = 0;
  bool FProblem = false;  // the words say what is wrong with a field
};
