#include "ImageHost.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace {

// 0x..BBGGRR (red lowest, top byte ignored) to Qt's 0xFFRRGGBB.
inline QRgb ToQRgb(std::uint32_t p) {
  return 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

}  // namespace

TImageHost::TImageHost(TImage& model, QWidget* parent) : QWidget(parent), FModel(model) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  FModel.SetListener(this);
}

TImageHost::~TImageHost() { FModel.SetListener(nullptr); }

void TImageHost::CanvasChanged() {
  // Drawing happens in bursts (a whole frame per tick): look once the burst
  // is over, from the event loop.
  if (FFlushPending) return;
  FFlushPending = true;
  QTimer::singleShot(0, this, [this] {
    const QRect r = Flush();
    if (!r.isEmpty()) update(r);
  });
}

QRect TImageHost::Flush() {
  FFlushPending = false;
  if (!FModel.HasPicture()) return {};
  TCanvas& canvas = FModel.Canvas();
  TRect r = canvas.TakeChangedRect();
  if (FShown.width() != canvas.Width() || FShown.height() != canvas.Height()) {
    FShown = QImage(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
    r = canvas.ClipRect();
  }
  r = IntersectRect(r, canvas.ClipRect());
  for (std::int32_t y = r.Top; y < r.Bottom; ++y) {
    const std::uint32_t* src = canvas.ScanLine(y);
    auto* dst = reinterpret_cast<QRgb*>(FShown.scanLine(y));
    for (std::int32_t x = r.Left; x < r.Right; ++x) dst[x] = ToQRgb(src[x]);
  }
  return r.IsEmpty() ? QRect() : QRect(r.Left, r.Top, r.Width(), r.Height());
}

void TImageHost::paintEvent(QPaintEvent* event) {
  Flush();
  QPainter painter(this);
  const QRect want = event->rect();
  const QRect picture = want & FShown.rect();
  if (!picture.isEmpty()) painter.drawImage(picture.topLeft(), FShown, picture);
  // Outside the bitmap the control shows its background.
  const QRegion rest = QRegion(want) - QRegion(FShown.rect());
  for (const QRect& r : rest) painter.fillRect(r, palette().window());
  painter.end();
  FModel.Paint();
}

void TImageHost::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FModel.SetSize(width(), height());
}
