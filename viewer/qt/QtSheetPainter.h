// A sheet's drawing (SheetPainter.h) painted by Qt on a widget's picture,
// for the small drawings the dialogs show beside their words: millimetres
// scaled to the pixels Scale gives each one, y down.
#pragma once

#include "SheetPainter.h"

class QPainter;

class TQtSheetPainter final : public TSheetPainter {
public:
  TQtSheetPainter(QPainter& Painter, double Scale) : FPainter(Painter), FScale(Scale) {}

  void Paper(double WidthMm, double HeightMm) override;
  void FillPolygon(const std::vector<TPoint2D>& Corners, double Grey) override;
  void StrokeSegments(const std::vector<TNetSegment>& Segments, const TSheetPen& Pen) override;
  void Text(TPoint2D At, const std::string& Text, const TSheetType& Type) override;

private:
  QPainter& FPainter;
  double FScale;
};
