// The textbook's tasks in the window, each shown as vorn-render draws it:
// the corners' letters; a cut whose points are clicked on the picture (a
// corner, an edge's middle) or typed, with the part cut away hidden, and
// wrong points said in one line with the solid left whole; the views
// turned by their slider and saved; the family on its slider and running;
// the dual. Closing a dialog brings the designed frame back; a run while
// stopped says why it stands still. The cut stays when the views' dialog
// takes the cut's place, and shows on the views and their sheet, one piece
// alone too; closed by its button, the cut ends. Run at ratio 1 and, through QT_SCALE_FACTOR, at 2.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "CornerLetters.h"
#include "GuiTestUtil.h"
#include "RadioGroup.h"
#include "SolidActions.h"
#include "SolidFamily.h"
#include "SolidTables.h"
#include "TextbookActions.h"

class TTextbookTest : public TFormTest {
  Q_OBJECT

private slots:
  void lettersAsVornRenderDrawsThem();
  void aCutChosenByClicksAndTyping();
  void wrongPointsAreSaidAndCutNothing_data();
  void wrongPointsAreSaidAndCutNothing();
  void theViewsTurnedAndSaved();
  void theCutStaysWhenTheViewsOpen();
  void theFamilyOnItsSliderAndRunning();
  void theDualOverTheSolid();
  void aPathTypedAsVornRenderDrawsIt();

private:
  void Prepare() override;
  void Tidy() override { FDir.reset(); }
  // vorn-render's frame with Options at the window's angles and size, drawn
  // as the tick after the one before (or alone, Still, where no angle counts).
  QImage Rendered(QStringList Options, bool Still = false);
  // The designed frame the window would show now.
  QImage Designed();
  // A click on the picture where the world point P is drawn.
  void ClickAt(const TPoint3D& P);

  std::unique_ptr<QTemporaryDir> FDir;
};

void TTextbookTest::Prepare() {
  FDir = std::make_unique<QTemporaryDir>();
  QTRY_VERIFY(FForm->View.OrbitLat >= 6);
  QTest::mouseClick(FForm->BtnTeishi, Qt::LeftButton);
}

QImage TTextbookTest::Rendered(QStringList Options, bool Still) {
  TFormVorn& f = *FForm;
  const QString out = FDir->filePath(QStringLiteral("frame.png"));
  Options << "--scale" << QString::number(f.KivoImage1Host->PixelRatio()) << "--size"
          << QStringLiteral("%1x%2").arg(f.KivoImage1.Width()).arg(f.KivoImage1.Height()) << "-o" << out;
  if (!Still)
    Options << "--lat" << QString::number(f.View.OrbitLat - 3) << "--lon" << QString::number(f.View.OrbitLon)
            << "--frames" << "2";
  QProcess render;
  render.start(QStringLiteral(VORN_RENDER_PATH), Options);
  if (!render.waitForFinished(60000) || render.exitCode() != 0) {
    qWarning("%s", render.readAllStandardError().constData());
    return {};
  }
  const QString file = FDir->filePath(Still ? QStringLiteral("frame.png") : QStringLiteral("frame-0002.png"));
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

QImage TTextbookTest::Designed() {
  TFormVorn& f = *FForm;
  TViewer viewer(f.KivoImage1.Width(), f.KivoImage1.Height());
  viewer.SetPixelRatio(f.KivoImage1Host->PixelRatio());
  viewer.View = f.View;
  viewer.Redraw();
  viewer.Redraw();
  return ToImage(viewer.Image.Canvas());
}

void TTextbookTest::ClickAt(const TPoint3D& P) {
  TFormVorn& f = *FForm;
  double px = 0, py = 0;
  std::int32_t x = 0, y = 0;
  f.KivoImage1.WorldToPlane(P.X, P.Y, P.Z, px, py);
  f.KivoImage1.PlaneToPixel(px, py, x, y);
  const double ratio = f.KivoImage1Host->PixelRatio();
  QTest::mouseClick(f.KivoImage1Host, Qt::LeftButton, {},
                    QPoint(static_cast<int>(std::lround(x / ratio)), static_cast<int>(std::lround(y / ratio))));
}

void TTextbookTest::lettersAsVornRenderDrawsThem() {
  TFormVorn& f = *FForm;
  f.Textbook->LettersAction->trigger();
  QVERIFY(f.Viewer.Tasks().Letters);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--letters"}));
  f.Textbook->LettersAction->trigger();
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Designed());
}

