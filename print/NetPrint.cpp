#include "NetPrint.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <zlib.h>

#include "CairoSheetPainter.h"
#include "MessageText.h"
#include "NameSuffix.h"
#include "OutputFile.h"
#include "SheetDrawing.h"
#include "SvgSheetPainter.h"

namespace {

// A PDF point is 1/72 inch and an inch 25.4 mm, so 210 mm come to about 595.3 points.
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
    // A well-compressed picture reaches the file seldom: an interrupt is
    // looked at with every piece cairo hands over.
    sink->File.CheckInterrupt();
    sink->File.Write(data, length);
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    sink->Error = std::current_exception();
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

// Cairo's PNG with a pHYs chunk (its resolution) right after the IHDR
// chunk, which cairo has no way to ask for: the signature and IHDR are 33
// bytes.
struct TPhysSink {
  TSink& Sink;
  std::uint32_t DotsPerMetre;
  std::size_t Seen = 0;
};

void PutBig(unsigned char* at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

cairo_status_t WriteWithPhys(void* closure, const unsigned char* data, unsigned int length) {
  auto* phys = static_cast<TPhysSink*>(closure);
  constexpr std::size_t AfterIhdr = 33;
  if (phys->Seen >= AfterIhdr || phys->Seen + length < AfterIhdr) {
    phys->Seen += length;
    return WriteToSink(&phys->Sink, data, length);
  }
  const auto head = static_cast<unsigned int>(AfterIhdr - phys->Seen);
  phys->Seen += length;
  if (const cairo_status_t s = WriteToSink(&phys->Sink, data, head); s != CAIRO_STATUS_SUCCESS) return s;
  unsigned char chunk[21] = {0, 0, 0, 9, 'p', 'H', 'Y', 's'};
  PutBig(chunk + 8, phys->DotsPerMetre);
  PutBig(chunk + 12, phys->DotsPerMetre);
  chunk[16] = 1;  // the unit is the metre
  PutBig(chunk + 17, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), chunk + 4, 13)));
  if (const cairo_status_t s = WriteToSink(&phys->Sink, chunk, sizeof chunk); s != CAIRO_STATUS_SUCCESS) return s;
  return WriteToSink(&phys->Sink, data + head, length - head);
}

void Check(cairo_status_t status, TSink& sink, const TOutputFile& file) {
  if (sink.Error) std::rethrow_exception(sink.Error);
  if (status != CAIRO_STATUS_SUCCESS)
    throw EWriteError("cannot write " + QuotedForMessage(file.Path()) + ": " + cairo_status_to_string(status));
}

}  // namespace

std::optional<TNetFormat> NetFormatOfName(const std::string& Name) {
  const std::string suffix = SuffixOfName(Name);
  if (suffix == "pdf") return TNetFormat::Pdf;
  if (suffix == "svg") return TNetFormat::Svg;
  if (suffix == "png") return TNetFormat::Png;
  return std::nullopt;
}

namespace {

// A sheet's size and its drawing on a painter.
struct TPaintedSheet {
  double WidthMm = 0, HeightMm = 0;
  std::function<void(TSheetPainter&)> Paint;
};

// PDF (a page a sheet) or PNG (one sheet) through cairo.
void DrawToFile(const std::vector<TPaintedSheet>& Sheets, TOutputFile& file, TNetFormat Format, int Dots) {
  TSink sink{file, nullptr};
  const auto destroy = [](cairo_surface_t* s) { cairo_surface_destroy(s); };
  std::unique_ptr<cairo_surface_t, decltype(destroy)> surface(nullptr, destroy);
  const double scale = Format == TNetFormat::Pdf ? PointsPerMm : Dots / 25.4;
  const TPaintedSheet& first = Sheets.front();
  if (Format == TNetFormat::Pdf) {
    surface.reset(cairo_pdf_surface_create_for_stream(WriteToSink, &sink, first.WidthMm * PointsPerMm,
                                                      first.HeightMm * PointsPerMm));
  } else {
    surface.reset(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(first.WidthMm * scale)),
                                             static_cast<int>(std::lround(first.HeightMm * scale))));
  }
  Check(cairo_surface_status(surface.get()), sink, file);
  const auto end = [](cairo_t* c) { cairo_destroy(c); };
  const std::unique_ptr<cairo_t, decltype(end)> cr(cairo_create(surface.get()), end);
  cairo_scale(cr.get(), scale, scale);
  TCairoSheetPainter painter(cr.get(), file);
  for (const TPaintedSheet& sheet : Sheets) {
    if (Format == TNetFormat::Pdf)
      cairo_pdf_surface_set_size(surface.get(), sheet.WidthMm * PointsPerMm, sheet.HeightMm * PointsPerMm);
    sheet.Paint(painter);
    if (Format == TNetFormat::Pdf) cairo_show_page(cr.get());
    file.CheckInterrupt();
  }
  Check(cairo_status(cr.get()), sink, file);
  if (Format == TNetFormat::Png) {
    TPhysSink phys{sink, static_cast<std::uint32_t>(std::lround(Dots / 0.0254))};
    Check(cairo_surface_write_to_png_stream(surface.get(), WriteWithPhys, &phys), sink, file);
  }
  cairo_surface_finish(surface.get());
  Check(cairo_surface_status(surface.get()), sink, file);
}

}  // namespace

void WriteNetFile(const TNetPage& Page, const std::vector<std::string>& Caption, const std::string& Name,
                  TNetFormat Format, int Dots) {
  WriteNetSheets({{Page, Caption}}, Name, Format, Dots);
}

void WriteNetSheets(const std::vector<TNetSheet>& Sheets, const std::string& Name, TNetFormat Format, int Dots) {
  if (Sheets.empty() || (Sheets.size() > 1 && Format != TNetFormat::Pdf))
    throw std::invalid_argument("several sheets go into one PDF; an SVG or a PNG holds one");
  TOutputFile file(Name);
  if (Format == TNetFormat::Svg) {
    // The page's own SVG, so that the web page's net and the saved one are
    // the same file.
    const std::string svg = NetPageSvg(Sheets.front().Page, Sheets.front().Caption);
    file.Write(svg.data(), svg.size());
  } else {
    std::vector<TPaintedSheet> painted;
    for (const TNetSheet& sheet : Sheets)
      painted.push_back({sheet.Page.WidthMm, sheet.Page.HeightMm,
                         [&sheet](TSheetPainter& Painter) { DrawSheet(sheet.Page, sheet.Caption, Painter); }});
    DrawToFile(painted, file, Format, Dots);
  }
  file.Commit();
}

void WritePaintedSheet(const std::function<void(TSheetPainter&)>& Paint, double WidthMm, double HeightMm,
                       const std::string& Name, TNetFormat Format, int Dots) {
  TOutputFile file(Name);
  if (Format == TNetFormat::Svg) {
    TSvgSheetPainter painter;
    Paint(painter);
    const std::string svg = painter.Document();
    file.Write(svg.data(), svg.size());
  } else {
    DrawToFile({{WidthMm, HeightMm, Paint}}, file, Format, Dots);
  }
  file.Commit();
}
