/*
 * Keeps running totals for a fuzzing run and prints them as a table. The counting functions add to
 * one static record, and PrintReach only reads it, so it can be called at any point and shows the
 * counts up to then. Nothing here locks, so the calls must come from one thread at a time.
 */
#include "ReachTable.h"

#include <algorithm>
#include <array>

namespace {

// Widths 0 and 1 draw one pixel wide; even and odd discs differ in shape.
constexpr int WidthClassCount = 3;
constexpr const char* WidthClassNames = "1 = one pixel, 2 = even width, 3 = odd width";

int WidthClassOf(std::int32_t width) {
  if (width <= 1) return 0;
  return width % 2 == 0 ? 1 : 2;
}

// Rows are counted under the mode's numeric value and printed under the name at that index, so
// this list must keep the enum's order; the styles below follow the same rule.
constexpr const char* ModeNames[PenModeCount] = {
    "black", "white", "nop",  "not",     "copy", "notcopy", "mergepennot", "maskpennot",
    "mergenotpen", "masknotpen", "merge", "notmerge", "mask", "notmask", "xor", "notxor"};
constexpr const char* StyleNames[PenStyleCount] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "clear",
                                                   "insideframe"};

struct TReach {
  std::array<std::array<std::array<std::uint64_t, WidthClassCount>, PenStyleCount>, PenModeCount> Lines{};
  std::uint64_t GapsPainted = 0, GapsLeft = 0, Repeated = 0;
  struct TWork {
    const char* Op = nullptr;
    double Share = 0.0;
    std::uint64_t Calls = 0;
  };
  std::array<TWork, 64> Work{};
};

// The record holds only plain numbers and pointers, so it has no destructor to run and stays
// readable from an atexit handler.
TReach& Reach() {
  static TReach reach;
  return reach;
}

// Four characters: 0..9999, then thousands (k) and millions (M).
void PrintCount(std::FILE* out, std::uint64_t n) {
  // Each count fills five columns and division truncates: 9999 prints in full, 19999 as 19k.
  if (n < 10000)
    std::fprintf(out, "%5llu", static_cast<unsigned long long>(n));
  else if (n < 10000000)
    std::fprintf(out, "%4lluk", static_cast<unsigned long long>(n / 1000));
  else
    std::fprintf(out, "%4lluM", static_cast<unsigned long long>(n / 1000000));
}

}  // namespace

void CountLineReach(const TPen& pen, const TLineReach& reach) {
  // A line that was too costly to check, or that missed the picture, proves nothing about its pen
  // settings.
  if (!reach.Checked || reach.Pixels == 0) return;
  TReach& r = Reach();
  ++r.Lines[static_cast<std::size_t>(pen.Mode())][static_cast<std::size_t>(pen.Style())]
           [static_cast<std::size_t>(WidthClassOf(pen.Width()))];
  r.GapsPainted += static_cast<std::uint64_t>(reach.GapsPainted);
  r.GapsLeft += static_cast<std::uint64_t>(reach.GapsLeft);
}

// The name's pointer is kept, not its text, so it must outlive the report; at() throws for an op
// of 64 or more.
void CountWork(std::size_t op, const char* name, std::uint64_t work, std::uint64_t bound) {
  TReach::TWork& w = Reach().Work.at(op);
  w.Op = name;
  ++w.Calls;
  // Keeps the worst call, not an average. The casts come before the division because 50 / 200 in
  // integers would be 0, not 0.25.
  w.Share = std::max(w.Share, static_cast<double>(work) / static_cast<double>(bound));
}

void CountRepeatedInput() { ++Reach().Repeated; }

void PrintReach(std::FILE* out) {
  const TReach& r = Reach();
  std::fprintf(out, "vorn-fuzz: lines checked against the reference, by pen mode, style and width class (%s):\n",
               WidthClassNames);
  std::fprintf(out, "%-12s", "");
  for (const char* style : StyleNames) std::fprintf(out, " %-15.15s", style);
  std::fprintf(out, "\n%-12s", "mode");
  // Sixteen characters a style, matching the space and three five-column counts of each row below.
  for (int s = 0; s < PenStyleCount; ++s) std::fprintf(out, "     1    2    3");
  std::fprintf(out, "\n");
  int reached = 0;
  for (int m = 0; m < PenModeCount; ++m) {
    std::fprintf(out, "%-12s", ModeNames[m]);
    for (int s = 0; s < PenStyleCount; ++s) {
      std::fprintf(out, " ");
      for (int k = 0; k < WidthClassCount; ++k) {
        const std::uint64_t n = r.Lines[static_cast<std::size_t>(m)][static_cast<std::size_t>(s)][static_cast<std::size_t>(k)];
        reached += n > 0 ? 1 : 0;
        PrintCount(out, n);
      }
    }
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "vorn-fuzz: cells reached: %d of %d; dash gaps: %llu pixels painted in the brush colour, %llu left as they were\n",
               reached, PenModeCount * PenStyleCount * WidthClassCount, static_cast<unsigned long long>(r.GapsPainted),
               static_cast<unsigned long long>(r.GapsLeft));
  std::fprintf(out, "vorn-fuzz: inputs run a second time on a new surface: %llu\n",
               static_cast<unsigned long long>(r.Repeated));
  bool any = false;
  for (const TReach::TWork& w : r.Work) {
    // A null name marks an operation that was never metered; if all are, the whole line is left
    // out.
    if (w.Op == nullptr) continue;
    if (!any) std::fprintf(out, "vorn-fuzz: largest share of its work bound a call used:");
    any = true;
    std::fprintf(out, " %s %.1f%% (%llu calls);", w.Op, 100.0 * w.Share, static_cast<unsigned long long>(w.Calls));
  }
  if (any) std::fprintf(out, "\n");
}
