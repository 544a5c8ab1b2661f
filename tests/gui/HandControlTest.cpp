// The solid by hand, with synthetic mouse and key events: a drag of N steps
// turns the orbit N steps and shows that frame, the wheel zooms in and back
// out to the same picture, Right then Left returns to the same angles and
// picture, F11 and Esc switch full screen; none of it touches the controls
// or the animation's running state.
#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <memory>

#include "GuiTestUtil.h"
#include "HandControl.h"
#include "RadioGroup.h"
#include "UpDown.h"

namespace {

// Everything the controls hold, and whether the animation runs.
QString ControlState(TFormVorn& f) {
  QStringList s;
  for (TRadioGroup* g : {f.RdoMensuu, f.RdoColor, f.RdoPaint, f.RdoTouei}) s << QString::number(g->ItemIndex());
  for (int i = 0; i < f.ClbKatachi->Count(); ++i) s << QString::number(f.ClbKatachi->Checked(i));
  for (TUpDown* u : {f.UpdObjectX, f.UpdObjectY, f.UpdObjectZ}) s << QString::number(u->Position());
  for (QLineEdit* e : {f.EdtObjectX, f.EdtObjectY, f.EdtObjectZ}) s << e->text();
  s << QString::number(f.BarSpeed->value()) << QString::number(f.ChkAxis->isChecked())
    << QString::number(f.Timer1->isActive()) << QString::number(f.BtnKaiten->isEnabled());
  return s.join(',');
}

QSize AreaOf(TFormVorn& f) { return {f.KivoImage1.Width(), f.KivoImage1.Height()}; }

}  // namespace

class THandControlTest : public TFormTest {
  Q_OBJECT

private slots:
  void dragTurnsTheOrbitByWholeSteps_data();
  void dragTurnsTheOrbitByWholeSteps();
  void wheelZoomsAndComesBack();
  void rightThenLeftReturns();
  void arrowsWaitWhileRunning();
  void arrowsOnAButtonStepAndKeepTheFocus();
  void noSingleKeyEndsTheProgramButOnExit();
  void fullScreenTogglesAndEscLeaves();

private:
  void Prepare() override;
};

void THandControlTest::Prepare() {
  QTRY_VERIFY(FForm->View.OrbitLat >= 6);
}

void THandControlTest::dragTurnsTheOrbitByWholeSteps_data() {
  QTest::addColumn<bool>("running");
  QTest::addColumn<int>("dx");
  QTest::addColumn<int>("dy");
  QTest::newRow("stopped, right and down") << false << 5 << 2;
  QTest::newRow("stopped, left and up") << false << -3 << -25;
  QTest::newRow("running, right") << true << 7 << 0;
}

void THandControlTest::dragTurnsTheOrbitByWholeSteps() {
  QFETCH(bool, running);
  QFETCH(int, dx);
  QFETCH(int, dy);
  TFormVorn& f = *FForm;
  if (!running) QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  const QString controls = ControlState(f);
  const int step = THandControl::DragStepPixels;
  TImageHost* host = f.KivoImage1Host;
  const QPoint from(host->width() / 2, host->height() / 2);
  TViewSettings want = f.View;
  QTest::mousePress(host, Qt::LeftButton, {}, from);
  // In two moves, the first a little short of whole steps.
  QTest::mouseMove(host, from + QPoint(dx * step / 2 + 1, dy * step / 2 + 1));
  QTest::mouseMove(host, from + QPoint(dx * step + (dx < 0 ? -2 : 2), dy * step + (dy < 0 ? -2 : 2)));
  TurnOrbit(want, dx, dy);
  // The frame of the new angles shows at once.
  QCOMPARE(f.View.OrbitLat, want.OrbitLat);
  QCOMPARE(f.View.OrbitLon, want.OrbitLon);
  QVERIFY(Shown(f) == HeadlessFrame(AreaOf(f), f.View));
  QTest::mouseRelease(host, Qt::LeftButton, {}, from + QPoint(dx * step, dy * step));
  QCOMPARE(ControlState(f), controls);
}

void THandControlTest::wheelZoomsAndComesBack() {
  TFormVorn& f = *FForm;
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  const QString controls = ControlState(f);
  const QImage before = Shown(f);
  Wheel(f.KivoImage1Host, 3 * 120);
  QCOMPARE(f.Viewer.ZoomStep(), 3);
  QCOMPARE(f.KivoImage1.Zoom().X, 8.0);  // an octave in three steps
  const QImage closer = Shown(f);
  QVERIFY(closer != before);
  QVERIFY(closer == HeadlessFrame(AreaOf(f), f.View, 8.0));
  Wheel(f.KivoImage1Host, -3 * 120);
  QCOMPARE(f.KivoImage1.Zoom().X, 4.0);
  QVERIFY(Shown(f) == before);
  // Held at a quarter and at eight times the start zoom.
  Wheel(f.KivoImage1Host, -20 * 120);
  QCOMPARE(f.KivoImage1.Zoom().X, 1.0);
  Wheel(f.KivoImage1Host, 40 * 120);
  QCOMPARE(f.KivoImage1.Zoom().X, 32.0);
  QTest::keyClick(&f, Qt::Key_0, Qt::ControlModifier);
  QCOMPARE(f.KivoImage1.Zoom().X, 4.0);
  QVERIFY(Shown(f) == before);
  QCOMPARE(ControlState(f), controls);
}

