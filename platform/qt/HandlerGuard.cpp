#include "HandlerGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <exception>
#include <new>

const char* const ErrorBoxTitle = "Vorn";

namespace {

TExceptionWords GWords = nullptr;

// The text of the exception being handled, as the program or else the run
// time words it.
QString CurrentExceptionText() {
  if (GWords != nullptr) return GWords();
  try {
    throw;
  } catch (const std::bad_alloc&) {
    return QStringLiteral("Out of memory");
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unknown exception");
  }
}

}  // namespace

void SetExceptionWords(TExceptionWords Words) { GWords = Words; }

void ShowErrorBox(const QString& Text) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(ErrorBoxTitle), Text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.exec();
}

void HandleException() noexcept {
  try {
    ShowErrorBox(CurrentExceptionText());
  } catch (...) {
    // A box that cannot be shown leaves nothing more to tell.
  }
}

void HandleExceptionLater() noexcept {
  try {
    static QStringList waiting;  // texts of boxes to come or open
    const QString text = CurrentExceptionText();
    if (waiting.contains(text)) return;
    waiting.append(text);
    QTimer::singleShot(0, qApp, [text] {
      try {
        ShowErrorBox(text);
      } catch (...) {
      }
      waiting.removeOne(text);
    });
  } catch (...) {
  }
}
