#include "ChildRun.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

TChildRun RunChild(const std::string& program, const std::vector<std::string>& args, const TChildSetup& setup,
                   const TChildOutput& output) {
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    if (!output.File.empty()) {
      const int file = open(output.File.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (file < 0) _exit(126);
      dup2(file, 1);
      close(file);
    }
    if (output.Closed) close(1);
    if (output.ReaderGone) {
      int gone[2];
      if (pipe(gone) != 0) _exit(126);
      close(gone[0]);
      dup2(gone[1], 1);
      close(gone[1]);
      std::signal(SIGPIPE, SIG_DFL);
    }
    if (setup.FileSizeLimit >= 0) {
      std::signal(SIGXFSZ, setup.IgnoreFileSizeSignal ? SIG_IGN : SIG_DFL);
      const rlimit limit{static_cast<rlim_t>(setup.FileSizeLimit), static_cast<rlim_t>(setup.FileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(in[0]);
  close(in[1]);  // the child reads nothing
  close(out[1]);
  close(err[1]);
  TChildRun run;
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.Out, &run.Err};
  int open = 2;
  while (open > 0 && poll(fds, 2, -1) >= 0) {
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFEXITED(status)) run.Status = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.Signal = WTERMSIG(status);
  if (!output.File.empty()) {
    const int file = ::open(output.File.c_str(), O_RDONLY);
    char buffer[65536];
    for (ssize_t n; file >= 0 && (n = read(file, buffer, sizeof buffer)) > 0;) run.Out.append(buffer, static_cast<std::size_t>(n));
    if (file >= 0) close(file);
  }
  return run;
}
