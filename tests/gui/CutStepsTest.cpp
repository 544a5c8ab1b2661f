// The cut's construction in the window's 切断 dialog: 最初から, 次へ and 戻る
// step through it, 予想してから shows the given points alone until 答えを見る,
// each picture vorn-render's with the same steps, the step's line under
// the buttons; a plane moved has no steps and says why. Run at ratio 1 and,
// through QT_SCALE_FACTOR, at 2.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "GuiTestUtil.h"
#include "TextbookActions.h"

class TCutStepsTest : public TFormTest {
  Q_OBJECT

private slots:
  void stepsAsVornRenderDrawsThem();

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

QTEST_MAIN(TCutStepsTest)
#include "CutStepsTest.moc"
