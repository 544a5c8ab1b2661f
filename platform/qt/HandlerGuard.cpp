#include "HandlerGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

void ShowErrorBox(const QString& Text) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), Text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void HandleException() noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    ShowErrorBox(QString::fromUtf8(e.what()));
  } catch (...) {
    ShowErrorBox(QStringLiteral("Unknown exception"));
  }
}
