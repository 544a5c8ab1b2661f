// Build helper: turns a picture written by vorn-render into the application
// icon of one size. The black background becomes transparent; the drawing is
// framed in a square about the picture's centre (where the solid's centre
// lands) with a small margin, and scaled to the icon's size, so that every
// size shows the solid equally large within its square.
//   vorn-icon-picture IN.png OUT.png SIZE
// Needs no display: QImage and QPainter on a QImage work without an
// application object.
#include <QImage>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

int Fail(const char* what, const char* name) {
  std::fprintf(stderr, "vorn-icon-picture: %s '%s'\n", what, name);
  return 1;
}

// Half the side of the smallest square about the picture's centre that
// holds every pixel that is not background.
int DrawingHalfSide(const QImage& picture) {
  const int cx = picture.width() / 2;
  const int cy = picture.height() / 2;
  int half = 0;
  for (int y = 0; y < picture.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(row[x]) != 0) half = std::max({half, std::abs(x - cx) + 1, std::abs(y - cy) + 1});
  }
  return half;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: vorn-icon-picture IN.png OUT.png SIZE\n");
    return 2;
  }
  const int size = std::atoi(argv[3]);
  if (size < 16 || size > 1024) return Fail("size must be 16 to 1024, got", argv[3]);

  QImage picture;
  if (!picture.load(QString::fromLocal8Bit(argv[1]), "PNG")) return Fail("cannot read the picture", argv[1]);
  picture = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if ((row[x] & 0xFFFFFFu) == 0) row[x] = 0;
  }

  const int half = DrawingHalfSide(picture);
  if (half == 0) return Fail("nothing drawn in", argv[1]);
  const int side = 2 * (half + std::max(1, half / 12));
  const QImage framed =
      picture.copy(picture.width() / 2 - side / 2, picture.height() / 2 - side / 2, side, side)
          .convertToFormat(QImage::Format_ARGB32_Premultiplied);

  // Scaled with the alpha premultiplied, so that the transparent black
  // around a line does not darken its edge.
  const QImage icon = framed.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

  QSaveFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly) || !icon.convertToFormat(QImage::Format_ARGB32).save(&file, "PNG") ||
      !file.commit())
    return Fail("cannot write", argv[2]);
  return 0;
}
