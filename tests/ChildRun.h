// Runs a program as a child process with its output captured, optionally
// with a low file-size limit (with SIGXFSZ ignored, writes fail with EFBIG
// as on a full disk; left alone, the program has to see to it).
#pragma once

#include <string>
#include <vector>

struct TChildRun {
  int Status = -1;  // exit status; -1 when ended by a signal
  int Signal = 0;
  std::string Out, Err;
};

struct TChildSetup {
  long long FileSizeLimit = -1;  // bytes; -1 for none
  bool IgnoreFileSizeSignal = true;
};

// Where the child's standard output goes: a pipe; or a file (read back into
// Out), so that the file-size limit holds for it; or nowhere, closed as
// `>&-` leaves it; or a pipe whose reader has gone, as `| head -c0` leaves
// it, the broken pipe's signal as a shell leaves it.
struct TChildOutput {
  std::string File;
  bool Closed = false;
  bool ReaderGone = false;
};

TChildRun RunChild(const std::string& program, const std::vector<std::string>& args, const TChildSetup& setup = {},
                   const TChildOutput& output = {});
