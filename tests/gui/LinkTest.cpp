// A link in the window: vorn LINK shows the very picture vorn-render draws
// of the link, standing still where it says stopped, its dialogs and menu
// ticks going on with what it shows; リンクをコピー hands over the link of
// what the window shows, which brings it back. Run at ratio 1 and, through
// QT_SCALE_FACTOR, at 2.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include "ChosenView.h"
#include "GuiTestUtil.h"
#include "LinkActions.h"
#include "SolidActions.h"
#include "Language.h"
#include "TextbookActions.h"
#include "ViewsDialog.h"
#include "Words.h"

class TLinkTest : public TFormTest {
  Q_OBJECT

public:
  TLinkTest() : TFormTest(false) {}

private slots:
  void aLinkShowsVornRendersPicture_data();
  void aLinkShowsVornRendersPicture();
  void theDialogsAndTicksGoOnWithALink();
  void copyLinkHandsOverWhatIsShown();
  void theDialogsSayWhyTheLettersWait();

private:
  // A window started as vorn LINK starts it, once its first tick is shown.
  [[nodiscard]] bool StartWith(const QString& Link);
  // vorn-render's picture of the link at the window's size and ratio.
  QImage Rendered(const QString& Link);

  QTemporaryDir FDir;
};

bool TLinkTest::StartWith(const QString& Link) {
  QApplication::setQuitOnLastWindowClosed(false);
  FForm = std::make_unique<TFormVorn>();
  FForm->ShowView(ViewOfLink(Link.toStdString()));
  FForm->show();
  if (!QTest::qWaitForWindowExposed(FForm.get())) return false;
  return QTest::qWaitFor([this] { return FForm->BtnKaiten->isEnabled(); }, 5000);
}

QImage TLinkTest::Rendered(const QString& Link) {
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

void TLinkTest::aLinkShowsVornRendersPicture_data() {
  QTest::addColumn<QString>("link");
  QTest::newRow("cut, letters, turned and zoomed")
      << "?solid=cube&letters&cut=B,D,E&cut-away=hidden&lat=36&lon=57&zoom=1.26&stopped";
  QTest::newRow("the views") << "?solid=octahedron&views&turn=30&stopped";
  QTest::newRow("the family with the axes") << "?solid=dodecahedron&morph=0.263&axes&perspective&lat=90&stopped";
  QTest::newRow("the dual, unfolding waits") << "https://example.org/vorn/?solid=icosahedron&dual&lat=0&stopped";
  QTest::newRow("unfolding") << "?unfold=0.5&fill=cross&color=cyan&lat=120&stopped";
}

void TLinkTest::aLinkShowsVornRendersPicture() {
  QFETCH(QString, link);
  QVERIFY(StartWith(link));
  QVERIFY(ToImage(FForm->KivoImage1.Canvas()) == Rendered(link));
  // It stands still where the link says so.
  const int lat = FForm->View.OrbitLat;
  QTest::qWait(200);
  QCOMPARE(FForm->View.OrbitLat, lat);
}

void TLinkTest::theDialogsAndTicksGoOnWithALink() {
  QVERIFY(StartWith(QStringLiteral("?letters&dual&cut=AB:0.5,C,G&cut-shift=0.1&stopped")));
  TFormVorn& f = *FForm;
  QVERIFY(f.Textbook->LettersAction->isChecked());
  QVERIFY(f.Textbook->DualAction->isChecked());
  QVERIFY(!f.SolidActions->UnfoldAction->isChecked());
  const TTaskState shown = f.Viewer.Tasks();
  f.Textbook->CutAction->trigger();
  TCutDialog* cut = f.Textbook->CutDialog();
  QVERIFY(cut != nullptr && cut->isVisible());
  QCOMPARE(cut->Points[0]->text(), QStringLiteral("AB:0.5"));
  QCOMPARE(cut->Shift->value(), 1);
  QVERIFY(f.Viewer.Tasks() == shown);
  // One task dialog at a time: the views' takes the cut's place, and the
  // cut, which goes with the views, stays on them.
  f.Textbook->ViewsAction->trigger();
  QVERIFY(!cut->isVisible() || f.Textbook->CutDialog() == nullptr);
  QVERIFY(f.Viewer.Tasks().Cut == shown.Cut);
}

void TLinkTest::copyLinkHandsOverWhatIsShown() {
  const QString link = QStringLiteral("?solid=tetrahedron&color=green&letters&morph=0.5&morph-run=60&lat=45&stopped");
  QVERIFY(StartWith(link));
  FForm->Links->CopyLinkAction->trigger();
  const QString copied = QGuiApplication::clipboard()->text();
  // vorn's command line that opens it, the build knowing no page.
  QVERIFY2(copied.startsWith(QStringLiteral("vorn '?")) && copied.endsWith(QLatin1Char('\'')), qPrintable(copied));
  const std::string query = copied.mid(7, copied.size() - 8).toStdString();
  QCOMPARE(QString::fromStdString(LinkOfView(ViewOfLink(query))), QString::fromStdString(query));
  const TChosenView given = ViewOfLink(link.toStdString()), back = ViewOfLink(query);
  QCOMPARE(back.Solid, given.Solid);
  QCOMPARE(back.Color, given.Color);
  QCOMPARE(back.Letters, given.Letters);
  QCOMPARE(back.Morph, given.Morph);
  QCOMPARE(back.MorphRun, given.MorphRun);
  QCOMPARE(back.Lat, given.Lat);
  QCOMPARE(back.Stopped, given.Stopped);
}

void TLinkTest::theDialogsSayWhyTheLettersWait() {
  QVERIFY(StartWith(QStringLiteral("?letters&views&stopped")));
  TFormVorn& f = *FForm;
  f.Textbook->ViewsAction->trigger();
  TViewsDialog* views = f.Textbook->ViewsDialog();
  QVERIFY(views != nullptr && views->isVisible());
  QVERIFY(views->LettersNote->isVisible());
  QCOMPARE(views->LettersNote->text(), Translated(TWords::LettersNotOnViews));
  // Unticked, the dialog says nothing of them.
  f.Textbook->LettersAction->trigger();
  QVERIFY(!views->LettersNote->isVisible());
}

QTEST_MAIN(TLinkTest)
#include "LinkTest.moc"
