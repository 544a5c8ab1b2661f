#include "CutFrame.h"

#include <array>
#include <span>
#include <vector>

#include "FrameFaces.h"
#include "RunErrors.h"
#include "SectionPens.h"
#include "SolidTables.h"

namespace {

// A corner's mark: a cross this many device pixels from the corner.
constexpr int MarkPixels = 3;

// A face or a part of one: a pentagon cut by a plane has six corners at most.
struct TPolygon {
  std::array<TPoint3D, 8> Corner{};
  std::size_t Count = 0;

  void Add(const TPoint3D& p) { Corner[Count++] = p; }
  std::span<const TPoint3D> Corners() const { return {Corner.data(), Count}; }
};

// The part of a polygon where Side is at most 0, and the part where it is
// at least 0 (Sutherland and Hodgman, against one plane); a part of fewer
// than three corners is none.
void Split(const TPolygon& Polygon, const std::array<double, 8>& Side, TPolygon& Below, TPolygon& Above) {
  Below.Count = Above.Count = 0;
  const std::size_t n = Polygon.Count;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const double a = Side[i], b = Side[j];
    if (a <= 0) Below.Add(Polygon.Corner[i]);
    if (a >= 0) Above.Add(Polygon.Corner[i]);
    if ((a < 0 && b > 0) || (a > 0 && b < 0)) {
      const TPoint3D x = Mix(1, Polygon.Corner[i], a / (a - b), Minus(Polygon.Corner[j], Polygon.Corner[i]));
      Below.Add(x);
      Above.Add(x);
    }
  }
  if (Below.Count < 3) Below.Count = 0;
  if (Above.Count < 3) Above.Count = 0;
}

TPoint3D Centre(std::span<const TPoint3D> Polygon) {
  TPoint3D c;
  for (const TPoint3D& p : Polygon) c = Plus(c, p);
  const double n = static_cast<double>(Polygon.size());
  return {c.X / n, c.Y / n, c.Z / n};
}

void Outline(TKivoImage& Image, std::span<const TPoint3D> Polygon) {
  Image.MoveToWorld(Polygon.back().X, Polygon.back().Y, Polygon.back().Z);
  for (const TPoint3D& p : Polygon) Image.LineToWorld(p.X, p.Y, p.Z);
}

void DrawCut(TViewSettings& View, TKivoImage& Image, const TSection& Section, TCutAway Away, TCutPieces Pieces,
             double Apart);

}  // namespace

void DrawCutSolid(TViewSettings& View, TKivoImage& Image, const TSection& Section, TCutAway Away, TCutPieces Pieces,
                  double Apart) {
  // The pen a frame leaves carries into the next one (the axes' pen mode):
  // left as it was found, so that once the cut is gone the designed frames
  // go on as if it had never been; but its scale is the screen's.
  const TPen pen = Image.Canvas().Pen;
  // Drawn from the brush a designed frame of these settings leaves (its
  // colour fills a dotted line's gaps while solid), whatever came before,
  // and left so: a cut frame, and what is drawn over it (the dual), are the
  // same after the start, after a designed frame or after another cut frame.
  const auto designedBrush = [&] {
    Image.SetBrushColor(View.ColorNo);
    Image.SetBrushStyle(View.PaintNo == 1 ? TBrushStyle::DiagCross
                        : View.PaintNo == 2 ? TBrushStyle::Cross
                                            : TBrushStyle::Solid);
  };
  designedBrush();
  DrawCut(View, Image, Section, Away, Pieces, Apart);
  Image.Canvas().Pen = pen;
  Image.SetPenScale(Image.DevicePixels(1));
  designedBrush();
}

namespace {

// How a piece is drawn: left out, as dim dots (the part cut away, as cut)
// or as the designed frame draws a solid.
enum class TPieceLook { Left, Dotted, Designed };

struct TPiece {
  TPieceLook Look = TPieceLook::Left;
  TPoint3D Shift;      // where it is moved to, pulled apart
  TPoint3D Facing;     // the way its section turns outward
  bool Front = false;  // its section towards the eye
};

// The section's corners where a piece has them.
struct TSectionCorners {
  std::array<TPoint3D, 24> Corner{};
  std::size_t Count = 0;

