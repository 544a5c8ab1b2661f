// A dialog beside the picture that shows something in it while open (a
// cut, the views, the family): closed in any way (its button, Esc, the
// title bar), it ends what it shows and gives the window back its keys.
#pragma once

#include <QDialog>

class TTaskDialog : public QDialog {
protected:
  explicit TTaskDialog(QWidget& Window) : QDialog(&Window) {}

  // What closing ends; may run more than once.
  virtual void End() = 0;

  void closeEvent(QCloseEvent* Event) override;
  void done(int Result) override;

private:
  void Ended();
};
