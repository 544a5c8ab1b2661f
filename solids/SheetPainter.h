// What a printed sheet (a net, the two views) is painted with: a white
// sheet, grey polygons, black lines and short texts (the section's in its
// colour), in millimetres with y
// down the page. Each painter puts these into its own format (SvgSheetPainter
// here, cairo's in print/); the sheet itself is drawn once, in SheetDrawing.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "SolidNet.h"

// A pen: its width and, for a dashed line, its dash pattern (on, off,
// ...); empty for a solid line; black but for the section's (0xRRGGBB).
// Every line has round caps and joins.
struct TSheetPen {
  double WidthMm = 0;
  std::span<const double> DashMm;
  unsigned Colour = 0;
};

enum class TSheetAnchor { Start, Middle };

// How a text is set: its size, where At lies on its baseline (its start or
// its middle), the font, and the fonts to fall back on where a reader lacks
// it ("IPAGothic, sans-serif"), for a painter whose readers choose the font.
struct TSheetType {
  double SizeMm = 0;
  TSheetAnchor Anchor = TSheetAnchor::Start;
  const char* Font = "";
  const char* Fallbacks = "";
  unsigned Colour = 0;  // 0xRRGGBB, black but for the section's
};

class TSheetPainter {
public:
  virtual ~TSheetPainter() = default;
  // A new sheet of this size, white all over; the first call of each sheet.
  virtual void Paper(double WidthMm, double HeightMm) = 0;
  // A closed polygon filled with a grey (0 black, 1 white), no outline.
  virtual void FillPolygon(const std::vector<TPoint2D>& Corners, double Grey) = 0;
  // The segments in the pen's colour, one stroke of one pen; none paint nothing.
  virtual void StrokeSegments(const std::vector<TNetSegment>& Segments, const TSheetPen& Pen) = 0;
  // One line of text in the type's colour with its baseline through At.
  virtual void Text(TPoint2D At, const std::string& Text, const TSheetType& Type) = 0;
};
