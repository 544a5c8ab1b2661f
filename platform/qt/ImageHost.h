// Shows a picture model in a Qt widget: the bitmap unscaled at the top-left,
// painted straight from the canvas's memory, repainting only what changed;
// forwards size changes and calls the model's Paint after every paint. None
// of the canvas rules live here. A size the bitmap cannot take is reported
// through the error guard and leaves the last picture in place.
//
// On a screen of more than one device pixel a logical pixel (ratio r), the
// model's size is the widget's in device pixels (rounded up, so that the
// picture covers the widget) and each bitmap pixel is one device pixel.
#pragma once

#include <QImage>
#include <QWidget>

#include "Image.h"

class TImageHost : public QWidget, private TCanvasListener {
  Q_OBJECT

public:
  explicit TImageHost(TImage& model, QWidget* parent = nullptr);
  ~TImageHost() override;

  TImage& Model() { return FModel; }
  // Device pixels a logical pixel, as the model's size was last taken.
  double PixelRatio() const { return FRatio; }
  // What the widget shows: the picture's pixels, without a copy (a null
  // image before there is a picture).
  QImage Shown();

  // Drawing that knows where its burst of changes ends shows them as soon as
  // it ends: while a TBurst lives, changes wait for it; when it goes, the
  // changed part is repainted. Changes made outside one are looked at from
  // the event loop.
  class TBurst {
  public:
    explicit TBurst(TImageHost& host) : FHost(host) { ++FHost.FBursts; }
    ~TBurst();
    TBurst(const TBurst&) = delete;
    TBurst& operator=(const TBurst&) = delete;

  private:
    TImageHost& FHost;
  };

signals:
  // The model has taken the widget's new size, or the size for a screen
  // with another pixel ratio.
  void Resized();

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // The model takes the widget's size in device pixels.
  void TakeSize();
  // A bitmap rectangle in the widget's logical pixels, rounded outwards.
  QRect LogicalRect(const TRect& r) const;
  void CanvasChanged() override;
  // Repaints what changed since the last look: now (the end of a burst,
  // an animation frame), or from the event loop.
  void ShowChanges(bool now);

  TImage& FModel;
  double FRatio = 1.0;
  bool FLookPending = false;  // a look from the event loop is on its way
  int FBursts = 0;
};
