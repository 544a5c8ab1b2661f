// The frame renderer: options, errors, and files whose pixels are the
// window's frames.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <unistd.h>

#include "FrameTestUtil.h"
#include "RenderOptions.h"
#include "SolidTables.h"

namespace {

TParsedOptions Parse(QStringList args) {
  args.prepend("vorn-render");
  return ParseRenderOptions(args);
}

TEST(RenderOptions, DefaultsAreTheWindowsStartValues) {
  const TParsedOptions p = Parse({"-o", "a.png"});
  ASSERT_EQ(p.Kind, TParsedOptions::Run) << p.Text.toStdString();
  const TRenderOptions& o = p.Options;
  EXPECT_EQ(o.SolidNo, 2);
  EXPECT_EQ(o.ShapeModes, TShapeModes{TShapeMode::Regular});
  EXPECT_EQ(o.ColorNo, 1);
  EXPECT_EQ(o.PaintNo, 0);
  EXPECT_FALSE(o.Axes || o.Perspective);
  EXPECT_EQ(o.Lat, 3);
  EXPECT_EQ(o.Lon, 60);
  EXPECT_EQ(o.Width, 525);
  EXPECT_EQ(o.Height, 500);
  EXPECT_EQ(o.Frames, 1);
}

TEST(RenderOptions, EveryOptionTakesItsValues) {
  const TParsedOptions p =
      Parse({"--solid", "20", "--outline", "midpoint,truncated", "--color", "cyan", "--fill", "diagcross", "--axes",
             "--perspective", "--look-at", "-1,0.25,1.00", "--lat", "359", "--lon", "0", "--size", "16384x1",
             "--frames", "14400", "--output", "x.png"});
  ASSERT_EQ(p.Kind, TParsedOptions::Run) << p.Text.toStdString();
  const TRenderOptions& o = p.Options;
  EXPECT_EQ(o.SolidNo, 5);
  EXPECT_EQ(o.ShapeModes, (TShapeModes{TShapeMode::Midpoint, TShapeMode::Truncated}));
  EXPECT_EQ(o.ColorNo, 6);
  EXPECT_EQ(o.PaintNo, 1);
  EXPECT_TRUE(o.Axes && o.Perspective);
  EXPECT_EQ(o.LookAt.X, -1);
  EXPECT_EQ(o.LookAt.Y, 0.25);
  EXPECT_EQ(o.Lat, 359);
  EXPECT_EQ(o.Width, 16384);
  EXPECT_EQ(o.Frames, 14400);
  EXPECT_EQ(o.Output, "x.png");
  EXPECT_EQ(Parse({"--solid", "tetrahedron", "-o", "a"}).Options.SolidNo, 1);
}

// Each wrong value gets a one-line error that names its option.
TEST(RenderOptions, WrongValuesNameTheirOption) {
  const struct {
    QStringList Args;
    const char* Names;
  } rows[] = {
      {{"--solid", "sphere"}, "--solid"},      {{"--solid", "7"}, "--solid"},
      {{"--outline", "regular,"}, "--outline"}, {{"--outline", "cut"}, "--outline"},
      {{"--color", "Red"}, "--color"},         {{"--fill", "hatch"}, "--fill"},
      {{"--look-at", "0,0"}, "--look-at"},     {{"--look-at", "0,0,1.01"}, "--look-at"},
      {{"--look-at", "nan,0,0"}, "--look-at"}, {{"--lat", "360"}, "--lat"},
      {{"--lat", "-3"}, "--lat"},              {{"--lon", "3.5"}, "--lon"},
      {{"--size", "0x10"}, "--size"},          {{"--size", "16385x10"}, "--size"},
      {{"--size", "10"}, "--size"},            {{"--frames", "0"}, "--frames"},
      {{"--frames", "14401"}, "--frames"},     {{"--frames", "99999999999"}, "--frames"},
      {{}, "--output"},                        {{"--wrong"}, "wrong"},
  };
  for (const auto& r : rows) {
    QStringList args = r.Args;
    if (r.Names != std::string("--output")) args << "-o" << "a.png";
    const TParsedOptions p = Parse(args);
    EXPECT_EQ(p.Kind, TParsedOptions::Error) << args.join(' ').toStdString();
    EXPECT_TRUE(p.Text.contains(r.Names)) << p.Text.toStdString();
    EXPECT_FALSE(p.Text.contains('\n')) << p.Text.toStdString();
  }
  EXPECT_EQ(Parse({"a.png"}).Kind, TParsedOptions::Error);  // no stray arguments
  EXPECT_EQ(Parse({"--help"}).Kind, TParsedOptions::Help);
}

TEST(RenderOptions, FrameFilesAreNumberedBeforeTheExtension) {
  EXPECT_EQ(FrameFileName("out.png", 1, 1), "out.png");
  EXPECT_EQ(FrameFileName("out.png", 1, 3), "out-0001.png");
  EXPECT_EQ(FrameFileName("d.x/out", 12, 20), "d.x/out-0012");
}

struct TRun {
  int Status;
  QString Err;
};

TRun RunRenderer(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(VORN_RENDER_PATH), args);
  p.waitForFinished(60000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

// The files hold the very pixels the window's frames have: the same frame
// code drawn here headless, tick after tick.
TEST(RenderTool, WritesTheFramesTheWindowDraws) {
  QTemporaryDir dir;
  const QString out = dir.filePath("cube.png");
  const TRun run = RunRenderer({"--solid", "12", "--outline", "regular,midpoint", "--fill", "cross", "--frames",
                                "3", "--lat", "357", "--size", "300x200", "-o", out});
  ASSERT_EQ(run.Status, 0) << run.Err.toStdString();
  TFrameFixture t(300, 200);
  t.View.SolidNo = 4;
  t.View.FaceStart = FaceStartOf(4);
  t.View.ShapeModes = {TShapeMode::Regular, TShapeMode::Midpoint};
  t.View.PaintNo = 2;
  t.DrawAt(357, 60);
  for (int frame = 1; frame <= 3; ++frame) {
    if (frame > 1) StepOrbit(t.View, t.Image);
    QImage png(dir.filePath(QStringLiteral("cube-%1.png").arg(frame, 4, 10, QLatin1Char('0'))));
    ASSERT_EQ(png.size(), QSize(300, 200)) << "frame " << frame;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 300; ++x) {
        const TColor c = t.Pixel(x, y);
        ASSERT_EQ(png.pixel(x, y), qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int(c >> 16)))
            << "frame " << frame << " at " << x << ", " << y;
      }
  }
  EXPECT_EQ(t.View.OrbitLon, 63);  // the wrap from 357 turned the orbit's plane
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

TEST(RenderTool, ErrorsWriteNothing) {
  QTemporaryDir dir;
  const QString out = dir.filePath("x.png");
  TRun run = RunRenderer({"--size", "5", "-o", out});
  EXPECT_EQ(run.Status, 2);
  EXPECT_TRUE(run.Err.contains("--size"));
  EXPECT_EQ(run.Err.count('\n'), 1);
  // An output where no file can be made: a clear error, status 1, nothing left.
  run = RunRenderer({"-o", dir.filePath("missing/x.png")});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(run.Err.contains("cannot write")) << run.Err.toStdString();
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  run = RunRenderer({"-o", out});
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (geteuid() != 0) {  // root writes anywhere
    EXPECT_EQ(run.Status, 1);
  }
  EXPECT_EQ(RunRenderer({"--help"}).Status, 0);
  const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  EXPECT_TRUE(left.isEmpty() || (geteuid() == 0 && left == QStringList{"x.png"})) << left.join(' ').toStdString();
}

}  // namespace
