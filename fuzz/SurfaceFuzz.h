// The drawing-surface fuzz target: a byte string read as a sequence of
// surface calls. libFuzzer calls it; the corpus replay calls it per file.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

// When on, every call is written to stderr with its arguments and outcome
// (for reading a crashing input or checking a new seed).
void SetSurfaceFuzzTrace(bool On);
