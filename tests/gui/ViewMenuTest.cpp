// The picture menu's view items: F1 and ヘルプ open one help window,
// 表示を元に戻す brings the zoom and the point looked at back through the
// fields' own handlers and shows the result at once.
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "GuiTestUtil.h"
#include "UpDown.h"
#include "ViewMenu.h"

class TViewMenuTest : public TFormTest {
  Q_OBJECT

private slots:
  void f1OpensOneHelpWindow();
  void resetBringsTheViewBackThroughTheFields();
  void menuHoldsTheViewItems();

private:
  void Prepare() override;
};

void TViewMenuTest::Prepare() {
  QTRY_VERIFY(FForm->View.OrbitLat >= 3);
}

void TViewMenuTest::f1OpensOneHelpWindow() {
  TFormVorn& f = *FForm;
  QVERIFY(f.ViewMenu->HelpWindow() == nullptr);
  QTest::keyClick(&f, Qt::Key_F1);
  const auto helpShown = [&f] {
    const QDialog* help = f.ViewMenu->HelpWindow();
    return help != nullptr && help->isVisible();
  };
  QTRY_VERIFY(helpShown());
  QDialog* help = f.ViewMenu->HelpWindow();
  f.ViewMenu->HelpAction->trigger();
  QCOMPARE(f.ViewMenu->HelpWindow(), help);  // the same window, brought to the front
  QVERIFY(f.isVisible() && f.Timer1->isActive());  // the window goes on meanwhile
}

void TViewMenuTest::resetBringsTheViewBackThroughTheFields() {
  TFormVorn& f = *FForm;
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  f.UpdObjectX->StepBy(25);
  f.UpdObjectZ->StepBy(-100);
  Wheel(f.KivoImage1Host, 2 * 120);
  QCOMPARE(f.EdtObjectX->text(), QStringLiteral("0.25"));
  QCOMPARE(f.View.LookAt.Z, -1.0);
  QVERIFY(f.KivoImage1.Zoom().X != 4.0);
  const int lat = f.View.OrbitLat;

  f.ViewMenu->ResetAction->trigger();
  for (QLineEdit* field : {f.EdtObjectX, f.EdtObjectY, f.EdtObjectZ}) QCOMPARE(field->text(), QStringLiteral("0.00"));
  for (TUpDown* upDown : {f.UpdObjectX, f.UpdObjectY, f.UpdObjectZ}) QCOMPARE(upDown->Position(), 0);
  QCOMPARE(f.View.LookAt.X, 0.0);
  QCOMPARE(f.View.LookAt.Z, 0.0);
  QCOMPARE(f.KivoImage1.Zoom().X, 4.0);
  QCOMPARE(f.View.OrbitLat, lat);  // no tick
  QVERIFY(Shown(f) == HeadlessFrame({f.KivoImage1.Width(), f.KivoImage1.Height()}, f.View));
  QVERIFY(!f.Timer1->isActive());

  // Only the point moved: it is shown at once too.
  f.UpdObjectY->StepBy(50);
  f.ViewMenu->ResetAction->trigger();
  QCOMPARE(f.EdtObjectY->text(), QStringLiteral("0.00"));
  QVERIFY(Shown(f) == HeadlessFrame({f.KivoImage1.Width(), f.KivoImage1.Height()}, f.View));
}

void TViewMenuTest::menuHoldsTheViewItems() {
  const QList<QAction*> menu = FForm->KivoImage1Host->actions();
  for (QAction* a : {FForm->ViewMenu->ResetAction, FForm->ViewMenu->HelpAction, FForm->ViewMenu->AboutAction})
    QVERIFY2(menu.contains(a), qPrintable(a->text()));
  QCOMPARE(FForm->ViewMenu->HelpAction->shortcut(), QKeySequence(Qt::Key_F1));
}

QTEST_MAIN(TViewMenuTest)
#include "ViewMenuTest.moc"
