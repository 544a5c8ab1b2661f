// The peer: the same frames' lines drawn by QPainter on a 525 x 500 RGB32
// image. QPainter has no flood fill, so the peer draws lines only.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <vector>

#include "CanvasImage.h"
#include "FrameRecord.h"
#include "FrameScene.h"

namespace {

QColor ToQColor(TColor c) { return QColor::fromRgb(ColorToQRgb(c)); }

struct TSegment {
  QLine Line;
  QPen Pen;
  QPainter::CompositionMode Mode;
  bool OpaqueGaps;
  QColor Gap;
};

QPainter::CompositionMode ModeOf(const TPen& pen) {
  return pen.Mode() == TPenMode::Merge ? QPainter::RasterOp_SourceOrDestination : QPainter::CompositionMode_Source;
}

class TRecorder : public TLineObserver {
public:
  std::vector<TSegment> Segments;
  void LineDrawn(TPoint from, TPoint to, const TPen& pen, const TBrush& brush) override {
    QPen qpen(ToQColor(pen.Color()));
    qpen.setWidth(pen.Width() <= 1 ? 0 : pen.Width());  // 0: cosmetic one-pixel pen
    qpen.setCapStyle(Qt::RoundCap);
    if (pen.Style() == TPenStyle::Dot && pen.Width() <= 1) qpen.setDashPattern({3, 3});
    Segments.push_back({QLine(from.X, from.Y, to.X, to.Y), qpen, ModeOf(pen), brush.Style() == TBrushStyle::Solid,
                        ToQColor(brush.Color())});
  }
};

// For history only: one recorded frame, the whole image cleared, and the
// 2-pixel pens through QPainter's geometric stroker.
void BM_PeerQPainter(benchmark::State& state) {
  TFrameScene scene(static_cast<int>(state.range(0)), 525, 500);
  TRecorder recorder;
  scene.Image.Canvas().SetLineObserver(&recorder);
  scene.Tick();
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

// A competent peer on the lines of BM_DrawSolid's frames (one circle of the
// orbit): each frame clears the box the last one drew in, and draws every
// line with a cosmetic (one-pixel) pen: the 2-pixel pen as two such lines,
// the line and its neighbour on the minor axis, which sets nearly the
// canvas's pixels at a fraction of the geometric stroker's cost; dotted back
// faces OR-ed in. Their gaps stay unpainted, as the canvas leaves them under
// the cross-hatch brush (BM_DrawSolidLines, without fills and so with the
// solid brush, paints them too); were the brush solid, they would be a
// second dotted line shifted by one dot, QPainter's opaque background mode
// costing several times more. The one-pixel pen leaves the end pixel out as
// the canvas does (flat cap).
struct TFairSegment {
  QLine Line;
  QPen Pen;
  QPainter::CompositionMode Mode;
};

struct TFairFrame {
  std::vector<TFairSegment> Segments;
  QRect Box;
};

std::vector<TFairFrame> FairFrames(int solid) {
  std::vector<TFairFrame> frames;
  const QRect picture(0, 0, 525, 500);
  for (const TRecordedFrame& f : RecordOrbit(solid, 2, picture.width(), picture.height())) {
    TFairFrame out;
    for (const TRecordedStep& s : f.Steps) {
      if (s.IsFill || s.Pen.Style() == TPenStyle::Clear) continue;
      const bool wide = s.Pen.Width() > 1;
      QPen pen(ToQColor(s.Pen.Color()), 0);
      pen.setCapStyle(wide ? Qt::SquareCap : Qt::FlatCap);
      const QLine line(s.From.X, s.From.Y, s.To.X, s.To.Y);
      const QPainter::CompositionMode mode = ModeOf(s.Pen);
      if (wide) {
        const bool xMajor = std::abs(line.dx()) >= std::abs(line.dy());
        out.Segments.push_back({line, pen, mode});
        out.Segments.push_back({line.translated(xMajor ? QPoint(0, -1) : QPoint(-1, 0)), pen, mode});
      } else if (s.Pen.Style() == TPenStyle::Dot) {
        pen.setDashPattern({3, 3});
        out.Segments.push_back({line, pen, mode});
        if (s.Brush.Style() == TBrushStyle::Solid) {
          QPen gaps = pen;
          gaps.setColor(ToQColor(s.Brush.Color()));
          gaps.setDashOffset(3);
          out.Segments.push_back({line, gaps, mode});
        }
      } else {
        out.Segments.push_back({line, pen, mode});
      }
      const QRect bounds = QRect(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1);
      out.Box |= bounds & picture;
    }
    frames.push_back(std::move(out));
  }
  return frames;
}

void BM_PeerQPainterFair(benchmark::State& state) {
  const std::vector<TFairFrame> frames = FairFrames(static_cast<int>(state.range(0)));
  QImage image(525, 500, QImage::Format_RGB32);
  image.fill(Qt::black);
  std::size_t n = 0;
  for (auto _ : state) {
    const TFairFrame& f = frames[n % frames.size()];
    const QRect& last = frames[(n + frames.size() - 1) % frames.size()].Box;
    ++n;
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(last, Qt::black);
    for (const TFairSegment& s : f.Segments) {
      p.setCompositionMode(s.Mode);
      p.setPen(s.Pen);
      p.drawLine(s.Line);
    }
    p.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  std::size_t segments = 0;
  for (const TFairFrame& f : frames) segments += f.Segments.size();
  state.counters["segments"] = static_cast<double>(segments) / static_cast<double>(frames.size());
}
BENCHMARK(BM_PeerQPainterFair)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
