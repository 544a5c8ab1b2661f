// Program start: the application object, the main window, the message loop.
#include <QApplication>

#include "FormVorn.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  TFormVorn form;
  form.show();
  return QApplication::exec();
}
