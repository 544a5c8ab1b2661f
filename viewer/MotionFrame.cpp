#include "MotionFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "ExactCorners.h"
#include "FrameFaces.h"
#include "LetterGlyphs.h"
#include "RunErrors.h"

namespace {

// A point's ring in pixels of the design, and its dot's half width.
constexpr std::int32_t RingRadius = 5;
constexpr std::int32_t DotHalf = 1;
constexpr std::int32_t LetterGlyphScale = 2;
// The figure's hatch: a diagonal line every this many pixels of the design.
constexpr std::int32_t HatchSpacing = 6;

TPoint3D WorldOf(int SolidNo, const TCutPoint& Point) {
  const TExactSolid& solid = ExactSolid(SolidNo);
  if (Point.To == 0) return solid.At(Point.From);
  const double f = Point.Denominator != 0 ? static_cast<double>(Point.Numerator) / static_cast<double>(Point.Denominator)
                                          : Point.Fraction;
  return Mix(1 - f, solid.At(Point.From), f, solid.At(Point.To));
}

TPoint PixelOf(const TKivoImage& Image, const TPoint3D& P) {
  double px = 0, py = 0;
  Image.WorldToPlane(P.X, P.Y, P.Z, px, py);
  TPoint pixel{};
  Image.PlaneToPixel(px, py, pixel.X, pixel.Y);
  return pixel;
}

void Line(TKivoImage& Image, const TPoint3D& A, const TPoint3D& B) {
  Image.MoveToWorld(A.X, A.Y, A.Z);
  Image.LineToWorld(B.X, B.Y, B.Z);
}

void SetFigurePens(TKivoImage& Image, std::uint8_t Colour, bool Seen, std::int32_t FrontWidth) {
  Image.SetPenWidth(Seen ? FrontWidth : 0);
  Image.SetPenStyle(Seen ? TPenStyle::Solid : TPenStyle::Dot);
  Image.SetPenMode(Seen ? TPenMode::Copy : TPenMode::Merge);
  Image.SetPenColor(Seen ? Colour : RangeChecked<std::uint8_t>(Colour + 8, 0, 255));
}

// Pixel (X, Y) set where it is on the canvas.
void Plot(TCanvas& Canvas, std::int64_t X, std::int64_t Y, TColor Colour) {
  if (X < 0 || Y < 0 || X >= Canvas.Width() || Y >= Canvas.Height()) return;
  Canvas.SetPixel(static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y), Colour);
}

// A ring of Radius about At, Thickness pixels wide inward, and a dot at its
// centre: the point stands out from the lines it lies on.
void DrawRingedDot(TCanvas& Canvas, TPoint At, std::int32_t Radius, std::int32_t Thickness, std::int32_t Dot, TColor Colour) {
  const double outer = Radius + 0.5, inner = Radius - Thickness + 0.5;
  for (std::int64_t dy = -Radius; dy <= Radius; ++dy)
    for (std::int64_t dx = -Radius; dx <= Radius; ++dx) {
      const double r = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
      const bool ring = r <= outer && r > inner;
      const bool dot = std::max(std::abs(dx), std::abs(dy)) <= Dot;
      if (ring || dot) Plot(Canvas, At.X + dx, At.Y + dy, Colour);
    }
}

// A polygon's inside crossed by diagonal lines Spacing pixels apart, where
// the ground shows: the lines drawn already stay whole, as a hatch brush
// leaves the outline it fills within.
void HatchPolygon(TCanvas& Canvas, const std::vector<TPoint>& Corners, std::int32_t Spacing, TColor Colour) {
  if (Corners.size() < 3 || Spacing < 2) return;
  std::int64_t top = Corners[0].Y, bottom = top;
  for (const TPoint& p : Corners) top = std::min<std::int64_t>(top, p.Y), bottom = std::max<std::int64_t>(bottom, p.Y);
  top = std::max<std::int64_t>(top, 0), bottom = std::min<std::int64_t>(bottom, Canvas.Height() - 1);
  std::vector<double> crossings;
  for (std::int64_t y = top; y <= bottom; ++y) {
    // Where the row's middle crosses the sides, left to right.
    const double cy = static_cast<double>(y) + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < Corners.size(); ++i) {
      const TPoint a = Corners[i], b = Corners[(i + 1) % Corners.size()];
      if ((a.Y <= cy) == (b.Y <= cy)) continue;
      crossings.push_back(a.X + (cy - a.Y) * (b.X - a.X) / static_cast<double>(b.Y - a.Y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      const auto from = static_cast<std::int64_t>(std::max(0.0, std::ceil(crossings[k] - 0.5)));
      const auto to = static_cast<std::int64_t>(std::min<double>(Canvas.Width() - 1, std::floor(crossings[k + 1] - 0.5)));
      for (std::int64_t x = from; x <= to; ++x) {
        const bool onLine = (x + y) % Spacing == 0 || ((x - y) % Spacing + Spacing) % Spacing == 0;
        const auto px = static_cast<std::int32_t>(x), py = static_cast<std::int32_t>(y);
        if (onLine && Canvas.Pixel(px, py) == clBlack) Canvas.SetPixel(px, py, Colour);
      }
    }
  }
}

}  // namespace

