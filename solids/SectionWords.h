// A section's facts in words (vorn-render --cut … --facts, and the window's
// and the page's facts of a cut solid): its shape, corners, sides,
// perimeter and area for edge 1, exact and decimal; and the two pieces the
// cut makes, the ratio of their volumes and the edges it divides.
#pragma once

#include <string>

#include "ExactCut.h"
#include "Section.h"

// Lines of text, as the solid's facts are written.
std::string SectionFactsText(const TExactCut& Cut, bool English);
// {"corners": N, "shape": …, "sides": […], "perimeter": …, "area": …}, the
// exact forms beside ("sidesExact", …), then the corners' names
// ("cornerNames": ["A", "AB:1/3"]).
std::string SectionJson(const TExactCut& Cut, bool English);

// The pieces, a few lines each (name and counts, corners, volume, surface
// area), the volumes' ratio and the edges divided.
std::string PiecesFactsText(const TExactCut& Cut, bool English);
// "pieces": [{"corners": ["A", …], "counts": {"corners": 4, "edges": 6,
// "faces": 4}, "name": "三角錐", "volume": 0.1666…, "volumeExact": "1/6",
// "surface": …, "surfaceExact": …}, …], "volumeRatio": "1:5" (null with
// one piece), "meets": [{"edge": "AB", "ratio": "1:2", "fraction": …,
// "fractionExact": "1/3"}, …]: members of the solid's object, each on a
// line of its own.
std::string PiecesJson(const TExactCut& Cut, bool English);

// The section's facts, then the pieces': what a cut solid's facts add.
std::string CutFactsText(const TExactCut& Cut, bool English);
// What a cut solid's JSON object adds, member after member: "section",
// PiecesJson's, "distances": [{"corner": "A", "distance": …,
// "distanceExact": "√3/3"}, …] for every corner by letter and "faceAngles":
// [{"face": "ABCD", "degrees": …, "cos": …, "cosExact": …}, …] for every
// face in the tables' order, named as FaceLetters names it.
std::string CutMembersJson(const TExactCut& Cut, bool English);

// One corner's distance from the plane, one face's angle with it, as the
// cut's dialogs show them: "Aから切断面までの距離: √3/3 ≈ 0.577350",
// "面ABCDとの角: cos = √3/3（54.74°）". VertexNo is a vertex number, Face
// 0-based in the tables' order.
std::string CornerDistanceText(const TExactCut& Cut, int VertexNo, bool English);
std::string FaceAngleText(const TExactCut& Cut, int Face, bool English);

// The same for a section alone, whose points are not known: exact forms
// only where a simple one fits its decimal (null in JSON where none does).
std::string SectionFactsText(const TSection& Section, bool English);
std::string SectionJson(const TSection& Section, bool English);
