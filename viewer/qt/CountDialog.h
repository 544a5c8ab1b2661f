// 数える…: the picture menu's item and its dialog beside the picture while
// the picture counts the solid shown one at a time (CountFrame.h): 頂点,
// 辺 or 面 to count, 戻る, 次へ and 最初から, a box that counts on by itself
// with the timer (自動), and the count in words, at the end V − E + F
// worked out. Closed, the count goes.
#pragma once

#include <QObject>
#include <QPointer>

#include "TaskDialog.h"
#include "ViewerShell.h"

class QAction;
class QCheckBox;
class QLabel;
class QRadioButton;
class QPushButton;

class TCountDialog : public TTaskDialog {
public:
  TCountDialog(QWidget& Window, TViewer& Viewer, QWidget& Picture);

  QRadioButton* What[3];
  QPushButton* Back;
  QPushButton* Next;
  QPushButton* First;
  QCheckBox* Run;
  QLabel* Words;

  // The count as the dialog's choices say, from how many are counted now.
  void ShowCount();
  // The choices and the words as the count stands now (a run moves it).
  void Follow();

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void End() override;

private:
  // How many are counted now, moved by Steps within none and all.
  void StepBy(int Steps);

  TViewer& FViewer;
  QWidget& FPicture;
};

// The item in the picture menu, opening the one dialog.
class TCountAction : public QObject {
public:
  // Panel: the window's panel, which the dialog never covers.
  TCountAction(const TViewerShell& Shell, QWidget& Panel);
  QAction* Action;
  void ShowCount();
  TCountDialog* Dialog() const { return FDialog; }

private:
  TViewerShell FShell;
  QWidget& FPanel;
  QPointer<TCountDialog> FDialog;
};
