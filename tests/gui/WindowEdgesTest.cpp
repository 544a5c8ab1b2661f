// The window where it meets the window system and the keyboard: size
// changes draw the frame again, a picture that cannot grow keeps the old
// one, the point looked at answers keys and the wheel with its text in
// view, a click in the outline list selects what it hits, Enter presses a
// focused button, and the window keeps its designed minimum size.
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "CheckListBox.h"
#include "FormVorn.h"
#include "Frame.h"
#include "GuiTestUtil.h"
#include "ImageHost.h"
#include "Panel.h"
#include "ProgramStart.h"
#include "UpDown.h"

namespace {

// Columns of a picture with dark (text) pixels, inside a border of Inset.
std::pair<int, int> InkColumns(const QImage& image, int Inset) {
  int first = image.width(), last = -1;
  for (int y = Inset; y < image.height() - Inset; ++y)
    for (int x = Inset; x < image.width() - Inset; ++x)
      if (qGray(image.pixel(x, y)) < 96) first = std::min(first, x), last = std::max(last, x);
  return {first, last};
}

}  // namespace

class TWindowEdgesTest : public TFormTest {
  Q_OBJECT

private slots:
  void resizeDrawsTheFrameAgain_data();
  void resizeDrawsTheFrameAgain();
  void pictureThatCannotGrowKeepsTheOldOne();
  void failedRedrawAfterResizeWaitsForTheResizeToEnd();
  void coordinateTextStaysBesideTheArrows();
  void coordinateKeysStepThePointLookedAt();
  void wheelStepsThePointLookedAt();
  void outlineClickSelectsWhatItHits();
  void enterAndSpacePressAFocusedButton();
  void windowKeepsItsDesignedMinimumSize();
  void japaneseFontIsFound();
};

void TWindowEdgesTest::resizeDrawsTheFrameAgain_data() {
  QTest::addColumn<bool>("running");
  QTest::newRow("stopped") << false;
  QTest::newRow("running") << true;
}

void TWindowEdgesTest::resizeDrawsTheFrameAgain() {
  QFETCH(bool, running);
  TFormVorn& f = *FForm;
  QTRY_VERIFY(f.View.OrbitLat >= 6);
  if (!running) QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  f.showNormal();
  // Larger and smaller, in both directions; each time the shown picture is
  // the frame of the current angles, centred in the new area.
  for (const QSize size : {QSize(1000, 700), QSize(760, 560), QSize(1200, 520), QSize(711, 500)}) {
    const int lat = f.View.OrbitLat, lon = f.View.OrbitLon;
    f.resize(size);
    const QSize area(size.width() - 186, size.height());
    const QImage shown = Shown(f);
    QCOMPARE(shown.size(), area);
    QCOMPARE(f.View.OrbitLat, lat);  // no orbit step: the animation's sequence goes on unchanged
    QCOMPARE(f.View.OrbitLon, lon);
    QVERIFY2(shown == HeadlessFrame(area, f.View), qPrintable(QStringLiteral("at %1x%2").arg(area.width()).arg(area.height())));
    if (running) {
      QTRY_VERIFY(f.View.OrbitLat != lat);
    }
  }
  QCOMPARE(f.Timer1->isActive(), running);
}

void TWindowEdgesTest::pictureThatCannotGrowKeepsTheOldOne() {
  TFormVorn& f = *FForm;
  QTRY_VERIFY(f.View.OrbitLat >= 6);
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  const QImage before = Shown(f);
  const QSize picture(f.KivoImage1.Width(), f.KivoImage1.Height());
  TBoxCatcher catcher;
  // More pixels than a picture can have, as the steps of one drag of the
  // window's edge: one box tells of them all.
  for (const int side : {70000, 70001, 70002}) f.KivoImage1Host->resize(side, side);
  QCOMPARE(QSize(f.KivoImage1.Width(), f.KivoImage1.Height()), picture);
  QCOMPARE(QSize(f.KivoImage1.Canvas().Width(), f.KivoImage1.Canvas().Height()), picture);
  QTRY_COMPARE(catcher.Count, 1);
  QCOMPARE(catcher.Title, QStringLiteral("Vorn"));
  QCOMPARE(catcher.Text, QStringLiteral("メモリが足りません"));
  QCOMPARE(f.KivoImage1Host->grab(QRect(QPoint(0, 0), picture)).toImage().convertToFormat(QImage::Format_RGB32),
           before);
  // The program goes on: a size that can be had draws again, and the
  // animation runs.
  f.showNormal();
  f.resize(800, 600);
  QCOMPARE(f.KivoImage1.Width(), 800 - 186);
  QTest::mouseClick(f.BtnKaiten, Qt::LeftButton);
  const int lat = f.View.OrbitLat;
  QTRY_VERIFY(f.View.OrbitLat != lat);
  QCOMPARE(catcher.Count, 1);
}