void TTextbookTest::aCutChosenByClicksAndTyping() {
  TFormVorn& f = *FForm;
  f.Textbook->CutAction->trigger();
  TCutDialog* cut = f.Textbook->CutDialog();
  QVERIFY(cut != nullptr && cut->isVisible());
  QVERIFY2(cut->Words->text().contains(QStringLiteral("三つの点を選びます")), qPrintable(cut->Words->text()));
  const TCornerLetters& letters = CornerLetters(2);
  const auto corner = [&](char c) { return Vertices(letters.VertexOf(c)); };
  // A corner, then an edge's middle; a drag picks nothing.
  ClickAt(corner('B'));
  QCOMPARE(cut->Points[0]->text(), QStringLiteral("B"));
  QCOMPARE(cut->Current(), 1);
  QTest::mousePress(f.KivoImage1Host, Qt::LeftButton, {}, QPoint(40, 40));
  QTest::mouseMove(f.KivoImage1Host, QPoint(80, 60));
  QTest::mouseRelease(f.KivoImage1Host, Qt::LeftButton, {}, QPoint(80, 60));
  QCOMPARE(cut->Points[1]->text(), QString());
  ClickAt(Mix(0.5, corner('A'), 0.5, corner('D')));
  QCOMPARE(cut->Points[1]->text(), QStringLiteral("AD:0.5"));
  // Typed, and moved back to the textbook's triangle B, D, E.
  cut->Points[1]->setFocus();
  cut->Points[1]->selectAll();
  QTest::keyClicks(cut->Points[1], QStringLiteral("d"));
  cut->Points[2]->setFocus();
  QTest::keyClicks(cut->Points[2], QStringLiteral("E"));
  QVERIFY2(cut->Words->text().contains(QStringLiteral("正三角形")), qPrintable(cut->Words->text()));
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--cut", "B,D,E"}));
  // The facts exact with the pieces; the first piece's corner A measured
  // and the face ABCD until others are chosen by the keys.
  QVERIFY2(cut->Words->text().contains(QStringLiteral("\n体積の比：1:5")), qPrintable(cut->Words->text()));
  QCOMPARE(cut->Corner->count(), 8);
  QCOMPARE(cut->Face->count(), 6);
  QCOMPARE(cut->CornerWords->text(), QStringLiteral("Aから切断面までの距離: √3/3 ≈ 0.577350"));
  QCOMPARE(cut->FaceWords->text(), QStringLiteral("面ABCDとの角: cos = √3/3（54.74°）"));
  cut->Corner->setFocus();
  QTest::keyClick(cut->Corner, Qt::Key_End);
  QTest::keyClick(cut->Corner, Qt::Key_Up);
  QCOMPARE(cut->CornerWords->text(), QStringLiteral("Gから切断面までの距離: 2√3/3 ≈ 1.154701"));
  cut->Face->setFocus();
  QTest::keyClick(cut->Face, Qt::Key_End);
  QCOMPARE(cut->FaceWords->text(), QStringLiteral("面EFGHとの角: cos = √3/3（54.74°）"));
  cut->HideAway->click();
  // The corner chosen stays chosen as the cut changes.
  QCOMPARE(cut->CornerWords->text(), QStringLiteral("Gから切断面までの距離: 2√3/3 ≈ 1.154701"));
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--cut", "B,D,E", "--cut-away", "hidden"}));
  // Both pieces pulled half an edge apart, the other one alone, and their
  // run apart and back; then as cut again.
  cut->Pieces->setCurrentIndex(1);
  cut->Apart->setValue(5);
  QCOMPARE(cut->ApartValue->text(), QStringLiteral("0.5 辺"));
  QVERIFY(ToImage(f.KivoImage1.Canvas()) ==
          Rendered({"--cut", "B,D,E", "--cut-away", "hidden", "--piece", "both", "--cut-apart", "0.5"}));
  cut->Pieces->setCurrentIndex(3);
  QCOMPARE(cut->Pieces->currentText(), QStringLiteral("もう片方"));
  QVERIFY(ToImage(f.KivoImage1.Canvas()) ==
          Rendered({"--cut", "B,D,E", "--cut-away", "hidden", "--piece", "2", "--cut-apart", "0.5"}));
  cut->ApartRun->click();
  QCOMPARE(f.Viewer.Tasks().Cut->ApartRun, CutApartRunTicks);
  QCOMPARE(CutApartNow(*f.Viewer.Tasks().Cut), 0.5);
  cut->ApartRun->click();
  cut->Apart->setValue(0);
  cut->Pieces->setCurrentIndex(0);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--cut", "B,D,E", "--cut-away", "hidden"}));
  // The facts tell the section while cut.
  QVERIFY(f.SolidActions->FactsText().contains(QStringLiteral("切断面：正三角形")));
  // Moved two tenths towards the centre: a hexagon now.
  cut->Shift->setValue(-3);
  QVERIFY2(cut->Words->text().contains(QStringLiteral("六角形")), qPrintable(cut->Words->text()));
  QCOMPARE(cut->ShiftValue->text(), QStringLiteral("-0.3 辺"));
  // Another solid: cut anew by the same letters.
  QTest::mouseClick(f.RdoMensuu->Button(3), Qt::LeftButton);
  QVERIFY(f.Viewer.Tasks().Cut && f.Viewer.Tasks().Cut->SolidNo == 4);
  // Its corners and faces listed, G still chosen; on the octahedron, none
  // of whose corners G is, the default again.
  QCOMPARE(cut->Corner->count(), 20);
  QCOMPARE(cut->Face->count(), 12);
  QCOMPARE(cut->Corner->currentText(), QStringLiteral("G"));
  QTest::mouseClick(f.RdoMensuu->Button(2), Qt::LeftButton);
  QCOMPARE(cut->Corner->count(), 6);
  QCOMPARE(cut->Face->count(), 8);
  QVERIFY(cut->Corner->currentText() != QStringLiteral("G"));
  QVERIFY2(cut->CornerWords->text().startsWith(cut->Corner->currentText() + QStringLiteral("から")),
           qPrintable(cut->CornerWords->text()));
  QTest::mouseClick(f.RdoMensuu->Button(1), Qt::LeftButton);
  cut->close();
  QVERIFY(!f.Viewer.Tasks().Cut);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Designed());
}