  TSectionCorners(std::span<const TPoint3D> Corners, const TPoint3D& Shift) {
    Count = RangeChecked<std::size_t>(Corners.size(), 0, Corner.size());
    for (std::size_t i = 0; i < Count; ++i) Corner[i] = Plus(Corners[i], Shift);
  }
  std::span<const TPoint3D> Corners() const { return {Corner.data(), Count}; }
};

void ShiftPolygon(TPolygon& Polygon, const TPoint3D& Shift) {
  for (std::size_t i = 0; i < Polygon.Count; ++i) Polygon.Corner[i] = Plus(Polygon.Corner[i], Shift);
}

void DrawCut(TViewSettings& View, TKivoImage& Image, const TSection& Section, TCutAway Away, TCutPieces Pieces,
             double Apart) {
  const std::int32_t frontPenWidth = BeginFrame(View, Image);
  // The kept side is the one the solid's centre lies on (the normal's back
  // side when the plane passes through it).
  const double keep = Section.Offset >= 0 ? 1 : -1;
  const auto side = [&](const TPoint3D& p) { return keep * (Dot(Section.Normal, p) - Section.Offset); };

  // The part kept and the part cut away, each a piece of the solid; the
  // section a face of both, turned towards the other piece, in front on
  // the one whose section the eye sees.
  const TPoint3D& eye = View.EyePos;
  const TPoint3D& at = View.LookAt;
  TPiece kept, away;
  kept.Facing = Mix(keep, Section.Normal, 0, Section.Normal);
  away.Facing = Mix(-keep, Section.Normal, 0, Section.Normal);
  kept.Front = Dot(Minus(eye, at), kept.Facing) >= 0;
  away.Front = !kept.Front;
  kept.Shift = PieceShift(Section, -keep, Apart);
  away.Shift = PieceShift(Section, keep, Apart);
  const bool keptFirst = FirstPieceSide(Section) == -keep;
  switch (Pieces) {
    case TCutPieces::AsCut:
      kept.Look = TPieceLook::Designed;
      away.Look = Away == TCutAway::Dotted ? TPieceLook::Dotted : TPieceLook::Left;
      break;
    case TCutPieces::Both:
      kept.Look = away.Look = TPieceLook::Designed;
      break;
    case TCutPieces::First:
    case TCutPieces::Second:
      (keptFirst == (Pieces == TCutPieces::First) ? kept : away).Look = TPieceLook::Designed;
      break;
  }

  const std::vector<TPoint3D>& corners = Section.Corners;
  const auto sectionPen = [&](bool front) { SetSectionPens(Image, front, frontPenWidth); };
  for (const TPiece* piece : {&kept, &away}) {
    if (piece->Look != TPieceLook::Designed || !piece->Front) continue;
    // Hatched first, while nothing else lies inside its outline to stop
    // the fill; the faces' lines then cross it as they cross a face.
    const TSectionCorners section(corners, piece->Shift);
    sectionPen(true);
    Outline(Image, section.Corners());
    Image.SetBrushColor(SectionPenColor);
    Image.SetBrushStyle(TBrushStyle::DiagCross);
    const TPoint3D c = Centre(section.Corners());
    Image.FillAtWorldWithin(TFillStyle::Surface, c.X, c.Y, c.Z, section.Corner.data(), section.Count, frontPenWidth);
  }

  const int n = FaceCorners(View.SolidNo);
  const int faces = SolidFaces(View.SolidNo);
  std::uint8_t f = View.FaceStart;
  TPolygon face, keptPart, awayPart;
  std::array<double, 8> sides{};
  // A piece's part of face f, which is whole when the other piece has none of it.
  const auto drawPart = [&](const TPiece& piece, TPolygon& part, const TPolygon& other) {
    if (part.Count == 0 || piece.Look == TPieceLook::Left) return;
    ShiftPolygon(part, piece.Shift);
    if (piece.Look == TPieceLook::Dotted) {
      // Cut away: dim dots over whatever is drawn, as a back face.
      Image.SetPenWidth(0);
      Image.SetPenStyle(TPenStyle::Dot);
      Image.SetPenMode(TPenMode::Merge);
      Image.SetPenColor(RangeChecked<std::uint8_t>(View.ColorNo + 8, 0, 255));
      Outline(Image, part.Corners());
      return;
    }
    // The face mark only on a whole first face: a cut one is drawn as any other.
    const std::uint8_t drawnAs =
        f == View.FaceStart && other.Count > 0 ? static_cast<std::uint8_t>(View.FaceStart + 1) : f;
    DrawFace(View, Image, drawnAs, part.Corner.data(), static_cast<int>(part.Count), Centre(part.Corners()),
             Centre(face.Corners()), frontPenWidth, false);
  };
  for (int k = 0; k < faces; ++k) {
    face.Count = 0;
    for (int j = 1; j <= n; ++j) {
      face.Add(Vertices(FaceList(f + j)));
      sides[face.Count - 1] = side(face.Corner[face.Count - 1]);
    }
    Split(face, sides, keptPart, awayPart);
    drawPart(away, awayPart, keptPart);
    drawPart(kept, keptPart, awayPart);
    f = RangeChecked<std::uint8_t>(f + n, 0, 255);
  }

  // Its outline over the faces' edges it shares, the one seen from behind
  // first so that the one in front stays bright, and each corner of that
  // one marked by a small cross, the same on every screen.
  for (const bool front : {false, true})
    for (const TPiece* piece : {&kept, &away}) {
      if (piece->Look != TPieceLook::Designed || piece->Front != front) continue;
      const TSectionCorners section(corners, piece->Shift);
      sectionPen(front);
      Outline(Image, section.Corners());
      if (!front) continue;
      const double mark = Image.DevicePixels(MarkPixels) / (Image.Dots() * Image.Zoom().X);
      const TPoint3D across = Unit(Cross(Minus(eye, at), Section.Normal));
      const TPoint3D up = Unit(Cross(Section.Normal, across));
      for (const TPoint3D& c : section.Corners())
        for (const TPoint3D& d : {Mix(1, across, 1, up), Mix(1, across, -1, up)}) {
          const TPoint3D from = Mix(1, c, -mark, d), to = Mix(1, c, mark, d);
          Image.MoveToWorld(from.X, from.Y, from.Z);
          Image.LineToWorld(to.X, to.Y, to.Z);
        }
    }
}

}  // namespace
