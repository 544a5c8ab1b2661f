#include "MotionGraphFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ColorCodes.h"
#include "LetterGlyphs.h"
#include "MotionFrame.h"
#include "MotionTask.h"

namespace {

// Of the picture's side along which the graph stands beside the solid: the
// share the solid keeps, and the margin round the box in pixels of the design.
constexpr double SolidShare = 0.5;
constexpr std::int32_t Margin = 6;
// A glyph pixel per this many pixels of the box's width, at the least the
// screen's device pixels, so that the numbers grow with a large picture.
constexpr std::int32_t BoxWidthPerGlyphPixel = 170;

constexpr std::uint8_t AxisColour = 15, TextColour = 7, GuideColour = 8, MarkColour = 7;

std::int32_t Rounded(double X) { return static_cast<std::int32_t>(std::clamp(std::round(X), -1e9, 1e9)); }

void Plot(TCanvas& Canvas, std::int64_t X, std::int64_t Y, TColor Colour) {
  if (X < 0 || Y < 0 || X >= Canvas.Width() || Y >= Canvas.Height()) return;
  Canvas.SetPixel(static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y), Colour);
}

// A line's pixels, Thickness square at each step; every Gap-th run of Gap
// pixels left out where Gap > 0 (a guide's dashes).
void PixelLine(TCanvas& Canvas, TPoint From, TPoint To, TColor Colour, std::int32_t Thickness, std::int32_t Gap = 0) {
  const std::int64_t dx = std::abs(std::int64_t{To.X} - From.X), dy = -std::abs(std::int64_t{To.Y} - From.Y);
  const std::int64_t sx = From.X < To.X ? 1 : -1, sy = From.Y < To.Y ? 1 : -1;
  std::int64_t x = From.X, y = From.Y, error = dx + dy, step = 0;
  for (;;) {
    if (Gap <= 0 || (step / Gap) % 2 == 0)
      for (std::int64_t py = y; py < y + Thickness; ++py)
        for (std::int64_t px = x; px < x + Thickness; ++px) Plot(Canvas, px, py, Colour);
    if (x == To.X && y == To.Y) break;
    ++step;
    const std::int64_t e2 = 2 * error;
    if (e2 >= dy) error += dy, x += sx;
    if (e2 <= dx) error += dx, y += sy;
  }
}

std::int32_t LineHeight(std::int32_t Scale) { return (GlyphHeight + 3) * Scale; }

}  // namespace

std::int32_t TMotionPlot::PixelX(double Time) const {
  return Rounded(TEnd > 0 ? X0 + (X1 - X0) * Time / TEnd : X0);
}

std::int32_t TMotionPlot::PixelY(double Measure) const {
  return Rounded(YTop > 0 ? Y0 + (Y1 - Y0) * Measure / YTop : Y0);
}

TMotionGraphBox MotionGraphBoxOf(const TKivoImage& Image) {
  TMotionGraphBox b;
  const std::int32_t w = Image.Width(), h = Image.Height(), margin = Image.DevicePixels(Margin);
  if (w >= h) {
    // Beside it: the solid in the left half, the box in the right.
    const auto left = static_cast<std::int32_t>(w * SolidShare);
    const std::int32_t height = std::min(h - 2 * margin, (w - left - margin) * 9 / 10);
    b.Box = {left, (h - height) / 2, w - margin, (h - height) / 2 + height};
    b.ShiftX = left / 2 - w / 2;
  } else {
    const auto top = static_cast<std::int32_t>(h * SolidShare);
    b.Box = {margin, top, w - margin, h - margin};
    b.ShiftY = top / 2 - h / 2;
  }
  b.Scale = std::max(Image.DevicePixels(1), std::max<std::int32_t>(1, b.Box.Width() / BoxWidthPerGlyphPixel));
  return b;
}

TMotionPlot MotionPlotOf(const TMotionGraphBox& Box, const TMotionGraph& Graph) {
  const std::int32_t s = Box.Scale, line = LineHeight(s);
  const auto pieces = static_cast<std::int32_t>(Graph.Pieces.size());
  TMotionPlot p;
  // The formulas over the plot, a line each; the y's numbers on its left,
  // the x's under it, the axes' letters at their ends.
  const std::int32_t formulas = std::min(pieces, std::max(0, (Box.Box.Height() / 2) / line));
  p.X0 = Box.Box.Left + 6.0 * (GlyphWidth + 1) * s;
  p.X1 = Box.Box.Right - 3.0 * (GlyphWidth + 1) * s;
  p.Y0 = Box.Box.Bottom - 2.0 * line;
  p.Y1 = Box.Box.Top + formulas * line + 2.0 * line;
  p.TEnd = Graph.Pieces.empty() ? 0 : static_cast<double>(Graph.Pieces.back().To);
  p.YTop = Graph.YMax;
  return p;
}

bool MotionGraphBeside(const TMotionState& Motion, const TMotionGraph* Graph) {
  return Graph != nullptr && Motion.Graph && Motion.Figure[0] != 0 && Graph->Error.empty() && !Graph->Pieces.empty();
}

