// A dialog beside the picture that shows something in it while open (a
// cut, the views, the family): closed in any way (its button, Esc, the
// title bar), it ends what it shows and gives the window back its keys;
// closed for another dialog whose task goes with its own, what it shows
// stays.
// Enter applies what is typed and never closes it; a focused button takes
// Enter as a press.
#pragma once

#include <QDialog>

class TTaskDialog : public QDialog {
public:
  // Closed as another dialog takes its place, what it shows staying (the
  // cut on the views another dialog shows).
  void CloseKeepingTask();

protected:
  explicit TTaskDialog(QWidget& Window) : QDialog(&Window) {}

  // What closing ends; may run more than once.
  virtual void End() = 0;
  // What Enter applies; nothing unless a dialog says.
  virtual void Enter() {}

  void closeEvent(QCloseEvent* Event) override;
  void done(int Result) override;
  void keyPressEvent(QKeyEvent* Event) override;

private:
  void Ended();
  bool FKeepTask = false;
};
