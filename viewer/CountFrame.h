// The count over the picture of the solid shown (CountState.h): the
// elements counted so far lit in the count's colour (corners ringed, edges
// thick, faces hatched), bright in front and dim behind, the newest one
// white with its letter or number beside it, and the running count at the
// picture's top left ("V 5"), at the end the three counts and
// "V-E+F=8-12+6=2". The solid counted is the one the picture shows: the
// solid, the family's solid while the family is shown, or a piece of a cut
// while its pieces are (both: the first). The pen is left as found.
#pragma once

#include <optional>
#include <string>

#include "CountState.h"
#include "Counting.h"
#include "KivoImage.h"
#include "Section.h"
#include "ViewSettings.h"

struct TTaskState;

// The solid counted, where the picture shows it, and the order to count it in.
struct TCountShown {
  TCountedSolid Solid;
  TCountOrder Order;
};
TCountShown CountShownOf(const TViewSettings& View, const TTaskState& Tasks, const std::optional<TSection>& Section);

// The count's colour on a solid of colour ColorNo: green, magenta on a green one.
std::uint8_t CountPenColor(std::uint8_t ColorNo);

void DrawCount(const TViewSettings& View, TKivoImage& Image, const TCountShown& Shown, const TCountState& Count);

// The count in the facts, as text ("数える：頂点 5 / 8" and V − E + F
// worked out) and as a JSON member.
std::string CountFactsText(const TCountShown& Shown, const TCountState& Count, bool English);
std::string CountJson(const TCountShown& Shown, const TCountState& Count);
// The names the link and vorn-render's options give what is counted.
const char* CountWhatName(TCountWhat What);
std::optional<TCountWhat> CountWhatNamed(std::string_view Name);
