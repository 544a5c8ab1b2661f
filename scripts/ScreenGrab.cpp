// Saves the X screen as a PNG: screen-grab OUTPUT.png [X Y WIDTH HEIGHT [SCALE]]
// takes the whole screen or the given part of it, enlarged SCALE times (a
// whole number, for looking at details). Built by screenshot.sh.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2 && argc != 6 && argc != 7) {
    std::fprintf(stderr, "usage: screen-grab OUTPUT.png [X Y WIDTH HEIGHT [SCALE]]\n");
    return 2;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    std::fprintf(stderr, "screen-grab: no screen\n");
    return 1;
  }
  QPixmap shot = argc == 2 ? screen->grabWindow(0)
                           : screen->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                                                std::atoi(argv[5]));
  const int scale = argc == 7 ? std::atoi(argv[6]) : 1;
  if (scale > 1) shot = shot.scaled(shot.size() * scale);
  if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "screen-grab: could not grab the screen into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
