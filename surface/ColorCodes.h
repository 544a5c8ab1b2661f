// One-byte colour codes naming the 16 colours of the drawing palette.
#pragma once

#include <cstdint>

#include "Graphics.h"

// 1..7 and lower-case letters bright, 9..14 and upper-case letters dim,
// 8 dark grey, 15 light grey; every other code black.
TColor CodeToColor(std::uint8_t Code);
