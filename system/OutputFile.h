// A picture file written whole or not at all: bytes go to a temporary file
// beside the target, which replaces the target only when every write, the
// flush to disk and the close succeeded. A failed or abandoned write removes
// the temporary file and leaves an existing file of that name as it was.
// Standard output is the other kind of target (written as it goes).
#pragma once

#include <memory>
#include <string>

#include "ByteSink.h"

class TOutputFile : public TByteSink {
public:
  // Refuses (EWriteError) an existing target that is not a regular file or
  // a symbolic link to one (a device, FIFO, directory, socket), one that
  // may not be written (a picture without write permission for its owner is
  // not replaced behind its owner's back, whoever asks, root too), and a
  // folder where no temporary file can be made. A link to a regular file
  // keeps the link and the file it names is replaced, but only a link that
  // the caller or its folder's owner owns is followed (the rule the
  // kernel's link protection applies in shared folders), at every step of a
  // chain of links. Along the whole path, folders' links and the file's, a
  // link owned by neither root nor the caller may lead only to what its
  // owner owns. A replaced file keeps its owner and group where the
  // caller may give them, and its permissions without set-user-id and
  // set-group-id. While written, the temporary file is held for removal by
  // a signal (TemporaryFiles.h); after the rename the folder is synced.
  explicit TOutputFile(const std::string& path);
  // Bytes go straight to standard output (file descriptor 1), which is not
  // closed; Commit flushes them.
  static std::unique_ptr<TOutputFile> StandardOutput();
  // Abandons an uncommitted file (as Abort).
  ~TOutputFile() override;
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  void Write(const void* data, std::size_t size) override;
  void CheckInterrupt() override;
  // Writes what is buffered, syncs and closes the temporary file and renames
  // it over the target. On failure the temporary file is gone and EWriteError
  // names the target and the system's reason.
  void Commit();
  // Removes the temporary file; nothing else changes. Safe to call twice.
  void Abort() noexcept;

  // A program that stops on a signal names here how to tell that one came:
  // a write the signal interrupted then fails (EINTR) instead of waiting
  // on, and no file is committed after it. None by default.
  static void SetInterruptCheck(bool (*interrupted)());

  // The name as given ("-" for standard output).
  const std::string& Path() const { return FPath; }

private:
  struct TStdout {};
  explicit TOutputFile(TStdout);
  void FlushBuffer();
  // The target as messages name it, and as the error gives it.
  std::string Target() const;
  std::string TargetName() const;
  // Throws EWriteError for the target with the reason of errno `error`.
  [[noreturn]] void Fail(int error);
  // The file a chain of links ends at, following only trusted links.
  std::string FollowLinks(const std::string& path);
  // Refuses a link anywhere on the way to the target, a folder's or the
  // file's, that neither root nor the caller owns and that leads to what
  // its owner does not own: the transition careful system tools refuse.
  void CheckLinksOnTheWay(const std::string& path);

  std::string FPath;       // as given
  std::string FFinalPath;  // what the rename replaces (a link's target)
  std::string FTempPath;   // empty for standard output and once gone
  int FFd = -1;
  bool FIsStdout = false;
  bool FDone = false;  // committed or abandoned
  std::unique_ptr<unsigned char[]> FBuffer;
  std::size_t FBuffered = 0;
};
