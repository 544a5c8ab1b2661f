/*
 * Sets the calling thread's timer slack through prctl on Linux.
 */
#include "TimerSlack.h"

#if defined(__linux__)
#include <sys/prctl.h>
#endif

void UsePreciseTimerSlack() {
#if defined(__linux__)
  // One nanosecond, since 0 would restore the thread's default slack.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
}
