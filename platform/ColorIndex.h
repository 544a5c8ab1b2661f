// The colours of a picture numbered in the order they are first met, up to
// 256 of them: the palette of a PNG or a GIF colour table. Lookups are a
// few instructions, and runs of one colour cost one comparison a pixel.
#pragma once

#include <array>
#include <cstdint>

#include "Graphics.h"

class TColorIndex {
public:
  static constexpr int MaxColors = 256;

  TColorIndex() { Clear(); }
  void Clear();

  int Count() const { return FCount; }
  TColor ColorAt(int index) const { return FColors[static_cast<std::size_t>(index)]; }

  // The colour's number, numbering it when new; -1 when it is new and 256
  // colours are numbered already.
  int Add(TColor color) {
    if (color == FLastColor) return FLastIndex;
    return AddSlow(color);
  }
  // The colour's number, or -1 when it has none.
  int Find(TColor color) const;

private:
  int AddSlow(TColor color);
  static std::size_t SlotOf(TColor color) { return (color * 0x9E3779B1u) >> (32 - SlotBits); }

  static constexpr int SlotBits = 10;  // 1024 slots for at most 256 colours
  static constexpr TColor Empty = 0xFFFFFFFFu;  // no 24-bit colour has it
  std::array<TColor, 1u << SlotBits> FKeys{};
  std::array<std::uint8_t, 1u << SlotBits> FValues{};
  std::array<TColor, MaxColors> FColors{};
  int FCount = 0;
  TColor FLastColor = Empty;
  int FLastIndex = -1;
};
