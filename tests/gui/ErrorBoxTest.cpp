// An error in a handler or a timer tick ends that handler and is shown in a
// message box (its text, an OK button, the stop icon); the program goes on.
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <new>
#include <stdexcept>

#include "CheckListBox.h"
#include "FormVorn.h"
#include "GuiTestUtil.h"
#include "HandlerGuard.h"
#include "RadioGroup.h"
#include "RunErrors.h"

namespace {

// A handler that fails the way it is told to.
struct TFailing {
  int Kind = 0;
  void Fail() {
    switch (Kind) {
      case 0: throw ERangeError();
      case 1: throw std::runtime_error("Drawing failed");
      case 3: throw std::bad_alloc();
      default: throw 42;
    }
  }
};

}  // namespace

class TErrorBoxTest : public TFormTest {
  Q_OBJECT

private slots:
  void guardShowsTheText_data();
  void guardShowsTheText();
  void failingHandlerEndsAndTheWindowGoesOn();
  void failingTickLeavesTheAnimationStopped();
};

void TErrorBoxTest::guardShowsTheText_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("text");
  QTest::newRow("range check") << 0 << "範囲チェックエラー";
  QTest::newRow("any std::exception") << 1 << "Drawing failed";
  QTest::newRow("not an exception class") << 2 << "不明な例外";
  QTest::newRow("no memory") << 3 << "メモリが足りません";
}

void TErrorBoxTest::guardShowsTheText() {
  QFETCH(int, kind);
  QFETCH(QString, text);
  TFailing failing{kind};
  TBoxCatcher catcher;
  Guarded(&failing, &TFailing::Fail)();
  QCOMPARE(catcher.Count, 1);
  QCOMPARE(catcher.Title, QStringLiteral("Vorn"));
  QCOMPARE(catcher.Text, text);
  QCOMPARE(catcher.Icon, QMessageBox::Critical);
  QCOMPARE(catcher.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TErrorBoxTest::failingHandlerEndsAndTheWindowGoesOn() {
  TFormVorn& f = *FForm;
  // A fourth outline item fails the handler's count check before it stores anything.
  f.ClbKatachi->addItem(QStringLiteral("extra"));
  TBoxCatcher catcher;
  ToggleMark(f.ClbKatachi, 1, true);
  QCOMPARE(catcher.Count, 1);
  QCOMPARE(catcher.Text, QStringLiteral("範囲チェックエラー"));
  QCOMPARE(catcher.Icon, QMessageBox::Critical);
  QCOMPARE(f.View.ShapeModes, TShapeModes{TShapeMode::Regular});
  // The window still answers.
  QVERIFY(f.isVisible());
  QTest::mouseClick(f.RdoColor->Button(3), Qt::LeftButton);
  QCOMPARE(f.View.ColorNo, 4);
  QVERIFY(f.Timer1->isActive());
}

void TErrorBoxTest::failingTickLeavesTheAnimationStopped() {
  TFormVorn& f = *FForm;
  // No solid 0: the next frame fails its range check.
  f.View.SolidNo = 0;
  TBoxCatcher catcher;
  QTRY_COMPARE_WITH_TIMEOUT(catcher.Count, 1, 10000);
  QCOMPARE(catcher.Text, QStringLiteral("範囲チェックエラー"));
  QCOMPARE(catcher.Icon, QMessageBox::Critical);
  QVERIFY(!f.Timer1->isActive());
  QVERIFY(!f.BtnKaiten->isEnabled());
  QVERIFY(f.BtnTeishi->isEnabled());
  // Stop, then rotate, starts it again.
  f.View.SolidNo = 2;
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  QTest::mouseClick(f.BtnKaiten, Qt::LeftButton);
  QVERIFY(f.Timer1->isActive());
  const int lat = f.View.OrbitLat;
  QTRY_VERIFY(f.View.OrbitLat != lat);  // frames are drawn again
  QCOMPARE(catcher.Count, 1);
}

QTEST_MAIN(TErrorBoxTest)
#include "ErrorBoxTest.moc"
