#include "StepsFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "ColorCodes.h"
#include "ExactCorners.h"
#include "Frame.h"
#include "FrameFaces.h"
#include "LetterGlyphs.h"
#include "RunErrors.h"
#include "SectionPens.h"

namespace {

// A given point's ring and a found point's cross, in device pixels.
constexpr int RingPixels = 6;
constexpr int RingSides = 16;
constexpr int CrossPixels = 3;
// A glyph pixel is this many device pixels, as the corners' letters'.
constexpr std::int32_t GlyphScale = 2;
// How far a point lies inside a face's plane and still on the solid.
constexpr double OnSolid = 1e-9;

TPoint3D FaceCentre(const TExactSolid& Solid, int Face) {
  TPoint3D c{};
  const std::vector<int>& corners = Solid.Shape.Faces.at(static_cast<std::size_t>(Face));
  for (int v : corners) c = Plus(c, Solid.At(v));
  const double n = static_cast<double>(corners.size());
  return {c.X / n, c.Y / n, c.Z / n};
}

// The part of the segment A→B inside the solid as the parameters [T0, T1]
// along it (T0 > T1 where none): each face's plane cuts off the part
// beyond it, the solid being convex with its centre at the origin.
void InsideOf(const TExactSolid& Solid, const TPoint3D& A, const TPoint3D& B, double& T0, double& T1) {
  T0 = 0, T1 = 1;
  const TPoint3D d = Minus(B, A);
  for (std::size_t f = 0; f < Solid.Shape.Faces.size(); ++f) {
    const TPoint3D c = FaceCentre(Solid, static_cast<int>(f));
    const double limit = Dot(c, c) + OnSolid, at = Dot(c, A), rate = Dot(c, d);
    if (rate == 0) {
      if (at > limit) T0 = 1, T1 = 0;
      continue;
    }
    const double t = (limit - at) / rate;
    if (rate > 0)
      T1 = std::min(T1, t);
    else
      T0 = std::max(T0, t);
  }
}

void Line(TKivoImage& Image, const TPoint3D& A, const TPoint3D& B) {
  Image.MoveToWorld(A.X, A.Y, A.Z);
  Image.LineToWorld(B.X, B.Y, B.Z);
}

// The parts of A→B outside the solid, thin and dashed: an edge or a line
// on a face brought out to meet a plane.
void DrawOutside(TKivoImage& Image, const TExactSolid& Solid, const TPoint3D& A, const TPoint3D& B) {
  double t0 = 0, t1 = 0;
  InsideOf(Solid, A, B, t0, t1);
  const TPoint3D d = Minus(B, A);
  if (t0 > t1) return Line(Image, A, B);
  if (t0 > 1e-9) Line(Image, A, Mix(1, A, t0, d));
  if (t1 < 1 - 1e-9) Line(Image, Mix(1, A, t1, d), B);
}

class TStepsPainter {
 public:
  TStepsPainter(const TViewSettings& View, TKivoImage& Image, const TSectionSteps& Steps)
      : FView(View), FImage(Image), FSteps(Steps), FSolid(ExactSolid(View.SolidNo)) {
    FWidth = FrontFacePenWidth(Image);
    const TPoint3D toEye = Minus(View.EyePos, View.LookAt);
    FAcross = Unit(Cross(toEye, std::abs(toEye.Z) < 0.9 * std::sqrt(Dot(toEye, toEye)) ? TPoint3D{0, 0, 1} : TPoint3D{1, 0, 0}));
    FUp = Unit(Cross(toEye, FAcross));
    FWorldPixel = 1 / (Image.Dots() * Image.Zoom().X);
  }

  bool CornerNames = true;

  void Draw(int Shown) {
    for (int k = 0; k < Shown; ++k) DrawStep(FSteps.Steps[static_cast<std::size_t>(k)], k + 1 == Shown);
    for (const TStepPoint& p : FSteps.Points)
      if (p.Step < Shown) DrawPoint(p);
  }

 private:
  bool Seen(int Face) const {
    return Face < 0 || Dot(Minus(FView.EyePos, FView.LookAt), FaceCentre(FSolid, Face)) >= 0;
  }

  void DrawStep(const TSectionStep& Step, bool Newest) {
    if (Step.Rule == TStepRule::Extend) {
      FImage.SetPenWidth(0);
      FImage.SetPenStyle(TPenStyle::Dash);
      FImage.SetPenMode(TPenMode::Copy);
      FImage.SetPenColor(SectionPenColor);
      DrawOutside(FImage, FSolid, Step.From, Step.To);
      DrawOutside(FImage, FSolid, Step.AlongFrom, Step.AlongTo);
      return;
    }
    // A side, the newest one twice as wide so that the eye finds it; the
    // line on to a helper it starts from runs outside, thin and dashed.
    double t0 = 0, t1 = 0;
    InsideOf(FSolid, Step.From, Step.To, t0, t1);
    const TPoint3D d = Minus(Step.To, Step.From);
    if (t0 < t1) {
      const bool seen = Seen(Step.Face);
      SetSectionPens(FImage, seen, Newest && seen ? 2 * FWidth : FWidth);
      if (Newest && !seen) FImage.SetPenStyle(TPenStyle::Dash);
      Line(FImage, Mix(1, Step.From, t0, d), Mix(1, Step.From, t1, d));
    }
    FImage.SetPenWidth(0);
    FImage.SetPenStyle(TPenStyle::Dash);
    FImage.SetPenMode(TPenMode::Copy);
    FImage.SetPenColor(SectionPenColor);
    DrawOutside(FImage, FSolid, Step.From, Step.To);
  }

