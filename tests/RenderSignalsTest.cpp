// vorn-render ended by a signal while it writes: nothing is left behind and
// the old file stays; an ignored hang-up stays ignored.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "PictureDecode.h"
#include "RenderTestUtil.h"
#include "TempFolder.h"

namespace {

// Any signal that ends a program, sent while a run writes, removes its
// temporary file and ends it as the signal would; the old file of that name
// stays as it was. So does an interrupt followed at once by a second.
TEST(RenderTool, AnySignalThatEndsLeavesNothingBehind) {
  const int signals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU};
  for (const int sig : signals)
    for (const bool twice : {false, true}) {
      if (twice && sig != SIGTERM && sig != SIGINT) continue;
      TTempFolder dir;
      const std::string out = dir / "long.gif";
      WriteText(out, "the animation from before");
      const pid_t pid = fork();
      if (pid == 0) {
        execl(VORN_RENDER_PATH, VORN_RENDER_PATH, "--frames", "14400", "-o", out.c_str(), static_cast<char*>(nullptr));
        _exit(127);
      }
      // Once the temporary file is there, the run is under way.
      for (int i = 0; i < 1000 && dir.Names().size() < 2; ++i) usleep(10000);
      EXPECT_EQ(dir.Names().size(), 2u) << strsignal(sig);
      kill(pid, sig);
      if (twice) kill(pid, sig);
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << strsignal(sig) << ": " << status;
      EXPECT_EQ(dir.Names(), std::set<std::string>{"long.gif"}) << strsignal(sig) << (twice ? " twice" : "");
      EXPECT_EQ(ReadText(out), "the animation from before") << strsignal(sig);
    }
}

// An interrupt during the longest runs, a net at 1200 dots an inch and the
// largest picture, ends them as the signal would, leaving nothing and the
// old file as it was: the drawing itself looks at it between rows and
// bands, not only the writing.
TEST(RenderTool, AnInterruptEndsTheLargestNetsAndPicturesLeavingNothing) {
  const struct {
    const char* Name;
    std::vector<std::string> Args;
  } rows[] = {
      {"net.png", {"--net", "--dpi", "1200", "--glue-numbers", "--letters"}},
      {"big.png", {"--size", "16384x16384", "--outline", "regular,truncated,midpoint", "--fill", "cross", "--axes"}},
  };
  for (const auto& r : rows) {
    TTempFolder dir;
    const std::string out = dir / r.Name;
    WriteText(out, "from before");
    std::vector<std::string> args = r.Args;
    args.insert(args.end(), {"-o", out});
    const pid_t pid = fork();
    if (pid == 0) {
      std::vector<char*> argv{const_cast<char*>(VORN_RENDER_PATH)};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(VORN_RENDER_PATH, argv.data());
      _exit(127);
    }
    // Well into the drawing, long before the end.
    usleep(300000);
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << r.Name << ": " << status;
    EXPECT_EQ(dir.Names(), std::set<std::string>{r.Name}) << r.Name;
    EXPECT_EQ(ReadText(out), "from before") << r.Name;
  }
}

// An interrupt or a termination at any moment of the largest GIF, in its
// drawing, its first frame's buffer or its encoding, ends it as the signal
// would, leaving nothing and the old file as it was.
TEST(RenderTool, AnInterruptAtAnyMomentOfTheLargestGifLeavesNothing) {
  const struct {
    int Signal;
    useconds_t After;
  } rows[] = {{SIGINT, 200000}, {SIGTERM, 400000}, {SIGINT, 600000}, {SIGTERM, 900000}};
  for (const auto& r : rows) {
    TTempFolder dir;
    const std::string out = dir / "big.gif";
    WriteText(out, "from before");
    const pid_t pid = fork();
    if (pid == 0) {
      execl(VORN_RENDER_PATH, VORN_RENDER_PATH, "--size", "16384x16384", "-o", out.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    usleep(r.After);
    kill(pid, r.Signal);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == r.Signal) << strsignal(r.Signal) << " after " << r.After << " µs: " << status;
    EXPECT_EQ(dir.Names(), std::set<std::string>{"big.gif"}) << r.After;
    EXPECT_EQ(ReadText(out), "from before") << r.After;
  }
}

// Starts vorn-render with the signal `ignored` (0 for none) ignored, as
// nohup does, and standard output into `out` (-1 to keep the test's).
pid_t StartRender(const std::vector<std::string>& args, int ignored, int out = -1) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (ignored != 0) std::signal(ignored, SIG_IGN);
    if (out >= 0) dup2(out, STDOUT_FILENO);
    std::vector<char*> argv{const_cast<char*>(VORN_RENDER_PATH)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(VORN_RENDER_PATH, argv.data());
    _exit(127);
  }
  return pid;
}

