// A net page printed to a file in the format its name's suffix asks for:
// PDF (vector, to print at its true size) and PNG at a resolution through
// cairo's painter, SVG as NetPageSvg's text, byte for byte the web page's
// net, each the one drawing of SheetDrawing.h; written whole or not at all,
// as every picture file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "NetPage.h"
#include "SheetPainter.h"

enum class TNetFormat { Pdf, Svg, Png };

// The format a name's suffix asks for (.pdf, .svg, .png in any case).
std::optional<TNetFormat> NetFormatOfName(const std::string& Name);

// Writes the page with its caption to Name in Format (PNG at Dots per inch,
// which its pHYs chunk tells, so that it prints at its true size).
// A failure throws EWriteError (the file's) and leaves an existing file of
// that name as it was.
void WriteNetFile(const TNetPage& Page, const std::vector<std::string>& Caption, const std::string& Name,
                  TNetFormat Format, int Dots);
// Several sheets in one PDF, a page each (one sheet as WriteNetFile); SVG
// and PNG hold one sheet, and more raise std::invalid_argument, nothing
// written.
void WriteNetSheets(const std::vector<TNetSheet>& Sheets, const std::string& Name, TNetFormat Format, int Dots);
// One sheet of WidthMm × HeightMm that Paint paints (its Paper first), in
// Format as WriteNetFile writes a page: whole or not at all.
void WritePaintedSheet(const std::function<void(TSheetPainter&)>& Paint, double WidthMm, double HeightMm,
                       const std::string& Name, TNetFormat Format, int Dots);
