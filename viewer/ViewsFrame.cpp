#include "ViewsFrame.h"

#include <span>

#include "ExactCorners.h"
#include "PieceViews.h"
#include "RunErrors.h"
#include "SectionPens.h"
#include "SectionViews.h"
#include "ViewsSheet.h"

namespace {

constexpr std::int32_t VisiblePenWidth = 2;  // a front face's line
constexpr std::uint8_t GroundColor = 'w';

}  // namespace

void DrawViewsFrame(const TViewSettings& View, TKivoImage& Image, const TTwoViews& Views, const TSection* Section,
                    TCutPieces Pieces) {
  const TPen pen = Image.Canvas().Pen;
  const TBrush brush = Image.Canvas().Brush;
  Image.ClearImage(clBlack);
  Image.SetPenScale(Image.DevicePixels(1));
  // A clear brush paints no dotted line's gaps: hidden edges stay dots,
  // whatever the frame before left.
  Image.SetBrushStyle(TBrushStyle::Clear);

  // The unit sphere's edge, so that the views are as large as the solid turning.
  const double s = ExactSolid(View.SolidNo).Edge;
  const double height = s * Views.Height, depth = 2 * s * Views.HalfDepth;
  // The pair centred on the picture's origin, the front view on top.
  const double ground = (height + ViewsGap + depth) / 2 - height;
  const double topAxis = ground - ViewsGap - s * Views.HalfDepth;
  const auto draw = [&](std::span<const TViewLine> Lines, bool Hidden, double Y0, double YSign) {
    for (const TViewLine& line : Lines) {
      if (line.Hidden != Hidden) continue;
      Image.MoveToPlane(s * line.From[0], Y0 + YSign * s * line.From[1]);
      Image.LineToPlane(s * line.To[0], Y0 + YSign * s * line.To[1]);
    }
  };
  // The ground line first, under the edges that stand on it.
  Image.SetPenWidth(1);
  Image.SetPenStyle(TPenStyle::Solid);
  Image.SetPenMode(TPenMode::Copy);
  Image.SetPenColor(GroundColor);
  const double half = s * Views.HalfWidth + ViewsGroundPast;
  Image.MoveToPlane(-half, ground);
  Image.LineToPlane(half, ground);
  const bool cut = Section != nullptr && Section->SolidNo == View.SolidNo;
  const double side = cut ? ViewsPieceSide(*Section, Pieces) : 0;
  // One piece alone: its own edges and its section in place of the solid's.
  TPieceViews piece;
  if (side != 0) piece = PieceViewsOf(Views, *Section, side);
  const std::span<const TViewLine> front = side != 0 ? std::span<const TViewLine>(piece.Front.data(), piece.FrontCount)
                                                     : std::span<const TViewLine>(Views.Front);
  const std::span<const TViewLine> top =
      side != 0 ? std::span<const TViewLine>(piece.Top.data(), piece.TopCount) : std::span<const TViewLine>(Views.Top);
  // Hidden edges, merged as a back face's dots are, then the visible ones
  // over them whole.
  Image.SetPenWidth(0);
  Image.SetPenStyle(TPenStyle::Dot);
  Image.SetPenMode(TPenMode::Merge);
  Image.SetPenColor(RangeChecked<std::uint8_t>(View.ColorNo + 8, 0, 255));
  draw(front, true, ground, 1);
  draw(top, true, topAxis, -1);
  Image.SetPenWidth(Image.DevicePixels(VisiblePenWidth));
  Image.SetPenStyle(TPenStyle::Solid);
  Image.SetPenMode(TPenMode::Copy);
  Image.SetPenColor(View.ColorNo);
  draw(front, false, ground, 1);
  draw(top, false, topAxis, -1);
  if (cut) {
    // The section's outline over the edges, its hidden sides' dots first.
    const TSectionViews section = side != 0 ? piece.Section : SectionViewsOf(Views, *Section);
    for (const bool hidden : {true, false}) {
      SetSectionPens(Image, !hidden, Image.DevicePixels(VisiblePenWidth));
      draw({section.Front.data(), section.FrontCount}, hidden, ground, 1);
      draw({section.Top.data(), section.TopCount}, hidden, topAxis, -1);
    }
  }

  Image.Canvas().Pen = pen;
  Image.Canvas().Brush = brush;
}
