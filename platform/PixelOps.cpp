/*
 * Fills a run of words with memset or, failing that, with SSE2 stores and a scalar tail.
 */
#include "PixelOps.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void FillWords(std::uint32_t* dst, std::size_t count, std::uint32_t word) {
  if (count == 0) return;
  const std::uint32_t b = word & 0xFF;
  // The product repeats the low byte four times: 0xFFFFFFFF matches, while 0xFF000000 gives b = 0
  // and does not.
  if (word == b * 0x01010101u) {
    std::memset(dst, static_cast<int>(b), count * sizeof(std::uint32_t));
    return;
  }
  std::size_t i = 0;
#if defined(__SSE2__)
  // g++ -O2 leaves a plain word loop (and std::fill) unvectorised.
  const __m128i v = _mm_set1_epi32(static_cast<int>(word));
  for (; i + 16 <= count; i += 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 12), v);
  }
  // i carries on from the loop above, so 23 words go as 16, 4 and 3.
  for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
#endif
  for (; i < count; ++i) dst[i] = word;
}
