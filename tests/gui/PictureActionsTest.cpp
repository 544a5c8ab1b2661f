// Pictures out of the window: a saved PNG or GIF holds the picture as
// shown, the clipboard gets it too, an exported animation's frames are the
// ticks the window would show next, a cancelled export leaves no file, and
// a write that fails shows the error box and loses nothing.
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QProgressDialog>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

#include "GuiTestUtil.h"
#include "OrbitAnimation.h"
#include "PictureActions.h"
#include "RadioGroup.h"

namespace {

QImage Read(const QString& Path) { return QImage(Path).convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TPictureActionsTest : public TFormTest {
  Q_OBJECT

private slots:
  void savedPictureIsTheCanvas_data();
  void savedPictureIsTheCanvas();
  void clipboardGetsTheCanvas();
  void animationHoldsTheNextCircle();
  void cancelledAnimationLeavesNothing();
  void failedWriteShowsTheErrorAndLosesNothing_data();
  void failedWriteShowsTheErrorAndLosesNothing();
  void aNameWithoutSuffixAsksBeforeReplacing_data();
  void aNameWithoutSuffixAsksBeforeReplacing();

private:
  void Prepare() override;
  void Tidy() override;
  std::unique_ptr<QTemporaryDir> FDir;
};

void TPictureActionsTest::Prepare() {
  FDir = std::make_unique<QTemporaryDir>();
  // A picture worth saving: the dodecahedron, hatched, with every outline.
  QTest::mouseClick(FForm->RdoMensuu->Button(3), Qt::LeftButton);
  QTest::mouseClick(FForm->RdoPaint->Button(1), Qt::LeftButton);
  QTRY_VERIFY(FForm->View.OrbitLat >= 9);
  QTest::mouseClick(FForm->BtnTeishi, Qt::LeftButton);
}

void TPictureActionsTest::Tidy() { FDir.reset(); }

void TPictureActionsTest::savedPictureIsTheCanvas_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("png") << "picture.png";
  QTest::newRow("gif") << "picture.gif";
  QTest::newRow("suffix in capitals") << "PICTURE.PNG";
}

void TPictureActionsTest::savedPictureIsTheCanvas() {
  QFETCH(QString, name);
  const QString path = FDir->filePath(name);
  QVERIFY(FForm->Pictures->SavePictureTo(path));
  QCOMPARE(Read(path), ToImage(FForm->KivoImage1.Canvas()));
  QCOMPARE(QDir(FDir->path()).entryList(QDir::Files), QStringList{name});  // no temporary file left
}

void TPictureActionsTest::clipboardGetsTheCanvas() {
  FForm->Pictures->CopyAction->trigger();
  QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
           ToImage(FForm->KivoImage1.Canvas()));
}

void TPictureActionsTest::animationHoldsTheNextCircle() {
  TFormVorn& f = *FForm;
  const TViewSettings before = f.View;
  TOrbitAnimation expected(f.Viewer);
  const QString path = FDir->filePath("circle.gif");
  QVERIFY(f.Pictures->ExportAnimationTo(path));
  QImageReader reader(path);
  QCOMPARE(reader.imageCount(), TOrbitAnimation::CircleTicks);
  for (int i = 0; i < TOrbitAnimation::CircleTicks; ++i) {
    const QImage frame = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(frame == ToImage(expected.NextFrame()), qPrintable(QStringLiteral("frame %1").arg(i + 1)));
    QCOMPARE(reader.nextImageDelay(), 50);  // the current speed
  }
  // The window's own animation and settings are as they were.
  QCOMPARE(f.View.OrbitLat, before.OrbitLat);
  QCOMPARE(f.View.OrbitLon, before.OrbitLon);
  QVERIFY(!f.Timer1->isActive());
}

void TPictureActionsTest::cancelledAnimationLeavesNothing() {
  // Cancels the progress dialog once ten frames are done.
  QTimer canceller;
  connect(&canceller, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<QProgressDialog*>(w); p != nullptr && p->value() >= 10) p->cancel();
  });
  canceller.start(1);
  TBoxCatcher catcher;
  QVERIFY(!FForm->Pictures->ExportAnimationTo(FDir->filePath("circle.gif")));
  QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
  QCOMPARE(catcher.Count, 0);
}

void TPictureActionsTest::failedWriteShowsTheErrorAndLosesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("says");
  QTest::newRow("a FIFO") << "fifo.png" << "通常のファイルではなく、FIFOです";
  QTest::newRow("a folder") << "folder.png" << "通常のファイルではなく、フォルダです";
  QTest::newRow("no such folder") << "missing/picture.png" << "そのフォルダはありません";
  QTest::newRow("another suffix") << "picture.jpg" << ".png";
}

void TPictureActionsTest::failedWriteShowsTheErrorAndLosesNothing() {
  QFETCH(QString, name);
  QFETCH(QString, says);
  QVERIFY(mkfifo(qPrintable(FDir->filePath("fifo.png")), 0600) == 0);
  QVERIFY(QDir(FDir->path()).mkdir("folder.png"));
  const QStringList before = QDir(FDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  TBoxCatcher catcher;
  QVERIFY(!FForm->Pictures->SavePictureTo(FDir->filePath(name)));
  QCOMPARE(catcher.Count, 1);
  QCOMPARE(catcher.Title, QStringLiteral("Vorn"));
  QVERIFY2(catcher.Text.contains(says), qPrintable(catcher.Text));
  QCOMPARE(QDir(FDir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
  QVERIFY(QFileInfo(FDir->filePath("fifo.png")).isFile() == false);
}

void TPictureActionsTest::aNameWithoutSuffixAsksBeforeReplacing_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("replace");
  QTest::newRow("no suffix, kept") << "shot" << false;
  QTest::newRow("no suffix, replaced") << "shot" << true;
  QTest::newRow("another suffix, kept") << "shot.v2" << false;
  QTest::newRow("another suffix, replaced") << "shot.v2" << true;
}

// "shot" typed in the dialog saves as shot.png, "shot.v2" as shot.v2.png;
// the dialog only knew the name as typed, so replacing an existing file of
// the new name is asked here, keeping it unless told.
void TPictureActionsTest::aNameWithoutSuffixAsksBeforeReplacing() {
  QFETCH(QString, typed);
  QFETCH(bool, replace);
  const QString name = typed + ".png";
  const QString path = FDir->filePath(name);
  {
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
  }
  TSaveDialogUser user(FDir->path(), typed, replace);
  FForm->Pictures->SaveAction->trigger();
  QVERIFY2(user.Asked.contains(name), qPrintable(user.Asked));
  QCOMPARE(user.Offered, QMessageBox::No);
  if (replace) {
    QCOMPARE(Read(path), ToImage(FForm->KivoImage1.Canvas()));
  } else {
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
  }
  QCOMPARE(QDir(FDir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

QTEST_MAIN(TPictureActionsTest)
#include "PictureActionsTest.moc"
