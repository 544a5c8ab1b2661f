// The string over the surface as the window's and the page's 糸の最短経路
// dialog chooses it, written once for both: two points typed as the cut's
// are ("A", "AB:1/3", "AB:1:2"), the shortest or a chain of faces by their
// letters ("ABCD,BCGF"); what that gives (its exact length, its faces, the
// edges it crosses and where), or in one line why there is none.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "NetPath.h"
#include "SurfacePath.h"
#include "TaskState.h"

class TViewer;

// The dialogs' drawing of the faces unfolded (PathUnfolded.h), millimetres
// that the window and the page scale to their room.
inline constexpr double PathUnfoldedWidthMm = 90, PathUnfoldedHeightMm = 56;

struct TPathChoice {
  std::array<std::string, 2> Points;  // as typed: "A", "AB:0.25"
  bool Shortest = true;               // else over Faces
  std::string Faces;                  // the chain as typed: "ABCD,BCGF" (commas, spaces or 、 between)
};

struct TPathOutcome {
  std::optional<TPathState> Path;  // as the viewer's tasks hold it; none: why in Words
  TSurfacePath Worked;             // the path worked out (Error set where there is none)
  // In the language asked: the length line, the ends on edges, the faces
  // and the crossings, a line each; or one line of why there is none.
  std::string Words;
  std::array<std::string, 2> Names;  // the ends' names: a corner's letter, else P and Q (p and q past P)
};

// The choice a state shows, as the dialog writes it back.
TPathChoice PathChoiceOf(const TPathState& Path);
// What the choice gives on solid 1..5.
TPathOutcome PathOfChoice(int SolidNo, const TPathChoice& Choice, bool English);
// The viewer's path as the choice has it, or none where it gives none,
// shown at once when there is a picture; answers the outcome.
TPathOutcome ApplyPathChoice(TViewer& Viewer, const TPathChoice& Choice, bool English);

// "AG = √5 ≈ 2.236": the ends' names, the length exact and to three decimals.
std::string PathLengthWords(const TSurfacePath& Path, const std::array<std::string, 2>& Names);
// "辺BFを 1:1 に分ける点を通る", "through the point dividing BF in 1:1".
std::string PathCrossingWords(const TPathCrossing& Crossing, bool English);