void DrawMotionGraphBox(TKivoImage& Image, const TMotionState& Motion, const TMotionGraph& Graph, const TRational& Now,
                        double MeasureNow, std::uint8_t Colour) {
  if (!MotionGraphBeside(Motion, &Graph)) return;
  TCanvas& canvas = Image.Canvas();
  const TMotionGraphBox box = MotionGraphBoxOf(Image);
  const TMotionPlot plot = MotionPlotOf(box, Graph);
  const std::int32_t s = box.Scale, line = LineHeight(s), thin = Image.DevicePixels(1);
  const TColor axis = CodeToColor(AxisColour), text = CodeToColor(TextColour), guide = CodeToColor(GuideColour);
  const TColor bright = CodeToColor(Colour), mark = CodeToColor(MarkColour);
  // The box's ground, so that nothing of the solid shows through.
  for (std::int32_t y = std::max(0, box.Box.Top); y < std::min(canvas.Height(), box.Box.Bottom); ++y)
    for (std::int32_t x = std::max(0, box.Box.Left); x < std::min(canvas.Width(), box.Box.Right); ++x)
      canvas.SetPixel(x, y, clBlack);
  // The formulas, a line each from the top, as many as there is room for.
  const auto x0 = Rounded(plot.X0), x1 = Rounded(plot.X1), y0 = Rounded(plot.Y0), y1 = Rounded(plot.Y1);
  const std::int32_t formulas = std::max<std::int32_t>(0, (y1 - 2 * line - box.Box.Top) / line);
  for (std::int32_t k = 0; k < formulas && k < static_cast<std::int32_t>(Graph.Pieces.size()); ++k) {
    const TGraphPiece& piece = Graph.Pieces[static_cast<std::size_t>(k)];
    const std::string words = TimeWords(piece.From) + "≤x≤" + TimeWords(piece.To) + ": " + piece.Formula;
    DrawGlyphText(canvas, box.Box.Left + s, box.Box.Top + k * line + s, words, text, s);
  }
  // The axes and their letters.
  PixelLine(canvas, {x0, y0}, {x1 + 2 * (GlyphWidth + 1) * s / 2, y0}, axis, thin);
  PixelLine(canvas, {x0, y0}, {x0, y1 - line}, axis, thin);
  DrawGlyphText(canvas, x1 + (GlyphWidth + 2) * s, y0 - GlyphHeight * s / 2, "x", text, s);
  DrawGlyphText(canvas, x0 - GlyphWidth * s / 2, y1 - line - (GlyphHeight + 2) * s, "y", text, s);
  DrawGlyphText(canvas, x0 - 2 * (GlyphWidth + 1) * s, y0 + 2 * s, "0", text, s);
  // The times a point reaches a corner and the measures there, as dashed
  // guides to the curve, their numbers where they do not run into the last.
  std::int32_t lastRight = x0 + (GlyphWidth + 1) * s, lastTop = y0 + line;
  std::vector<std::pair<double, std::string>> measures;
  for (const TGraphPiece& piece : Graph.Pieces) {
    const double t = static_cast<double>(piece.To);
    const std::int32_t x = plot.PixelX(t);
    PixelLine(canvas, {x, y0}, {x, y0 + 2 * s}, axis, thin);
    const std::string words = TimeWords(piece.To);
    const std::int32_t width = GlyphTextWidth(words, s);
    if (x - width / 2 > lastRight) {
      DrawGlyphText(canvas, x - width / 2, y0 + 2 * s + s, words, text, s);
      lastRight = x + width / 2 + s;
    }
  }
  // The curve, through the samples: while running, up to the time shown.
  const double now = static_cast<double>(Now);
  const bool growing = Motion.Run > 0;
  bool started = false;
  TPoint last{};
  for (const std::array<double, 2>& sample : Graph.Samples) {
    const double t = growing ? std::min(sample[0], now) : sample[0];
    const TPoint p{plot.PixelX(t), plot.PixelY(growing && sample[0] > now ? MeasureNow : sample[1])};
    if (started) PixelLine(canvas, last, p, bright, std::max(thin, 2 * thin));
    last = p;
    started = true;
    if (growing && sample[0] >= now) break;
  }
  // The largest measure on the y axis.
  const std::string top = Graph.YMax == std::floor(Graph.YMax) ? std::to_string(static_cast<long long>(Graph.YMax))
                                                               : TimeDecimals(RationalOf(Graph.YMax));
  const std::int32_t yTop = plot.PixelY(Graph.YMax);
  if (yTop < lastTop - line) {
    PixelLine(canvas, {x0 - 2 * s, yTop}, {x0, yTop}, axis, thin);
    PixelLine(canvas, {x0, yTop}, {x1, yTop}, guide, thin, 2 * s);
    DrawGlyphText(canvas, x0 - 3 * s - GlyphTextWidth(top, s), yTop - GlyphHeight * s / 2, top, text, s);
  }
  (void)measures;
  // The time shown: a guide down to the axis and a ring on the curve.
  const TPoint at{plot.PixelX(now), plot.PixelY(MeasureNow)};
  PixelLine(canvas, {at.X, y0}, at, mark, thin, 2 * s);
  const std::int32_t r = 3 * s;
  for (std::int32_t dy = -r; dy <= r; ++dy)
    for (std::int32_t dx = -r; dx <= r; ++dx) {
      const double d = std::hypot(dx, dy);
      if (d <= r + 0.5 && d > r - thin + 0.5) Plot(canvas, at.X + dx, at.Y + dy, mark);
    }
}
