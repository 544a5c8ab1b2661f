#include "CairoSheetPainter.h"

#include <algorithm>

namespace {

void SetColour(cairo_t* Cr, unsigned Rgb) {
  cairo_set_source_rgb(Cr, ((Rgb >> 16) & 0xff) / 255.0, ((Rgb >> 8) & 0xff) / 255.0, (Rgb & 0xff) / 255.0);
}

// The height of a band of a picture's white, in pixel rows.
constexpr int BandRows = 256;

}  // namespace

void TCairoSheetPainter::Paper(double, double) {
  cairo_set_source_rgb(FCr, 1, 1, 1);
  cairo_surface_t* target = cairo_get_target(FCr);
  if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
    // A band of whole pixel rows at a time (no seam between bands).
    const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
    cairo_save(FCr);
    cairo_identity_matrix(FCr);
    for (int y = 0; y < height; y += BandRows) {
      cairo_rectangle(FCr, 0, y, width, std::min(BandRows, height - y));
      cairo_fill(FCr);
      FSink.CheckInterrupt();
    }
    cairo_restore(FCr);
  } else {
    cairo_paint(FCr);
  }
  cairo_set_line_cap(FCr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(FCr, CAIRO_LINE_JOIN_ROUND);
}

void TCairoSheetPainter::FillPolygon(const std::vector<TPoint2D>& Corners, double Grey) {
  cairo_set_source_rgb(FCr, Grey, Grey, Grey);
  for (std::size_t k = 0; k < Corners.size(); ++k)
    k == 0 ? cairo_move_to(FCr, Corners[k].X, Corners[k].Y) : cairo_line_to(FCr, Corners[k].X, Corners[k].Y);
  cairo_close_path(FCr);
  cairo_fill(FCr);
}

void TCairoSheetPainter::StrokeSegments(const std::vector<TNetSegment>& Segments, const TSheetPen& Pen) {
  FSink.CheckInterrupt();
  SetColour(FCr, Pen.Colour);
  cairo_set_line_width(FCr, Pen.WidthMm);
  cairo_set_dash(FCr, Pen.DashMm.data(), static_cast<int>(Pen.DashMm.size()), 0);
  for (const TNetSegment& s : Segments) {
    cairo_move_to(FCr, s.From.X, s.From.Y);
    cairo_line_to(FCr, s.To.X, s.To.Y);
  }
  cairo_stroke(FCr);
}

void TCairoSheetPainter::Text(TPoint2D At, const std::string& Text, const TSheetType& Type) {
  FSink.CheckInterrupt();
  SetColour(FCr, Type.Colour);
  cairo_select_font_face(FCr, Type.Font, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(FCr, Type.SizeMm);
  double x = At.X;
  if (Type.Anchor == TSheetAnchor::Middle) {
    // Centred by its advance, as SVG's text-anchor centres it.
    cairo_text_extents_t extents;
    cairo_text_extents(FCr, Text.c_str(), &extents);
    x -= extents.x_advance / 2;
  }
  cairo_move_to(FCr, x, At.Y);
  cairo_show_text(FCr, Text.c_str());
}
