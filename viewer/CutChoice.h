// The cut as the window's and the page's 切断 dialog chooses it, written
// once for both: three points typed or picked on the picture, the plane
// moved along its normal a tenth of an edge a step, the part cut away
// dotted or left out; what that cuts, or in one line why it cuts nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CutFrame.h"
#include "Section.h"
#include "TaskState.h"

class TViewer;

// The slider's reach either way, in tenths of an edge.
inline constexpr int CutShiftSteps = 15;
// How near a click must come to a corner, or else to an edge, to pick it
// (pixels of the design; a screen's device pixels scale them).
inline constexpr int CornerPickPixels = 8;
inline constexpr int EdgePickPixels = 6;

// A run of the pieces apart and back: ticks each way.
inline constexpr int CutApartRunTicks = 60;

struct TCutChoice {
  std::array<std::string, 3> Points;  // as typed: "A", "AB:0.25"
  int ShiftTenths = 0;                 // -CutShiftSteps..CutShiftSteps
  TCutAway Away = TCutAway::Dotted;
  TCutPieces Pieces = TCutPieces::AsCut;
  int ApartTenths = 0;  // 0..CutApartSteps
  bool ApartRun = false;  // from ApartTenths out to an edge and back, CutApartRunTicks each way
  // The corner whose distance from the plane is shown, by letter ('\0':
  // the first piece's first corner off the plane, else A), and the face
  // whose angle with it is (0-based in the tables' order, as CutFaceNames
  // lists them); a letter or face the solid has not is the default.
  char Corner = 0;
  int Face = 0;
};

// The pieces' choices in the order the dialogs list them, with their words.
inline constexpr std::array<TCutPieces, 4> CutPiecesListed = {TCutPieces::AsCut, TCutPieces::Both, TCutPieces::First,
                                                              TCutPieces::Second};
const char* CutPiecesWords(TCutPieces Pieces);

struct TCutOutcome {
  std::optional<TSection> Section;  // none: the choice cuts nothing
  // In the language asked: the section's facts, or one line of why there
  // is none (a point not given yet, a wrong one quoted with what it should
  // be, the points on one line, the plane moved off the solid). A point is a
// corner or a point on an edge from its earlier letter or its later, given
// as a decimal (AB:0.25), a fraction (AB:1/3) or the ratio AP:PB (AB:1:2).
  std::string Words;
  std::optional<TCutState> Cut;  // as the viewer's tasks hold it
  // Where there is a cut: the corner and the face shown (the choice's, or
  // the default) and their lines (SectionWords.h's CornerDistanceText and
  // FaceAngleText); else '\0', 0 and "".
  char Corner = 0;
  int Face = 0;
  std::string CornerWords, FaceWords;
};

// Why a point typed as Text for solid 1..5 is none, in the language asked,
// Which naming the field ("点 1", "Point 1"; "始点", "The start"): no
// corner, on no edge, or what to type.
std::string CutPointProblem(int SolidNo, const std::string& Which, const std::string& Text, TCutProblem Problem,
                            bool English);

// What the corner and face choosers list for solid 1..5: its corners' letters
// ("A", "B", …) and its faces by their corners' letters in the tables' order
// ("ABCD", …).
std::vector<std::string> CutCornerNames(int SolidNo);
std::vector<std::string> CutFaceNames(int SolidNo);

// The plane's shift in edges as the dialog writes it: "+0.3", "0", "-1.5".
std::string CutShiftDigits(int Tenths);
// The pieces' gap in edges as the dialog writes it: "0", "0.4", "1".
std::string CutApartDigits(int Tenths);

// What the choice cuts of solid 1..5.
TCutOutcome CutOfChoice(int SolidNo, const TCutChoice& Choice, bool English);
// The viewer cut as the choice has it, or whole where it cuts nothing,
// shown at once when there is a picture; answers the outcome.
TCutOutcome ApplyCutChoice(TViewer& Viewer, const TCutChoice& Choice, bool English);

// The point of the shown solid under pixel (X, Y) of the last frame, as the
// dialog types it: a corner within CornerPickPixels ("A"), else the tenth
// of an edge nearest to the click within EdgePickPixels of that edge, named
// from its earlier letter ("AB:0.5"; a tenth at either end is the corner);
// "" where none is that near.
std::string PickCutPoint(const TViewer& Viewer, std::int32_t X, std::int32_t Y);
