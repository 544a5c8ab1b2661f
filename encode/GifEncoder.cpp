#include "GifEncoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "CanvasRows.h"

namespace {

constexpr int MaxSide = 65535;

std::string TooManyColors(int frame) {
  return "cannot encode frame " + std::to_string(frame) + " as GIF: it has more than 256 colours";
}

// A GIF colour table of the indexed colours; tables have a power of two
// entries, two at least.
ColorMapObject* MakeColorMap(const TColorIndex& colors) {
  int size = 2;
  while (size < colors.Count()) size *= 2;
  // With 5 colours the size grows 2, 4, 8, and the three spare entries stay zero, which is black;
  // no pixel refers to them.
  std::array<GifColorType, 256> entries{};
  for (int i = 0; i < colors.Count(); ++i) {
    const TColor c = colors.ColorAt(i);
    entries[static_cast<std::size_t>(i)] = {RedOf(c), GreenOf(c), BlueOf(c)};
  }
  ColorMapObject* map = GifMakeMapObject(size, entries.data());
  if (map == nullptr) throw std::bad_alloc();
  return map;
}

// giflib copies the tables it is given for the screen and for an image, so the caller still owns
// its map and frees it here.
struct TMapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using TColorMap = std::unique_ptr<ColorMapObject, TMapDeleter>;

}  // namespace

TGifWriter::TGifWriter(TByteSink& sink, std::int32_t width, std::int32_t height, int delayMs)
    : FSink(sink), FWidth(width), FHeight(height), FDelayMs(delayMs) {
  if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
    throw std::invalid_argument("a GIF is 1 to 65535 pixels a side");
  if (delayMs < MinDelayMs || delayMs > MaxDelayMs)
    throw std::invalid_argument("a GIF frame's delay is 20 to 655350 ms");
  const auto w = static_cast<std::size_t>(width);
  FPrevious.reset(new TColor[w * static_cast<std::size_t>(height)]);
  FRow.resize(w);
  FLine.resize(w);
  int error = 0;
  FGif = EGifOpen(this, WriteBytes, &error);
  if (FGif == nullptr) throw std::bad_alloc();
  EGifSetGifVersion(FGif, true);  // GIF89a: delays, transparency, looping
}

TGifWriter::~TGifWriter() {
  if (FGif == nullptr) return;
  // Closing frees giflib's state but also writes the trailer. With FDiscard set, WriteBytes
  // reports success without touching the sink, so no exception can leave the destructor.
  FDiscard = true;
  int error = 0;
  EGifCloseFile(FGif, &error);
}

int TGifWriter::WriteBytes(GifFileType* gif, const std::uint8_t* data, int size) {
  auto* self = static_cast<TGifWriter*>(gif->UserData);
  if (self->FDiscard) return size;
  try {
    self->FSink.Write(data, static_cast<std::size_t>(size));
  } catch (...) {
    // An exception must not unwind through giflib's C code. It is kept here, and the short count
    // of 0 tells giflib that the write failed.
    self->FSinkError = std::current_exception();
    return 0;
  }
  return size;
}

void TGifWriter::Fail(int gifError) {
  FBroken = true;
  // The sink's own error says more than giflib's general write failure, so it goes first.
  if (FSinkError) std::rethrow_exception(FSinkError);
  throw EWriteError(std::string("cannot encode GIF: ") + GifErrorString(gifError));
}

// giflib ignores some failed writes (the trailer's), so the sink's error
// counts even when giflib reports success.
void TGifWriter::Check(int gifResult) {
  if (gifResult == GIF_ERROR || FSinkError) Fail(FGif->Error);
}

// Gives the next frame's delay in hundredths as the difference of two rounded running times, so
// rounding errors do not add up. At 25 ms the frames get 3, 2, 3, 2: the ends 25, 50, 75 and 100
// ms round to 3, 5, 8 and 10. It advances FElapsedMs, so call it exactly once a frame.
int TGifWriter::NextDelayCs() {
  const long long start = (FElapsedMs + 5) / 10;
  FElapsedMs += FDelayMs;
  return static_cast<int>((FElapsedMs + 5) / 10 - start);
}

void TGifWriter::WriteHeader(const TColorIndex& colors) {
  FGlobal = colors;
  const TColorMap map(MakeColorMap(colors));
  Check(EGifPutScreenDesc(FGif, FWidth, FHeight, 8, 0, map.get()));
  // Loop forever: the NETSCAPE2.0 application extension, count 0.
  static const std::uint8_t Loop[3] = {1, 0, 0};
  // The loop extension belongs after the screen descriptor and before the first image. Its block
  // is a 1 followed by the 16-bit loop count.
  Check(EGifPutExtensionLeader(FGif, APPLICATION_EXT_FUNC_CODE));
  Check(EGifPutExtensionBlock(FGif, 11, "NETSCAPE2.0"));
  Check(EGifPutExtensionBlock(FGif, 3, Loop));
  Check(EGifPutExtensionTrailer(FGif));
}

