// Temporary files that no signal may leave behind. While a picture is being
// written its temporary name is held here; a signal that ends the program
// (and that it does not take as an interrupt of its own) removes every
// name held and then ends the program as the signal would have. The window
// and vorn-render share it.
#pragma once

#include <string>

// Creates a temporary file (new, write only, close-on-exec, mode 0666 less
// the umask) and holds its name from the moment it exists, so that no signal
// finds the file there and its name not yet held. Returns its descriptor,
// or -1 with errno set (EEXIST: the name is taken; nothing of another's is
// removed). Up to 32 names are held at once; a file past that is made but
// not held, and a signal leaves that one behind.
int CreateHeldTemporary(const std::string& Path);
// Lets go of a name, once the file is renamed or removed.
void ReleaseTemporary(const std::string& Path);

// For every signal that ends a program by default and can be caught (hang-up,
// interrupt, quit, termination, the user signals, the alarms and profiling
// timers, the CPU limit, a broken pipe), except those in Except and those
// ignored when the program started: remove the held files, then end.
void RemoveTemporariesOnSignals(const int* Except = nullptr, int ExceptCount = 0);

// The same removal and end, as a signal handler, for a program that takes
// a signal as its own interrupt first and ends on the next one.
extern "C" void RemoveTemporariesAndEnd(int Signal);
