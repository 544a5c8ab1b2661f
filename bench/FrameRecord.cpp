/*
 * Runs a scene's ticks with a recorder attached to its canvas, which calls it back as it draws.
 * Lines are copied as given, while a fill's region is searched out before the fill changes the
 * pixels. Steps gather in one frame that RecordOrbit empties before each tick and moves out after
 * it.
 */
#include "FrameRecord.h"

#include "FrameScene.h"

namespace {

class TRecorder : public TLineObserver, public TFillObserver {
public:
  TRecordedFrame Frame;

  void LineDrawn(TPoint from, TPoint to, const TPen& pen, const TBrush& brush) override {
    TRecordedStep s;
    s.From = from, s.To = to, s.Pen = pen, s.Brush = brush;
    Frame.Steps.push_back(s);
  }

  // The region by a plain search over the picture as it is before the fill.
  void FillStarting(const TCanvas& canvas, TPoint at, TColor color, TFillStyle style,
                    const TBrush& brush) override {
    TRecordedStep s;
    s.IsFill = true;
    s.Brush = brush;
    const std::int32_t w = canvas.Width(), h = canvas.Height();
    std::vector<std::uint8_t> in(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    auto index = [w](std::int32_t x, std::int32_t y) { return static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x); };
    // Bounds are tested first because index is valid only inside the picture. Surface spreads over
    // pixels of the colour, the other style over pixels unlike it, stopping at the colour.
    auto open = [&](std::int32_t x, std::int32_t y) {
      return x >= 0 && y >= 0 && x < w && y < h && !in[index(x, y)] &&
             (canvas.Pixel(x, y) == color) == (style == TFillStyle::Surface);
    };
    std::vector<TPoint> todo;
    // Marked when pushed, so no pixel enters the list twice.
    if (open(at.X, at.Y)) todo.push_back(at), in[index(at.X, at.Y)] = 1;
    while (!todo.empty()) {
      const TPoint p = todo.back();
      todo.pop_back();
      for (const TPoint n : {TPoint{p.X - 1, p.Y}, TPoint{p.X + 1, p.Y}, TPoint{p.X, p.Y - 1}, TPoint{p.X, p.Y + 1}})
        if (open(n.X, n.Y)) todo.push_back(n), in[index(n.X, n.Y)] = 1;
    }
    for (std::int32_t y = 0; y < h; ++y)
      for (std::int32_t x = 0; x < w; ++x) {
        if (!in[index(x, y)]) continue;
        const std::int32_t left = x;
        while (x < w && in[index(x, y)]) ++x;
        // x has stopped one past the run: pixels 3 to 5 give {y, 3, 6}.
        s.Spans.push_back({y, left, x});
      }
    Frame.Steps.push_back(std::move(s));
  }
};

}  // namespace

std::vector<TRecordedFrame> RecordOrbit(int solid, int paintNo, std::int32_t width, std::int32_t height) {
  TFrameScene scene(solid, width, height, paintNo);
  TRecorder recorder;
  TCanvas& canvas = scene.Image.Canvas();
  // Attached after the scene's constructor, so its warm-up ticks go unrecorded.
  canvas.SetLineObserver(&recorder);
  canvas.SetFillObserver(&recorder);
  std::vector<TRecordedFrame> frames;
  for (int i = 0; i < OrbitFrames; ++i) {
    recorder.Frame = {};
    recorder.Frame.Width = width, recorder.Frame.Height = height;
    scene.TickInCircle();
    frames.push_back(std::move(recorder.Frame));
  }
  // The recorder is destroyed on return, so the canvas must not keep its address.
  canvas.SetLineObserver(nullptr);
  canvas.SetFillObserver(nullptr);
  return frames;
}

bool PenDrawsStep(TPenStyle style, std::int64_t i) {
  // The canvas's dash patterns, in steps along the major axis, every 24.
  const auto k = static_cast<int>(i % 24);
  switch (style) {
    case TPenStyle::Dash: return k < 18;
    case TPenStyle::Dot: return k % 6 < 3;
    // Steps 0 to 8 and 15 to 17 draw; 9 to 14 and 18 to 23 are gaps.
    case TPenStyle::DashDot: return k < 9 || (k >= 15 && k < 18);
    case TPenStyle::DashDotDot: return k < 9 || (k >= 12 && k < 15) || (k >= 18 && k < 21);
    default: return true;
  }
}
