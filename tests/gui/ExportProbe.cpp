// The window saving an animation, for the signal test: starts as the
// program starts (signals included), on the offscreen platform, with a
// large drawing area, and saves the next circle to the named file, which
// takes a while; then ends with status 0.
//   vorn_export_probe FILE.gif
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "FormVorn.h"
#include "PictureActions.h"
#include "TemporaryFiles.h"

int main(int argc, char* argv[]) {
  if (argc != 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  RemoveTemporariesOnSignals();  // as the program's start does
  QApplication app(argc, argv);
  TFormVorn form;
  form.setWindowState(Qt::WindowNoState);
  form.resize(2400, 1800);
  form.show();
  form.Timer1->stop();
  QTimer::singleShot(0, [&] { QApplication::exit(form.Pictures->ExportAnimationTo(path) ? 0 : 1); });
  return QApplication::exec();
}
