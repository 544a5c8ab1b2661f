// The real program in a real X window: starts its own Xvfb, launches the
// vorn binary with Qt's X11 platform, clicks with xdotool and looks at
// screenshots. The drawing area must hold exactly the pixels the headless
// frame code draws for some orbit position of the current settings.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include "Viewer.h"

namespace {

QString XDisplay;  // the Xvfb display of this run

// Solids by their number in the window's first radio group, counted from 1.
constexpr int Cube = 2, Dodecahedron = 4;

QString Xdotool(const QStringList& args, int timeoutMs = 10000) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  p.waitForFinished(timeoutMs);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

struct TWindow {
  QString Id;
  int X = 0, Y = 0, Width = 0, Height = 0;
};

std::optional<TWindow> FindWindow() {
  for (int i = 0; i < 100; ++i) {
    const QString id = Xdotool({"search", "--onlyvisible", "--name", "Vorn"}).split('\n').value(0);
    if (!id.isEmpty()) {
      TWindow w{id};
      for (const QString& line : Xdotool({"getwindowgeometry", "--shell", id}).split('\n')) {
        const QStringList kv = line.split('=');
        if (kv.size() != 2) continue;
        if (kv[0] == "X") w.X = kv[1].toInt();
        if (kv[0] == "Y") w.Y = kv[1].toInt();
        if (kv[0] == "WIDTH") w.Width = kv[1].toInt();
        if (kv[0] == "HEIGHT") w.Height = kv[1].toInt();
      }
      if (w.Width > 186 && w.Height > 0) return w;
    }
    QThread::msleep(100);
  }
  return std::nullopt;
}

void Click(const TWindow& w, int x, int y) {
  // --sync waits for the pointer to move, so it must not be there already.
  Xdotool({"mousemove", QString::number(w.X + x + 1), QString::number(w.Y + y + 1)});
  Xdotool({"mousemove", "--sync", QString::number(w.X + x), QString::number(w.Y + y)});
  Xdotool({"click", "1"});
}

// The drawing area: everything right of the 186-pixel control panel (in
// the screen's pixels, Ratio of them a pixel of the window's).
QImage Grab(const TWindow& w, int Ratio = 1) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, w.X + 186 * Ratio, w.Y, w.Width - 186 * Ratio, w.Height)
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

void Save(const QImage& image, const char* name) {
  image.save(QDir(QStringLiteral(VORN_E2E_OUT)).filePath(QString::fromLatin1(name)));
}

// Finds the orbit angles whose headless frame of the solid, in the window's
// other start settings, equals the shot exactly (drawn for a screen of
// Ratio device pixels a pixel).
std::optional<std::pair<int, int>> MatchFrame(const QImage& shot, const std::function<void(TViewer&)>& Choose,
                                              std::initializer_list<int> lons, double Ratio = 1.0) {
  TViewer viewer(shot.width(), shot.height());
  viewer.SetPixelRatio(Ratio);
  TKivoImage& image = viewer.Image;
  TViewSettings& view = viewer.View;
  Choose(viewer);
  // The frame before sets the brush colour that fills the dotted gaps.
  view.OrbitLat = 0;
  viewer.Redraw();
  for (const int lon : lons)
    for (int lat = 0; lat < 360; lat += 3) {
      view.OrbitLat = lat;
      view.OrbitLon = lon;
      viewer.Redraw();
      const TCanvas& c = image.Canvas();
      bool same = true;
      for (int y = 0; same && y < shot.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; same && x < shot.width(); ++x) {
          const TColor p = c.Pixel(x, y);
          same = row[x] == qRgb(int(p & 0xFF), int((p >> 8) & 0xFF), int(p >> 16));
        }
      }
      if (same) return std::make_pair(lat, lon);
    }
  return std::nullopt;
}

std::optional<std::pair<int, int>> MatchFrame(const QImage& shot, int solid, bool perspective,
                                              std::initializer_list<int> lons, double Ratio = 1.0) {
  const auto choose = [&](TViewer& viewer) {
    perspective ? viewer.Image.UsePerspective() : viewer.Image.UseParallel();
    viewer.SelectSolid(solid);
  };
  return MatchFrame(shot, choose, lons, Ratio);
}

// Starts the viewer on this run's display, Qt scaling it by ScaleFactor
// when given; its window once it shows.
std::optional<TWindow> StartVorn(QProcess& vorn, const char* ScaleFactor = nullptr, const QStringList& Args = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", XDisplay);
  if (ScaleFactor != nullptr) env.insert("QT_SCALE_FACTOR", ScaleFactor);
  env.insert("QT_QPA_PLATFORM", "xcb");
  // Under the sanitizer build, leaks of the system's libraries are not ours.
  env.insert("LSAN_OPTIONS", "suppressions=" VORN_LSAN_SUPPRESSIONS);
  vorn.setProcessEnvironment(env);
  vorn.start(QStringLiteral(VORN_PATH), Args);
  if (!vorn.waitForStarted(10000)) return std::nullopt;
  return FindWindow();
}

