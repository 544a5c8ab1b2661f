// Reads pictures back for the tests: PNG with libpng, GIF with giflib, the
// GIF's frames composed as a viewer shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

// A whole picture as TColor values (red in the low byte), row by row.
struct TPicture {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::vector<TColor> Pixels;
  TColor At(std::int32_t x, std::int32_t y) const {
    return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)];
  }
};

TPicture PictureOf(const TCanvas& canvas);
// The first differing pixel as text; empty when the pictures are equal.
std::string FirstDifference(const TPicture& expected, const TPicture& actual);

std::vector<std::uint8_t> ReadFileBytes(const std::string& path);

struct TDecodedPng {
  TPicture Picture;
  bool Palette = false;  // a colour-mapped PNG
  int BitDepth = 0;
  std::string Error;  // libpng's complaint, empty when read
};
TDecodedPng DecodePng(const std::vector<std::uint8_t>& bytes);

struct TDecodedGif {
  std::int32_t Width = 0, Height = 0;
  std::vector<TPicture> Frames;  // composed: what a viewer shows at each frame
  std::vector<int> DelaysCs;     // hundredths of a second
  bool LoopsForever = false;     // NETSCAPE2.0 with count 0
  std::vector<bool> LocalTable;  // which frames carry a colour table of their own
  std::vector<std::int32_t> FrameAreas;  // pixels each frame's rectangle covers
  std::string Error;             // giflib's complaint, empty when read
};
TDecodedGif DecodeGif(const std::vector<std::uint8_t>& bytes);
