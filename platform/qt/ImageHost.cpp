#include "ImageHost.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>

#include "CanvasImage.h"
#include "HandlerGuard.h"

TImageHost::TImageHost(TImage& model, QWidget* parent) : QWidget(parent), FModel(model) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  FModel.SetListener(this);
}

TImageHost::~TImageHost() { FModel.SetListener(nullptr); }

QImage TImageHost::Shown() { return FModel.HasPicture() ? CanvasImage(FModel.Canvas()) : QImage(); }

TImageHost::TBurst::~TBurst() {
  if (--FHost.FBursts == 0) FHost.ShowChanges(true);
}

void TImageHost::CanvasChanged() {
  // Drawing happens in bursts (a whole frame per tick): look once the burst
  // is over, when it ends or else from the event loop.
  if (FBursts > 0 || FLookPending) return;
  FLookPending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FLookPending = false;
        ShowChanges(false);
      },
      Qt::QueuedConnection);
}

void TImageHost::ShowChanges(bool now) {
  if (!FModel.HasPicture()) return;
  TCanvas& canvas = FModel.Canvas();
  const TRect r = IntersectRect(canvas.TakeChangedRect(), canvas.ClipRect());
  if (r.IsEmpty()) return;
  if (now)
    repaint(r.Left, r.Top, r.Width(), r.Height());
  else
    update(r.Left, r.Top, r.Width(), r.Height());
}

void TImageHost::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect want = event->rect();
  const QImage shown = Shown();
  const QRect picture = want & shown.rect();
  if (!picture.isEmpty()) painter.drawImage(picture.topLeft(), shown, picture);
  // Outside the bitmap the control shows its background.
  if (picture != want) {
    const QRegion rest = QRegion(want) - QRegion(shown.rect());
    for (const QRect& r : rest) painter.fillRect(r, palette().window());
  }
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