// A frame that fails to draw again after a resize tells of it once the
// resize is over, not from inside it.
void TWindowEdgesTest::failedRedrawAfterResizeWaitsForTheResizeToEnd() {
  TFormVorn& f = *FForm;
  QTRY_VERIFY(f.View.OrbitLat >= 3);
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  const std::uint8_t solid = f.View.SolidNo;
  f.View.SolidNo = 0;  // no such solid: drawing it fails
  TBoxCatcher catcher;
  f.KivoImage1Host->resize(f.KivoImage1Host->width() + 10, f.KivoImage1Host->height());
  QCOMPARE(catcher.Count, 0);
  QTRY_COMPARE(catcher.Count, 1);
  f.View.SolidNo = solid;
}

void TWindowEdgesTest::coordinateTextStaysBesideTheArrows() {
  TFormVorn& f = *FForm;
  const std::pair<QLineEdit*, TUpDown*> fields[] = {
      {f.EdtObjectX, f.UpdObjectX}, {f.EdtObjectY, f.UpdObjectY}, {f.EdtObjectZ, f.UpdObjectZ}};
  for (const auto& [edit, upDown] : fields) {
    // The widest text the field shows.
    edit->setText(QStringLiteral("-1.00").replace(QLatin1Char('.'), QLocale::system().decimalPoint()));
    edit->setCursorPosition(0);
    // The text as the field draws it, and as it looks drawn freely in the same font.
    const std::pair<int, int> inField = InkColumns(edit->grab().toImage(), 2);
    QImage free(120, edit->height(), QImage::Format_RGB32);
    free.fill(Qt::white);
    QPainter painter(&free);
    painter.setFont(edit->font());
    painter.setPen(Qt::black);
    painter.drawText(QPoint(20, QFontMetrics(edit->font()).ascent() + 3), edit->text());
    painter.end();
    const std::pair<int, int> whole = InkColumns(free, 0);
    const QString name = edit->objectName();
    // All of it inside the field, and left of the arrows.
    QVERIFY2(inField.first >= 2, qPrintable(name));
    QVERIFY2(inField.second - inField.first == whole.second - whole.first, qPrintable(name));
    QVERIFY2(edit->x() + inField.second < upDown->x(), qPrintable(name));
    // The controls keep their places and sizes.
    QCOMPARE(edit->size(), QSize(40, 20));
    QCOMPARE(upDown->size(), QSize(12, 24));
  }
}

void TWindowEdgesTest::coordinateKeysStepThePointLookedAt() {
  TFormVorn& f = *FForm;
  QLineEdit* edit = f.EdtObjectY;
  edit->setFocus();
  const auto press = [edit](Qt::Key Key, int Times = 1) {
    for (int i = 0; i < Times; ++i) QTest::keyClick(edit, Key);
  };
  const auto expect = [&](int Position) {
    QCOMPARE(f.UpdObjectY->Position(), Position);
    QCOMPARE(f.View.LookAt.Y, Position / 100.0);
    QCOMPARE(edit->text(), QString::number(Position / 100.0, 'f', 2).replace(QLatin1Char('.'), QLocale::system().decimalPoint()));
  };
  press(Qt::Key_Up, 3);
  expect(3);
  press(Qt::Key_Down);
  expect(2);
  press(Qt::Key_PageUp);
  expect(12);
  press(Qt::Key_PageDown, 2);
  expect(-8);
  QTest::keyClicks(edit, QStringLiteral("5x"));  // typing does nothing
  expect(-8);
  press(Qt::Key_PageUp, 15);
  expect(100);
  press(Qt::Key_Up);
  expect(100);
  press(Qt::Key_PageDown, 25);
  expect(-100);
  QCOMPARE(f.View.LookAt.X, 0.0);
  QCOMPARE(f.View.LookAt.Z, 0.0);
}

