// The window killed by a signal while it saves an animation leaves no
// temporary file, and an old file of that name as it was.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

#include "../TempFolder.h"

namespace {

TEST(WindowExport, SignalsThatEndLeaveNothingBehind) {
  for (const int sig : {SIGQUIT, SIGALRM, SIGTERM, SIGINT, SIGHUP}) {
    TTempFolder dir;
    const std::string out = dir / "circle.gif";
    std::ofstream(out) << "the animation from before";
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      execl(VORN_EXPORT_PROBE, VORN_EXPORT_PROBE, out.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // Once the temporary file is there, the animation is being written.
    for (int i = 0; i < 3000 && dir.Names().size() < 2; ++i) usleep(10000);
    ASSERT_EQ(dir.Names().size(), 2u) << strsignal(sig);
    kill(pid, sig);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << strsignal(sig) << ": " << status;
    EXPECT_EQ(dir.Names(), std::set<std::string>{"circle.gif"}) << strsignal(sig);
    std::ifstream in(out);
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "the animation from before") << strsignal(sig);
  }
}

}  // namespace
