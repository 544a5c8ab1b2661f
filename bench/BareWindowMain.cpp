// vorn_bare_window: the floor for the viewer's CPU use in a real window. A
// bare Qt window of the viewer's size whose drawing area, where the viewer's
// is, repaints from a picture in memory the same rectangles the viewer
// repaints, at the same rate and with the same timer, and does nothing else.
// The rectangles come from the viewer's own frames, drawn headless before
// the first tick; measuring starts after that (scripts/measure-cpu.sh).
//   vorn_bare_window [--solid N] [--all-outlines] [--fill N] [--update]
// Solid 1..5 and fill 0..2 as the viewer's controls number them; --update
// asks for each repaint through the event loop instead of at once.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "TimerSlack.h"
#include "Viewer.h"

namespace {

struct TOptions {
  int Solid = 2;
  bool AllOutlines = false;
  int Fill = 0;
  bool Update = false;
};

// The rectangles the viewer's host repaints, tick after tick, for a drawing
// area of the given size: the changed part of each frame.
std::vector<QRect> ViewerRepaints(QSize area, const TOptions& o, int ticks) {
  TViewer viewer(area.width(), area.height());
  viewer.SelectSolid(o.Solid);
  if (o.AllOutlines) viewer.View.ShapeModes = {TShapeMode::Regular, TShapeMode::Truncated, TShapeMode::Midpoint};
  viewer.View.PaintNo = static_cast<std::uint8_t>(o.Fill);
  std::vector<QRect> rects;
  for (int i = 0; i < ticks; ++i) {
    viewer.Tick();
    const TRect r = viewer.Image.Canvas().TakeChangedRect();
    rects.push_back(QRect(r.Left, r.Top, r.Width(), r.Height()));
  }
  return rects;
}

class TArea : public QWidget {
public:
  explicit TArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
  QImage Picture;

protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    const QRect r = event->rect() & Picture.rect();
    if (!r.isEmpty()) painter.drawImage(r.topLeft(), Picture, r);
  }
  void resizeEvent(QResizeEvent*) override {
    Picture = QImage(size(), QImage::Format_RGB32);
    Picture.fill(Qt::black);
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TOptions o;
  const QStringList args = QApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (args[i] == "--solid" && i + 1 < args.size()) o.Solid = std::clamp(args[++i].toInt(), 1, 5);
    else if (args[i] == "--fill" && i + 1 < args.size()) o.Fill = std::clamp(args[++i].toInt(), 0, 2);
    else if (args[i] == "--all-outlines") o.AllOutlines = true;
    else if (args[i] == "--update") o.Update = true;
  }
  UsePreciseTimerSlack();  // as the viewer does
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare"));
  window.resize(711, 500);
  auto* area = new TArea(&window);
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setInterval(50);  // the viewer's default speed
  std::vector<QRect> rects;
  QSize rectsFor;
  std::size_t tick = 0;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    // Ticks never overlap, as the viewer's.
    timer.stop();
    if (area->size() != rectsFor) {
      rects = ViewerRepaints(area->size(), o, 2400), tick = 0;  // two minutes of ticks
      rectsFor = area->size();
    }
    const QRect& r = rects[tick++ % rects.size()];
    o.Update ? area->update(r) : area->repaint(r);
    timer.start();
  });
  // The drawing area fills the window right of the viewer's control panel.
  struct TLayout : QObject {
    QWidget* Window;
    QWidget* Area;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Resize) Area->setGeometry(186, 0, std::max(Window->width() - 186, 0), Window->height());
      return false;
    }
  } layout;
  layout.Window = &window, layout.Area = area;
  window.installEventFilter(&layout);
  window.show();
  timer.start();
  return app.exec();
}
