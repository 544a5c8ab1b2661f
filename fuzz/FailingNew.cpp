/*
 * Replaces operator new and delete with malloc and free, adding a countdown that makes one chosen
 * allocation fail. The replaced forms of new all go through Allocate, so they share the count.
 */
#include "FailingNew.h"

#include <cstdlib>
#include <new>

namespace {

// With 2, the next allocation leaves 1 and succeeds, the one after reaches 0 and throws, and later
// ones work again.
int GFailIn = 0;

void* Allocate(std::size_t size) {
  if (GFailIn > 0 && --GFailIn == 0) throw std::bad_alloc();
  // malloc(0) may return null, which would look like exhausted memory, so one byte is asked for.
  if (void* p = std::malloc(size != 0 ? size : 1)) return p;
  throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t size) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void FailAllocation(int n) { GFailIn = n; }

// Every plain and array form, so that whatever allocates, frees the same way.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
