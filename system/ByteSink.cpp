/*
 * Appends each written block to one growing vector, in call order.
 */
#include "ByteSink.h"

void TMemorySink::Write(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  FBytes.insert(FBytes.end(), bytes, bytes + size);
}
