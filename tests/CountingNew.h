// Every operator new of the program that links CountingNew.cpp is counted,
// so that a test can tell whether a stretch of work allocated; and one can
// be made to fail, as when memory runs out.
#pragma once

long AllocationCount();

// The n-th allocation from now throws std::bad_alloc (n >= 1); 0: none does.
void FailAllocation(int n);