void TTextbookTest::wrongPointsAreSaidAndCutNothing_data() {
  QTest::addColumn<QString>("Points");
  QTest::addColumn<QString>("Says");
  QTest::newRow("no such corner") << "B,Z,E" << "点 2 「Z」 は正六面体（立方体）の頂点ではありません（A から H）。";
  QTest::newRow("no such edge") << "AG:0.5,D,E" << "点 1 「AG:0.5」 は正六面体（立方体）の辺の上にありません。";
  QTest::newRow("not a point") << "B,D,AB:2" << "点 3 「AB:2」: 頂点（A から H）か";
  QTest::newRow("on one line") << "A,AB:0.5,B" << "三つの点が一直線の上にあります。";
}

void TTextbookTest::wrongPointsAreSaidAndCutNothing() {
  QFETCH(QString, Points);
  QFETCH(QString, Says);
  TFormVorn& f = *FForm;
  f.Textbook->CutAction->trigger();
  TCutDialog* cut = f.Textbook->CutDialog();
  const QStringList points = Points.split(QLatin1Char(','));
  for (int k = 0; k < 3; ++k) {
    cut->Points[static_cast<std::size_t>(k)]->setFocus();
    QTest::keyClicks(cut->Points[static_cast<std::size_t>(k)], points[k]);
  }
  QVERIFY2(cut->Words->text().startsWith(Says), qPrintable(cut->Words->text()));
  QVERIFY(!cut->Words->text().contains(QLatin1Char('\n')));
  QVERIFY(!f.Viewer.Tasks().Cut);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Designed());
}

void TTextbookTest::theViewsTurnedAndSaved() {
  TFormVorn& f = *FForm;
  QTest::mouseClick(f.RdoMensuu->Button(3), Qt::LeftButton);
  f.Textbook->ViewsAction->trigger();
  TViewsDialog* views = f.Textbook->ViewsDialog();
  QVERIFY(views != nullptr && views->isVisible());
  views->Turn->setValue(30);
  QCOMPARE(views->TurnValue->text(), QStringLiteral("30°"));
  QVERIFY(ToImage(f.KivoImage1.Canvas()) ==
          Rendered({"--views", "--on-screen", "--solid", "12", "--turn", "30"}, true));
  // The ticks go on, the picture stays.
  QTest::mouseClick(f.BtnKaiten, Qt::LeftButton);
  const int lat = f.View.OrbitLat;
  QTRY_VERIFY(f.View.OrbitLat != lat);
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) ==
          Rendered({"--views", "--on-screen", "--solid", "12", "--turn", "30"}, true));
  const QString pdf = FDir->filePath(QStringLiteral("views.pdf"));
  QVERIFY(views->SaveTo(pdf));
  QFile file(pdf);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.read(4) == "%PDF");
  views->close();
  QVERIFY(!f.Viewer.Tasks().ViewsTurn);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Designed());
}