  void DrawPoint(const TStepPoint& Point) {
    FImage.SetPenWidth(FImage.DevicePixels(1));
    FImage.SetPenStyle(TPenStyle::Solid);
    FImage.SetPenMode(TPenMode::Copy);
    FImage.SetPenColor(SectionPenColor);
    const double cross = FImage.DevicePixels(CrossPixels) * FWorldPixel;
    if (Point.Step < 0) {
      const double r = FImage.DevicePixels(RingPixels) * FWorldPixel;
      for (int k = 0; k <= RingSides; ++k) {
        const double a = 2 * std::numbers::pi * k / RingSides;
        const TPoint3D p = Plus(Point.At, Mix(r * std::cos(a), FAcross, r * std::sin(a), FUp));
        k == 0 ? FImage.MoveToWorld(p.X, p.Y, p.Z) : FImage.LineToWorld(p.X, p.Y, p.Z);
      }
    } else {
      for (const TPoint3D& d : {Mix(1, FAcross, 1, FUp), Mix(1, FAcross, -1, FUp)})
        Line(FImage, Mix(1, Point.At, -cross, d), Mix(1, Point.At, cross, d));
    }
    Name(Point);
  }

  TPoint Pixel(const TPoint3D& P) const {
    double px = 0, py = 0;
    std::int32_t x = 0, y = 0;
    FImage.WorldToPlane(P.X, P.Y, P.Z, px, py);
    FImage.PlaneToPixel(px, py, x, y);
    return {x, y};
  }

  // Its name out from the solid's centre as the picture shows it, clear
  // of its ring; a corner's letter is the corner's.
  void Name(const TStepPoint& Point) {
    if (Point.Name.size() != 1 || (Point.Corner != 0 && !CornerNames)) return;
    const std::int32_t scale = FImage.DevicePixels(GlyphScale);
    const TPoint at = Pixel(Point.At), centre = Pixel({});
    double dx = at.X - centre.X, dy = at.Y - centre.Y;
    const double length = std::hypot(dx, dy);
    if (length < 1) dx = 1, dy = 0;
    else dx /= length, dy /= length;
    const double reach = FImage.DevicePixels(RingPixels) + 0.8 * GlyphHeight * scale;
    const double x = at.X + dx * reach - GlyphWidth * scale / 2.0, y = at.Y + dy * reach - GlyphHeight * scale / 2.0;
    if (std::abs(x) > 1e9 || std::abs(y) > 1e9) return;
    DrawLetter(FImage.Canvas(), static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y)),
               Point.Name[0], CodeToColor(SectionPenColor), scale);
  }

  const TViewSettings& FView;
  TKivoImage& FImage;
  const TSectionSteps& FSteps;
  const TExactSolid& FSolid;
  std::int32_t FWidth = 1;
  TPoint3D FAcross, FUp;
  double FWorldPixel = 1;
};

}  // namespace

int StepsDrawnOf(const TCutState& Cut, const TSectionSteps& Steps) {
  if (Cut.ShiftTenths != 0 || !Steps.Error.empty() || Steps.Steps.empty()) return -1;
  if (Cut.Guess) return 0;
  const int count = static_cast<int>(Steps.Steps.size());
  return Cut.StepShown < 0 || Cut.StepShown >= count ? -1 : Cut.StepShown;
}

void DrawStepsFrame(TViewSettings& View, TKivoImage& Image, const TSectionSteps& Steps, int Shown, bool CornerNames) {
  // As the cut's frame: drawn from the brush a designed frame of these
  // settings leaves, whatever came before, and left so; the pen left as
  // found. The lines' gaps stay unpainted, over the solid's lines.
  const auto designedBrush = [&] {
    Image.SetBrushColor(View.ColorNo);
    Image.SetBrushStyle(View.PaintNo == 1 ? TBrushStyle::DiagCross
                        : View.PaintNo == 2 ? TBrushStyle::Cross
                                            : TBrushStyle::Solid);
  };
  designedBrush();
  DrawSolid(View, Image);
  const TPen pen = Image.Canvas().Pen;
  Image.SetBrushStyle(TBrushStyle::Clear);
  TStepsPainter painter(View, Image, Steps);
  painter.CornerNames = CornerNames;
  painter.Draw(std::clamp(Shown, 0, static_cast<int>(Steps.Steps.size())));
  Image.Canvas().Pen = pen;
  Image.SetPenScale(Image.DevicePixels(1));
  designedBrush();
}
