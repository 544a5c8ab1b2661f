// Counts the memory accesses (loads and stores) the drawing code makes
// during one call, where that code is built to report them (the libFuzzer
// build compiles it with -fsanitize-coverage=trace-loads,trace-stores): a
// measure of a call's work that does not depend on how busy the machine is.
#pragma once

#include <cstdint>

// Whether this program counts (the libFuzzer build does; the replay not).
bool WorkIsCounted();

// Counts from zero. When the count passes `limit`, `overrun` is called at
// once, from inside the loop that went too far, and must not return.
void StartWork(std::uint64_t limit, void (*overrun)(std::uint64_t limit));

// Stops counting; returns the accesses made since StartWork.
std::uint64_t StopWork();
