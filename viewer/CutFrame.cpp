#include "CutFrame.h"

#include <vector>

#include "FrameFaces.h"
#include "RunErrors.h"
#include "SolidTables.h"

namespace {

// The section's own colour, bright and dim (white and light grey).
constexpr std::uint8_t SectionColor = 7;
constexpr std::uint8_t SectionDimColor = SectionColor + 8;
// A corner's mark: a cross this many device pixels from the corner.
constexpr int MarkPixels = 3;

// The part of a polygon where Side is at most 0, and the part where it is
// at least 0 (Sutherland and Hodgman, against one plane).
void Split(const std::vector<TPoint3D>& Polygon, const std::vector<double>& Side, std::vector<TPoint3D>& Below,
           std::vector<TPoint3D>& Above) {
  Below.clear();
  Above.clear();
  const std::size_t n = Polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const double a = Side[i], b = Side[j];
    if (a <= 0) Below.push_back(Polygon[i]);
    if (a >= 0) Above.push_back(Polygon[i]);
    if ((a < 0 && b > 0) || (a > 0 && b < 0)) {
      const TPoint3D x = Mix(1, Polygon[i], a / (a - b), Minus(Polygon[j], Polygon[i]));
      Below.push_back(x);
      Above.push_back(x);
    }
  }
  if (Below.size() < 3) Below.clear();
  if (Above.size() < 3) Above.clear();
}

TPoint3D Centre(const std::vector<TPoint3D>& Polygon) {
  TPoint3D c;
  for (const TPoint3D& p : Polygon) c = Plus(c, p);
  const double n = static_cast<double>(Polygon.size());
  return {c.X / n, c.Y / n, c.Z / n};
}

void Outline(TKivoImage& Image, const std::vector<TPoint3D>& Polygon) {
  Image.MoveToWorld(Polygon.back().X, Polygon.back().Y, Polygon.back().Z);
  for (const TPoint3D& p : Polygon) Image.LineToWorld(p.X, p.Y, p.Z);
}

void DrawCut(TViewSettings& View, TKivoImage& Image, const TSection& Section, TCutAway Away);

}  // namespace

void DrawCutSolid(TViewSettings& View, TKivoImage& Image, const TSection& Section, TCutAway Away) {
  // The pen and brush a frame leaves carry into the next one (a dotted
  // line's gaps, the axes' pen mode): left as they were found, so that once
  // the cut is gone the designed frames go on as if it had never been.
  const TPen pen = Image.Canvas().Pen;
  const TBrush brush = Image.Canvas().Brush;
  DrawCut(View, Image, Section, Away);
  Image.Canvas().Pen = pen;
  Image.Canvas().Brush = brush;
}

namespace {

void DrawCut(TViewSettings& View, TKivoImage& Image, const TSection& Section, TCutAway Away) {
  const std::int32_t frontPenWidth = BeginFrame(View, Image);
  // The kept side is the one the solid's centre lies on (the normal's back
  // side when the plane passes through it).
  const double keep = Section.Offset >= 0 ? 1 : -1;
  const auto side = [&](const TPoint3D& p) { return keep * (Dot(Section.Normal, p) - Section.Offset); };

  // The section: a face of the kept part, turned towards the part cut away.
  const std::vector<TPoint3D>& corners = Section.Corners;
  const TPoint3D facing = Mix(keep, Section.Normal, 0, Section.Normal);
  const TPoint3D& eye = View.EyePos;
  const TPoint3D& at = View.LookAt;
  const bool front = Dot(Minus(eye, at), facing) >= 0;
  const auto sectionPen = [&] {
    Image.SetPenWidth(front ? frontPenWidth : 0);
    Image.SetPenStyle(front ? TPenStyle::Solid : TPenStyle::Dot);
    Image.SetPenMode(front ? TPenMode::Copy : TPenMode::Merge);
    Image.SetPenColor(front ? SectionColor : SectionDimColor);
  };
  if (front) {
    // Hatched first, while nothing else lies inside its outline to stop
    // the fill; the faces' lines then cross it as they cross a face.
    sectionPen();
    Outline(Image, corners);
    Image.SetBrushColor(SectionColor);
    Image.SetBrushStyle(TBrushStyle::DiagCross);
    const TPoint3D c = Centre(corners);
    Image.FillAtWorldWithin(TFillStyle::Surface, c.X, c.Y, c.Z, corners.data(), corners.size(), frontPenWidth);
  }

  const int n = FaceCorners(View.SolidNo);
  const int faces = SolidFaces(View.SolidNo);
  std::uint8_t f = View.FaceStart;
  std::vector<TPoint3D> face, kept, away;
  std::vector<double> sides;
  for (int k = 0; k < faces; ++k) {
    face.clear();
    sides.clear();
    for (int j = 1; j <= n; ++j) {
      face.push_back(Vertices(FaceList(f + j)));
      sides.push_back(side(face.back()));
    }
    Split(face, sides, kept, away);
    if (!away.empty() && Away == TCutAway::Dotted) {
      // Cut away: dim dots over whatever is drawn, as a back face.
      Image.SetPenWidth(0);
      Image.SetPenStyle(TPenStyle::Dot);
      Image.SetPenMode(TPenMode::Merge);
      Image.SetPenColor(RangeChecked<std::uint8_t>(View.ColorNo + 8, 0, 255));
      Outline(Image, away);
    }
    if (!kept.empty()) {
      // The face mark only on a whole first face: a cut one is drawn as any other.
      const std::uint8_t drawnAs =
          f == View.FaceStart && !away.empty() ? static_cast<std::uint8_t>(View.FaceStart + 1) : f;
      DrawFace(View, Image, drawnAs, kept.data(), static_cast<int>(kept.size()), Centre(kept), Centre(face),
               frontPenWidth, false);
    }
    f = RangeChecked<std::uint8_t>(f + n, 0, 255);
  }

  // Its outline over the faces' edges it shares, and each corner marked by
  // a small cross, the same on every screen.
  sectionPen();
  Outline(Image, corners);
  if (!front) return;
  const double mark = Image.DevicePixels(MarkPixels) / (Image.Dots() * Image.Zoom().X);
  const TPoint3D across = Unit(Cross(Minus(eye, at), Section.Normal));
  const TPoint3D up = Unit(Cross(Section.Normal, across));
  for (const TPoint3D& c : corners)
    for (const TPoint3D& d : {Mix(1, across, 1, up), Mix(1, across, -1, up)}) {
      const TPoint3D from = Mix(1, c, -mark, d), to = Mix(1, c, mark, d);
      Image.MoveToWorld(from.X, from.Y, from.Z);
      Image.LineToWorld(to.X, to.Y, to.Z);
    }
}

}  // namespace
