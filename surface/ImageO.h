// Canvas layer of the drawing surface: the pixel origin, pen and brush by
// colour code, and clearing the whole picture.
#pragma once

#include <cstdint>

#include "ColorCodes.h"
#include "Image.h"

class TImageO : public TImage {
public:
  // A 100 x 100 control with the origin at (0, 0) until the first paint.
  TImageO();

  // After the picture is shown, the origin moves to the control's centre
  // (sizes halved downwards).
  void Paint() override;

  void SetOrigin(std::int32_t X, std::int32_t Y) { FOrigin = {X, Y}; }
  TPoint Origin() const { return FOrigin; }

  // The settings live in the canvas and stay until changed.
  void SetPenColor(std::uint8_t Code) { Canvas().Pen.SetColor(CodeToColor(Code)); }
  void SetPenStyle(TPenStyle Style) { Canvas().Pen.SetStyle(Style); }
  void SetPenMode(TPenMode Mode) { Canvas().Pen.SetMode(Mode); }
  void SetPenWidth(std::int32_t Width) { Canvas().Pen.SetWidth(Width); }
  void SetPenScale(std::int32_t Scale) { Canvas().Pen.SetScale(Scale); }
  void SetBrushColor(std::uint8_t Code) { Canvas().Brush.SetColor(CodeToColor(Code)); }
  void SetBrushStyle(TBrushStyle Style) { Canvas().Brush.SetStyle(Style); }

  // Fills the whole picture with Color (a colour value, not a code); the
  // brush is left exactly as it was, whatever its style; the pen untouched.
  void ClearImage(TColor Color);

  // Device pixels a pixel of the picture's design: on a screen whose device
  // pixel ratio is r the picture is drawn at the screen's own pixels, and
  // lengths of the design (pens' widths) are r times longer. 1 unless set;
  // a ratio outside (0, MaxPixelRatio] raises the range error and changes
  // nothing.
  static constexpr double MaxPixelRatio = 16.0;
  double PixelRatio() const { return FPixelRatio; }
  void SetPixelRatio(double Ratio);
  // A length of the design in whole device pixels: rounded down, so that a
  // line stays one even width, and never below one.
  std::int32_t DevicePixels(std::int32_t Length) const;

protected:
  TPoint FOrigin;

private:
  double FPixelRatio = 1.0;
};
