// vorn-render run by hand, without the tests' settings around it: the
// sanitized program knows the system libraries' own leaks (fontconfig's for
// a net's caption) and ends as the run did, not with a leak report.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

TEST(RenderTool, RunByHandItEndsAsTheRunDidWithNoSuppressionsGiven) {
  const struct {
    const char* Name;
    std::vector<std::string> Args;
  } rows[] = {
      {"x.pdf", {"--net"}},
      {"all.pdf", {"--net", "--solid", "all"}},
      {"x.png", {"--size", "64x64"}},
  };
  for (const auto& r : rows) {
    TTempFolder dir;
    const std::string out = dir / r.Name;
    std::vector<std::string> args = r.Args;
    args.insert(args.end(), {"-o", out});
    const pid_t pid = fork();
    if (pid == 0) {
      unsetenv("LSAN_OPTIONS");
      unsetenv("ASAN_OPTIONS");
      std::vector<char*> argv{const_cast<char*>(VORN_RENDER_PATH)};
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(VORN_RENDER_PATH, argv.data());
      _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << r.Name << ": " << status;
    EXPECT_EQ(dir.Names().size(), 1u) << r.Name;
  }
}

}  // namespace
