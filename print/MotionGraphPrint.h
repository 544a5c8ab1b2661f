// The moving figure's graph printed on a sheet of its own (MotionGraphSheet.h):
// SVG as the page's, PDF and PNG through cairo's painter, in the format the
// name's suffix asks for (NetFormatOfName), written whole or not at all.
#pragma once

#include <string>

#include "MotionGraphSheet.h"
#include "NetPrint.h"

inline constexpr double MotionGraphWidthMm = 160, MotionGraphHeightMm = 100;

// Writes the graph with Now marked to Name in Format (PNG at Dots per inch).
// A graph with an error raises std::invalid_argument with it, nothing
// written; a failure throws EWriteError and leaves an existing file of that
// name as it was.
void WriteMotionGraphSheet(const TMotionGraph& Graph, const TRational& Now, bool English, const std::string& Name,
                           TNetFormat Format, int Dots = 150, double WidthMm = MotionGraphWidthMm,
                           double HeightMm = MotionGraphHeightMm);
