// Helpers of the window tests: a fresh main window, a catcher that closes the
// error message box from inside its modal loop, and user-style input for the
// check-list box.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "CheckListBox.h"
#include "FormVorn.h"

// A main window as a fresh program makes it, shown, active and exposed. The
// test's own QVERIFY macros cannot run here, so exposure is returned.
inline std::unique_ptr<TFormVorn> ShowFreshForm(bool& Exposed) {
  View = TViewSettings{};  // the zero settings of a fresh program
  QApplication::setQuitOnLastWindowClosed(false);
  auto form = std::make_unique<TFormVorn>();
  form->show();
  Exposed = QTest::qWaitForWindowExposed(form.get());
  QApplication::setActiveWindow(form.get());
  return form;
}

// Looks for a shown message box every few milliseconds from the event loop
// (also the box's own modal loop), notes what it shows and presses OK.
class TBoxCatcher : public QObject {
public:
  TBoxCatcher() { Arm(); }

  int Count = 0;
  QString Title;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons Buttons;

private:
  void Arm() {
    QTimer::singleShot(5, this, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || !box->isVisible()) continue;
        ++Count;
        Title = box->windowTitle();
        Text = box->text();
        Icon = box->icon();
        Buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
      }
      Arm();
    });
  }
};

// Toggles item Index's mark as a user would: a click on its check box, or
// the space bar on the current item.
inline void ToggleMark(TCheckListBox* List, int Index, bool ByKeyboard) {
  List->setCurrentRow(Index);
  if (ByKeyboard) {
    QTest::keyClick(List, Qt::Key_Space);
    return;
  }
  const QRect item = List->visualItemRect(List->item(Index));
  // The mark sits at the item's left, after the view's text margin.
  const int margin = List->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, List) + 1;
  const int indicator = List->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, List);
  QTest::mouseClick(List->viewport(), Qt::LeftButton, {}, QPoint(item.left() + margin + indicator / 2, item.center().y()));
}