void TTextbookTest::theCutStaysWhenTheViewsOpen() {
  TFormVorn& f = *FForm;
  f.Textbook->CutAction->trigger();
  TCutDialog* cut = f.Textbook->CutDialog();
  QVERIFY(cut != nullptr);
  const QPointer<TCutDialog> before = cut;
  const QStringList points = {QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("E")};
  for (std::size_t k = 0; k < 3; ++k) {
    cut->Points[k]->setFocus();
    QTest::keyClicks(cut->Points[k], points[static_cast<int>(k)]);
  }
  QVERIFY(f.Viewer.Tasks().Cut);
  // The views' dialog takes the cut's place; the cut stays, its trace on the views.
  f.Textbook->ViewsAction->trigger();
  TViewsDialog* views = f.Textbook->ViewsDialog();
  QVERIFY(views != nullptr && views->isVisible());
  const TCutDialog* closed = before.data();
  QVERIFY(closed == nullptr || !closed->isVisible());
  QVERIFY(f.Viewer.Tasks().Cut && f.Viewer.Tasks().ViewsTurn);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--views", "--on-screen", "--cut", "B,D,E"}, true));
  // The sheet saved from the dialog is vorn-render's with the cut.
  const auto sameSheet = [&](QStringList Options) {
    const QString saved = FDir->filePath(QStringLiteral("views.svg")), rendered = FDir->filePath(QStringLiteral("r.svg"));
    if (!views->SaveTo(saved)) return false;
    QProcess render;
    render.start(QStringLiteral(VORN_RENDER_PATH), Options << "--views" << "-o" << rendered);
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return false;
    QFile a(saved), b(rendered);
    return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
  };
  QVERIFY(sameSheet({"--cut", "B,D,E"}));
  // Opened again, the cut's dialog goes on with the cut, the views staying
  // meanwhile; one piece alone is the views of that piece.
  f.Textbook->CutAction->trigger();
  cut = f.Textbook->CutDialog();
  QVERIFY(cut != nullptr);
  QCOMPARE(cut->Points[0]->text() + cut->Points[1]->text() + cut->Points[2]->text(), QStringLiteral("BDE"));
  QVERIFY(f.Viewer.Tasks().ViewsTurn);
  const auto first = std::find(CutPiecesListed.begin(), CutPiecesListed.end(), TCutPieces::First);
  cut->Pieces->setCurrentIndex(static_cast<int>(first - CutPiecesListed.begin()));
  QCOMPARE(f.Viewer.Tasks().Cut->Pieces, TCutPieces::First);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) ==
          Rendered({"--views", "--on-screen", "--cut", "B,D,E", "--piece", "1"}, true));
  f.Textbook->ViewsAction->trigger();
  views = f.Textbook->ViewsDialog();
  QVERIFY(views != nullptr);
  QVERIFY(sameSheet({"--cut", "B,D,E", "--piece", "1"}));
  // Closed by its button, the cut's dialog ends the cut; the views stay, whole.
  f.Textbook->CutAction->trigger();
  cut = f.Textbook->CutDialog();
  QVERIFY(cut != nullptr);
  const QDialogButtonBox* buttons = cut->findChild<QDialogButtonBox*>();
  QVERIFY(buttons != nullptr && buttons->button(QDialogButtonBox::Close) != nullptr);
  buttons->button(QDialogButtonBox::Close)->click();
  QVERIFY(!f.Viewer.Tasks().Cut);
  QVERIFY(f.Viewer.Tasks().ViewsTurn);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--views", "--on-screen"}, true));
  f.Textbook->ViewsAction->trigger();
  views = f.Textbook->ViewsDialog();
  QVERIFY(views != nullptr);
  views->close();
  QVERIFY(!f.Viewer.Tasks().ViewsTurn);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Designed());
}

