// The cut's construction in the window's 切断 dialog: 最初から, 次へ and 戻る
// step through it, 予想してから shows the given points alone until 答えを見る,
// each picture vorn-render's with the same steps, the step's line under
// the buttons; a plane moved has no steps and says why. Run at ratio 1 and,
// through QT_SCALE_FACTOR, at 2. 手順を保存… writes vorn-render's sheet.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "GuiTestUtil.h"
#include "Language.h"
#include "TextbookActions.h"

class TCutStepsTest : public TFormTest {
  Q_OBJECT

private slots:
  void stepsAsVornRenderDrawsThem();
  void savedStepsAreVornRendersSheet();

private:
  void Prepare() override;
  void Tidy() override { FDir.reset(); }
  // vorn-render's frame with Options at the window's angles and size, drawn
  // as the tick after the one before.
  QImage Rendered(QStringList Options);

  std::unique_ptr<QTemporaryDir> FDir;
};

void TCutStepsTest::Prepare() {
  FDir = std::make_unique<QTemporaryDir>();
  QTRY_VERIFY(FForm->View.OrbitLat >= 6);
  QTest::mouseClick(FForm->BtnTeishi, Qt::LeftButton);
}

QImage TCutStepsTest::Rendered(QStringList Options) {
  TFormVorn& f = *FForm;
  Options << "--scale" << QString::number(f.KivoImage1Host->PixelRatio()) << "--size"
          << QStringLiteral("%1x%2").arg(f.KivoImage1.Width()).arg(f.KivoImage1.Height()) << "-o"
          << FDir->filePath(QStringLiteral("frame.png")) << "--lat" << QString::number(f.View.OrbitLat - 3) << "--lon"
          << QString::number(f.View.OrbitLon) << "--frames" << "2";
  QProcess render;
  render.start(QStringLiteral(VORN_RENDER_PATH), Options);
  if (!render.waitForFinished(60000) || render.exitCode() != 0) {
    qWarning("%s", render.readAllStandardError().constData());
    return {};
  }
  return QImage(FDir->filePath(QStringLiteral("frame-0002.png"))).convertToFormat(QImage::Format_RGB32);
}

void TCutStepsTest::stepsAsVornRenderDrawsThem() {
  TFormVorn& f = *FForm;
  f.Textbook->CutAction->trigger();
  TCutDialog* cut = f.Textbook->CutDialog();
  QVERIFY(cut != nullptr && cut->isVisible());
  QVERIFY(!cut->StepsShown->isEnabled() && !cut->StepNext->isVisible());
  const QStringList points = {"AB:0.5", "AD:0.5", "G"};
  for (int k = 0; k < 3; ++k) {
    cut->Points[static_cast<std::size_t>(k)]->setFocus();
    QTest::keyClicks(cut->Points[static_cast<std::size_t>(k)], points[k]);
  }
  const QStringList pentagon = {"--cut", "AB:0.5,AD:0.5,G"};
  // Asked for, the steps start at the given points.
  QVERIFY(cut->StepsShown->isEnabled());
  cut->StepsShown->click();
  QVERIFY(cut->StepNext->isVisible() && cut->StepNext->isEnabled() && !cut->StepBack->isEnabled());
  QVERIFY2(cut->StepWords->text() == QStringLiteral("手順 0/6: 3点P, Q, Gが与えられている"), qPrintable(cut->StepWords->text()));
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered(pentagon + QStringList{"--steps", "--step", "0"}));
  cut->StepNext->click();
  cut->StepNext->click();
  cut->StepNext->click();
  cut->StepBack->click();
  QVERIFY2(cut->StepWords->text() == QStringLiteral("手順 2/6: 直線PQと辺CBの延長の交点をXとする（辺を延長して交点を求める）"),
           qPrintable(cut->StepWords->text()));
  QCOMPARE(f.Viewer.Tasks().Cut->StepShown, 2);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered(pentagon + QStringList{"--steps", "--step", "2"}));
  // The hidden part changed around the steps keeps them.
  cut->HideAway->click();
  QCOMPARE(f.Viewer.Tasks().Cut->StepShown, 2);
  cut->HideAway->click();
  // The guess: the points alone until the answer, the cut itself.
  cut->Guess->click();
  QVERIFY(!cut->StepNext->isEnabled() && cut->Answer->isEnabled());
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered(pentagon + QStringList{"--steps", "--guess"}));
  cut->Answer->click();
  QVERIFY(!cut->Guess->isChecked());
  QVERIFY(!cut->StepNext->isEnabled() && cut->StepBack->isEnabled());
  QVERIFY2(cut->StepWords->text().startsWith(QStringLiteral("手順 6/6: ")), qPrintable(cut->StepWords->text()));
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered(pentagon));
  // Put away at a step, the section shows as cut.
  cut->StepBack->click();
  cut->StepsShown->click();
  QVERIFY(!cut->StepNext->isVisible());
  QCOMPARE(f.Viewer.Tasks().Cut->StepShown, -1);
  cut->StepsShown->click();
  // A plane moved has no steps, and says why.
  cut->Shift->setValue(2);
  QVERIFY(!cut->StepFirst->isEnabled() && !cut->StepNext->isEnabled() && !cut->Guess->isEnabled());
  QVERIFY(cut->StepsShown->isEnabled());
  QVERIFY2(cut->StepWords->text().contains(QStringLiteral("動かさない")), qPrintable(cut->StepWords->text()));
}

