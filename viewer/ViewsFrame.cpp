#include "ViewsFrame.h"

#include "ExactCorners.h"
#include "RunErrors.h"
#include "SectionPens.h"
#include "SectionViews.h"

namespace {

constexpr std::int32_t VisiblePenWidth = 2;  // a front face's line
constexpr std::uint8_t GroundColor = 'w';

}  // namespace

void DrawViewsFrame(const TViewSettings& View, TKivoImage& Image, const TTwoViews& Views, const TSection* Section) {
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
  const auto draw = [&](const std::vector<TViewLine>& Lines, bool Hidden, double Y0, double YSign) {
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
  // Hidden edges, merged as a back face's dots are, then the visible ones
  // over them whole.
  Image.SetPenWidth(0);
  Image.SetPenStyle(TPenStyle::Dot);
  Image.SetPenMode(TPenMode::Merge);
  Image.SetPenColor(RangeChecked<std::uint8_t>(View.ColorNo + 8, 0, 255));
  draw(Views.Front, true, ground, 1);
  draw(Views.Top, true, topAxis, -1);
  Image.SetPenWidth(Image.DevicePixels(VisiblePenWidth));
  Image.SetPenStyle(TPenStyle::Solid);
  Image.SetPenMode(TPenMode::Copy);
  Image.SetPenColor(View.ColorNo);
  draw(Views.Front, false, ground, 1);
  draw(Views.Top, false, topAxis, -1);
  if (Section != nullptr && Section->SolidNo == View.SolidNo) {
    // The section's outline over the edges, its hidden sides' dots first.
    const TSectionViews section = SectionViewsOf(Views, *Section);
    const auto sides = [&](const std::array<TViewLine, MaxTraceSides>& Lines, std::size_t Count, bool Hidden, double Y0,
                           double YSign) {
      for (std::size_t k = 0; k < Count; ++k) {
        const TViewLine& line = Lines[k];
        if (line.Hidden != Hidden) continue;
        Image.MoveToPlane(s * line.From[0], Y0 + YSign * s * line.From[1]);
        Image.LineToPlane(s * line.To[0], Y0 + YSign * s * line.To[1]);
      }
    };
    for (const bool hidden : {true, false}) {
      SetSectionPens(Image, !hidden, Image.DevicePixels(VisiblePenWidth));
      sides(section.Front, section.FrontCount, hidden, ground, 1);
      sides(section.Top, section.TopCount, hidden, topAxis, -1);
    }
  }

  Image.Canvas().Pen = pen;
  Image.Canvas().Brush = brush;
}
