#include "NetChoice.h"

#include <algorithm>
#include <cstdio>

#include "RunErrors.h"
#include "ShownSolid.h"

std::optional<TNetCut> NetCutOf(const TTaskState& Tasks) {
  if (!Tasks.Cut) return std::nullopt;
  return TNetCut{Tasks.Cut->SolidNo, Tasks.Cut->Points, Tasks.Cut->ShiftTenths};
}

std::optional<TNetPath> NetPathOf(const TTaskState& Tasks) {
  if (!Tasks.Path) return std::nullopt;
  const TPathState& path = *Tasks.Path;
  return TNetPath{path.SolidNo, path.From, path.To, std::vector<int>(path.Faces.begin(), path.Faces.begin() + path.FaceCount)};
}

void CarryTasksOntoNet(TNetPageOptions& Page, const TTaskState& Tasks, int SolidNo) {
  Page.Letters = Tasks.Letters;
  Page.Cut = NetCutOf(Tasks);
  Page.Path = NetPathOf(Tasks);
  Page.NetNumber = NetNumberOn(Tasks, SolidNo);
}

namespace {

// The options for one solid's sheet: a net number is its solid's alone.
TNetPageOptions PageFor(int Solid, int SolidNo, const TNetPageOptions& Page) {
  TNetPageOptions page = Page;
  if (Solid != SolidNo) page.NetNumber = 0;
  return page;
}

}  // namespace

std::vector<TNetSheet> NetSheets(int SolidNo, const TNetChoice& Choice, bool English) {
  const int copies = RangeChecked(Choice.Copies, 1, MaxNetCopies);
  // An edge too long is told with the largest that fits every sheet asked,
  // not the first sheet's, so that one retry is enough.
  if (const double largest = LargestNetEdge(SolidNo, Choice); Choice.Page.EdgeMm > largest + 1e-9)
    throw ENetDoesNotFit(Choice.Page.EdgeMm, largest);
  std::vector<TNetSheet> sheets;
  for (int solid = Choice.AllSolids ? 1 : SolidNo; solid <= (Choice.AllSolids ? 5 : SolidNo); ++solid) {
    const TNetSheet sheet = NetSheet(solid, PageFor(solid, SolidNo, Choice.Page), English);
    sheets.insert(sheets.end(), static_cast<std::size_t>(copies), sheet);
  }
  return sheets;
}

double LargestNetEdge(int SolidNo, const TNetChoice& Choice) {
  double largest = 0;
  for (int solid = Choice.AllSolids ? 1 : SolidNo; solid <= (Choice.AllSolids ? 5 : SolidNo); ++solid) {
    // A cut's caption line takes room from its solid's net.
    TNetPageOptions longest{Choice.Page.Paper, 0};
    longest.Cut = Choice.Page.Cut;
    longest.Path = Choice.Page.Path;
    longest.NetNumber = PageFor(solid, SolidNo, Choice.Page).NetNumber;
    const double edge = LayOutNetPage(solid, longest).EdgeMm;
    largest = largest == 0 ? edge : std::min(largest, edge);
  }
  return largest;
}

std::string NetChoiceProblem(int SolidNo, const TNetChoice& Choice, bool English) {
  const double largest = LargestNetEdge(SolidNo, Choice);
  if (Choice.Page.EdgeMm <= largest + 1e-9) return {};
  char mm[32];
  std::snprintf(mm, sizeof mm, "%.1f", largest);
  return English ? std::string("The longest edge that fits the paper is ") + mm + " mm."
                 : std::string("この用紙に入る辺はいちばん長くて ") + mm + " mm です。";
}

std::string NetSheetsProblem(std::size_t Sheets, bool Pdf, bool English) {
  if (Sheets <= 1 || Pdf) return {};
  return English ? std::to_string(Sheets) + " sheets go into one PDF; an SVG or a PNG holds one sheet"
                 : std::to_string(Sheets) + " 枚の用紙は一つの PDF に保存します。SVG と PNG は 1 枚だけです。";
}
