// The floor for a frame's cost: the simplest writer of the same frames'
// pixels, with every address worked out beforehand. Each frame clears the
// box the last one drew in, stores once per line pixel (twice per step of
// the 2-pixel pen: the pixel and its neighbour on the minor axis; OR-ed for
// the dotted back faces) and fills hatch spans as runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "FrameRecord.h"
#include "LineRaster.h"

namespace {

struct TWrite {
  enum TKind : std::uint8_t { Store, Merge, Run, Columns } Kind;
  std::uint32_t Color;
  // Store, Merge: offsets [Begin, End) of the frame's list. Run: pixels
  // [Begin, End). Columns: pixels Begin, Begin + 8, ... below End.
  std::uint32_t Begin, End;
};

struct TFloorFrame {
  std::vector<TWrite> Writes;
  std::vector<std::uint32_t> Offsets;
  TRect Box;
};

class TFloorCompiler {
public:
  explicit TFloorCompiler(const TRecordedFrame& f) : FWidth(f.Width), FHeight(f.Height) {}

  TFloorFrame Compile(const TRecordedFrame& f) {
    for (const TRecordedStep& s : f.Steps) s.IsFill ? AddFill(s) : AddLine(s);
    return std::move(FOut);
  }

private:
  void Touch(std::int32_t x, std::int32_t y) { FOut.Box = UnionRect(FOut.Box, {x, y, x + 1, y + 1}); }

  void AddPixel(std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    FOut.Offsets.push_back(static_cast<std::uint32_t>(y * FWidth + x));
    Touch(x, y);
  }

  void Begin(TPenMode mode, TColor color) {
    if (mode != TPenMode::Copy && mode != TPenMode::Merge) std::abort();  // the frames use only these
    const auto at = static_cast<std::uint32_t>(FOut.Offsets.size());
    FOut.Writes.push_back({mode == TPenMode::Copy ? TWrite::Store : TWrite::Merge, color, at, at});
  }
  void End() { FOut.Writes.back().End = static_cast<std::uint32_t>(FOut.Offsets.size()); }

  void AddLine(const TRecordedStep& s) {
    if (s.Pen.Style() == TPenStyle::Clear) return;
    const TLineWalk w = MakeLineWalk(s.From, s.To);
    if (s.Pen.Width() > 1) {
      if (w.Steps() == 0) return;
      Begin(s.Pen.Mode(), s.Pen.Color());
      for (std::int64_t i = 0; i <= w.Steps(); ++i) {
        const TPoint p = w.PixelAt(i);
        AddPixel(p.X, p.Y);
        w.XMajor ? AddPixel(p.X, p.Y - 1) : AddPixel(p.X - 1, p.Y);
      }
      End();
      return;
    }
    for (const bool gaps : {false, true}) {
      if (gaps && s.Brush.Style() != TBrushStyle::Solid) break;
      Begin(s.Pen.Mode(), gaps ? s.Brush.Color() : s.Pen.Color());
      for (std::int64_t i = 0; i < w.Steps(); ++i)
        if (PenDrawsStep(s.Pen.Style(), i) != gaps) {
          const TPoint p = w.PixelAt(i);
          AddPixel(p.X, p.Y);
        }
      End();
    }
  }

  void AddFill(const TRecordedStep& s) {
    const TBrushStyle style = s.Brush.Style();
    if (style == TBrushStyle::Clear) return;
    for (const TRecordedSpan& span : s.Spans) {
      const auto row = static_cast<std::uint32_t>(span.Y * FWidth);
      Touch(span.Left, span.Y), Touch(span.Right - 1, span.Y);
      // The cross hatch: every eighth row whole, every eighth column.
      const bool whole = style == TBrushStyle::Solid || (style == TBrushStyle::Cross && span.Y % 8 == 0);
      if (whole) {
        FOut.Writes.push_back({TWrite::Run, s.Brush.Color(), row + static_cast<std::uint32_t>(span.Left),
                               row + static_cast<std::uint32_t>(span.Right)});
      } else if (style == TBrushStyle::Cross) {
        const std::int32_t first = (span.Left + 7) / 8 * 8;
        if (first < span.Right)
          FOut.Writes.push_back({TWrite::Columns, s.Brush.Color(), row + static_cast<std::uint32_t>(first),
                                 row + static_cast<std::uint32_t>(span.Right)});
      } else {
        std::abort();  // the frames fill with the solid or the cross brush only
      }
    }
  }

  std::int32_t FWidth, FHeight;
  TFloorFrame FOut;
};

void BM_PixelLimit(benchmark::State& state) {
  const std::vector<TRecordedFrame> recorded = RecordOrbit(static_cast<int>(state.range(0)), 2, 525, 500);
  std::vector<TFloorFrame> frames;
  double linePixels = 0, regionPixels = 0, clearPixels = 0;
  for (const TRecordedFrame& f : recorded) {
    frames.push_back(TFloorCompiler(f).Compile(f));
    linePixels += static_cast<double>(frames.back().Offsets.size());
    clearPixels += frames.back().Box.Width() * static_cast<double>(frames.back().Box.Height());
    for (const TRecordedStep& s : f.Steps)
      for (const TRecordedSpan& span : s.Spans) regionPixels += span.Right - span.Left;
  }
  const std::int32_t width = recorded[0].Width;
  std::vector<std::uint32_t> picture(static_cast<std::size_t>(width) * static_cast<std::size_t>(recorded[0].Height), 0);
  std::uint32_t* const p = picture.data();
  std::size_t n = 0;
  for (auto _ : state) {
    const TFloorFrame& f = frames[n % frames.size()];
    const TRect& last = frames[(n + frames.size() - 1) % frames.size()].Box;
    ++n;
    for (std::int32_t y = last.Top; y < last.Bottom; ++y)
      std::fill_n(p + y * width + last.Left, last.Width(), 0u);
    const std::uint32_t* offsets = f.Offsets.data();
    for (const TWrite& w : f.Writes) {
      switch (w.Kind) {
        case TWrite::Store:
          for (std::uint32_t i = w.Begin; i < w.End; ++i) p[offsets[i]] = w.Color;
          break;
        case TWrite::Merge:
          for (std::uint32_t i = w.Begin; i < w.End; ++i) p[offsets[i]] |= w.Color;
          break;
        case TWrite::Run:
          std::fill(p + w.Begin, p + w.End, w.Color);
          break;
        case TWrite::Columns:
          for (std::uint32_t i = w.Begin; i < w.End; i += 8) p[i] = w.Color;
          break;
      }
    }
    benchmark::DoNotOptimize(p);
    benchmark::ClobberMemory();
  }
  // Per frame: line pixels stored, pixels of the fills' regions, pixels cleared.
  const auto perFrame = static_cast<double>(frames.size());
  state.counters["line px"] = linePixels / perFrame;
  state.counters["fill px"] = regionPixels / perFrame;
  state.counters["clear px"] = clearPixels / perFrame;
}
BENCHMARK(BM_PixelLimit)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
