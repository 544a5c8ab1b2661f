#include "ImageHost.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "CanvasImage.h"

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
  CopyCanvasRect(canvas, r, FShown);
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
