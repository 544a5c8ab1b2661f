// Memory for large bitmaps: an allocator that asks the system for huge pages
// (2 MB) where it has them. A frame's rows lie a whole small page apart in a
// wide picture, so with small pages each row it touches costs an address
// translation of its own; with huge pages a few cover the picture.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

template <class T>
struct THugePageAllocator {
  using value_type = T;
  static constexpr std::size_t HugePage = std::size_t{2} << 20;

  THugePageAllocator() = default;
  template <class U>
  THugePageAllocator(const THugePageAllocator<U>&) {}

  T* allocate(std::size_t n) {
    if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < HugePage) return static_cast<T*>(::operator new(bytes));
    // aligned_alloc wants a multiple of the alignment.
    void* p = std::aligned_alloc(HugePage, (bytes + HugePage - 1) / HugePage * HugePage);
    if (p == nullptr) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    madvise(p, bytes, MADV_HUGEPAGE);  // a wish: without it the pages are small
#endif
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) {
    if (n * sizeof(T) < HugePage)
      ::operator delete(p);
    else
      std::free(p);
  }
  // A pixel made without a value: the canvas fills its rows itself, so
  // that a huge new bitmap is written once, a row at a time.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... TArgs>
  void construct(U* p, TArgs&&... args) {
    ::new (static_cast<void*>(p)) U(static_cast<TArgs&&>(args)...);
  }
  template <class U>
  bool operator==(const THugePageAllocator<U>&) const { return true; }
};
