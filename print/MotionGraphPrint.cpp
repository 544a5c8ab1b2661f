#include "MotionGraphPrint.h"

#include <stdexcept>

void WriteMotionGraphSheet(const TMotionGraph& Graph, const TRational& Now, bool English, const std::string& Name,
                           TNetFormat Format, int Dots, double WidthMm, double HeightMm) {
  if (!Graph.Error.empty()) throw std::invalid_argument(Graph.Error);
  if (Graph.Pieces.empty()) throw std::invalid_argument("no graph to print");
  WritePaintedSheet(
      [&](TSheetPainter& Painter) { DrawMotionGraph(Painter, Graph, Now, English, WidthMm, HeightMm); }, WidthMm,
      HeightMm, Name, Format, Dots);
}