// The child's wait status, or nothing when it has not ended within `seconds`
// (it is then killed).
std::optional<int> WaitFor(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 100; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return std::nullopt;
}

// Started with the hang-up ignored (nohup), a run goes on through one.
// Text on standard output that cannot be written, past the file-size limit
// (the signal left to the program), with standard output closed or into a
// pipe whose reader has gone (the broken pipe's signal left to it too),
// fails with status 1 and the reason, and no signal ends the program.
TEST(RenderTool, TextThatCannotBeWrittenFailsWithItsReason) {
  const std::vector<std::vector<std::string>> texts = {
      {"--facts"}, {"--facts", "--format", "json"}, {"--views", "--format", "json"}, {"--help"}, {"--version"}, {"--nets"},
  };
  enum TWhere { TooLarge, Closed, ReaderGone };
  for (const std::vector<std::string>& args : texts)
    for (const TWhere where : {TooLarge, Closed, ReaderGone}) {
      TTempFolder dir;
      TChildSetup setup;
      setup.IgnoreFileSizeSignal = false;
      TChildOutput output;
      if (where == Closed) {
        output.Closed = true;
      } else if (where == ReaderGone) {
        output.ReaderGone = true;
      } else {
        output.File = dir / "out.txt";
        setup.FileSizeLimit = 0;
      }
      const TChildRun run = RunChild(VORN_RENDER_PATH, args, setup, output);
      const std::string why = where == Closed ? "Bad file descriptor" : where == ReaderGone ? "Broken pipe" : "File too large";
      const bool closed = where != TooLarge;
      EXPECT_EQ(run.Signal, 0) << Joined(args) << ": " << strsignal(run.Signal);
      EXPECT_EQ(run.Status, 1) << Joined(args) << " " << why;
      EXPECT_EQ(run.Err, "vorn-render: cannot write to standard output: " + why + "\n") << Joined(args);
      EXPECT_EQ(run.Out, "") << Joined(args);
      // Without the limit the same text is written whole.
      if (!closed) {
        setup.FileSizeLimit = -1;
        const TChildRun whole = RunChild(VORN_RENDER_PATH, args, setup, output);
        EXPECT_EQ(whole.Status, 0) << Joined(args) << ": " << whole.Err;
        EXPECT_NE(whole.Out, "") << Joined(args);
      }
    }
  // A picture into a pipe whose reader has gone fails so too.
  TChildOutput gone;
  gone.ReaderGone = true;
  const TChildRun picture = RunChild(VORN_RENDER_PATH, {"--format", "png", "-o", "-"}, {}, gone);
  EXPECT_EQ(picture.Signal, 0) << strsignal(picture.Signal);
  EXPECT_EQ(picture.Status, 1);
  EXPECT_EQ(picture.Err, "vorn-render: cannot write to standard output: Broken pipe\n");
}

TEST(RenderTool, AnIgnoredHangUpStaysIgnored) {
  TTempFolder dir;
  const std::string out = dir / "long.gif";
  const pid_t pid = StartRender({"--frames", "120", "-o", out}, SIGHUP);
  for (int i = 0; i < 1000 && dir.Names().empty(); ++i) usleep(10000);
  kill(pid, SIGHUP);
  const std::optional<int> status = WaitFor(pid, 120);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  EXPECT_EQ(DecodeGif(ReadFileBytes(out)).Frames.size(), 120u);
}

// Writing to a reader that stopped reading, the run still ends on a signal.
TEST(RenderTool, AnInterruptEndsAWriteThatWaits) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t pid = StartRender({"--size", "600x600", "--frames", "400", "--format", "gif", "-o", "-"}, 0, pipeEnds[1]);
  close(pipeEnds[1]);
  // Nothing is read: the pipe fills and the write waits.
  usleep(500000);
  kill(pid, SIGTERM);
  const std::optional<int> status = WaitFor(pid, 20);
  close(pipeEnds[0]);
  ASSERT_TRUE(status) << "the run did not end";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
}

}  // namespace
