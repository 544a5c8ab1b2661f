#include "TemporaryFiles.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// Slots a signal handler may read at any moment: a slot's name is complete
// before its file is made (Opening), and is not changed while held.
constexpr int Slots = 32;
enum : int { Free = 0, Filling = 1, Opening = 2, Held = 3 };
std::atomic<int> GState[Slots];
char GPaths[Slots][PATH_MAX];
// Set when the removal begins: from then on no file is made and no name is
// written, so that what the removal reads stays as it is.
std::atomic<bool> GEnding{false};

constexpr int EndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2,
                                 SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPIPE};

sigset_t EndingSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : EndingSignals) sigaddset(&set, s);
  return set;
}

}  // namespace

int CreateHeldTemporary(const std::string& Path) {
  const auto create = [&Path] { return open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); };
  if (Path.size() >= PATH_MAX) return create();
  // While this thread makes the file its signals wait, so that the removal
  // never runs between the file's making and its name's holding; a removal
  // in another thread waits for the open to end.
  const sigset_t ending = EndingSet();
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &ending, &before);
  std::atomic<int>* held = nullptr;
  for (std::atomic<int>& state : GState) {
    int expected = Free;
    if (!state.compare_exchange_strong(expected, Filling)) continue;
    held = &state;
    break;
  }
  if (GEnding.load()) {
    // The program is ending: the file would be left behind.
    if (held != nullptr) held->store(Free);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = EINTR;
    return -1;
  }
  if (held != nullptr) {
    const auto slot = static_cast<std::size_t>(held - GState);
    std::memcpy(GPaths[slot], Path.c_str(), Path.size() + 1);
    held->store(Opening);
  }
  const int fd = create();
  const int error = errno;
  if (held != nullptr) held->store(fd >= 0 ? Held : Free);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  errno = error;
  return fd;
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
  // Only what a signal handler may do: unlink, sleep, and the default action.
  // A file another thread is making at this moment is waited for (a second
  // at most), so that it is removed if it was made and nothing else if not.
  GEnding.store(true);
  for (int slot = 0; slot < Slots; ++slot) {
    const timespec millisecond{0, 1000000};
    const auto busy = [slot] { return GState[slot].load() == Filling || GState[slot].load() == Opening; };
    for (int wait = 0; wait < 1000 && busy(); ++wait) nanosleep(&millisecond, nullptr);
    if (GState[slot].load() == Held) unlink(GPaths[slot]);
  }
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
  removal.sa_mask = EndingSet();
  for (const int s : EndingSignals) {
    bool excepted = false;
    for (int i = 0; i < ExceptCount; ++i) excepted = excepted || Except[i] == s;
    struct sigaction old {};
    if (excepted || (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)) continue;
    sigaction(s, &removal, nullptr);
  }
}
