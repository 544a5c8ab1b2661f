#include "NetPrint.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "OutputFile.h"

namespace {

constexpr double PointsPerMm = 72 / 25.4;

// Bytes from cairo to the output file; a failed write is kept (nothing may
// be thrown through cairo) and thrown again once cairo has finished.
struct TSink {
  TOutputFile& File;
  std::exception_ptr Error;
};

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  auto* sink = static_cast<TSink*>(closure);
  if (sink->Error) return CAIRO_STATUS_WRITE_ERROR;
  try {
    sink->File.Write(data, length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    sink->Error = std::current_exception();
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

// The one drawing routine of a net page, in millimetres, on any surface;
// NetPageSvg (NetPage.cpp) draws the same page as SVG, stroke for stroke.
void DrawPage(cairo_t* cr, const TNetPage& page, const std::vector<std::string>& caption) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, NetTabGrey, NetTabGrey, NetTabGrey);
  for (const std::vector<TPoint2D>& tab : page.Tabs) {
    for (std::size_t k = 0; k < tab.size(); ++k)
      k == 0 ? cairo_move_to(cr, tab[k].X, tab[k].Y) : cairo_line_to(cr, tab[k].X, tab[k].Y);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0, 0, 0);
  const auto lines = [cr](const std::vector<TNetSegment>& segments) {
    for (const TNetSegment& s : segments) {
      cairo_move_to(cr, s.From.X, s.From.Y);
      cairo_line_to(cr, s.To.X, s.To.Y);
    }
    cairo_stroke(cr);
  };
  cairo_set_line_width(cr, NetFoldWidthMm);
  cairo_set_dash(cr, NetFoldDashMm, 2, 0);
  lines(page.Folds);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_width(cr, NetCutWidthMm);
  lines(page.Cuts);
  lines(page.Mark);
  cairo_select_font_face(cr, NetCaptionFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // A letter centred on its place by its advance, as SVG's text-anchor does.
  cairo_set_font_size(cr, page.LetterMm);
  for (const TNetLetter& letter : page.Letters) {
    const char text[2] = {letter.Letter, '\0'};
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, letter.At.X - extents.x_advance / 2, letter.At.Y + NetLetterDrop * page.LetterMm);
    cairo_show_text(cr, text);
  }
  cairo_set_font_size(cr, NetCaptionSizeMm);
  for (std::size_t k = 0; k < caption.size(); ++k) {
    cairo_move_to(cr, page.CaptionAt.X, page.CaptionAt.Y + page.CaptionLineMm * static_cast<double>(k));
    cairo_show_text(cr, caption[k].c_str());
  }
}

void Check(cairo_status_t status, TSink& sink, const TOutputFile& file) {
  if (sink.Error) std::rethrow_exception(sink.Error);
  if (status != CAIRO_STATUS_SUCCESS)
    throw EWriteError("cannot write " + file.Path() + ": " + cairo_status_to_string(status));
}

}  // namespace

std::optional<TNetFormat> NetFormatOfName(const std::string& Name) {
  const std::size_t slash = Name.rfind('/'), dot = Name.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  std::string suffix = Name.substr(dot + 1);
  std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (suffix == "pdf") return TNetFormat::Pdf;
  if (suffix == "svg") return TNetFormat::Svg;
  if (suffix == "png") return TNetFormat::Png;
  return std::nullopt;
}

namespace {

// PDF or PNG through cairo.
void DrawToFile(const TNetPage& Page, const std::vector<std::string>& Caption, TOutputFile& file, TNetFormat Format,
                int Dots) {
  TSink sink{file, nullptr};
  const auto destroy = [](cairo_surface_t* s) { cairo_surface_destroy(s); };
  std::unique_ptr<cairo_surface_t, decltype(destroy)> surface(nullptr, destroy);
  const double scale = Format == TNetFormat::Pdf ? PointsPerMm : Dots / 25.4;
  if (Format == TNetFormat::Pdf) {
    surface.reset(cairo_pdf_surface_create_for_stream(WriteToSink, &sink, Page.WidthMm * PointsPerMm,
                                                      Page.HeightMm * PointsPerMm));
  } else {
    surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(Page.WidthMm * scale)),
                                             static_cast<int>(std::lround(Page.HeightMm * scale))));
  }
  Check(cairo_surface_status(surface.get()), sink, file);
  cairo_t* cr = cairo_create(surface.get());
  cairo_scale(cr, scale, scale);
  DrawPage(cr, Page, Caption);
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  Check(drawn, sink, file);
  if (Format == TNetFormat::Png) Check(cairo_surface_write_to_png_stream(surface.get(), WriteToSink, &sink), sink, file);
  cairo_surface_finish(surface.get());
  Check(cairo_surface_status(surface.get()), sink, file);
}

}  // namespace

void WriteNetFile(const TNetPage& Page, const std::vector<std::string>& Caption, const std::string& Name,
                  TNetFormat Format, int Dots) {
  TOutputFile file(Name);
  if (Format == TNetFormat::Svg) {
    // The page's own SVG, so that the web page's net and the saved one are
    // the same file.
    const std::string svg = NetPageSvg(Page, Caption);
    file.Write(svg.data(), svg.size());
  } else {
    DrawToFile(Page, Caption, file, Format, Dots);
  }
  file.Commit();
}
