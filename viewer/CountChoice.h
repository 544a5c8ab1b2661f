// The count's dialog as a rule for the window and the page alike: what a
// step of 戻る, 次へ or 最初から makes of the count, its run's pace, and
// the numbers its words say.
#pragma once

#include <optional>

#include "CountFrame.h"
#include "CountState.h"

// 自動 counts one more every this many ticks: a second at the start speed.
inline constexpr int CountRunTicks = 20;
// 最初から as a step: back to none.
inline constexpr int CountFromFirst = -MaxCounted;

// The count of What after Steps more from where it stands now (another
// what starts from none), within none and Total; running, it goes on from there.
TCountState CountStepped(const std::optional<TCountState>& Count, TCountWhat What, int Total, int Steps, bool Running);

struct TCountWords {
  int Counted = 0, Total = 0;
  int V = 0, E = 0, F = 0;
};
TCountWords CountWordsOf(const TCountShown& Shown, const TCountState& Count);

// What is counted in the viewer's words: 頂点, 辺, 面.
const char* CountWhatWords(TCountWhat What);
