// A canvas as a PNG: a palette PNG with the fewest bits a pixel that hold
// its colours when it has at most 256 (every frame has), else 24-bit RGB.
// Pixels are exact either way. Bytes go to a sink: a TOutputFile or memory.
#pragma once

#include "ByteSink.h"
#include "Canvas.h"

struct TPngOptions {
  // false writes 24-bit RGB whatever the colours (the comparison baseline).
  bool AllowPalette = true;
  // zlib's level, 0 to 9; -1 is zlib's default (6).
  int ZlibLevel = -1;
};

// Encodes the whole canvas into sink. Throws EWriteError when the sink does
// (its message) or when libpng fails (libpng's message).
void WritePng(const TCanvas& canvas, TByteSink& sink, const TPngOptions& options = {});
