// Where encoded bytes go: a file being written, standard output, or memory.
// Every failure to take bytes is an EWriteError whose text is one line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Why a file was not written, for a front end that words it in its own
// language (what() words it in English).
enum class TWriteProblem {
  Other,             // what() says it all (an encoder's failure, say)
  System,            // the system's reason, Error()
  NoName,            // the name is empty
  NotRegular,        // the target is Kind(), not a regular file
  NowNotRegular,     // the target became Kind() while it was written
  LinkUnreachable,   // a symbolic link whose target cannot be reached (Error())
  LinkToNonRegular,  // a symbolic link to Kind(), not to a regular file
  LinkNotTrusted,    // a symbolic link that neither the caller nor its folder's owner owns
  WriteProtected,    // the file has no write permission for its owner
  Closed,            // the file is already closed
};

// What a target is when it is not a regular file.
enum class TFileKind { Directory, Device, Fifo, Socket, Link, Other };

// A write that did not happen: the one error type of the encoders. what() is
// one line naming the file (where there is one) and the reason.
class EWriteError : public std::runtime_error {
public:
  explicit EWriteError(const std::string& what) : std::runtime_error(what) {}
  EWriteError(const std::string& what, TWriteProblem problem, std::string target, int error = 0,
              TFileKind kind = TFileKind::Other)
      : std::runtime_error(what), FProblem(problem), FTarget(std::move(target)), FError(error), FKind(kind) {}

  TWriteProblem Problem() const { return FProblem; }
  // The file's name as given; empty for standard output.
  const std::string& Target() const { return FTarget; }
  // The system's error number (errno), where the system gave the reason.
  int Error() const { return FError; }
  TFileKind Kind() const { return FKind; }

private:
  TWriteProblem FProblem = TWriteProblem::Other;
  std::string FTarget;
  int FError = 0;
  TFileKind FKind = TFileKind::Other;
};

class TByteSink {
public:
  virtual ~TByteSink() = default;
  // Takes all `size` bytes or throws EWriteError.
  virtual void Write(const void* data, std::size_t size) = 0;
  // Throws EWriteError when the program has been told to stop (an
  // interrupt); encoders ask between rows, so that a large picture stops
  // soon. Nothing by default.
  virtual void CheckInterrupt() {}
};

// Keeps the bytes in memory (benchmarks, tests, a clipboard).
class TMemorySink : public TByteSink {
public:
  void Write(const void* data, std::size_t size) override;
  const std::vector<std::uint8_t>& Bytes() const { return FBytes; }
  void Clear() { FBytes.clear(); }

private:
  std::vector<std::uint8_t> FBytes;
};
