// The solid in the picture menu: its net saved for the shown solid, the
// unfolding turned on and off (off, the designed frame again), and its
// facts with the outlines that are drawn.
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMimeDatabase>
#include <QSpinBox>

#include "GuiTestUtil.h"
#include "NameOnlyIcons.h"
#include "NetDialog.h"
#include "NetPage.h"
#include "RadioGroup.h"
#include "SolidActions.h"

class TSolidActionsTest : public TFormTest {
  Q_OBJECT

private slots:
  void netOfTheShownSolid();
  void aNetNameWithoutSuffixAsksBeforeReplacing();
  void unfoldingOnAndOff();
  void factsOfTheShownSolid();
  void netsForTheClassroom();
  void filesAreToldByNameAlone();

private:
  void Prepare() override;
};

void TSolidActionsTest::Prepare() {
  QTRY_VERIFY(FForm->View.OrbitLat >= 3);
}

void TSolidActionsTest::netOfTheShownSolid() {
  QTemporaryDir dir;
  QTest::mouseClick(FForm->RdoMensuu->Button(4), Qt::LeftButton);
  for (const char* name : {"net.pdf", "net.svg", "net.png"}) {
    QVERIFY(FForm->SolidActions->SaveNetTo(dir.filePath(QString::fromLatin1(name))));
    QFile file(dir.filePath(QString::fromLatin1(name)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.size() > 1000);
  }
  // The SVG is the web page's, byte for byte: the icosahedron shown, on A4
  // at the largest edge, captioned in Japanese as the window is.
  QFile svg(dir.filePath(QStringLiteral("net.svg")));
  QVERIFY(svg.open(QIODevice::ReadOnly));
  const TNetPage page = LayOutNetPage(5, {});
  QCOMPARE(svg.readAll(), QByteArray::fromStdString(NetPageSvg(page, NetCaption(5, page.EdgeMm, false))));
  TBoxCatcher catcher;
  QVERIFY(!FForm->SolidActions->SaveNetTo(dir.filePath(QStringLiteral("net.gif"))));
  QCOMPARE(catcher.Count, 1);
}

// "net" typed with PDF chosen is net.pdf; an existing one is asked about and
// kept unless told.
void TSolidActionsTest::aNetNameWithoutSuffixAsksBeforeReplacing() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("net.pdf"));
  {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
  }
  TSaveDialogUser user(dir.path(), QStringLiteral("net"), false);
  FForm->SolidActions->SaveNetAction->trigger();
  QVERIFY2(user.Asked.contains(QStringLiteral("net.pdf")), qPrintable(user.Asked));
  QCOMPARE(user.Icons, &NameOnlyIcons());
  QFile kept(path);
  QVERIFY(kept.open(QIODevice::ReadOnly));
  QCOMPARE(kept.readAll(), QByteArray("old"));
}

void TSolidActionsTest::unfoldingOnAndOff() {
  TFormVorn& f = *FForm;
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  f.SolidActions->UnfoldAction->trigger();
  QVERIFY(f.Viewer.Tasks().Unfolding);
  for (int i = 0; i < 20; ++i) QTest::keyClick(f.BtnKaiten, Qt::Key_Right);  // half open
  QVERIFY(f.Viewer.UnfoldAmount() > 0.4);
  QVERIFY(Shown(f) != HeadlessFrame({f.KivoImage1.Width(), f.KivoImage1.Height()}, f.View));
  f.SolidActions->UnfoldAction->trigger();
  QVERIFY(!f.Viewer.Tasks().Unfolding);
  QVERIFY(Shown(f) == HeadlessFrame({f.KivoImage1.Width(), f.KivoImage1.Height()}, f.View));
}

void TSolidActionsTest::factsOfTheShownSolid() {
  TFormVorn& f = *FForm;
  QTest::mouseClick(f.RdoMensuu->Button(3), Qt::LeftButton);
  QString text = f.SolidActions->FactsText();
  QVERIFY2(text.startsWith(QStringLiteral("正十二面体\n")), qPrintable(text));
  QVERIFY(text.contains(QStringLiteral("頂点 20、辺 30、面 12")));
  QVERIFY(!text.contains(QStringLiteral("切頭")));
  ToggleMark(f.ClbKatachi, 1, false);
  text = f.SolidActions->FactsText();
  QVERIFY2(text.contains(QStringLiteral("準正多面体（切頭）：頂点 60、辺 90、面 32")), qPrintable(text));
}

// The net's dialog: an edge too long is said and the dialog stays; three
// copies make a PDF of three pages; several sheets are refused as SVG,
// leaving nothing.
void TSolidActionsTest::netsForTheClassroom() {
  QTemporaryDir dir;
  TNetDialog dialog(*FForm, 2, {});
  dialog.ByMm->setChecked(true);
  dialog.EdgeMm->setValue(500);
  dialog.accept();
  QVERIFY2(dialog.Problem->text().contains(QStringLiteral("59.3 mm")), qPrintable(dialog.Problem->text()));
  QCOMPARE(dialog.result(), int(QDialog::Rejected));
  dialog.EdgeMm->setValue(30);
  dialog.Copies->setValue(3);
  dialog.GlueNumbers->setChecked(true);
  dialog.accept();
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  FForm->SolidActions->NetChoice = dialog.Choice();
  QVERIFY(FForm->SolidActions->SaveNetTo(dir.filePath(QStringLiteral("three.pdf"))));
  QFile pdf(dir.filePath(QStringLiteral("three.pdf")));
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 3);
  TBoxCatcher catcher;
  QVERIFY(!FForm->SolidActions->SaveNetTo(dir.filePath(QStringLiteral("three.svg"))));
  QCOMPARE(catcher.Count, 1);
  QVERIFY(catcher.Text.contains(QStringLiteral("PDF")));
  QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("three.svg"))));
}

// The save dialogs' files are told by their names alone: a PDF's bytes
// under a name without a suffix are not read to name their type.
void TSolidActionsTest::filesAreToldByNameAlone() {
  QTemporaryDir dir;
  QVERIFY(FForm->SolidActions->SaveNetTo(dir.filePath(QStringLiteral("net.pdf"))));
  QVERIFY(QFile::copy(dir.filePath(QStringLiteral("net.pdf")), dir.filePath(QStringLiteral("nosuffix"))));
  const QFileInfo sniffable(dir.filePath(QStringLiteral("nosuffix")));
  const QString pdf = QMimeDatabase().mimeTypeForFile(dir.filePath(QStringLiteral("net.pdf"))).comment();
  QCOMPARE(QMimeDatabase().mimeTypeForFile(sniffable).comment(), pdf);  // what reading the bytes tells
  QVERIFY(NameOnlyIcons().type(sniffable) != pdf);
  QCOMPARE(NameOnlyIcons().type(QFileInfo(dir.filePath(QStringLiteral("net.pdf")))), pdf);
  QCOMPARE(NameOnlyIcons().type(QFileInfo(dir.path())), NameOnlyIcons().type(QFileInfo(QStringLiteral("/"))));
}

QTEST_MAIN(TSolidActionsTest)
#include "SolidActionsTest.moc"
