#include "ImageHost.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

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
  const QRect logical = LogicalRect(r);
  if (now)
    repaint(logical);
  else
    update(logical);
}

QRect TImageHost::LogicalRect(const TRect& r) const {
  if (FRatio == 1.0) return {r.Left, r.Top, r.Width(), r.Height()};
  const auto left = static_cast<int>(std::floor(r.Left / FRatio)), top = static_cast<int>(std::floor(r.Top / FRatio));
  const auto right = static_cast<int>(std::ceil(r.Right / FRatio)), bottom = static_cast<int>(std::ceil(r.Bottom / FRatio));
  return {left, top, right - left, bottom - top};
}

void TImageHost::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect want = event->rect();
  QImage shown = Shown();
  if (FRatio == 1.0) {
    const QRect picture = want & shown.rect();
    if (!picture.isEmpty()) painter.drawImage(picture.topLeft(), shown, picture);
    // Outside the bitmap the control shows its background.
    if (picture != want) {
      const QRegion rest = QRegion(want) - QRegion(shown.rect());
      for (const QRect& r : rest) painter.fillRect(r, palette().window());
    }
  } else {
    // A bitmap pixel a device pixel: the background first, where the bitmap
    // may not reach, then the bitmap over it.
    const QRect covered(0, 0, static_cast<int>(std::floor(shown.width() / FRatio)),
                        static_cast<int>(std::floor(shown.height() / FRatio)));
    const QRegion rest = QRegion(want) - QRegion(covered);
    for (const QRect& r : rest) painter.fillRect(r, palette().window());
    if (!shown.isNull()) {
      shown.setDevicePixelRatio(FRatio);
      painter.setClipRect(want);
      painter.drawImage(QPointF(0, 0), shown);
    }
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
  TakeSize();
}

bool TImageHost::event(QEvent* event) {
  // On a screen with another pixel ratio the same widget has another size
  // in device pixels.
  const bool screenChanged = event->type() == QEvent::ScreenChangeInternal;
  const bool handled = QWidget::event(event);
  if (screenChanged && devicePixelRatioF() != FRatio) TakeSize();
  return handled;
}

void TImageHost::TakeSize() {
  const double ratio = devicePixelRatioF();
  const auto device = [ratio](int logical) {
    return ratio == 1.0 ? logical : static_cast<int>(std::ceil(logical * ratio - 1e-9));
  };
  try {
    FModel.SetSize(device(width()), device(height()));
  } catch (...) {
    HandleExceptionLater();
    return;
  }
  FRatio = ratio;
  emit Resized();
}
