// Precise timers wake the thread on time only if the kernel lets them: by
// default it may run a timer up to 50 microseconds late, a twentieth of the
// shortest tick. Called once at program start by what needs that precision
// (the viewer, and the benchmarks that stand for it); it is the process's
// setting, so a window does not set it by itself.
#pragma once

// Asks the kernel to wake this thread's timers as close to their time as it
// can. Does nothing where there is no such setting.
void UsePreciseTimerSlack();
