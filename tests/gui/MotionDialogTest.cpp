// 動点… in the window: the dialog's fields drive the motion, whose picture
// is vorn-render's for the window's link; the measure and the formulas
// exact; the slider reaches the tenths and the end; a wrong field is said
// and leaves the picture; 再生 runs with the timer (and says why it stands
// still while the solid does), 停止 keeps the time; the graph is saved;
// a link's motion fills the fields; closed, the designed frame returns.
// Run at ratio 1 and, through QT_SCALE_FACTOR, at 2.
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "ChosenView.h"
#include "GuiTestUtil.h"
#include "LinkActions.h"
#include "MotionTask.h"
#include "TextbookActions.h"

class TMotionDialogTest : public TFormTest {
  Q_OBJECT

public:
  TMotionDialogTest() : TFormTest(false) {}

private slots:
  void fieldsDriveTheMotionAsVornRenderDrawsIt();
  void theSliderAWrongFieldAndTheRun();
  void theGraphSaved();
  void aLinksMotionFillsTheFields();

private:
  [[nodiscard]] bool StartWith(const QString& Link);
  // vorn-render's picture of the link at the window's size and ratio.
  QImage Rendered(const QString& Link);
  // The link of what the window shows, as リンクをコピー hands it over.
  QString CopiedLink();
  TMotionDialog& Opened();
  static void Type(QLineEdit* Field, const QString& Text);

  QTemporaryDir FDir;
};

bool TMotionDialogTest::StartWith(const QString& Link) {
  QApplication::setQuitOnLastWindowClosed(false);
  FForm = std::make_unique<TFormVorn>();
  FForm->ShowView(ViewOfLink(Link.toStdString()));
  FForm->show();
  if (!QTest::qWaitForWindowExposed(FForm.get())) return false;
  return QTest::qWaitFor([this] { return FForm->BtnKaiten->isEnabled(); }, 5000);
}

QImage TMotionDialogTest::Rendered(const QString& Link) {
  TFormVorn& f = *FForm;
  const QString out = FDir.filePath(QStringLiteral("link.png"));
  QProcess render;
  render.start(QStringLiteral(VORN_RENDER_PATH),
               {"--link", Link, "--scale", QString::number(f.KivoImage1Host->PixelRatio()), "--size",
                QStringLiteral("%1x%2").arg(f.KivoImage1.Width()).arg(f.KivoImage1.Height()), "-o", out});
  if (!render.waitForFinished(60000) || render.exitCode() != 0) {
    qWarning("%s", render.readAllStandardError().constData());
    return {};
  }
  return QImage(out).convertToFormat(QImage::Format_RGB32);
}

QString TMotionDialogTest::CopiedLink() {
  FForm->Links->CopyLinkAction->trigger();
  const QString copied = QGuiApplication::clipboard()->text();
  // vorn's command line that opens it: vorn '?…'.
  return copied.mid(6, copied.size() - 7);
}

TMotionDialog& TMotionDialogTest::Opened() {
  FForm->Textbook->MotionAction->trigger();
  TMotionDialog* dialog = FForm->Textbook->MotionDialog();
  if (dialog == nullptr || !dialog->isVisible()) qFatal("the dialog did not open");
  return *dialog;
}

void TMotionDialogTest::Type(QLineEdit* Field, const QString& Text) {
  Field->setFocus();
  Field->selectAll();
  if (Text.isEmpty()) QTest::keyClick(Field, Qt::Key_Delete);
  else QTest::keyClicks(Field, Text);
}

void TMotionDialogTest::fieldsDriveTheMotionAsVornRenderDrawsIt() {
  QVERIFY(StartWith(QStringLiteral("?solid=cube&lat=30&lon=60&stopped")));
  const QImage designed = ToImage(FForm->KivoImage1.Canvas());
  TMotionDialog& d = Opened();
  // It starts with a point to change, shown at once.
  QCOMPARE(d.Points[0].Name->text(), QStringLiteral("P"));
  QVERIFY(FForm->Viewer.Tasks().Motion.has_value());
  Type(d.Points[0].Chain, QStringLiteral("A-B-C-D"));
  Type(d.Points[0].Speed, QStringLiteral("1"));
  Type(d.Edge, QStringLiteral("6"));
  Type(d.Unit, QStringLiteral("cm"));
  Type(d.Figure, QStringLiteral("AEP"));
  Type(d.At, QStringLiteral("5/2"));
  QCOMPARE(d.Measure->text(), QStringLiteral("t = 5/2 秒: 面積 = 15/2 cm²"));
  QVERIFY2(d.Formulas->text().startsWith(QStringLiteral("y = ")), qPrintable(d.Formulas->text()));
  QVERIFY2(d.Formulas->text().contains(QStringLiteral("(0 ≤ x ≤ 6)")), qPrintable(d.Formulas->text()));
  QCOMPARE(d.Formulas->text().count(QLatin1Char('\n')), 2);
  QCOMPARE(d.Time->maximum(), 180);
  QCOMPARE(d.Time->value(), 25);
  const std::optional<TMotionState> motion = FForm->Viewer.Tasks().Motion;
  QVERIFY(motion && MotionTimeNow(*motion) == TRational(5, 2));
  // The link holds it whole, and vorn-render draws the window's picture of it.
  const QString link = CopiedLink();
  QVERIFY2(link.contains(QStringLiteral("move=P:A-B-C-D")), qPrintable(link));
  QVERIFY(ToImage(FForm->KivoImage1.Canvas()) == Rendered(link));
  // The graph beside it, and without it the points alone.
  d.Graph->click();
  QVERIFY(!FForm->Viewer.Tasks().Motion->Graph);
  QVERIFY(ToImage(FForm->KivoImage1.Canvas()) == Rendered(CopiedLink()));
  // Closed, the designed frame again.
  d.close();
  QVERIFY(!FForm->Viewer.Tasks().Motion.has_value());
  QVERIFY(ToImage(FForm->KivoImage1.Canvas()) == designed);
}