// The slider lands on the truncation from a thousandth beside it: the
// truncated outline's frame, named; on the truncated dual too; a run moves
// t with the timer and the words follow; closed, the designed frame.
void TTextbookTest::theFamilyOnItsSliderAndRunning() {
  TFormVorn& f = *FForm;
  f.Textbook->FamilyAction->trigger();
  TFamilyDialog* family = f.Textbook->FamilyDialog();
  QVERIFY(family != nullptr && family->isVisible());
  family->T->setValue(751);
  QCOMPARE(*FamilyTNow(f.Viewer.Tasks()), 0.75);
  QVERIFY2(family->Words->text().contains(QStringLiteral("形：切頂八面体")), qPrintable(family->Words->text()));
  QVERIFY2(family->Words->text().contains(QStringLiteral("正六角形 8")), qPrintable(family->Words->text()));
  family->T->setValue(292);
  QCOMPARE(*FamilyTNow(f.Viewer.Tasks()), FamilyStops(2)[1]);
  QCOMPARE(family->TValue->text(), QStringLiteral("t = 0.292893"));
  QVERIFY2(family->Words->text().contains(QStringLiteral("切頂六面体")), qPrintable(family->Words->text()));
  const QImage truncated = Rendered({"--outline", "truncated"});
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == truncated);
  QVERIFY(truncated == Rendered({"--morph", "0.292893"}));
  QVERIFY(f.SolidActions->FactsText().contains(QStringLiteral("形：切頂六面体")));
  family->Speed->setCurrentIndex(2);
  QVERIFY(family->Stopped->isHidden());
  family->Run->click();
  QCOMPARE(f.Viewer.Tasks().FamilyRun, 60);
  // Stopped, the run says why it stands still, until 回転.
  QVERIFY(family->Stopped->isVisible());
  QCOMPARE(family->Stopped->text(), QStringLiteral("止まっている間は行き来しません。回転 で動きます。"));
  QTest::mouseClick(f.BtnKaiten, Qt::LeftButton);
  QVERIFY(family->Stopped->isHidden());
  QTRY_VERIFY(family->T->value() > 330);
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  QVERIFY(family->Stopped->isVisible());
  QVERIFY(family->TValue->text() != QStringLiteral("t = 0.292893"));
  QVERIFY(!family->Words->text().contains(QStringLiteral("切頂六面体")));
  family->close();
  QVERIFY(!f.Viewer.Tasks().FamilyT);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Designed());
}

void TTextbookTest::theDualOverTheSolid() {
  TFormVorn& f = *FForm;
  f.Textbook->DualAction->trigger();
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--outline", "regular,dual"}));
  QVERIFY(f.SolidActions->FactsText().contains(QStringLiteral("重ねた双対：正八面体")));
  f.Textbook->DualAction->trigger();
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Designed());
}

// The string over the surface typed in its dialog: the shortest from A to G
// and over two faces chosen, each vorn-render's picture, its length and
// crossings in words; a face the solid has not is said, the string gone;
// closed, the designed frame.
void TTextbookTest::aPathTypedAsVornRenderDrawsIt() {
  TFormVorn& f = *FForm;
  f.Textbook->PathAction->trigger();
  TPathDialog* path = f.Textbook->PathDialog();
  QVERIFY(path != nullptr && path->isVisible());
  QVERIFY2(path->Words->text().contains(QStringLiteral("糸の両端を選びます")), qPrintable(path->Words->text()));
  QTest::keyClicks(path->Points[0], QStringLiteral("A"));
  QTest::keyClicks(path->Points[1], QStringLiteral("G"));
  QVERIFY2(path->Words->text().startsWith(QStringLiteral("AG = √5 ≈ 2.236")), qPrintable(path->Words->text()));
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--path", "A,G"}));
  path->OverFaces->click();
  QVERIFY(path->Faces->isEnabled());
  QTest::keyClicks(path->Faces, QStringLiteral("ABCD,BCGF"));
  QVERIFY2(path->Words->text().contains(QStringLiteral("辺BCを 1:1 に分ける点を通る")), qPrintable(path->Words->text()));
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Rendered({"--path", "A,G", "--over", "ABCD,BCGF"}));
  QTest::keyClicks(path->Faces, QStringLiteral("X"));
  QVERIFY(!f.Viewer.Tasks().Path);
  QVERIFY2(path->Words->text().contains(QStringLiteral("の面ではありません")), qPrintable(path->Words->text()));
  path->close();
  QVERIFY(!f.Viewer.Tasks().Path);
  QVERIFY(ToImage(f.KivoImage1.Canvas()) == Designed());
}

QTEST_MAIN(TTextbookTest)
#include "TextbookTest.moc"
