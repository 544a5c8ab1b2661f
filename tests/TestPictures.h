// Canvases with a chosen number of colours, and a sink that fills up: the
// edges the encoders must handle.
#pragma once

#include "ByteSink.h"
#include "Canvas.h"

// Paints `colors` (up to 4096) different colours over the canvas's pixels;
// `shift` renumbers them, so that every pixel changes.
inline void PaintColors(TCanvas& c, int colors, int shift = 0) {
  for (std::int32_t y = 0; y < c.Height(); ++y)
    for (std::int32_t x = 0; x < c.Width(); ++x) {
      const auto n = static_cast<TColor>((y * c.Width() + x + shift) % colors);
      c.SetPixel(x, y, n | ((n * 7 & 0xFFF) << 12));
    }
}

inline TCanvas CanvasWithColors(int colors, std::int32_t width = 40, std::int32_t height = 30, int shift = 0) {
  TCanvas c(width, height);
  PaintColors(c, colors, shift);
  return c;
}

// Takes `room` bytes, then fails as a full disk would.
class TFullSink : public TByteSink {
public:
  static constexpr const char* Message = "cannot write 'x': No space left on device";
  explicit TFullSink(std::size_t room) : FRoom(room) {}
  void Write(const void*, std::size_t size) override {
    if (size > FRoom) throw EWriteError(Message);
    FRoom -= size;
  }

private:
  std::size_t FRoom;
};
