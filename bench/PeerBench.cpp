// The peer: the same frame's clear and line segments drawn by QPainter on a
// 525 x 500 image (same end points, widths, dotted back faces OR-ed in); no
// fills, which QPainter lacks.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "CanvasImage.h"
#include "FrameScene.h"

namespace {

struct TSegment {
  QLine Line;
  QPen Pen;
  QPainter::CompositionMode Mode;
  bool OpaqueGaps;
  QColor Gap;
};

QColor ToQColor(TColor c) { return QColor::fromRgb(CanvasPixelToQRgb(c)); }

class TRecorder : public TLineObserver {
public:
  std::vector<TSegment> Segments;
  void LineDrawn(TPoint from, TPoint to, const TPen& pen, const TBrush& brush) override {
    QPen qpen(ToQColor(pen.Color()));
    qpen.setWidth(pen.Width() <= 1 ? 0 : pen.Width());  // 0: cosmetic one-pixel pen
    qpen.setCapStyle(Qt::RoundCap);
    if (pen.Style() == TPenStyle::Dot && pen.Width() <= 1) qpen.setDashPattern({3, 3});
    const auto mode = pen.Mode() == TPenMode::Merge ? QPainter::RasterOp_SourceOrDestination
                                                    : QPainter::CompositionMode_Source;
    Segments.push_back({QLine(from.X, from.Y, to.X, to.Y), qpen, mode,
                        brush.Style() == TBrushStyle::Solid, ToQColor(brush.Color())});
  }
};

void BM_PeerQPainter(benchmark::State& state) {
  TFrameScene scene(static_cast<int>(state.range(0)), 525, 500);
  TRecorder recorder;
  scene.Image.Canvas().SetLineObserver(&recorder);
  StepOrbit(scene.View, scene.Image);
  scene.Image.Canvas().SetLineObserver(nullptr);

  QImage image(525, 500, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::black);
    for (const TSegment& s : recorder.Segments) {
      p.setCompositionMode(s.Mode);
      p.setPen(s.Pen);
      p.setBackgroundMode(s.OpaqueGaps ? Qt::OpaqueMode : Qt::TransparentMode);
      p.setBackground(s.Gap);
      p.drawLine(s.Line);
    }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["segments"] = static_cast<double>(recorder.Segments.size());
}
BENCHMARK(BM_PeerQPainter)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
