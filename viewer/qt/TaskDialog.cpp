#include "TaskDialog.h"

#include <QCloseEvent>

#include "HandlerGuard.h"

void TTaskDialog::closeEvent(QCloseEvent* Event) {
  Ended();
  QDialog::closeEvent(Event);
}

void TTaskDialog::done(int Result) {
  Ended();
  QDialog::done(Result);
}

void TTaskDialog::Ended() {
  RunGuarded([this] { End(); });
  if (parentWidget() != nullptr) parentWidget()->activateWindow();
}
