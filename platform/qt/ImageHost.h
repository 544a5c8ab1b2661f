// Shows a picture model in a Qt widget: the bitmap unscaled at the top-left,
// repainting only what changed; forwards size changes and calls the model's
// Paint after every paint. None of the canvas rules live here. A size the
// bitmap cannot take, or a shown copy that cannot be made, is reported
// through the error guard and leaves the last picture in place.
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
  // What the widget shows now (the last flushed picture).
  const QImage& Shown() const { return FShown; }

signals:
  // The model has taken the widget's new size.
  void Resized();

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  void CanvasChanged() override;
  // Copies the changed part of the bitmap into the shown image; returns it.
  QRect Flush();

  TImage& FModel;
  QImage FShown;
  bool FFlushPending = false;
};
