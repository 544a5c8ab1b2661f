// Helpers of the window tests: a fresh main window and the fixture that
// gives each test one, a catcher that closes the error message box from
// inside its modal loop, and user-style input for the check-list box.
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <memory>

#include "CheckListBox.h"
#include "FormVorn.h"
#include "Frame.h"
#include "ImageHost.h"

// Whether a text holds kana or kanji.
inline bool HasJapanese(const QString& Text) {
  for (const QChar c : Text) {
    const char16_t u = c.unicode();
    if ((u >= 0x3040 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF)) return true;  // kana, kanji
  }
  return false;
}

// A main window as a fresh program makes it, shown, active and exposed. The
// test's own QVERIFY macros cannot run here, so exposure is returned.
inline std::unique_ptr<TFormVorn> ShowFreshForm(bool& Exposed) {
  QApplication::setQuitOnLastWindowClosed(false);
  auto form = std::make_unique<TFormVorn>();
  form->show();
  Exposed = QTest::qWaitForWindowExposed(form.get());
  QApplication::setActiveWindow(form.get());
  return form;
}

// What every window test class starts from: before each test a main window
// as a fresh program makes it, shown, active and exposed, in FForm, and
// after it none. Qt Test calls init() and cleanup() by name; a class says
// what is its own in Prepare (after the window shows, before the test) and
// Tidy (after the window is gone). A class whose tests choose the language
// before the window is made asks for none at the start and calls ShowForm.
class TFormTest : public QObject {
  Q_OBJECT

public:
  explicit TFormTest(bool FormAtStart = true) : FFormAtStart(FormAtStart) {}

protected slots:
  void init() {
    if (FFormAtStart) QVERIFY(ShowForm());
    Prepare();
  }
  void cleanup() {
    FForm.reset();
    Tidy();
  }

protected:
  // A fresh window in FForm; whether it was exposed.
  [[nodiscard]] bool ShowForm() {
    bool exposed = false;
    FForm = ShowFreshForm(exposed);
    return exposed;
  }
  virtual void Prepare() {}
  virtual void Tidy() {}

  std::unique_ptr<TFormVorn> FForm;

private:
  bool FFormAtStart;
};

// Plays the user at a save dialog, every few milliseconds from the event
// loop while it lives: takes the net's choices as they stand, types a name
// in a folder and saves; asked whether to replace a file, answers, noting
// the question and the button offered.
class TSaveDialogUser {
public:
  TSaveDialogUser(const QString& Folder, const QString& Typed, bool Replace) {
    QObject::connect(&FTimer, &QTimer::timeout, [this, Folder, Typed, Replace] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
          Icons = dialog->iconProvider();
          dialog->setDirectory(Folder);
          dialog->selectFile(Typed);
          QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        } else if (w->objectName() == QStringLiteral("NetChoice")) {
          QMetaObject::invokeMethod(static_cast<QDialog*>(w), &QDialog::accept, Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
          Asked = box->text();
          Offered = box->standardButton(box->defaultButton());
          box->button(Replace ? QMessageBox::Yes : QMessageBox::No)->click();
        }
      }
    });
    FTimer.start(5);
  }

  QString Asked;
  QMessageBox::StandardButton Offered = QMessageBox::NoButton;
  // What the dialog told its files by.
  const QAbstractFileIconProvider* Icons = nullptr;

private:
  QTimer FTimer;
};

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

// A canvas as a Qt image, pixel by pixel through the canvas's own colours.
inline QImage ToImage(const TCanvas& c) {
  QImage image(c.Width(), c.Height(), QImage::Format_RGB32);
  for (std::int32_t y = 0; y < c.Height(); ++y)
    for (std::int32_t x = 0; x < c.Width(); ++x) {
      const TColor p = c.Pixel(x, y);
      image.setPixel(x, y, qRgb(int(p & 0xFF), int((p >> 8) & 0xFF), int((p >> 16) & 0xFF)));
    }
  return image;
}

// The frame for the view's angles on a fresh surface of the given size and
// zoom, after one frame that sets the brush as the frames before it did.
inline QImage HeadlessFrame(QSize Size, TViewSettings Settings, double Zoom = TViewer::StartZoom) {
  TViewer viewer(Size.width(), Size.height());
  viewer.View = Settings;
  viewer.Image.SetZoom(Zoom, Zoom);
  viewer.Redraw();
  viewer.Redraw();
  return ToImage(viewer.Image.Canvas());
}

// What the drawing area shows now, painted without running the event loop.
inline QImage Shown(TFormVorn& f) {
  return f.KivoImage1Host->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A turn of the mouse wheel over the middle of Target; 120 is a notch.
inline void Wheel(QWidget* Target, int Delta) {
  const QPointF at(Target->width() / 2.0, Target->height() / 2.0);
  QWheelEvent event(at, Target->mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(Target, &event);
}