TEST(RealWindow, RotateStopSolidProjectionExit) {
  QProcess vorn;
  const std::optional<TWindow> found = StartVorn(vorn);
  ASSERT_TRUE(found) << "no Vorn window appeared";
  const TWindow w = *found;
  QThread::msleep(1500);

  // Red outlines of the cube around the centre of the drawing area, exactly
  // as the frame code draws them.
  const QImage running = Grab(w);
  Save(running, "e2e-running.png");
  EXPECT_TRUE(MatchFrame(running, Cube, false, {60}).has_value()) << "the window's picture is no cube frame";
  int red = 0;
  for (int y = running.height() / 2 - 80; y < running.height() / 2 + 80; ++y)
    for (int x = running.width() / 2 - 80; x < running.width() / 2 + 80; ++x) red += running.pixel(x, y) == qRgb(255, 0, 0);
  EXPECT_GT(red, 100);

  // Stop freezes the picture.
  const int buttonsY = w.Height - 20;
  Click(w, 91, buttonsY);  // 停止
  QThread::msleep(300);
  const QImage stopped = Grab(w);
  QThread::msleep(600);
  EXPECT_EQ(stopped, Grab(w)) << "the picture moved while stopped";

  // The dodecahedron in perspective, picked while stopped, shows once the
  // animation runs again.
  Click(w, 116, 19);   // 12面体
  Click(w, 116, 257);  // 透視投影
  QThread::msleep(300);
  EXPECT_EQ(stopped, Grab(w)) << "settings changed the picture while stopped";
  Click(w, 34, buttonsY);  // 回転
  QThread::msleep(800);
  Click(w, 91, buttonsY);  // 停止
  QThread::msleep(300);
  const QImage dodeca = Grab(w);
  Save(dodeca, "e2e-dodecahedron.png");
  EXPECT_NE(dodeca, stopped);
  EXPECT_TRUE(MatchFrame(dodeca, Dodecahedron, true, {60, 63}).has_value()) << "the window's picture is no dodecahedron frame";

  Click(w, 153, buttonsY);  // 終了
  ASSERT_TRUE(vorn.waitForFinished(10000));
  EXPECT_EQ(vorn.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(vorn.exitCode(), 0) << vorn.readAllStandardError().toStdString();
}

// A view given on the command line, as vorn-render takes it, is the window's
// from its first frame, and its panel shows it.
TEST(RealWindow, StartsWithTheViewGivenOnTheCommandLine) {
  QProcess vorn;
  const std::optional<TWindow> found =
      StartVorn(vorn, nullptr, {"--solid", "icosahedron", "--outline=truncated,midpoint", "--color", "cyan", "--fill",
                                "cross", "--perspective", "--axes", "--look-at", "0.25,-0.5,0"});
  ASSERT_TRUE(found) << "no Vorn window appeared";
  const TWindow w = *found;
  QThread::msleep(1000);
  Click(w, 91, w.Height - 20);  // 停止
  QThread::msleep(300);
  const QImage shot = Grab(w);
  Save(shot, "e2e-view-given.png");
  const auto choose = [](TViewer& viewer) {
    viewer.Image.UsePerspective();
    viewer.SelectSolid(5);
    viewer.View.MarkOutlines({TShapeMode::Truncated, TShapeMode::Midpoint});
    viewer.View.ColorNo = 6;
    viewer.View.PaintNo = 2;
    viewer.View.AxisOn = true;
    viewer.View.LookAt = {0.25, -0.5, 0};
  };
  EXPECT_TRUE(MatchFrame(shot, choose, {60, 63}).has_value()) << "the window's picture is not the view given";
  vorn.kill();
  vorn.waitForFinished();
}

// A stopped window made larger and smaller shows, each time, the same frame
// drawn again about the new centre: nothing white, nothing left over.
TEST(RealWindow, ResizedWhileStopped) {
  QProcess vorn;
  const std::optional<TWindow> found = StartVorn(vorn);
  ASSERT_TRUE(found) << "no Vorn window appeared";
  QThread::msleep(1000);
  Click(*found, 91, found->Height - 20);  // 停止
  QThread::msleep(300);

  int shot = 0;
  for (const QSize size : {QSize(1100, 900), QSize(800, 560), QSize(1240, 980)}) {
    Xdotool({"windowsize", "--sync", found->Id, QString::number(size.width()), QString::number(size.height())});
    QThread::msleep(700);
    const std::optional<TWindow> now = FindWindow();
    ASSERT_TRUE(now);
    ASSERT_EQ(QSize(now->Width, now->Height), size);
    const QImage area = Grab(*now);
    Save(area, qPrintable(QStringLiteral("e2e-resized-%1.png").arg(++shot)));
    // No white, and the solid's drawing centred in the area.
    int white = 0, left = area.width(), right = -1, top = area.height(), bottom = -1;
    for (int y = 0; y < area.height(); ++y)
      for (int x = 0; x < area.width(); ++x) {
        const QRgb p = area.pixel(x, y);
        white += p == qRgb(255, 255, 255);
        if (p != qRgb(0, 0, 0)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    EXPECT_EQ(white, 0) << size.width() << "x" << size.height();
    ASSERT_LE(left, right);
    EXPECT_NEAR((left + right) / 2.0, area.width() / 2.0, 40) << size.width() << "x" << size.height();
    EXPECT_NEAR((top + bottom) / 2.0, area.height() / 2.0, 40) << size.width() << "x" << size.height();
    EXPECT_TRUE(MatchFrame(area, Cube, false, {60}).has_value())
        << "the picture at " << size.width() << "x" << size.height() << " is no cube frame";
  }
  vorn.terminate();
  ASSERT_TRUE(vorn.waitForFinished(10000));
}

// Dragging the picture turns the solid: the stopped window shows, at once,
// the frame of the angles the drag moved to.
TEST(RealWindow, DragTurnsTheSolid) {
  QProcess vorn;
  const std::optional<TWindow> found = StartVorn(vorn);
  ASSERT_TRUE(found) << "no Vorn window appeared";
  const TWindow w = *found;
  QThread::msleep(1000);
  Click(w, 91, w.Height - 20);  // 停止
  QThread::msleep(300);
  const QImage before = Grab(w);
  const std::optional<std::pair<int, int>> from = MatchFrame(before, Cube, false, {60, 63});
  ASSERT_TRUE(from) << "the stopped picture is no cube frame";

  // Five steps of six pixels to the right, and a little more.
  const int x = w.X + 186 + (w.Width - 186) / 2, y = w.Y + w.Height / 2;
  Xdotool({"mousemove", "--sync", QString::number(x), QString::number(y)});
  Xdotool({"mousedown", "1"});
  Xdotool({"mousemove", "--sync", QString::number(x + 15), QString::number(y)});
  Xdotool({"mousemove", "--sync", QString::number(x + 32), QString::number(y)});
  Xdotool({"mouseup", "1"});
  QThread::msleep(500);
  const QImage after = Grab(w);
  Save(after, "e2e-dragged.png");
  EXPECT_NE(after, before) << "the drag did not turn the solid";
  const std::optional<std::pair<int, int>> to = MatchFrame(after, Cube, false, {from->second});
  ASSERT_TRUE(to) << "the dragged picture is no cube frame";
  EXPECT_EQ(to->first, (from->first + 15) % 360);

  vorn.terminate();
  ASSERT_TRUE(vorn.waitForFinished(10000));
}

// On a screen of two device pixels a pixel, the drawing area holds the
// picture vorn-render draws with --scale 2 at the area's size.
TEST(RealWindow, TwiceTheDevicePixelsIsVornRenderAtScale2) {
  QProcess vorn;
  const std::optional<TWindow> found = StartVorn(vorn, "2");
  ASSERT_TRUE(found) << "no Vorn window appeared";
  const TWindow w = *found;
  QThread::msleep(1000);
  Click(w, 91 * 2, w.Height - 20 * 2);  // 停止
  QThread::msleep(300);
  const QImage shot = Grab(w, 2);
  Save(shot, "e2e-scale-2.png");
  const std::optional<std::pair<int, int>> at = MatchFrame(shot, Cube, false, {60, 63}, 2.0);
  ASSERT_TRUE(at) << "the picture at ratio 2 is no cube frame";
  ASSERT_GE(at->first, 3);

  // The tick before, then this one, as the window drew them.
  QTemporaryDir dir;
  QProcess render;
  render.start(QStringLiteral(VORN_RENDER_PATH),
               {"--scale", "2", "--size", QStringLiteral("%1x%2").arg(shot.width()).arg(shot.height()), "--lat",
                QString::number(at->first - 3), "--lon", QString::number(at->second), "--frames", "2", "-o",
                dir.filePath(QStringLiteral("frame.png"))});
  ASSERT_TRUE(render.waitForFinished(60000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  const QImage rendered = QImage(dir.filePath(QStringLiteral("frame-0002.png"))).convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(rendered == shot) << "the window's picture is not vorn-render's at --scale 2";
  vorn.terminate();
  ASSERT_TRUE(vorn.waitForFinished(10000));
}

}  // namespace

// Starts Xvfb on the first free display from :90 before Qt connects to it.
int main(int argc, char** argv) {
  int n = 90;
  while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
         QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
    ++n;
  XDisplay = QStringLiteral(":%1").arg(n);
  QProcess xvfb;
  // Room for the window at twice its pixels.
  xvfb.start(QStringLiteral("Xvfb"), {XDisplay, "-screen", "0", "1600x1200x24", "-nolisten", "tcp"});
  if (!xvfb.waitForStarted(10000)) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  for (int i = 0; i < 100 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)); ++i) QThread::msleep(100);
  setenv("DISPLAY", XDisplay.toLocal8Bit().constData(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int result = 1;
  {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  xvfb.terminate();
  xvfb.waitForFinished(5000);
  return result;
}
