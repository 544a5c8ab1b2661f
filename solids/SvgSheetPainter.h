// A printed sheet as an SVG document, the one SVG of a net or the views
// (NetPageSvg): what the web page shows and prints and the window and
// vorn-render save. Coordinates to a thousandth of a millimetre.
#pragma once

#include <string>

#include "SheetPainter.h"

class TSvgSheetPainter final : public TSheetPainter {
public:
  // An SVG holds one sheet: Paper is called once, before the rest.
  void Paper(double WidthMm, double HeightMm) override;
  void FillPolygon(const std::vector<TPoint2D>& Corners, double Grey) override;
  void StrokeSegments(const std::vector<TNetSegment>& Segments, const TSheetPen& Pen) override;
  void Text(TPoint2D At, const std::string& Text, const TSheetType& Type) override;
  // The document so far, closed.
  std::string Document() const { return FSvg + "</svg>\n"; }

private:
  std::string FSvg;
};
