#include "CountChoice.h"

#include <algorithm>

#include "Words.h"

TCountState CountStepped(const std::optional<TCountState>& Count, TCountWhat What, int Total, int Steps, bool Running) {
  const int now = Count && Count->What == What ? CountedNow(*Count, Total) : 0;
  return {What, std::clamp(now + Steps, 0, Total), Running ? CountRunTicks : 0, 0};
}

TCountWords CountWordsOf(const TCountShown& Shown, const TCountState& Count) {
  const int total = Shown.Order.Total(Count.What);
  return {CountedNow(Count, total), total, Shown.Order.V(), Shown.Order.E(), Shown.Order.F()};
}

const char* CountWhatWords(TCountWhat What) {
  switch (What) {
    case TCountWhat::Corners: return TWords::CutCorner;
    case TCountWhat::Edges: return TWords::CountEdges;
    case TCountWhat::Faces: return TWords::CutFace;
  }
  return "";
}
