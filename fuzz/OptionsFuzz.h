// The fuzz target of vorn-render's command line: a byte string read as an
// argument vector (arguments separated by NUL bytes, after the program's
// name), run through the option parser, the frame file naming and the suffix
// rules. libFuzzer calls it; the corpus replay calls it per file.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size);
