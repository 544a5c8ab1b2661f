#include "TemporaryFiles.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// Slots a signal handler may read at any moment: a slot's name is complete
// before it is marked held, and is not changed while held.
constexpr int Slots = 32;
enum : int { Free = 0, Filling = 1, Held = 2 };
std::atomic<int> GState[Slots];
char GPaths[Slots][PATH_MAX];

constexpr int EndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2,
                                 SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPIPE};

}  // namespace

void HoldTemporary(const std::string& Path) {
  if (Path.size() >= PATH_MAX) return;
  for (std::atomic<int>& state : GState) {
    int expected = Free;
    if (!state.compare_exchange_strong(expected, Filling)) continue;
    const auto slot = static_cast<std::size_t>(&state - GState);
    std::memcpy(GPaths[slot], Path.c_str(), Path.size() + 1);
    state.store(Held);
    return;
  }
}

void ReleaseTemporary(const std::string& Path) {
  for (std::atomic<int>& state : GState) {
    const auto slot = static_cast<std::size_t>(&state - GState);
    if (state.load() == Held && Path == GPaths[slot]) {
      state.store(Free);
      return;
    }
  }
}

extern "C" void RemoveTemporariesAndEnd(int Signal) {
  // Only what a signal handler may do: unlink, and the default action.
  for (int slot = 0; slot < Slots; ++slot)
    if (GState[slot].load() == Held) unlink(GPaths[slot]);
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(Signal, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, Signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(Signal);
  _exit(128 + Signal);
}

void RemoveTemporariesOnSignals(const int* Except, int ExceptCount) {
  struct sigaction removal {};
  removal.sa_handler = RemoveTemporariesAndEnd;
  // A second signal while the first removes waits: it would remove the same.
  sigemptyset(&removal.sa_mask);
  for (const int s : EndingSignals) sigaddset(&removal.sa_mask, s);
  for (const int s : EndingSignals) {
    bool excepted = false;
    for (int i = 0; i < ExceptCount; ++i) excepted = excepted || Except[i] == s;
    struct sigaction old {};
    if (excepted || (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)) continue;
    sigaction(s, &removal, nullptr);
  }
}
