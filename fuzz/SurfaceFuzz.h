// The drawing-surface fuzz target: a byte string read as a sequence of
// surface calls. libFuzzer calls it; the corpus replay calls it per file.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);

// When on, every call is written to stderr with its arguments and outcome
// (for reading a crashing input or checking a new seed).
void SetSurfaceFuzzTrace(bool On);

// Light mode (small pictures, narrow pens; the default) or full mode (the
// window's size, any pen). VORN_FUZZ_MODE=full chooses full at start.
void SetSurfaceFuzzMode(bool Full);
const char* SurfaceFuzzModeName();

// Every input runs a second time on a new surface (a campaign does this
// for one input in a few); for the corpus replay.
void RepeatEverySurfaceFuzzInput();

// Writes to stderr what the run reached: the pen settings of the lines
// checked against the reference, dash gaps, repeated inputs, work shares.
void PrintSurfaceFuzzReport();
