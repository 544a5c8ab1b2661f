#include "OutputFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <limits.h>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>
#include <vector>

#include "MessageText.h"
#include "TemporaryFiles.h"

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

std::string SystemReason(int error) { return std::generic_category().message(error); }

// What an existing target is, when it is not something a picture may replace.
TFileKind KindOfNonRegular(mode_t mode) {
  if (S_ISDIR(mode)) return TFileKind::Directory;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return TFileKind::Device;
  if (S_ISFIFO(mode)) return TFileKind::Fifo;
  if (S_ISSOCK(mode)) return TFileKind::Socket;
  if (S_ISLNK(mode)) return TFileKind::Link;
  return TFileKind::Other;
}

const char* KindText(TFileKind kind) {
  switch (kind) {
    case TFileKind::Directory:
      return "a directory";
    case TFileKind::Device:
      return "a device";
    case TFileKind::Fifo:
      return "a FIFO";
    case TFileKind::Socket:
      return "a socket";
    case TFileKind::Link:
      return "a symbolic link";
    case TFileKind::Other:
      break;
  }
  return "something other than a file";
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool (*GInterrupted)() = nullptr;

bool Interrupted() { return GInterrupted != nullptr && GInterrupted(); }

// A fresh name each call: six letters and digits.
std::string RandomTag() {
  static const char Chars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<std::size_t> pick(0, sizeof Chars - 2);
  std::string tag(6, ' ');
  for (char& c : tag) c = Chars[pick(random)];
  return tag;
}

}  // namespace

std::string TOutputFile::FollowLinks(const std::string& path) {
  std::string at = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat link {};
    if (lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return at;
    // The folder the link lies in, and whose the link is.
    const std::string folder = FolderOf(at).empty() ? std::string(".") : FolderOf(at);
    struct stat home {};
    if (stat(folder.c_str(), &home) != 0) Fail(errno);
    if (link.st_uid != geteuid() && link.st_uid != home.st_uid)
      throw EWriteError("cannot write " + QuotedForMessage(FPath) + ": " + QuotedForMessage(at) +
                            " is a symbolic link of another user (uid " + std::to_string(link.st_uid) +
                            ") in a folder that is not theirs; it is not followed",
                        TWriteProblem::LinkNotTrusted, FPath);
    std::string target(PATH_MAX, '\0');
    const ssize_t n = readlink(at.c_str(), target.data(), target.size());
    if (n < 0) Fail(errno);
    target.resize(static_cast<std::size_t>(n));
    at = !target.empty() && target[0] == '/' ? target : FolderOf(at) + target;
  }
  Fail(ELOOP);
}

void TOutputFile::CheckLinksOnTheWay(const std::string& path) {
  // The parts still to walk, first in front; where the walk stands.
  std::vector<std::string> ahead;
  const auto take = [&ahead](const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
      if (i == text.size() || text[i] == '/') {
        if (i > start) parts.push_back(text.substr(start, i - start));
        start = i + 1;
      }
    ahead.insert(ahead.end(), parts.rbegin(), parts.rend());
  };
  take(path);
  std::string at = !path.empty() && path[0] == '/' ? "/" : ".";
  const uid_t caller = geteuid();
  for (int links = 0; !ahead.empty();) {
    const std::string part = ahead.back();
    ahead.pop_back();
    if (part == ".") continue;
    const std::string next = at == "/" ? "/" + part : at + "/" + part;
    struct stat link {};
    // What is not there yet (the new file), or cannot be looked at, the
    // opening itself will say.
    if (lstat(next.c_str(), &link) != 0) return;
    if (!S_ISLNK(link.st_mode)) {
      at = next;
      continue;
    }
    if (++links > 40) Fail(ELOOP);
    struct stat target {};
    if (link.st_uid != 0 && link.st_uid != caller && stat(next.c_str(), &target) == 0 && target.st_uid != link.st_uid)
      throw EWriteError("cannot write " + QuotedForMessage(FPath) + ": " + QuotedForMessage(next) +
                            " is a symbolic link of uid " + std::to_string(link.st_uid) + " to what uid " +
                            std::to_string(target.st_uid) + " owns; it is not followed",
                        TWriteProblem::LinkNotTrusted, FPath);
    std::string to(PATH_MAX, '\0');
    const ssize_t n = readlink(next.c_str(), to.data(), to.size());
    if (n < 0) Fail(errno);
    to.resize(static_cast<std::size_t>(n));
    // The link's text walked in its place, from the root or from its folder.
    if (!to.empty() && to[0] == '/') at = "/";
    take(to);
  }
}

