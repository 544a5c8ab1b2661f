/*
 * Turns a byte into a colour by one read from a 256-entry table built at compile time, so no code
 * can fall outside it.
 */
#include "ColorCodes.h"

#include <array>

namespace {

constexpr std::array<TColor, 256> MakePalette() {
  std::array<TColor, 256> p{};  // every code not named below is black
  // Red is in the lowest byte. Code 3 and 'y' both give bright[2], code 11 and 'Y' both dim[2].
  constexpr TColor bright[] = {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
  constexpr TColor dim[] = {0x0000BF, 0x00BF00, 0x00BFBF, 0xBF0000, 0xBF00BF, 0xBFBF00};
  for (int i = 0; i < 7; ++i) p[static_cast<std::size_t>(1 + i)] = bright[i];
  p[8] = 0x404040;
  // There is no dim white among these six; code 15 gets its grey separately.
  for (int i = 0; i < 6; ++i) p[static_cast<std::size_t>(9 + i)] = dim[i];
  p[15] = 0xBFBFBF;
  // Letters: the lower-case one bright, the upper-case one dim.
  p['r'] = bright[0], p['R'] = dim[0];
  p['g'] = p['l'] = bright[1], p['G'] = p['L'] = dim[1];
  p['o'] = p['y'] = bright[2], p['O'] = p['Y'] = dim[2];
  p['b'] = bright[3], p['B'] = dim[3];
  p['m'] = p['p'] = bright[4], p['M'] = p['P'] = dim[4];
  p['a'] = p['c'] = bright[5], p['A'] = p['C'] = dim[5];
  p['w'] = bright[6];
  p['D'] = p['N'] = 0x404040;
  p['W'] = 0xBFBFBF;
  return p;
}

constexpr std::array<TColor, 256> Palette = MakePalette();

}  // namespace

TColor CodeToColor(std::uint8_t Code) { return Palette[Code]; }
