// The net as the window's and the page's 展開図 dialogs and vorn-render
// choose it, one rule for all: the paper, the edge (the largest that fits,
// or millimetres), the seams numbered in pairs, the face mark, the corners'
// letters, how many copies, and one solid or all five; the sheets that
// makes, a page each in one PDF.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "NetPage.h"
#include "TaskState.h"

inline constexpr int MaxNetCopies = 100;
// The dialogs' edge in millimetres, when typed: from 1 to this.
inline constexpr double MaxNetEdgeMm = 1000;

struct TNetChoice {
  TNetPageOptions Page;  // paper, edge, letters, seam numbers, face mark
  int Copies = 1;        // 1..MaxNetCopies of each net
  bool AllSolids = false;
};

// The cut the tasks hold, to carry onto its solid's net (none without one).
std::optional<TNetCut> NetCutOf(const TTaskState& Tasks);
// The string over the surface the tasks hold, for its solid's net.
std::optional<TNetPath> NetPathOf(const TTaskState& Tasks);
// What the tasks carry onto the net of solid SolidNo: the letters, the cut,
// the string and the net chosen for it.
void CarryTasksOntoNet(TNetPageOptions& Page, const TTaskState& Tasks, int SolidNo);

// The sheets of solid 1..5 (of all five, in order, when asked), each copied,
// captioned in a language; the chosen net (Page.NetNumber) is SolidNo's, the
// other solids' sheets have their designed nets. An edge too long for the sheet throws
// ENetDoesNotFit (the largest that fits); copies out of range raise the
// range error.
std::vector<TNetSheet> NetSheets(int SolidNo, const TNetChoice& Choice, bool English);
// The longest edge that fits the paper for every net the choice makes, to
// a tenth of a millimetre; and in one line why the choice makes no sheets
// ("" when it does): an edge typed longer than that.
double LargestNetEdge(int SolidNo, const TNetChoice& Choice);
std::string NetChoiceProblem(int SolidNo, const TNetChoice& Choice, bool English);
// Why sheets cannot go into a file ("" when they can): several sheets go
// into one PDF.
std::string NetSheetsProblem(std::size_t Sheets, bool Pdf, bool English);
