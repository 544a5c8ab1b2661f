// The window on a screen of more than one device pixel a pixel (run with
// QT_SCALE_FACTOR): the picture is drawn at the device's pixels, shown one
// to one, equal to vorn-render --scale at the same device size, and saved
// at that size.
#include <QCheckBox>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "GuiTestUtil.h"
#include "PictureActions.h"
#include "RadioGroup.h"

class THighDpiTest : public TFormTest {
  Q_OBJECT

private slots:
  void pictureIsDrawnAtTheDevicePixels();
  void savedPictureHasTheDeviceSize();

private:
  void Prepare() override;
  void Tidy() override;
  std::unique_ptr<QTemporaryDir> FDir;
};

void THighDpiTest::Prepare() {
  FDir = std::make_unique<QTemporaryDir>();
  // Every kind of line: thick front faces, dotted back faces, the axes, the
  // face mark and hatches, after some ticks.
  QTest::mouseClick(FForm->RdoMensuu->Button(3), Qt::LeftButton);
  QTest::mouseClick(FForm->RdoPaint->Button(2), Qt::LeftButton);
  QTest::mouseClick(FForm->ChkAxis, Qt::LeftButton);
  QTRY_VERIFY(FForm->View.OrbitLat >= 9);
  QTest::mouseClick(FForm->BtnTeishi, Qt::LeftButton);
}

void THighDpiTest::Tidy() { FDir.reset(); }

void THighDpiTest::pictureIsDrawnAtTheDevicePixels() {
  TFormVorn& f = *FForm;
  const double ratio = f.KivoImage1Host->devicePixelRatioF();
  QVERIFY2(ratio != 1.0, "run with QT_SCALE_FACTOR");
  const QSize area = f.KivoImage1Host->size();
  const QSize device(static_cast<int>(std::ceil(area.width() * ratio)),
                     static_cast<int>(std::ceil(area.height() * ratio)));
  QCOMPARE(QSize(f.KivoImage1.Width(), f.KivoImage1.Height()), device);
  const QImage canvas = ToImage(f.KivoImage1.Canvas());

  // Shown one bitmap pixel a device pixel.
  QImage shown = Shown(f);
  QCOMPARE(shown.devicePixelRatio(), ratio);
  shown.setDevicePixelRatio(1.0);
  const QRect seen = shown.rect() & canvas.rect();
  QVERIFY(seen.width() >= device.width() - 1 && seen.height() >= device.height() - 1);
  QCOMPARE(shown.copy(seen), canvas.copy(seen));

  // vorn-render draws the tick before and then this one, as the window did.
  const int lat = f.View.OrbitLat, lon = f.View.OrbitLon;
  QVERIFY(lat >= 3);
  const QString out = FDir->filePath(QStringLiteral("frame.png"));
  QProcess render;
  render.start(QStringLiteral(VORN_RENDER_PATH),
               {"--scale", QString::number(ratio), "--size", QStringLiteral("%1x%2").arg(device.width()).arg(device.height()),
                "--solid", "12", "--fill", "cross", "--axes", "--lat", QString::number(lat - 3), "--lon",
                QString::number(lon), "--frames", "2", "-o", out});
  QVERIFY(render.waitForFinished(60000));
  QVERIFY2(render.exitCode() == 0, render.readAllStandardError().constData());
  const QImage rendered = QImage(FDir->filePath(QStringLiteral("frame-0002.png"))).convertToFormat(QImage::Format_RGB32);
  QCOMPARE(rendered.size(), device);
  QVERIFY(rendered == canvas);
}

void THighDpiTest::savedPictureHasTheDeviceSize() {
  TFormVorn& f = *FForm;
  const QString path = FDir->filePath(QStringLiteral("picture.png"));
  QVERIFY(f.Pictures->SavePictureTo(path));
  const QImage saved = QImage(path).convertToFormat(QImage::Format_RGB32);
  QCOMPARE(saved.size(), QSize(f.KivoImage1.Width(), f.KivoImage1.Height()));
  QVERIFY(saved.width() > f.KivoImage1Host->width());
  QVERIFY(saved == ToImage(f.KivoImage1.Canvas()));
}

QTEST_MAIN(THighDpiTest)
#include "HighDpiTest.moc"
