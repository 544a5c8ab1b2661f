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

// A GIF colour table of the indexed colours, with one more entry for the
// transparent index when asked; tables have a power of two entries.
ColorMapObject* MakeColorMap(const TColorIndex& colors, bool transparentSlot) {
  const int needed = colors.Count() + (transparentSlot ? 1 : 0);
  int size = 2;
  while (size < needed) size *= 2;
  std::array<GifColorType, 256> entries{};
  for (int i = 0; i < colors.Count(); ++i) {
    const TColor c = colors.ColorAt(i);
    entries[static_cast<std::size_t>(i)] = {RedOf(c), GreenOf(c), BlueOf(c)};
  }
  ColorMapObject* map = GifMakeMapObject(size, entries.data());
  if (map == nullptr) throw std::bad_alloc();
  return map;
}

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
  FPrevious.resize(w * static_cast<std::size_t>(height));
  FRow.resize(w);
  FLine.resize(w);
  int error = 0;
  FGif = EGifOpen(this, WriteBytes, &error);
  if (FGif == nullptr) throw std::bad_alloc();
  EGifSetGifVersion(FGif, true);  // GIF89a: delays, transparency, looping
}

TGifWriter::~TGifWriter() {
  if (FGif == nullptr) return;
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
    self->FSinkError = std::current_exception();
    return 0;
  }
  return size;
}

void TGifWriter::Fail(int gifError) {
  FBroken = true;
  if (FSinkError) std::rethrow_exception(FSinkError);
  throw EWriteError(std::string("cannot encode GIF: ") + GifErrorString(gifError));
}

// giflib ignores some failed writes (the trailer's), so the sink's error
// counts even when giflib reports success.
void TGifWriter::Check(int gifResult) {
  if (gifResult == GIF_ERROR || FSinkError) Fail(FGif->Error);
}

int TGifWriter::NextDelayCs() {
  const long long start = (FElapsedMs + 5) / 10;
  FElapsedMs += FDelayMs;
  return static_cast<int>((FElapsedMs + 5) / 10 - start);
}

void TGifWriter::WriteHeader(const TColorIndex& colors) {
  FGlobal = colors;
  FGlobalTransparent = colors.Count() < TColorIndex::MaxColors ? colors.Count() : -1;
  const TColorMap map(MakeColorMap(colors, FGlobalTransparent >= 0));
  Check(EGifPutScreenDesc(FGif, FWidth, FHeight, 8, 0, map.get()));
  // Loop forever: the NETSCAPE2.0 application extension, count 0.
  static const std::uint8_t Loop[3] = {1, 0, 0};
  Check(EGifPutExtensionLeader(FGif, APPLICATION_EXT_FUNC_CODE));
  Check(EGifPutExtensionBlock(FGif, 11, "NETSCAPE2.0"));
  Check(EGifPutExtensionBlock(FGif, 3, Loop));
  Check(EGifPutExtensionTrailer(FGif));
}

void TGifWriter::WriteFrame(const TCanvas& canvas, const TFrameRect& rect, const TColorIndex& table, bool global,
                            int transparent) {
  GraphicsControlBlock gcb{};
  gcb.DisposalMode = DISPOSE_DO_NOT;  // the next frame draws over this one
  gcb.UserInputFlag = false;
  gcb.DelayTime = NextDelayCs();
  gcb.TransparentColor = transparent >= 0 ? transparent : NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&gcb, extension);
  Check(EGifPutExtension(FGif, GRAPHICS_EXT_FUNC_CODE, 4, extension));

  const TColorMap map(global ? nullptr : MakeColorMap(table, transparent >= 0));
  const std::int32_t width = rect.Right - rect.Left;
  Check(EGifPutImageDesc(FGif, rect.Left, rect.Top, width, rect.Bottom - rect.Top, false, map.get()));
  for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
    ReadCanvasRow(canvas, y, FRow.data());
    TColor* previous = FPrevious.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(FWidth);
    for (std::int32_t x = rect.Left; x < rect.Right; ++x) {
      const TColor c = FRow[static_cast<std::size_t>(x)];
      const int index = transparent >= 0 && c == previous[x] ? transparent : table.Find(c);
      FLine[static_cast<std::size_t>(x - rect.Left)] = static_cast<std::uint8_t>(index);
      previous[x] = c;
    }
    Check(EGifPutLine(FGif, FLine.data(), width));
  }
}

void TGifWriter::AddFrame(const TCanvas& canvas) {
  if (FBroken || FGif == nullptr) throw EWriteError("cannot encode GIF: the writer has stopped");
  if (canvas.Width() != FWidth || canvas.Height() != FHeight)
    throw std::invalid_argument("a GIF frame has the animation's size");
  const auto w = static_cast<std::size_t>(FWidth);
  const int frame = FFrames + 1;
  try {
    if (FFrames == 0) {
      TColorIndex colors;
      for (std::int32_t y = 0; y < FHeight; ++y) {
        TColor* row = FPrevious.data() + static_cast<std::size_t>(y) * w;
        ReadCanvasRow(canvas, y, row);
        for (std::size_t x = 0; x < w; ++x)
          if (colors.Add(row[x]) < 0) throw EWriteError(TooManyColors(frame));
      }
      WriteHeader(colors);
      WriteFrame(canvas, {0, 0, FWidth, FHeight}, FGlobal, true, -1);
    } else {
      // The rectangle that changed, and the colours of its changed pixels.
      TFrameRect rect{FWidth, FHeight, 0, 0};
      TColorIndex changed;
      bool fits = true;
      for (std::int32_t y = 0; y < FHeight; ++y) {
        ReadCanvasRow(canvas, y, FRow.data());
        const TColor* previous = FPrevious.data() + static_cast<std::size_t>(y) * w;
        if (std::memcmp(FRow.data(), previous, w * sizeof(TColor)) == 0) continue;
        std::size_t first = 0, last = w - 1;
        while (FRow[first] == previous[first]) ++first;
        while (FRow[last] == previous[last]) --last;
        for (std::size_t x = first; x <= last; ++x)
          if (FRow[x] != previous[x] && changed.Add(FRow[x]) < 0) fits = false;
        rect.Left = std::min(rect.Left, static_cast<std::int32_t>(first));
        rect.Right = std::max(rect.Right, static_cast<std::int32_t>(last + 1));
        rect.Top = std::min(rect.Top, y);
        rect.Bottom = y + 1;
      }
      if (rect.Right <= rect.Left) rect = {0, 0, 1, 1};  // nothing changed: one transparent pixel

      if (fits && changed.Count() < TColorIndex::MaxColors) {
        bool inGlobal = FGlobalTransparent >= 0;
        for (int i = 0; inGlobal && i < changed.Count(); ++i) inGlobal = FGlobal.Find(changed.ColorAt(i)) >= 0;
        if (inGlobal)
          WriteFrame(canvas, rect, FGlobal, true, FGlobalTransparent);
        else
          WriteFrame(canvas, rect, changed, false, changed.Count());
      } else {
        // No index left for transparency: every pixel of the rectangle
        // with its own colour.
        TColorIndex all;
        for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
          ReadCanvasRow(canvas, y, FRow.data());
          for (std::int32_t x = rect.Left; x < rect.Right; ++x)
            if (all.Add(FRow[static_cast<std::size_t>(x)]) < 0) throw EWriteError(TooManyColors(frame));
        }
        WriteFrame(canvas, rect, all, false, -1);
      }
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
  FGif = nullptr;
  int error = 0;
  if (EGifCloseFile(gif, &error) == GIF_ERROR || FSinkError) Fail(error);
}
