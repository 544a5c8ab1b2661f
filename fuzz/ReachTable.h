// What a fuzzing run has reached: the pen settings of the lines it checked
// against the reference (pen mode x style x width class), the dash gaps,
// and the largest share of its work bound any call used. Printed at the end
// of a run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "Graphics.h"
#include "PixelReference.h"

// A checked line with at least one pixel in the picture.
void CountLineReach(const TPen& pen, const TLineReach& reach);

// A metered call of operation number `op` (fewer than 64), named `name`,
// used `work` of its `bound`.
void CountWork(std::size_t op, const char* name, std::uint64_t work, std::uint64_t bound);

// Inputs run twice for determinism.
void CountRepeatedInput();

void PrintReach(std::FILE* out);
