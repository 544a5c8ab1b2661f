// Where encoded bytes go: a file being written, standard output, or memory.
// Every failure to take bytes is an EWriteError whose text is one line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A write that did not happen: the one error type of the encoders. what() is
// one line naming the file (where there is one) and the reason.
class EWriteError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class TByteSink {
public:
  virtual ~TByteSink() = default;
  // Takes all `size` bytes or throws EWriteError.
  virtual void Write(const void* data, std::size_t size) = 0;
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
