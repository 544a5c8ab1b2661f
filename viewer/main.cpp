// Placeholder start: a window showing the drawing surface until the main
// window exists.
#include <QApplication>
#include <QTimer>

#include "ImageHost.h"
#include "KivoImage.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TKivoImage surface;
  TImageHost host(surface);
  host.resize(525, 500);
  host.setWindowTitle("Vorn");
  host.show();
  double angle = 0.0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    surface.ClearImage(0);
    surface.SetZoom(4.0, 4.0);
    surface.SetTurn(angle += 3.0);
    surface.SetPenColor(1);
    surface.SetPenWidth(2);
    surface.DrawAxes(0, 1, 0, 1, 0, 1);
  });
  timer.start(50);
  return QApplication::exec();
}