void TMotionDialogTest::theSliderAWrongFieldAndTheRun() {
  QVERIFY(StartWith(QStringLiteral("?solid=cube&stopped")));
  TMotionDialog& d = Opened();
  Type(d.Points[0].Chain, QStringLiteral("A-B-C"));
  Type(d.Figure, QStringLiteral("AEP"));
  QCOMPARE(d.Time->maximum(), 120);
  // A tenth a step, to the end.
  d.Time->setValue(25);
  QCOMPARE(d.At->text(), QStringLiteral("5/2"));
  d.Time->setValue(d.Time->maximum());
  QCOMPARE(d.At->text(), QStringLiteral("12"));
  QVERIFY(MotionTimeNow(*FForm->Viewer.Tasks().Motion) == 12);
  // A wrong field says which, and the picture stays.
  const TTaskState before = FForm->Viewer.Tasks();
  const QImage picture = ToImage(FForm->KivoImage1.Canvas());
  Type(d.Points[0].Chain, QStringLiteral("A-C"));
  QVERIFY2(d.Words->text().contains(QStringLiteral("A と C を結ぶ辺は")), qPrintable(d.Words->text()));
  QVERIFY(!d.SaveGraph->isEnabled());
  QVERIFY(FForm->Viewer.Tasks() == before);
  QVERIFY(ToImage(FForm->KivoImage1.Canvas()) == picture);
  Type(d.Points[0].Chain, QStringLiteral("A-B-C"));
  QVERIFY(d.SaveGraph->isEnabled());
  // 再生 from the end runs from the start; while the solid stands still it
  // says why the points wait.
  d.Play->click();
  QVERIFY(d.Play->isChecked());
  QCOMPARE(d.Play->text(), QStringLiteral("停止"));
  QVERIFY(FForm->Viewer.Tasks().Motion->Run > 0);
  QVERIFY(MotionTimeNow(*FForm->Viewer.Tasks().Motion) == 0);
  QVERIFY(d.Stopped->isVisible());
  QTest::mouseClick(FForm->BtnKaiten, Qt::LeftButton);
  QVERIFY(!d.Stopped->isVisible());
  QTRY_VERIFY(MotionTimeNow(*FForm->Viewer.Tasks().Motion) > 0);
  QTRY_VERIFY(d.Time->value() > 0);
  // 停止 keeps the time it stood at.
  d.Play->click();
  QVERIFY(!d.Play->isChecked());
  const TMotionState still = *FForm->Viewer.Tasks().Motion;
  QCOMPARE(still.Run, 0);
  QCOMPARE(d.At->text(), QString::fromStdString(TimeWords(MotionTimeNow(still))));
  QCOMPARE(d.Play->text(), QStringLiteral("再生"));
}

void TMotionDialogTest::theGraphSaved() {
  QVERIFY(StartWith(QStringLiteral("?solid=cube&stopped")));
  TMotionDialog& d = Opened();
  Type(d.Points[0].Chain, QStringLiteral("A-B-C-D"));
  Type(d.Figure, QStringLiteral("AEP"));
  const QString csv = FDir.filePath(QStringLiteral("graph.csv"));
  QVERIFY(d.SaveGraphTo(csv));
  QFile file(csv);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray values = file.readAll();
  QVERIFY2(values.startsWith("x"), values.left(80).constData());
  QVERIFY(values.count('\n') > 3);
  for (const QString& name : {QStringLiteral("graph.svg"), QStringLiteral("graph.png")}) {
    const QString path = FDir.filePath(name);
    QVERIFY(d.SaveGraphTo(path));
    QVERIFY(QFile(path).size() > 100);
  }
}

void TMotionDialogTest::aLinksMotionFillsTheFields() {
  const QString link = QStringLiteral(
      "?solid=cube&move=P:B-C-D&move=Q:A-E@1/2&move-edge=6cm&move-figure=AEBP&move-at=5/2&stopped");
  QVERIFY(StartWith(link));
  const TTaskState shown = FForm->Viewer.Tasks();
  TMotionDialog& d = Opened();
  QCOMPARE(d.Points[0].Name->text(), QStringLiteral("P"));
  QCOMPARE(d.Points[0].Chain->text(), QStringLiteral("B-C-D"));
  QCOMPARE(d.Points[1].Name->text(), QStringLiteral("Q"));
  QCOMPARE(d.Points[1].Speed->text(), QStringLiteral("1/2"));
  QCOMPARE(d.Edge->text(), QStringLiteral("6"));
  QCOMPARE(d.Unit->text(), QStringLiteral("cm"));
  QCOMPARE(d.Figure->text(), QStringLiteral("AEBP"));
  QCOMPARE(d.At->text(), QStringLiteral("5/2"));
  QCOMPARE(d.Measure->text(), QStringLiteral("t = 5/2 秒: 体積 = 15 cm³"));
  QVERIFY(FForm->Viewer.Tasks() == shown);
}

QTEST_MAIN(TMotionDialogTest)
#include "MotionDialogTest.moc"
