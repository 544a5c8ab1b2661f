#include "ImageHost.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <new>

#include "CanvasImage.h"
#include "HandlerGuard.h"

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
    try {
      const QRect r = Flush();
      if (!r.isEmpty()) update(r);
    } catch (...) {
      HandleExceptionLater();
    }
  });
}

QRect TImageHost::Flush() {
  FFlushPending = false;
  if (!FModel.HasPicture()) return {};
  TCanvas& canvas = FModel.Canvas();
  TRect r = canvas.TakeChangedRect();
  if (FShown.width() != canvas.Width() || FShown.height() != canvas.Height()) {
    QImage shown(canvas.Width(), canvas.Height(), QImage::Format_RGB32);
    // Qt answers a failed allocation with a null image; the last picture stays.
    if (shown.isNull() && canvas.Width() > 0 && canvas.Height() > 0) throw std::bad_alloc();
    FShown.swap(shown);
    r = canvas.ClipRect();
  }
  r = IntersectRect(r, canvas.ClipRect());
  CopyCanvasRect(canvas, r, FShown);
  return r.IsEmpty() ? QRect() : QRect(r.Left, r.Top, r.Width(), r.Height());
}

void TImageHost::paintEvent(QPaintEvent* event) {
  try {
    Flush();
  } catch (...) {
    HandleExceptionLater();
  }
  QPainter painter(this);
  const QRect want = event->rect();
  const QRect picture = want & FShown.rect();
  if (!picture.isEmpty()) painter.drawImage(picture.topLeft(), FShown, picture);
  // Outside the bitmap the control shows its background.
  const QRegion rest = QRegion(want) - QRegion(FShown.rect());
  for (const QRect& r : rest) painter.fillRect(r, palette().window());
  painter.end();
  try {
    FModel.Paint();
  } catch (...) {
    HandleExceptionLater();
  }
}

void TImageHost::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  try {
    FModel.SetSize(width(), height());
  } catch (...) {
    HandleExceptionLater();
    return;
  }
  emit Resized();
}
