// Every operator new of the program that links CountingNew.cpp is counted,
// so that a test can tell whether a stretch of work allocated.
#pragma once

long AllocationCount();