void THandControlTest::rightThenLeftReturns() {
  TFormVorn& f = *FForm;
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  const QString controls = ControlState(f);
  TImageHost* host = f.KivoImage1Host;
  QTest::mouseClick(host, Qt::LeftButton);  // the picture takes the keys
  QVERIFY(host->hasFocus());
  const QImage before = Shown(f);
  const int lat = f.View.OrbitLat, lon = f.View.OrbitLon;
  QTest::keyClick(host, Qt::Key_Right);
  QCOMPARE(f.View.OrbitLat, (lat + 3) % 360);
  QVERIFY(Shown(f) == HeadlessFrame(AreaOf(f), f.View));
  QTest::keyClick(host, Qt::Key_Left);
  QCOMPARE(f.View.OrbitLat, lat);
  QCOMPARE(f.View.OrbitLon, lon);
  QVERIFY(Shown(f) == before);
  QCOMPARE(ControlState(f), controls);
}

void THandControlTest::arrowsWaitWhileRunning() {
  TFormVorn& f = *FForm;
  TImageHost* host = f.KivoImage1Host;
  host->setFocus();
  f.Timer1->stop();  // hold the ticks still, but the animation counts as running
  f.Timer1->start();
  const int lat = f.View.OrbitLat;
  QTest::keyClick(host, Qt::Key_Right);
  QTest::keyClick(host, Qt::Key_Right);
  QCOMPARE(f.View.OrbitLat, lat);
}

// After 停止 the focus is on 回転: Right and Left step the picture there and
// leave the focus where it is, Up and Down leave it too, so no arrow can
// bring it to 終了.
void THandControlTest::arrowsOnAButtonStepAndKeepTheFocus() {
  TFormVorn& f = *FForm;
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  QVERIFY(f.BtnKaiten->hasFocus());
  const int lat = f.View.OrbitLat;
  QTest::keyClick(f.BtnKaiten, Qt::Key_Right);
  QCOMPARE(f.View.OrbitLat, (lat + 3) % 360);
  QVERIFY(Shown(f) == HeadlessFrame(AreaOf(f), f.View));
  QVERIFY(f.BtnKaiten->hasFocus());
  QTest::keyClick(f.BtnKaiten, Qt::Key_Left);
  QTest::keyClick(f.BtnKaiten, Qt::Key_Left, Qt::ShiftModifier);  // held, and no step
  QCOMPARE(f.View.OrbitLat, lat);
  QVERIFY(f.BtnKaiten->hasFocus());
  for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) QTest::keyClick(f.BtnKaiten, key);
  QVERIFY(f.BtnKaiten->hasFocus());
  QTest::keyClick(f.BtnKaiten, Qt::Key_Space);
  QVERIFY(f.Timer1->isActive());  // 回転 pressed, nothing ended
  QVERIFY(f.isVisible());
  // While it runs, an arrow on a button neither steps nor moves the focus.
  QTest::keyClick(f.BtnTeishi, Qt::Key_Right);
  QVERIFY(f.BtnTeishi->hasFocus());
}

// Every key, with and without modifiers, on everything that takes the
// focus: the window stays, except for Space and Enter on 終了.
void THandControlTest::noSingleKeyEndsTheProgramButOnExit() {
  TFormVorn& f = *FForm;
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  QList<QWidget*> focusable{f.KivoImage1Host};
  for (QWidget* w : f.findChildren<QWidget*>())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible()) focusable << w;
  const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Home,
                          Qt::Key_End,    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Escape, Qt::Key_Tab,
                          Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Delete,
                          Qt::Key_Backspace, Qt::Key_Q,    Qt::Key_X};
  const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier, Qt::AltModifier,
                                             Qt::ControlModifier};
  for (QWidget* w : focusable)
    for (const Qt::Key key : keys)
      for (const Qt::KeyboardModifiers mods : modifiers) {
        const bool presses = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (w == f.ButtonClose && presses) continue;
        if (!w->isEnabled()) QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);  // 回転 pressed before
        w->setFocus();
        QTest::keyClick(w, key, mods);
        QVERIFY2(f.isVisible(), qPrintable(QStringLiteral("%1 on %2 (modifiers %3)")
                                               .arg(QKeySequence(key).toString(), w->objectName())
                                               .arg(mods.toInt())));
      }
  for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    f.show();
    f.ButtonClose->setFocus();
    QTest::keyClick(f.ButtonClose, key);
    QVERIFY(!f.isVisible());
  }
}

void THandControlTest::fullScreenTogglesAndEscLeaves() {
  TFormVorn& f = *FForm;
  const QString controls = ControlState(f);
  QTest::keyClick(&f, Qt::Key_F11);
  QVERIFY(f.isFullScreen());
  QTest::keyClick(&f, Qt::Key_Escape);
  QVERIFY(!f.isFullScreen());
  QTest::keyClick(&f, Qt::Key_F11);
  QTest::keyClick(&f, Qt::Key_F11);
  QVERIFY(!f.isFullScreen());
  // Left by the window manager, then Esc: Esc never goes into full screen.
  QTest::keyClick(&f, Qt::Key_F11);
  f.setWindowState(f.windowState() & ~Qt::WindowFullScreen);
  QTest::keyClick(&f, Qt::Key_Escape);
  QVERIFY(!f.isFullScreen());
  QCOMPARE(ControlState(f), controls);
}

QTEST_MAIN(THandControlTest)
#include "HandControlTest.moc"
