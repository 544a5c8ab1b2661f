#include "LetterMarks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "LetterGlyphs.h"
#include "RunErrors.h"
#include "SolidTables.h"

namespace {

// A glyph pixel is this many device pixels across, and a letter's centre
// this many glyph heights out from its corner.
constexpr std::int32_t GlyphScale = 2;
constexpr double Out = 1.1;

}  // namespace

void DrawLetterMarks(const TViewSettings& View, TKivoImage& Image) {
  const TSolidShape& shape = ExactSolid(View.SolidNo).Shape;
  const TCornerLetters& letters = CornerLetters(View.SolidNo);
  const TPoint3D toEye = Minus(View.EyePos, View.LookAt);
  // A corner is in front when a face at it leans towards the eye, as the frame tells faces.
  std::array<bool, VertexCount + 1> front{};
  for (const std::vector<int>& face : shape.Faces) {
    TPoint3D c;
    for (int v : face) c = Plus(c, Vertices(v));
    if (Dot(toEye, c) < 0) continue;
    for (int v : face) front[static_cast<std::size_t>(v)] = true;
  }
  const auto pixel = [&](const TPoint3D& p) {
    double px = 0, py = 0;
    std::int32_t x = 0, y = 0;
    Image.WorldToPlane(p.X, p.Y, p.Z, px, py);
    Image.PlaneToPixel(px, py, x, y);
    return TPoint{x, y};
  };
  const TPoint centre = pixel({});
  const std::int32_t scale = Image.DevicePixels(GlyphScale);
  const double reach = Out * GlyphHeight * scale;
  for (int v : shape.Vertices) {
    const TPoint at = pixel(Vertices(v));
    double dx = static_cast<double>(at.X) - centre.X, dy = static_cast<double>(at.Y) - centre.Y;
    const double length = std::hypot(dx, dy);
    // A corner right over the centre has its letter to the right.
    dx = length < 1 ? 1 : dx / length;
    dy = length < 1 ? 0 : dy / length;
    // Pixels are clamped to the 32-bit range: a letter there is off the picture.
    const auto pixelOf = [](double p) {
      return static_cast<std::int32_t>(std::clamp(std::round(p), -2147483648.0, 2147483647.0));
    };
    const std::int32_t left = pixelOf(at.X + dx * reach - GlyphWidth * scale / 2.0);
    const std::int32_t top = pixelOf(at.Y + dy * reach - GlyphHeight * scale / 2.0);
    const std::uint8_t code = front[static_cast<std::size_t>(v)] ? View.ColorNo
                                                                 : RangeChecked<std::uint8_t>(View.ColorNo + 8, 0, 255);
    DrawLetter(Image.Canvas(), left, top, letters.LetterOf(v), CodeToColor(code), scale);
  }
}