void TGifWriter::WriteFrame(const TCanvas& canvas, const TFrameRect& rect, const TColorIndex& table, bool global) {
  GraphicsControlBlock gcb{};
  gcb.DisposalMode = DISPOSE_DO_NOT;  // the next frame draws over this one
  gcb.UserInputFlag = false;
  gcb.DelayTime = NextDelayCs();
  gcb.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&gcb, extension);
  Check(EGifPutExtension(FGif, GRAPHICS_EXT_FUNC_CODE, 4, extension));

  const TColorMap map(global ? nullptr : MakeColorMap(table));
  // giflib 5.2 drops (and leaks) the last frame's own table when a frame
  // has none; free it first.
  if (map == nullptr && FGif->Image.ColorMap != nullptr) {
    GifFreeMapObject(FGif->Image.ColorMap);
    FGif->Image.ColorMap = nullptr;
  }
  const std::int32_t width = rect.Right - rect.Left;
  Check(EGifPutImageDesc(FGif, rect.Left, rect.Top, width, rect.Bottom - rect.Top, false, map.get()));
  const auto left = static_cast<std::size_t>(rect.Left), right = static_cast<std::size_t>(rect.Right);
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    FSink.CheckInterrupt();
    ReadCanvasRow(canvas, y, FRow.data());
    for (std::size_t x = left; x < right;) {
      const std::size_t runEnd = EndOfRun(FRow.data(), x + 1, right, FRow[x]);
      std::memset(FLine.data() + (x - left), table.Find(FRow[x]), runEnd - x);
      x = runEnd;
    }
    std::memcpy(FPrevious.get() + static_cast<std::size_t>(y) * static_cast<std::size_t>(FWidth) + left,
                FRow.data() + left, (right - left) * sizeof(TColor));
    Check(EGifPutLine(FGif, FLine.data(), width));
  }
}

void TGifWriter::AddFrame(const TCanvas& canvas) {
  if (FBroken || FGif == nullptr) throw EWriteError("cannot encode GIF: the writer has stopped");
  if (canvas.Width() != FWidth || canvas.Height() != FHeight)
    throw std::invalid_argument("a GIF frame has the animation's size");
  const auto w = static_cast<std::size_t>(FWidth);
  try {
    // The rectangle that changed since the last frame (all of the first).
    TFrameRect rect{0, 0, FWidth, FHeight};
    if (FFrames > 0) {
      rect = {FWidth, FHeight, 0, 0};
      for (std::int32_t y = 0; y < FHeight; ++y) {
        FSink.CheckInterrupt();
        ReadCanvasRow(canvas, y, FRow.data());
        const TColor* previous = FPrevious.get() + static_cast<std::size_t>(y) * w;
        if (std::memcmp(FRow.data(), previous, w * sizeof(TColor)) == 0) continue;
        std::size_t first = 0, last = w - 1;
        while (FRow[first] == previous[first]) ++first;
        while (FRow[last] == previous[last]) --last;
        rect.Left = std::min(rect.Left, static_cast<std::int32_t>(first));
        rect.Right = std::max(rect.Right, static_cast<std::int32_t>(last + 1));
        rect.Top = std::min(rect.Top, y);
        rect.Bottom = y + 1;
      }
      if (rect.Right <= rect.Left) rect = {0, 0, 1, 1};  // nothing changed: one pixel as it is
    }
    // Its colours: the global table's when it has them all.
    TColorIndex colors;
    for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
      FSink.CheckInterrupt();
      ReadCanvasRow(canvas, y, FRow.data());
      const auto right = static_cast<std::size_t>(rect.Right);
      for (auto x = static_cast<std::size_t>(rect.Left); x < right; x = EndOfRun(FRow.data(), x + 1, right, FRow[x]))
        if (colors.Add(FRow[x]) < 0) throw EWriteError(TooManyColors(FFrames + 1));
    }
    if (FFrames == 0) {
      WriteHeader(colors);
      WriteFrame(canvas, rect, FGlobal, true);
    } else {
      bool inGlobal = true;
      for (int i = 0; inGlobal && i < colors.Count(); ++i) inGlobal = FGlobal.Find(colors.ColorAt(i)) >= 0;
      WriteFrame(canvas, rect, inGlobal ? FGlobal : colors, inGlobal);
    }
  } catch (...) {
    FBroken = true;
    throw;
  }
  ++FFrames;
}

void TGifWriter::Finish() {
  if (FBroken || FGif == nullptr) throw EWriteError("cannot encode GIF: the writer has stopped");
  if (FFrames == 0) throw EWriteError("cannot encode GIF: an animation needs a frame");
  GifFileType* gif = FGif;
  // Cleared before closing, so that the destructor does not close the same handle again and later
  // calls are refused. The error code is passed to Fail directly, since FGif can no longer be
  // asked.
  FGif = nullptr;
  int error = 0;
  if (EGifCloseFile(gif, &error) == GIF_ERROR || FSinkError) Fail(error);
}
