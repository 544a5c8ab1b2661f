// Counting in the window: 数える… opens its dialog, 次へ lights one corner
// after another as vorn-render draws the same count, 辺 counts the edges
// to the end, where the words work V − E + F out, and closing the dialog
// ends the count. Run at ratio 1 and, through QT_SCALE_FACTOR, at 2.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "CountDialog.h"
#include "GuiTestUtil.h"

class TCountTest : public TFormTest {
  Q_OBJECT

private slots:
  void stepByStepAsVornRenderDrawsIt();

private:
  void Prepare() override;
  void Tidy() override { FDir.reset(); }
  QImage Rendered(QStringList Options);
  std::unique_ptr<QTemporaryDir> FDir;
};

void TCountTest::Prepare() {
  FDir = std::make_unique<QTemporaryDir>();
  QTRY_VERIFY(FForm->View.OrbitLat >= 6);
  QTest::mouseClick(FForm->BtnTeishi, Qt::LeftButton);
}

QImage TCountTest::Rendered(QStringList Options) {
  TFormVorn& f = *FForm;
  const QString out = FDir->filePath(QStringLiteral("frame.png"));
  Options << "--scale" << QString::number(f.KivoImage1Host->PixelRatio()) << "--size"
          << QStringLiteral("%1x%2").arg(f.KivoImage1.Width()).arg(f.KivoImage1.Height()) << "-o" << out << "--lat"
          << QString::number(f.View.OrbitLat - 3) << "--lon" << QString::number(f.View.OrbitLon) << "--frames" << "2";
  QProcess render;
  render.start(QStringLiteral(VORN_RENDER_PATH), Options);
  if (!render.waitForFinished(60000) || render.exitCode() != 0) {
    qWarning("%s", render.readAllStandardError().constData());
    return {};
  }
  return QImage(FDir->filePath(QStringLiteral("frame-0002.png"))).convertToFormat(QImage::Format_RGB32);
}

void TCountTest::stepByStepAsVornRenderDrawsIt() {
  TFormVorn& f = *FForm;
  auto* action = dynamic_cast<TCountAction*>(f.findChild<QObject*>(QStringLiteral("CountAction")));
  QVERIFY(action != nullptr);
  action->Action->trigger();
  TCountDialog* dialog = action->Dialog();
  QVERIFY(dialog != nullptr && dialog->isVisible());
  QVERIFY(f.Viewer.Tasks().Count.has_value());
  for (int k = 0; k < 5; ++k) QTest::mouseClick(dialog->Next, Qt::LeftButton);
  QCOMPARE(f.Viewer.Tasks().Count->Counted, 5);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--count", "corners", "--count-at", "5"}));
  QTest::mouseClick(dialog->Back, Qt::LeftButton);
  QCOMPARE(f.Viewer.Tasks().Count->Counted, 4);
  // Another kind starts from none and counts to the end: 12 edges.
  QTest::mouseClick(dialog->What[1], Qt::LeftButton);
  QCOMPARE(f.Viewer.Tasks().Count->Counted, 0);
  for (int k = 0; k < 14; ++k)
    if (dialog->Next->isEnabled()) QTest::mouseClick(dialog->Next, Qt::LeftButton);
  QCOMPARE(f.Viewer.Tasks().Count->Counted, 12);
  QVERIFY(!dialog->Next->isEnabled());
  QVERIFY2(dialog->Words->text().contains(QStringLiteral("8 − 12 + 6")), qPrintable(dialog->Words->text()));
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--count", "edges", "--count-at", "12"}));
  QTest::mouseClick(dialog->First, Qt::LeftButton);
  QCOMPARE(f.Viewer.Tasks().Count->Counted, 0);
  dialog->close();
  QVERIFY(!f.Viewer.Tasks().Count.has_value());
}

QTEST_MAIN(TCountTest)
#include "CountTest.moc"
