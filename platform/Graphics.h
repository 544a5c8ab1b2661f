// Colour values, rectangles and the pen, brush and fill settings of the canvas.
#pragma once

#include <cstdint>

// The platform's colour value: red in the low byte, then green, then blue.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
// What a pixel read outside the picture answers.
inline constexpr TColor clInvalid = 0xFFFFFFFF;

struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Left and top edges belong to the rectangle, right and bottom edges do not.
struct TRect {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;

  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  std::int32_t Width() const { return Right - Left; }
  std::int32_t Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// The smallest rectangle holding both; an empty rectangle adds nothing.
TRect UnionRect(const TRect& a, const TRect& b);
TRect IntersectRect(const TRect& a, const TRect& b);

// The ordinal values are part of the drawing surface's interface.
enum class TPenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };
enum class TPenMode : std::uint8_t {
  Black, White, Nop, Not, Copy, NotCopy, MergePenNot, MaskPenNot,
  MergeNotPen, MaskNotPen, Merge, NotMerge, Mask, NotMask, Xor, NotXor
};
enum class TBrushStyle : std::uint8_t {
  Solid, Clear, Horizontal, Vertical, FDiagonal, BDiagonal, Cross, DiagCross
};
// Surface: fill the area of the given colour; border: fill up to the given colour.
enum class TFillStyle : std::uint8_t { Surface, Border };

inline constexpr int PenStyleCount = 7;
inline constexpr int PenModeCount = 16;
inline constexpr int BrushStyleCount = 8;
inline constexpr int FillStyleCount = 2;

// Ordinals from outside (a caller's number) become enumerators here; a value
// out of range raises the range-check error.
TPenStyle PenStyleOf(int ordinal);
TPenMode PenModeOf(int ordinal);
TBrushStyle BrushStyleOf(int ordinal);
TFillStyle FillStyleOf(int ordinal);

class TPen {
public:
  TColor Color() const { return FColor; }
  TPenStyle Style() const { return FStyle; }
  TPenMode Mode() const { return FMode; }
  std::int32_t Width() const { return FWidth; }

  void SetColor(TColor color) { FColor = color; }
  void SetStyle(TPenStyle style) { FStyle = style; }
  void SetMode(TPenMode mode) { FMode = mode; }
  // Wider pens are drawn this wide: no picture needs more, and it bounds a
  // line's cost (and a fill's margin, which is a pen's width).
  static constexpr std::int32_t MaxDrawnWidth = 1024;

  // A negative width is ignored; 0 and 1 both draw one pixel wide.
  void SetWidth(std::int32_t width) {
    if (width >= 0) FWidth = width;
  }

  // The one-pixel pen (width 0 or 1) at a scale k draws k pixels across its
  // line's minor axis at every step, and its dash pattern's runs are k times
  // longer: a picture drawn at a screen's device pixels keeps its lines'
  // look. Wider pens do not change. 1, the default, is the one-pixel pen.
  static constexpr std::int32_t MaxScale = 16;
  std::int32_t Scale() const { return FScale; }
  // A scale below 1 is ignored; one above MaxScale is MaxScale.
  void SetScale(std::int32_t scale) {
    if (scale >= 1) FScale = scale < MaxScale ? scale : MaxScale;
  }

private:
  TColor FColor = clBlack;
  TPenStyle FStyle = TPenStyle::Solid;
  TPenMode FMode = TPenMode::Copy;
  std::int32_t FWidth = 1;
  std::int32_t FScale = 1;
};

class TBrush {
public:
  TColor Color() const { return FColor; }
  TBrushStyle Style() const { return FStyle; }

  // A colour given to a clear brush makes it solid.
  void SetColor(TColor color) {
    FColor = color;
    if (FStyle == TBrushStyle::Clear) FStyle = TBrushStyle::Solid;
  }
  // The clear style makes the colour white.
  void SetStyle(TBrushStyle style) {
    FStyle = style;
    if (style == TBrushStyle::Clear) FColor = clWhite;
  }

private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = TBrushStyle::Solid;
};
