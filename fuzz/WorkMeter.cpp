/*
 * Adds up loads and stores through callbacks the compiler inserts into instrumented code, in
 * globals that StartWork resets and StopWork reads.
 */
#include "WorkMeter.h"

namespace {

std::uint64_t GWork = 0;
std::uint64_t GLimit = UINT64_MAX;
void (*GOverrun)(std::uint64_t) = nullptr;

inline void Count() {
  if (++GWork > GLimit) {
    const std::uint64_t limit = GLimit;
    // Lifted before the call, so accesses counted while the handler runs cannot trip it again.
    // With a limit of 100, the 101st access gets here.
    GLimit = UINT64_MAX;
    GOverrun(limit);
  }
}

__extension__ typedef __int128 Int128;

}  // namespace

bool WorkIsCounted() {
#ifdef VORN_FUZZ_WORK
  return true;
#else
  return false;
#endif
}

void StartWork(std::uint64_t limit, void (*overrun)(std::uint64_t)) {
  GWork = 0;
  GOverrun = overrun;
  // Without a handler the limit is one that no 64-bit count can exceed, so Count never calls the
  // null pointer.
  GLimit = overrun ? limit : UINT64_MAX;
}

std::uint64_t StopWork() {
  GLimit = UINT64_MAX;
  return GWork;
}

// Called by the instrumented code for every load and store.
extern "C" {
void __sanitizer_cov_load1(std::uint8_t*) { Count(); }
void __sanitizer_cov_load2(std::uint16_t*) { Count(); }
void __sanitizer_cov_load4(std::uint32_t*) { Count(); }
void __sanitizer_cov_load8(std::uint64_t*) { Count(); }
void __sanitizer_cov_load16(Int128*) { Count(); }
void __sanitizer_cov_store1(std::uint8_t*) { Count(); }
void __sanitizer_cov_store2(std::uint16_t*) { Count(); }
void __sanitizer_cov_store4(std::uint32_t*) { Count(); }
void __sanitizer_cov_store8(std::uint64_t*) { Count(); }
void __sanitizer_cov_store16(Int128*) { Count(); }
}
