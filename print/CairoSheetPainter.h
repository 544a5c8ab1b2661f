// A printed sheet painted through cairo, on the PDF page or the picture of a
// PNG that the caller has made at the sheet's size and scaled to
// millimetres (NetPrint.cpp); the sheet's drawing is SheetDrawing's.
#pragma once

#include <cairo.h>

#include "ByteSink.h"
#include "SheetPainter.h"

class TCairoSheetPainter final : public TSheetPainter {
public:
  // Paints with Cr and asks Sink for an interrupt between strokes and texts,
  // and on a picture between bands of its white, so that a large one stops
  // soon.
  TCairoSheetPainter(cairo_t* Cr, TByteSink& Sink) : FCr(Cr), FSink(Sink) {}

  // The whole target white; its size is the one the caller made.
  void Paper(double WidthMm, double HeightMm) override;
  void FillPolygon(const std::vector<TPoint2D>& Corners, double Grey) override;
  void StrokeSegments(const std::vector<TNetSegment>& Segments, const TSheetPen& Pen) override;
  // In the type's font alone: fontconfig finds a face where it is missing.
  void Text(TPoint2D At, const std::string& Text, const TSheetType& Type) override;

private:
  cairo_t* FCr;
  TByteSink& FSink;
};
