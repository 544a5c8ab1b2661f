// The one place where a pen colour meets a pixel: the 16 pen modes, for a
// single pixel and for a run of pixels on one scanline, the plain fill, and
// where a brush's hatch lines lie.
// Pixels are 32-bit words in the display's order, 0xFFRRGGBB (Qt's RGB32),
// so that a window can show the bitmap as it is. Colours in and out of the
// canvas stay colour values (red in the low byte): they are turned into
// pixel words when a drawing takes them, and back when a pixel is read. The
// top byte is 0xFF in every pixel; only a running flood fill uses it, to
// mark what it has painted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "Graphics.h"

inline constexpr std::uint32_t ColorMask = 0xFFFFFF;
// The top byte of every pixel word.
inline constexpr std::uint32_t OpaqueBits = 0xFF000000;

// A colour value (0x00BBGGRR) as a pixel word (0xFFRRGGBB).
constexpr std::uint32_t PixelOf(TColor c) {
  return OpaqueBits | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
// The colour value of a pixel word.
constexpr TColor ColorOf(std::uint32_t p) { return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu); }

// New pixel for pen pixel P over present pixel D: the modes work bit by bit,
// so the same in any byte order; the top byte stays 0xFF.
template <TPenMode M>
constexpr std::uint32_t Combine(std::uint32_t P, std::uint32_t D) {
  using enum TPenMode;
  std::uint32_t r = 0;
  if constexpr (M == Black) r = 0;
  else if constexpr (M == White) r = ~0u;
  else if constexpr (M == Nop) r = D;
  else if constexpr (M == Not) r = ~D;
  else if constexpr (M == Copy) r = P;
  else if constexpr (M == NotCopy) r = ~P;
  else if constexpr (M == MergePenNot) r = P | ~D;
  else if constexpr (M == MaskPenNot) r = P & ~D;
  else if constexpr (M == MergeNotPen) r = ~P | D;
  else if constexpr (M == MaskNotPen) r = ~P & D;
  else if constexpr (M == Merge) r = P | D;
  else if constexpr (M == NotMerge) r = ~(P | D);
  else if constexpr (M == Mask) r = P & D;
  else if constexpr (M == NotMask) r = ~(P & D);
  else if constexpr (M == Xor) r = P ^ D;
  else r = ~(P ^ D);
  return (r & ColorMask) | OpaqueBits;
}

template <TPenMode M>
using PenModeTag = std::integral_constant<TPenMode, M>;

// Calls f(PenModeTag<mode>{}) so that the mode is a compile-time constant
// inside f: one dispatch per line or span, none per pixel.
template <class F>
decltype(auto) WithPenMode(TPenMode mode, F&& f) {
  using enum TPenMode;
  switch (mode) {
    case Black: return f(PenModeTag<Black>{});
    case White: return f(PenModeTag<White>{});
    case Nop: return f(PenModeTag<Nop>{});
    case Not: return f(PenModeTag<Not>{});
    case Copy: return f(PenModeTag<Copy>{});
    case NotCopy: return f(PenModeTag<NotCopy>{});
    case MergePenNot: return f(PenModeTag<MergePenNot>{});
    case MaskPenNot: return f(PenModeTag<MaskPenNot>{});
    case MergeNotPen: return f(PenModeTag<MergeNotPen>{});
    case MaskNotPen: return f(PenModeTag<MaskNotPen>{});
    case Merge: return f(PenModeTag<Merge>{});
    case NotMerge: return f(PenModeTag<NotMerge>{});
    case Mask: return f(PenModeTag<Mask>{});
    case NotMask: return f(PenModeTag<NotMask>{});
    case Xor: return f(PenModeTag<Xor>{});
    case NotXor: break;
  }
  return f(PenModeTag<NotXor>{});
}

// Run-time form of Combine on the 24 colour bits, for tests and rare callers.
inline std::uint32_t CombinePixel(TPenMode mode, std::uint32_t P, std::uint32_t D) {
  return WithPenMode(mode, [&](auto tag) { return Combine<decltype(tag)::value>(P, D); }) & ColorMask;
}

// Writes word into count words: a byte fill when its four bytes are equal,
// otherwise a vectorised word fill.
void FillWords(std::uint32_t* dst, std::size_t count, std::uint32_t word);

// Combines pen colour P into count consecutive pixels of one scanline.
template <TPenMode M>
inline void CombineSpan(std::uint32_t* dst, std::size_t count, std::uint32_t P) {
  using enum TPenMode;
  if constexpr (M == Nop) {
    return;
  } else if constexpr (M == Black || M == White || M == Copy || M == NotCopy) {
    FillWords(dst, count, Combine<M>(P, 0));
  } else {
    for (std::size_t i = 0; i < count; ++i) dst[i] = Combine<M>(P, dst[i]);
  }
}

// Hatch lines are fixed to the bitmap: a pixel's hatch bit depends on its
// position only, never on where a fill started. Bit k of the result is the
// hatch bit of the pixels of row y whose x is k modulo 8.
inline std::uint32_t HatchRowBits(TBrushStyle style, std::int32_t y) {
  const auto k = static_cast<std::uint32_t>(y) & 7u;
  const std::uint32_t h = k == 0 ? 0xFFu : 0u, v = 0x01u;
  const std::uint32_t f = 1u << k, b = 1u << ((8u - k) & 7u);  // x - y and x + y divisible by 8
  switch (style) {
    case TBrushStyle::Horizontal: return h;
    case TBrushStyle::Vertical: return v;
    case TBrushStyle::FDiagonal: return f;
    case TBrushStyle::BDiagonal: return b;
    case TBrushStyle::Cross: return h | v;
    case TBrushStyle::DiagCross: return f | b;
    default: return 0xFFu;
  }
}