TOutputFile::TOutputFile(const std::string& path)
    : FPath(path), FFinalPath(path), FBuffer(std::make_unique<unsigned char[]>(BufferSize)) {
  if (path.empty()) throw EWriteError("cannot write '': no file name", TWriteProblem::NoName, path);
  CheckLinksOnTheWay(path);
  struct stat st {};
  bool exists = false;
  if (lstat(path.c_str(), &st) == 0) {
    exists = true;
    if (S_ISLNK(st.st_mode)) {
      const std::string end = FollowLinks(path);
      struct stat target {};
      if (stat(end.c_str(), &target) != 0) {
        const int error = errno;
        throw EWriteError("cannot write " + QuotedForMessage(path) +
                              ": a symbolic link whose target cannot be reached (" + SystemReason(error) +
                              ")",
                          TWriteProblem::LinkUnreachable, path, error);
      }
      if (!S_ISREG(target.st_mode)) {
        const TFileKind kind = KindOfNonRegular(target.st_mode);
        throw EWriteError("cannot write " + QuotedForMessage(path) + ": a symbolic link to " +
                              KindText(kind) + ", not to a regular file",
                          TWriteProblem::LinkToNonRegular, path, 0, kind);
      }
      // Replace the file the link names and keep the link.
      char* resolved = realpath(end.c_str(), nullptr);
      if (resolved == nullptr) Fail(errno);
      FFinalPath = resolved;
      std::free(resolved);
      st = target;
    } else if (!S_ISREG(st.st_mode)) {
      const TFileKind kind = KindOfNonRegular(st.st_mode);
      throw EWriteError(
          "cannot write " + QuotedForMessage(path) + ": it is " + KindText(kind) + ", not a regular file",
          TWriteProblem::NotRegular, path, 0, kind);
    }
    // Write-protected for its owner: root asks the same as anyone.
    if ((st.st_mode & S_IWUSR) == 0)
      throw EWriteError("cannot write " + QuotedForMessage(path) + ": it is write-protected",
                        TWriteProblem::WriteProtected, path);
    if (access(FFinalPath.c_str(), W_OK) != 0) Fail(errno);
  } else if (errno != ENOENT) {
    Fail(errno);
  }

  // The temporary name hides the file (a leading dot) and keeps within the
  // folder's name length limit.
  const std::string folder = FolderOf(FFinalPath);
  const std::string name = NameOf(FFinalPath).substr(0, 200);
  for (int attempt = 0; attempt < 100 && FFd < 0; ++attempt) {
    const std::string temp = folder + "." + name + "." + RandomTag() + ".tmp";
    FFd = CreateHeldTemporary(temp);
    if (FFd >= 0) {
      FTempPath = temp;
    } else if (errno != EEXIST) {
      Fail(errno);
    }
  }
  if (FFd < 0) Fail(EEXIST);
  if (exists) {
    // A replaced picture keeps its owner and group (where the caller may
    // give them: root may, others only their own) and its permissions, but
    // never set-user-id or set-group-id; a new one gets the umask's.
    (void)fchown(FFd, st.st_uid, st.st_gid);
    (void)fchmod(FFd, st.st_mode & 07777 & ~static_cast<mode_t>(S_ISUID | S_ISGID));
  }
}

TOutputFile::TOutputFile(TStdout)
    : FPath("-"),
      FFd(STDOUT_FILENO),
      FIsStdout(true),
      FBuffer(std::make_unique<unsigned char[]>(BufferSize)) {}

