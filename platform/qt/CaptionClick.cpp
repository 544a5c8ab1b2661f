/*
 * Forwards a label's left click to a button through an event filter, which is the label's child
 * and so is deleted with it.
 */
#include "CaptionClick.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {

class TCaptionClick : public QObject {
public:
  TCaptionClick(QLabel* Caption, QAbstractButton* Box) : QObject(Caption), FBox(Box) {}

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    const auto* caption = static_cast<QLabel*>(Watched);
    if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(Event);
      if (mouse->button() != Qt::LeftButton) return false;
      if (Event->type() == QEvent::MouseButtonPress) {
        FPressed = true;
      } else if (FPressed) {
        FPressed = false;
        // Null once the box has been destroyed, which the caption may outlive.
        QAbstractButton* box = FBox.data();
        // Qt sends the release to the pressed widget even when the pointer has left it, so the
        // position decides.
        if (box != nullptr && caption->rect().contains(mouse->position().toPoint()) && box->isEnabled()) box->click();
      }
      return true;
    }
    return false;
  }

private:
  QPointer<QAbstractButton> FBox;
  bool FPressed = false;
};

}  // namespace

void LetCaptionClick(QLabel* Caption, QAbstractButton* Box) {
  Caption->installEventFilter(new TCaptionClick(Caption, Box));
}
