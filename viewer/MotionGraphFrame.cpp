#include "MotionGraphFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "ColorCodes.h"
#include "LetterGlyphs.h"

namespace {

// Of the picture's side along which the graph stands beside the solid: the
// share the solid keeps, a little more above the graph for the letters over
// it; the margin round the box in pixels of the design;
// the narrowest picture, in them too, that has the graph on the solid's
// right rather than under it.
constexpr double SolidShare = 0.5, SolidShareAbove = 0.56;
constexpr std::int32_t Margin = 6;
constexpr std::int32_t NarrowestBeside = 480;
// The layout's text size that one glyph pixel a pixel fits: its words'
// width at size 1 is about 0.56 (MotionGraphSheet.cpp), a glyph's 6 pixels.
constexpr double TextSizePerGlyphPixel = 10.5;

constexpr std::uint8_t AxisColour = 15, GuideColour = 8, TextColour = 7, NowColour = 7;

std::int32_t Rounded(double X) { return static_cast<std::int32_t>(std::clamp(std::round(X), -1e9, 1e9)); }

void Plot(TCanvas& Canvas, std::int64_t X, std::int64_t Y, TColor Colour) {
  if (X < 0 || Y < 0 || X >= Canvas.Width() || Y >= Canvas.Height()) return;
  Canvas.SetPixel(static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y), Colour);
}

// A line's pixels, Thickness square at each step; where Dash > 0, runs of
// Dash pixels drawn and left out in turn.
void PixelLine(TCanvas& Canvas, TPoint From, TPoint To, TColor Colour, std::int32_t Thickness, std::int32_t Dash = 0) {
  const std::int64_t dx = std::abs(std::int64_t{To.X} - From.X), dy = -std::abs(std::int64_t{To.Y} - From.Y);
  const std::int64_t sx = From.X < To.X ? 1 : -1, sy = From.Y < To.Y ? 1 : -1;
  std::int64_t x = From.X, y = From.Y, error = dx + dy, step = 0;
  const std::int64_t back = Thickness / 2;
  for (;;) {
    if (Dash <= 0 || (step / Dash) % 2 == 0)
      for (std::int64_t py = y - back; py < y - back + Thickness; ++py)
        for (std::int64_t px = x - back; px < x - back + Thickness; ++px) Plot(Canvas, px, py, Colour);
    if (x == To.X && y == To.Y) break;
    ++step;
    const std::int64_t e2 = 2 * error;
    if (e2 >= dy) error += dy, x += sx;
    if (e2 <= dx) error += dx, y += sy;
  }
}

TPoint PixelOf(const TPoint2D& P) { return {Rounded(P.X), Rounded(P.Y)}; }

// The graph's words as the glyphs draw them, in glyph pixels whatever the
// size: the layout keeps them clear by the very widths drawn.
TGraphWordsExtent GlyphWordsExtent(const std::string& Text, double) {
  return {static_cast<double>(std::max(0, GlyphTextWidth(Text, 1) - 1)), static_cast<double>(GlyphHeight), 0};
}

}  // namespace

TMotionGraphBox MotionGraphBoxOf(const TKivoImage& Image) {
  TMotionGraphBox b;
  const std::int32_t w = Image.Width(), h = Image.Height(), margin = Image.DevicePixels(Margin);
  if (w >= h && w >= Image.DevicePixels(NarrowestBeside)) {
    // Beside it: the solid in the left half, the box in the right.
    const auto left = static_cast<std::int32_t>(w * SolidShare);
    const std::int32_t height = std::max(0, std::min(h - 2 * margin, (w - left - margin) * 3 / 4));
    b.Box = {left, (h - height) / 2, w - margin, (h - height) / 2 + height};
    b.ShiftX = left / 2 - w / 2;
  } else {
    const auto top = static_cast<std::int32_t>(h * SolidShareAbove);
    b.Box = {margin, top, w - margin, h - margin};
    b.ShiftY = top / 2 - h / 2;
  }
  const double size = std::min(b.Box.Width() / 22.0, b.Box.Height() / 14.0);
  b.Scale = std::max<std::int32_t>(1, Rounded(size / TextSizePerGlyphPixel));
  return b;
}

TGraphLayout MotionGraphPixels(const TMotionGraphBox& Box, const TMotionGraph& Graph, const TRational& Now) {
  const double k = Box.Scale;
  TGraphLayout g = MotionGraphLayout(Graph, Now, true, Box.Box.Width() / k, Box.Box.Height() / k, GlyphWordsExtent);
  const auto place = [&](TPoint2D& P) { P = {Box.Box.Left + P.X * k, Box.Box.Top + P.Y * k}; };
  for (TGraphLine& line : g.Lines) place(line.From), place(line.To);
  for (TGraphDot& dot : g.Dots) place(dot.At), dot.Radius *= k;
  for (TGraphText& text : g.Texts) place(text.At), text.Size *= k;
  g.Width *= k, g.Height *= k;
  return g;
}

