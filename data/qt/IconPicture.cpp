// Build helper: turns a picture written by vorn-render into the application
// icon of one size: the drawing on a black rounded square, as the window
// shows it on its black picture, so that it stands out on light and dark
// panels alike, down to the small sizes title bars scale it to. The drawing
// is framed in a square about the picture's centre (where the solid's centre
// lands) and scaled to the icon's size, so every size shows the solid equally
// large; around the plate the icon is transparent.
//   vorn-icon-picture IN.png OUT.png SIZE
// Needs no display: QImage and QPainter on a QImage work without an
// application object.
#include <QImage>
#include <QPainter>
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
  const int side = 2 * half;
  const QImage framed = picture.copy(picture.width() / 2 - half, picture.height() / 2 - half, side, side)
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);

  // The plate fills the icon but for a thin margin; the solid keeps a margin
  // of its own within the plate's rounded corners.
  const double plateMargin = size / 32.0;
  const double plateSide = size - 2 * plateMargin;
  const int drawingSide = static_cast<int>(plateSide * 0.84 + 0.5);
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  {
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(plateMargin, plateMargin, plateSide, plateSide), plateSide * 0.18,
                            plateSide * 0.18);
    // Scaled with the alpha premultiplied, so that the transparent black
    // around a line does not darken its edge.
    const QImage drawing =
        framed.scaled(drawingSide, drawingSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage((size - drawingSide) / 2, (size - drawingSide) / 2, drawing);
  }

  QSaveFile file(QString::fromLocal8Bit(argv[2]));
  if (!file.open(QIODevice::WriteOnly) || !icon.convertToFormat(QImage::Format_ARGB32).save(&file, "PNG") ||
      !file.commit())
    return Fail("cannot write", argv[2]);
  return 0;
}
