/*
 * Numbers colours through a linearly probed hash table, with the last colour added kept aside as a
 * shortcut.
 */
#include "ColorIndex.h"

void TColorIndex::Clear() {
  FKeys.fill(Empty);
  FCount = 0;
  FLastColor = Empty;
  FLastIndex = -1;
}

int TColorIndex::Find(TColor color) const {
  if (color == FLastColor) return FLastIndex;
  // Ends because at most 256 of the 1024 slots fill.
  for (std::size_t s = SlotOf(color);; s = (s + 1) & (FKeys.size() - 1)) {
    if (FKeys[s] == color) return FValues[s];
    if (FKeys[s] == Empty) return -1;
  }
}

int TColorIndex::AddSlow(TColor color) {
  std::size_t s = SlotOf(color);
  for (; FKeys[s] != Empty; s = (s + 1) & (FKeys.size() - 1))
    if (FKeys[s] == color) {
      FLastColor = color;
      FLastIndex = FValues[s];
      return FLastIndex;
    }
  // Tested after the probe, so a full table still answers for known colours.
  if (FCount == MaxColors) return -1;
  FKeys[s] = color;
  FValues[s] = static_cast<std::uint8_t>(FCount);
  FColors[static_cast<std::size_t>(FCount)] = color;
  FLastColor = color;
  FLastIndex = FCount;
  return FCount++;
}
