// What the textbook's tasks show, as one plain value: the corners' letters,
// the cut (its three points, the plane's shift, the part cut away), the
// views' turn, the truncation family (its t and its run there and back),
// the dual over the solid and the unfolding. A viewer holds one and draws
// from it; a front end reads it and sets it whole, a saved animation copies
// it as bytes, and a link writes it out (ChosenView.h). What follows from
// it (the section, the views' drawing) the viewer makes itself.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>

#include "CountState.h"
#include "CutFrame.h"
#include "MovingPoints.h"
#include "Section.h"

// The pieces' gap reaches one edge in this many steps.
inline constexpr int CutApartSteps = 10;
// The most steps a link or an option may ask for: more than any
// construction has.
inline constexpr int MaxStepShown = 99;
// The longest run there and back, ticks each way.
inline constexpr int MaxCutApartRun = 10000;

// The cut as chosen: three points of solid SolidNo (a corner is a point at
// fraction 0 of an edge from it), the plane moved along its normal by
// ShiftTenths tenths of an edge, the part cut away dotted or left out. It
// belongs to its solid: another solid selected shows whole.
// The pieces are pulled apart along the plane's normal by ApartTenths
// tenths of an edge (0..CutApartSteps), each half of it; while running
// there and back, ApartRun ticks each way and ApartTick (0..2 · ApartRun)
// where in the run it is, the gap going from none to an edge and back.
struct TCutState {
  int SolidNo = 0;
  std::array<TCutPoint, 3> Points{};
  int ShiftTenths = 0;
  TCutAway Away = TCutAway::Dotted;
  TCutPieces Pieces = TCutPieces::AsCut;
  int ApartTenths = 0;
  int ApartRun = 0;
  double ApartTick = 0;
  // The facts tell the section's construction step by step (SectionSteps.h),
  // which is for the plane through the three points, not moved.
  bool Steps = false;
  // The construction on the picture, for that plane too: its first
  // StepShown steps drawn over the whole solid (0: the given points
  // alone); -1, or the steps' count, the section as cut. Guess: the given
  // points alone, the section hidden until the answer is asked for.
  int StepShown = -1;
  bool Guess = false;
  friend bool operator==(const TCutState&, const TCutState&) = default;
};

// The pieces' gap now, in edges (0..1): moving with its run.
double CutApartNow(const TCutState& Cut);
// The pieces Apart edges apart (0..1), still at the nearest tenth, or
// running RunTicks each way from Apart widening.
void ShowCutApartAt(TCutState& Cut, double Apart, int RunTicks = 0);

// The most faces a chosen path's chain has: the longest shortest path
// (the icosahedron's and the dodecahedron's) runs over fewer.
inline constexpr int MaxPathFaces = 10;

// The string over the surface from From to To (SurfacePath.h): the
// shortest, or over the chain of Faces' first FaceCount faces (0-based, the
// tables' order) where one was chosen. It belongs to its solid, as the cut
// does, and is drawn over the solid, cut or whole.
struct TPathState {
  int SolidNo = 0;
  TCutPoint From{}, To{};
  int FaceCount = 0;
  std::array<int, MaxPathFaces> Faces{};
  friend bool operator==(const TPathState&, const TPathState&) = default;
};

// The most nets a solid has (the dodecahedron's and the icosahedron's,
// NetTrees.h): a net's number is at most this.
inline constexpr int MaxNetNumber = 43380;

struct TTaskState {
  bool Letters = false;
  std::optional<TCutState> Cut;
  std::optional<double> ViewsTurn;  // degrees about the vertical, -360..360
  // The family at FamilyT (0..1) while still; while running there and back,
  // FamilyRun ticks each way and FamilyTick (0..2 · FamilyRun) where in the
  // run it is (FamilyT then says only that it is shown).
  std::optional<double> FamilyT;
  int FamilyRun = 0;
  double FamilyTick = 0;
  bool Dual = false;
  std::optional<TPathState> Path;
  // Points moving along the edges, the figure through them and its graph
  // (MovingPoints.h); it belongs to its solid, as the cut does.
  std::optional<TMotionState> Motion;
  bool Unfolding = false;
  double UnfoldTick = 0;  // where in the unfolding's cycle
  // The net printed and unfolded: 0 the designed net (NetOf), 1..NetCount
  // a listed net (NetTrees.h) of solid NetSolidNo. It belongs to its solid,
  // as the cut does: another solid selected shows its designed net, and
  // the number comes back with its solid (NetNumberOn).
  int NetSolidNo = 0;
  int NetNumber = 0;
  // Counting the solid shown one at a time (CountState.h).
  std::optional<TCountState> Count;

  friend bool operator==(const TTaskState&, const TTaskState&) = default;
};
static_assert(std::is_trivially_copyable_v<TTaskState>, "a saved animation copies the tasks as bytes");

// Where the family is shown now: its t, moving with its run; none when it
// is not shown.
std::optional<double> FamilyTNow(const TTaskState& Tasks);
// The family shown at T (none: not shown), running RunTicks each way from
// T rising (0: still).
void ShowFamilyAt(TTaskState& Tasks, std::optional<double> T, int RunTicks = 0);
// The unfolding on, starting where it is T open (0..1), or off.
void ShowUnfoldingAt(TTaskState& Tasks, std::optional<double> T);

// The net chosen for solid SolidNo: NetNumber where it was chosen for that
// solid and is one of its nets, else 0 (the designed net).
int NetNumberOn(const TTaskState& Tasks, int SolidNo);
// Net Number (0: the designed net) chosen for solid SolidNo.
void ChooseNet(TTaskState& Tasks, int SolidNo, int Number);

// X with Decimals decimals, a point for the decimal mark.
std::string FixedDecimals(double X, int Decimals);
// X with the fewest decimals that ReadsBack (a function of the digits)
// takes back as X, so that a link brings back what was shown; every digit
// where none does.
template <class TReadsBack>
std::string FewestDecimals(double X, TReadsBack&& ReadsBack) {
  for (int decimals = 0; decimals < 17; ++decimals)
    if (const std::string digits = FixedDecimals(X, decimals); ReadsBack(digits)) return digits;
  return FixedDecimals(X, 17);
}
// The section the cut makes, none where it cuts nothing (or less than a
// polygon).
std::optional<TSection> SectionOfCut(const TCutState& Cut);

struct TSurfacePath;
// The path as chosen, worked out exactly (Error says why there is none).
TSurfacePath SurfacePathOf(const TPathState& Path);