namespace {

QByteArray FileBytes(const QString& Path) {
  QFile file(Path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void TCutStepsTest::savedStepsAreVornRendersSheet() {
  TFormVorn& f = *FForm;
  f.Textbook->CutAction->trigger();
  TCutDialog* cut = f.Textbook->CutDialog();
  QVERIFY(cut != nullptr && cut->isVisible());
  const QStringList points = {"AB:0.5", "AD:0.5", "G"};
  for (int k = 0; k < 3; ++k) {
    cut->Points[static_cast<std::size_t>(k)]->setFocus();
    QTest::keyClicks(cut->Points[static_cast<std::size_t>(k)], points[k]);
  }
  cut->StepsShown->click();
  QVERIFY(cut->StepsSave->isVisible() && cut->StepsSave->isEnabled());
  QTemporaryDir dir;
  // The sheet whatever step is shown, in the window's language.
  cut->StepNext->click();
  for (const bool english : {false, true}) {
    QVERIFY(UseLanguage(english ? TLanguage::English : TLanguage::Japanese));
    const QString mine = dir.filePath(english ? QStringLiteral("en.svg") : QStringLiteral("ja.svg"));
    QVERIFY(cut->SaveStepsTo(mine));
    const QString theirs = dir.filePath(QStringLiteral("render.svg"));
    QStringList options = {"--cut", "AB:0.5,AD:0.5,G", "--steps", "-o", theirs};
    if (english) options << "--lang" << "en";
    QCOMPARE(QProcess::execute(QStringLiteral(VORN_RENDER_PATH), options), 0);
    const QByteArray bytes = FileBytes(mine);
    QVERIFY(!bytes.isEmpty());
    QVERIFY2(bytes == FileBytes(theirs), english ? "en" : "ja");
    QVERIFY(bytes.contains(english ? "Step 6/6: " : "手順 6/6: "));
  }
  QVERIFY(UseLanguage(TLanguage::Japanese));
  const QString pdf = dir.filePath(QStringLiteral("steps.pdf"));
  QVERIFY(cut->SaveStepsTo(pdf));
  QVERIFY(FileBytes(pdf).startsWith("%PDF"));
  // A name of another kind, a folder missing, a plane moved: the error box,
  // nothing written.
  const int written = static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size());
  TBoxCatcher catcher;
  QVERIFY(!cut->SaveStepsTo(dir.filePath(QStringLiteral("steps.png"))));
  QVERIFY(!cut->SaveStepsTo(dir.filePath(QStringLiteral("missing/steps.svg"))));
  cut->Shift->setValue(2);
  QVERIFY(!cut->SaveStepsTo(dir.filePath(QStringLiteral("moved.svg"))));
  QCOMPARE(catcher.Count, 3);
  QVERIFY2(catcher.Text.contains(QStringLiteral("動かさない")), qPrintable(catcher.Text));
  QCOMPARE(static_cast<int>(QDir(dir.path()).entryList(QDir::Files).size()), written);
}

QTEST_MAIN(TCutStepsTest)
#include "CutStepsTest.moc"
