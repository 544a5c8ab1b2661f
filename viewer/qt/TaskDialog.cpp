#include "TaskDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "HandlerGuard.h"

void TTaskDialog::closeEvent(QCloseEvent* Event) {
  Ended();
  QDialog::closeEvent(Event);
}

void TTaskDialog::done(int Result) {
  Ended();
  QDialog::done(Result);
}

void TTaskDialog::keyPressEvent(QKeyEvent* Event) {
  // A field, a slider or a box lets Enter pass here, where a dialog would
  // press its default button and close.
  if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
    RunGuarded([this] { Enter(); });
    Event->accept();
    return;
  }
  QDialog::keyPressEvent(Event);
}

void TTaskDialog::CloseKeepingTask() {
  FKeepTask = true;
  close();
  FKeepTask = false;
}

void TTaskDialog::Ended() {
  if (!FKeepTask) RunGuarded([this] { End(); });
  if (parentWidget() != nullptr) parentWidget()->activateWindow();
}