void TOutputFile::SetInterruptCheck(bool (*interrupted)()) { GInterrupted = interrupted; }

std::unique_ptr<TOutputFile> TOutputFile::StandardOutput() {
  return std::unique_ptr<TOutputFile>(new TOutputFile(TStdout{}));
}

TOutputFile::~TOutputFile() { Abort(); }

std::string TOutputFile::Target() const {
  return FIsStdout ? std::string("to standard output") : QuotedForMessage(FPath);
}

std::string TOutputFile::TargetName() const { return FIsStdout ? std::string() : FPath; }

void TOutputFile::Write(const void* data, std::size_t size) {
  if (FDone)
    throw EWriteError("cannot write " + Target() + ": the file is already closed", TWriteProblem::Closed,
                      TargetName());
  const auto* bytes = static_cast<const unsigned char*>(data);
  while (size > 0) {
    if (FBuffered == BufferSize) FlushBuffer();
    const std::size_t n = std::min(size, BufferSize - FBuffered);
    std::memcpy(FBuffer.get() + FBuffered, bytes, n);
    FBuffered += n;
    bytes += n;
    size -= n;
  }
}

void TOutputFile::CheckInterrupt() {
  if (!FIsStdout && !FDone && Interrupted()) Fail(EINTR);
}

void TOutputFile::FlushBuffer() {
  std::size_t done = 0;
  while (done < FBuffered) {
    // A signal that cut a write short (a reader that stopped reading) ends
    // it rather than waiting on.
    if (Interrupted()) Fail(EINTR);
    const ssize_t n = write(FFd, FBuffer.get() + done, FBuffered - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A non-blocking standard output: wait until it takes more.
      pollfd p{FFd, POLLOUT, 0};
      if (poll(&p, 1, -1) < 0 && errno != EINTR) Fail(errno);
    } else {
      Fail(n == 0 ? EIO : errno);
    }
  }
  FBuffered = 0;
}

void TOutputFile::Commit() {
  if (FDone)
    throw EWriteError("cannot write " + Target() + ": the file is already closed", TWriteProblem::Closed,
                      TargetName());
  FlushBuffer();
  if (FIsStdout) {
    FDone = true;
    return;
  }
  if (fsync(FFd) != 0) Fail(errno);
  const int fd = FFd;
  FFd = -1;
  if (close(fd) != 0) Fail(errno);
  if (Interrupted()) Fail(EINTR);
  // The target may have become something else while the picture was made.
  struct stat st {};
  if (lstat(FFinalPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    Abort();
    const TFileKind kind = KindOfNonRegular(st.st_mode);
    throw EWriteError("cannot write " + Target() + ": it is now " + KindText(kind) + ", not a regular file",
                      TWriteProblem::NowNotRegular, TargetName(), 0, kind);
  }
  if (rename(FTempPath.c_str(), FFinalPath.c_str()) != 0) Fail(errno);
  ReleaseTemporary(FTempPath);
  FTempPath.clear();
  FDone = true;
  // The new name on disk too, so that a power cut cannot bring the old file
  // back after the write was reported done. A folder one may write in but
  // not read cannot be opened to sync; the picture is in place all the same.
  const std::string folder = FolderOf(FFinalPath).empty() ? std::string(".") : FolderOf(FFinalPath);
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  const int synced = fsync(dir) == 0 || errno == EINVAL ? 0 : errno;  // some file systems cannot sync a folder
  close(dir);
  if (synced != 0) Fail(synced);
}

void TOutputFile::Abort() noexcept {
  if (!FIsStdout && FFd >= 0) close(FFd);
  FFd = -1;
  if (!FTempPath.empty()) {
    unlink(FTempPath.c_str());
    ReleaseTemporary(FTempPath);
  }
  FTempPath.clear();
  FDone = true;
}

void TOutputFile::Fail(int error) {
  Abort();
  throw EWriteError("cannot write " + Target() + ": " + SystemReason(error), TWriteProblem::System,
                    TargetName(), error);
}
