#include "PngEncoder.h"

#include <png.h>

#include <cstring>
#include <exception>
#include <memory>
#include <vector>

#include "CanvasRows.h"
#include "ColorIndex.h"

namespace {

// What libpng's callbacks share with the encoder. libpng reports errors by
// longjmp, so everything that crosses one is plain data.
struct TPngJob {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  const TCanvas* Canvas = nullptr;
  TByteSink* Sink = nullptr;
  const TColorIndex* Palette = nullptr;  // null: 24-bit RGB
  int BitDepth = 8;
  int ZlibLevel = -1;
  TColor* Row = nullptr;      // one canvas row
  png_byte* Bytes = nullptr;  // one PNG row, a byte a pixel or three
  std::exception_ptr SinkError;
  char Message[200] = {};
};

extern "C" void PngWrite(png_structp png, png_bytep data, png_size_t size) {
  auto* job = static_cast<TPngJob*>(png_get_io_ptr(png));
  bool failed = false;
  try {
    job->Sink->Write(data, size);
  } catch (...) {
    job->SinkError = std::current_exception();
    failed = true;
  }
  // Outside the handler: png_error does not return.
  if (failed) png_error(png, "write failed");
}

extern "C" void PngFlush(png_structp) {}

extern "C" void PngError(png_structp png, png_const_charp message) {
  auto* job = static_cast<TPngJob*>(png_get_error_ptr(png));
  std::strncpy(job->Message, message, sizeof job->Message - 1);
  png_longjmp(png, 1);
}

extern "C" void PngWarning(png_structp, png_const_charp) {}

void FillRow(TPngJob& job, std::int32_t y) {
  const std::int32_t width = job.Canvas->Width();
  ReadCanvasRow(*job.Canvas, y, job.Row);
  if (job.Palette != nullptr) {
    const auto end = static_cast<std::size_t>(width);
    for (std::size_t x = 0; x < end;) {
      const std::size_t runEnd = EndOfRun(job.Row, x + 1, end, job.Row[x]);
      std::memset(job.Bytes + x, job.Palette->Find(job.Row[x]), runEnd - x);
      x = runEnd;
    }
  } else {
    png_byte* out = job.Bytes;
    for (std::int32_t x = 0; x < width; ++x) {
      *out++ = RedOf(job.Row[x]);
      *out++ = GreenOf(job.Row[x]);
      *out++ = BlueOf(job.Row[x]);
    }
  }
}

// False when the sink was told to stop; its error is kept in the job.
bool SinkGoesOn(TPngJob& job) {
  try {
    job.Sink->CheckInterrupt();
    return true;
  } catch (...) {
    job.SinkError = std::current_exception();
    return false;
  }
}

void WriteImage(TPngJob& job) {
  png_structp png = job.Png;
  const bool palette = job.Palette != nullptr;
  if (job.ZlibLevel >= 0) png_set_compression_level(png, job.ZlibLevel);
  png_set_IHDR(png, job.Info, static_cast<png_uint_32>(job.Canvas->Width()),
               static_cast<png_uint_32>(job.Canvas->Height()), job.BitDepth,
               palette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (palette) {
    png_color colors[TColorIndex::MaxColors];
    for (int i = 0; i < job.Palette->Count(); ++i) {
      const TColor c = job.Palette->ColorAt(i);
      colors[i] = {RedOf(c), GreenOf(c), BlueOf(c)};
    }
    png_set_PLTE(png, job.Info, colors, job.Palette->Count());
  }
  png_write_info(png, job.Info);
  if (job.BitDepth < 8) png_set_packing(png);  // rows hold a byte a pixel
  for (std::int32_t y = 0; y < job.Canvas->Height(); ++y) {
    // A large picture stops soon when told to: the sink's error is kept for
    // after libpng, which must not see an exception.
    if (!SinkGoesOn(job)) png_error(png, "interrupted");
    FillRow(job, y);
    png_write_row(png, job.Bytes);
  }
  png_write_end(png, job.Info);
}

// The only frame libpng may longjmp to: it holds nothing that needs a
// destructor.
bool RunPngJob(TPngJob& job) {
  if (setjmp(png_jmpbuf(job.Png))) return false;
  WriteImage(job);
  return true;
}

int BitDepthFor(int colors) {
  if (colors <= 2) return 1;
  if (colors <= 4) return 2;
  if (colors <= 16) return 4;
  return 8;
}

}  // namespace

void WritePng(const TCanvas& canvas, TByteSink& sink, const TPngOptions& options) {
  const auto width = static_cast<std::size_t>(canvas.Width());
  std::vector<TColor> row(width);
  std::vector<png_byte> bytes(3 * width);

  TColorIndex palette;
  bool fits = options.AllowPalette;
  for (std::int32_t y = 0; fits && y < canvas.Height(); ++y) {
    sink.CheckInterrupt();
    ReadCanvasRow(canvas, y, row.data());
    for (std::size_t x = 0; fits && x < width; x = EndOfRun(row.data(), x + 1, width, row[x]))
      fits = palette.Add(row[x]) >= 0;
  }

  TPngJob job;
  job.Canvas = &canvas;
  job.Sink = &sink;
  job.Palette = fits ? &palette : nullptr;
  job.BitDepth = fits ? BitDepthFor(palette.Count()) : 8;
  job.ZlibLevel = options.ZlibLevel;
  job.Row = row.data();
  job.Bytes = bytes.data();
  job.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &job, PngError, PngWarning);
  if (job.Png == nullptr) throw EWriteError("cannot encode PNG: libpng could not start");
  job.Info = png_create_info_struct(job.Png);
  if (job.Info == nullptr) {
    png_destroy_write_struct(&job.Png, nullptr);
    throw EWriteError("cannot encode PNG: libpng could not start");
  }
  png_set_write_fn(job.Png, &job, PngWrite, PngFlush);
  const bool done = RunPngJob(job);
  png_destroy_write_struct(&job.Png, &job.Info);
  if (done) return;
  if (job.SinkError) std::rethrow_exception(job.SinkError);
  throw EWriteError(std::string("cannot encode PNG: ") + job.Message);
}