TRect MotionGraphWordsRect(const TGraphText& Text, std::int32_t Scale) {
  const std::int32_t width = std::max(0, GlyphTextWidth(Text.Text, Scale) - Scale);
  const std::int32_t left = Rounded(Text.At.X) - (Text.Anchor == TSheetAnchor::Middle ? width / 2 : 0);
  const std::int32_t bottom = Rounded(Text.At.Y);
  return {left, bottom - GlyphHeight * Scale, left + width, bottom};
}

bool MotionGraphBeside(const TMotionState& Motion, const TMotionGraph* Graph) {
  return Graph != nullptr && Motion.Graph && Motion.Figure[0] != 0 && Graph->Error.empty() && !Graph->Pieces.empty();
}

void DrawMotionGraphBox(TKivoImage& Image, const TMotionState& Motion, const TMotionGraph& Graph, const TRational& Now,
                        std::uint8_t Colour, TMotionGraphKept& Kept) {
  if (!MotionGraphBeside(Motion, &Graph)) return;
  TCanvas& canvas = Image.Canvas();
  const TMotionGraphBox box = MotionGraphBoxOf(Image);
  if (!Kept.Kept || !(Kept.Now == Now) || !(Kept.Box.Box == box.Box) || Kept.Box.Scale != box.Scale) {
    Kept.Pixels = MotionGraphPixels(box, Graph, Now);
    Kept.Now = Now, Kept.Box = box, Kept.Kept = true;
  }
  const TGraphLayout& g = Kept.Pixels;
  const std::int32_t s = box.Scale, thin = std::max(Image.DevicePixels(1), s / 2);
  // The box's ground, so that nothing of the solid shows through.
  for (std::int32_t y = std::max(0, box.Box.Top); y < std::min(canvas.Height(), box.Box.Bottom); ++y)
    for (std::int32_t x = std::max(0, box.Box.Left); x < std::min(canvas.Width(), box.Box.Right); ++x)
      canvas.SetPixel(x, y, clBlack);
  // While the points run, the curve only up to the time shown, and what
// belongs to the corners and pieces it has reached.
  const double nowX = g.Dots.empty() ? 1e300 : g.Dots.front().At.X;
  const bool growing = Motion.Run > 0;
  for (const TGraphLine& line : g.Lines) {
    TPoint from = PixelOf(line.From), to = PixelOf(line.To);
    switch (line.Stroke) {
      case TGraphStroke::Axis: PixelLine(canvas, from, to, CodeToColor(AxisColour), thin); break;
      case TGraphStroke::Guide:
        // A corner's guides once the curve has reached it.
        if (growing && std::max(line.From.X, line.To.X) > nowX + 0.5) break;
        PixelLine(canvas, from, to, CodeToColor(GuideColour), thin, 2 * s);
        break;
      case TGraphStroke::Now: PixelLine(canvas, from, to, CodeToColor(NowColour), thin, 2 * s); break;
      case TGraphStroke::Curve:
        if (growing && line.From.X >= nowX) break;
        if (growing && line.To.X > nowX && line.To.X > line.From.X) {
          const double f = (nowX - line.From.X) / (line.To.X - line.From.X);
          to = PixelOf({nowX, line.From.Y + f * (line.To.Y - line.From.Y)});
        }
        PixelLine(canvas, from, to, CodeToColor(Colour), 2 * thin);
        break;
    }
  }
  for (const TGraphText& text : g.Texts) {
    // A piece's formula once the curve has reached its middle.
    if (growing && !text.Now && text.Text.starts_with("y = ") && text.At.X > nowX) continue;
    const TRect at = MotionGraphWordsRect(text, s);
    DrawGlyphText(canvas, at.Left, at.Top, text.Text, CodeToColor(text.Now ? NowColour : TextColour), s);
  }
  // The time shown's point, a ring round the curve.
  for (const TGraphDot& dot : g.Dots) {
    const TPoint at = PixelOf(dot.At);
    const std::int32_t r = std::max<std::int32_t>(2 * thin, Rounded(dot.Radius));
    for (std::int32_t dy = -r; dy <= r; ++dy)
      for (std::int32_t dx = -r; dx <= r; ++dx)
        if (std::hypot(dx, dy) <= r + 0.5) Plot(canvas, at.X + dx, at.Y + dy, CodeToColor(dot.Now ? NowColour : Colour));
  }
}
