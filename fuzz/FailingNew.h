// An operator new for the fuzzing programs that can be told to fail one
// allocation, as when memory runs out: the way to reach the paths where a
// bitmap of the size asked for cannot be had.
#pragma once

// The n-th allocation from now throws std::bad_alloc (n >= 1); 0: none does.
void FailAllocation(int n);
