// A walk over a whole picture's rows (a clear of a large picture) asks now
// and then whether to go on: a program that stops on a signal names here a
// check that throws to end the drawing where it stands, so that an
// interrupt acts within moments at any size. None by default; the drawing
// is then the same as without.
#pragma once

#include <cstdint>

using TRowCheck = void (*)();

void SetRowCheck(TRowCheck Check);
// The check, every RowCheckRows rows of a walk (Row counts from its start).
inline constexpr std::int32_t RowCheckRows = 64;
void CheckRow(std::int32_t Row);
