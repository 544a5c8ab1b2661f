#include "SheetDrawing.h"

void DrawSheet(const TNetPage& Page, const std::vector<std::string>& Caption, TSheetPainter& Painter) {
  Painter.Paper(Page.WidthMm, Page.HeightMm);
  for (const std::vector<TPoint2D>& tab : Page.Tabs) Painter.FillPolygon(tab, NetTabGrey);
  const TSheetPen cut{NetCutWidthMm, {}};
  Painter.StrokeSegments(Page.Folds, {NetFoldWidthMm, NetFoldDashMm});
  Painter.StrokeSegments(Page.Cuts, cut);
  Painter.StrokeSegments(Page.Mark, cut);
  // A cut's section over the lines it runs along; none without a cut, so
  // that such a sheet is as it always was.
  if (!Page.Trace.empty()) Painter.StrokeSegments(Page.Trace, {NetTraceWidthMm, NetTraceDashMm, NetSectionColour});
  // The string over the surface, over the section where they cross.
  if (!Page.Path.empty()) Painter.StrokeSegments(Page.Path, {NetPathWidthMm, {}, NetPathColour});
  if (!Page.SectionHidden.empty())
    Painter.StrokeSegments(Page.SectionHidden, {NetFoldWidthMm, NetFoldDashMm, NetSectionColour});
  if (!Page.Section.empty()) Painter.StrokeSegments(Page.Section, {NetSectionWidthMm, {}, NetSectionColour});
  // A letter or a number is a Latin character: any sans-serif face has it.
  const auto labels = [&](const std::vector<TNetLabel>& Labels, double SizeMm, unsigned Colour = 0) {
    const TSheetType type{SizeMm, TSheetAnchor::Middle, NetCaptionFont, "IPAGothic, sans-serif", Colour};
    // Its middle on its place: the baseline a capital's half height below.
    for (const TNetLabel& label : Labels)
      Painter.Text({label.At.X, label.At.Y + NetLetterDrop * SizeMm}, label.Text, type);
  };
  labels(Page.Letters, Page.LetterMm);
  labels(Page.Numbers, Page.NumberMm);
  labels(Page.Points, Page.PointMm, NetSectionColour);
  labels(Page.PathEnds, Page.PointMm, NetPathColour);
  // The caption's Japanese wants a Japanese face where the program's is missing.
  const TSheetType caption{NetCaptionSizeMm, TSheetAnchor::Start, NetCaptionFont,
                           "IPAGothic, 'Noto Sans CJK JP', sans-serif"};
  for (std::size_t k = 0; k < Caption.size(); ++k)
    Painter.Text({Page.CaptionAt.X, Page.CaptionAt.Y + Page.CaptionLineMm * static_cast<double>(k)},
                 Caption[k], caption);
}