std::uint8_t MotionPenColor(std::uint8_t ColorNo) { return ColorNo == 6 ? 2 : 6; }

TPoint3D MovingPointPlace(const TMotionState& Motion, int Index, const TRational& Time) {
  return WorldOf(Motion.SolidNo, MovingPointAt(Motion, Index, Time));
}

void DrawMotion(const TViewSettings& View, TKivoImage& Image, const TMotionState& Motion) {
  if (Motion.SolidNo != View.SolidNo || Motion.PointCount < 1) return;
  const TPen pen = Image.Canvas().Pen;
  const TExactSolid& solid = ExactSolid(Motion.SolidNo);
  const std::uint8_t colour = MotionPenColor(View.ColorNo);
  const std::int32_t width = FrontFacePenWidth(Image);
  const TRational now = MotionTimeNow(Motion);
  // The chains the points run along, faintly.
  SetFigurePens(Image, colour, false, width);
  for (int k = 0; k < Motion.PointCount; ++k) {
    const TMovingPoint& p = Motion.Points[static_cast<std::size_t>(k)];
    for (int c = 0; c + 1 < p.CornerCount; ++c)
      Line(Image, solid.At(p.Corners[static_cast<std::size_t>(c)]), solid.At(p.Corners[static_cast<std::size_t>(c + 1)]));
  }
  if (Motion.Figure[0] != 0) {
    const TFigureAt figure = FigureAt(Motion, now);
    const std::vector<TPoint3D>& at = figure.Corners;
    const TPoint3D toEye = Minus(View.EyePos, View.LookAt);
    if (figure.Error.empty() && figure.Kind == TFigureKind::Length && at.size() == 2) {
      SetFigurePens(Image, colour, true, width);
      Line(Image, at[0], at[1]);
    } else if (figure.Error.empty() && figure.Kind == TFigureKind::Area && !figure.Faces.empty()) {
      const std::vector<int>& face = figure.Faces.front();
      // Hatched as the section is, dim, under its bright sides.
      std::vector<TPoint> corners;
      for (int c : face) corners.push_back(PixelOf(Image, at.at(static_cast<std::size_t>(c))));
      HatchPolygon(Image.Canvas(), corners, Image.DevicePixels(HatchSpacing),
                   CodeToColor(RangeChecked<std::uint8_t>(colour + 8, 0, 255)));
      SetFigurePens(Image, colour, true, width);
      for (std::size_t i = 0; i < face.size(); ++i)
        Line(Image, at.at(static_cast<std::size_t>(face[i])), at.at(static_cast<std::size_t>(face[(i + 1) % face.size()])));
    } else if (figure.Error.empty() && figure.Kind == TFigureKind::Volume) {
      // The faces turned away first, dotted, so that the bright ones stay over them.
      for (const bool seen : {false, true})
        for (const std::vector<int>& face : figure.Faces) {
          if (face.size() < 3) continue;
          const TPoint3D& a = at.at(static_cast<std::size_t>(face[0]));
          const TPoint3D& b = at.at(static_cast<std::size_t>(face[1]));
          const TPoint3D& c = at.at(static_cast<std::size_t>(face[2]));
          const TPoint3D facing = Cross(Minus(b, a), Minus(c, a));
          if ((Dot(toEye, facing) >= 0) != seen) continue;
          SetFigurePens(Image, colour, seen, width);
          for (std::size_t i = 0; i < face.size(); ++i)
            Line(Image, at.at(static_cast<std::size_t>(face[i])), at.at(static_cast<std::size_t>(face[(i + 1) % face.size()])));
        }
    }
  }
  Image.Canvas().Pen = pen;
  // The points, ringed, each with its letter above and to the right of it.
  TCanvas& canvas = Image.Canvas();
  const TColor bright = CodeToColor(colour);
  const std::int32_t radius = Image.DevicePixels(RingRadius), thickness = Image.DevicePixels(1);
  const std::int32_t scale = Image.DevicePixels(LetterGlyphScale);
  for (int k = 0; k < Motion.PointCount; ++k) {
    const TPoint at = PixelOf(Image, MovingPointPlace(Motion, k, now));
    DrawRingedDot(canvas, at, radius, thickness, Image.DevicePixels(DotHalf), bright);
    DrawLetter(canvas, at.X + radius + thickness, at.Y - radius - GlyphHeight * scale,
               Motion.Points[static_cast<std::size_t>(k)].Name, CodeToColor(7), scale);
  }
}