void TWindowEdgesTest::wheelStepsThePointLookedAt() {
  TFormVorn& f = *FForm;
  Wheel(f.EdtObjectZ, 120);  // over the field
  QCOMPARE(f.UpdObjectZ->Position(), 1);
  Wheel(f.UpdObjectZ->DownButton(), -240);  // over its arrows
  QCOMPARE(f.UpdObjectZ->Position(), -1);
  Wheel(f.UpdObjectZ, 60);  // half a notch waits for the other half
  QCOMPARE(f.UpdObjectZ->Position(), -1);
  Wheel(f.UpdObjectZ, 60);
  QCOMPARE(f.UpdObjectZ->Position(), 0);
  QCOMPARE(f.View.LookAt.Z, 0.0);
  QCOMPARE(f.EdtObjectZ->text(), QStringLiteral("0.00").replace(QLatin1Char('.'), QLocale::system().decimalPoint()));
}

void TWindowEdgesTest::outlineClickSelectsWhatItHits() {
  TFormVorn& f = *FForm;
  TCheckListBox* list = f.ClbKatachi;
  const auto boxOf = [list](int Index) {
    const QRect item = list->visualItemRect(list->item(Index));
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
    return QPoint(item.left() + margin + indicator / 2, item.center().y());
  };
  QVERIFY(list->currentRow() != 2);
  // A click on a box toggles it and makes its item the current one...
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, boxOf(2));
  QVERIFY(list->Checked(2));
  QCOMPARE(list->currentRow(), 2);
  QCOMPARE(f.View.ShapeModes, (TShapeModes{TShapeMode::Regular, TShapeMode::Midpoint}));
  // ...so Space toggles that same item back.
  QTest::keyClick(list, Qt::Key_Space);
  QVERIFY(!list->Checked(2));
  QCOMPARE(f.View.ShapeModes, TShapeModes{TShapeMode::Regular});
  // A click on an item's text selects it and leaves its mark.
  const QRect text = list->visualItemRect(list->item(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(text.right() - 10, text.center().y()));
  QCOMPARE(list->currentRow(), 1);
  QVERIFY(!list->Checked(1));
  QTest::keyClick(list, Qt::Key_Space);
  QVERIFY(list->Checked(1));
}

void TWindowEdgesTest::enterAndSpacePressAFocusedButton() {
  TFormVorn& f = *FForm;
  f.BtnTeishi->setFocus();
  QTest::keyClick(f.BtnTeishi, Qt::Key_Return);
  QVERIFY(!f.Timer1->isActive());
  QVERIFY(f.BtnKaiten->hasFocus());
  QTest::keyClick(f.BtnKaiten, Qt::Key_Enter);
  QVERIFY(f.Timer1->isActive());
  QTest::keyClick(f.BtnTeishi, Qt::Key_Space);
  QVERIFY(!f.Timer1->isActive());
}

void TWindowEdgesTest::windowKeepsItsDesignedMinimumSize() {
  TFormVorn& f = *FForm;
  f.showNormal();
  f.resize(300, 200);
  QCOMPARE(f.size(), QSize(711, 500));
  // Every control of the panel above the button bar.
  for (TPanel* p : {f.PnlObject, f.PnlSpeed}) QVERIFY(p->geometry().bottom() < f.PnlDousa->geometry().top());
}

void TWindowEdgesTest::japaneseFontIsFound() { QVERIFY(HasJapaneseFont()); }

QTEST_MAIN(TWindowEdgesTest)
#include "WindowEdgesTest.moc"
