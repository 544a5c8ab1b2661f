// A solid's net laid out on a sheet of paper to print, cut and fold: cut
// lines solid, fold lines dashed, a glue tab on each seam, the face mark on
// the first face, and room for a caption under the net; and the pens every
// format draws it with (SheetDrawing.h draws it once for all: the SVG below,
// which the window, vorn-render and the web page all write, and cairo's PDF
// and PNG). Lengths in millimetres, y down the page.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Section.h"
#include "SolidNet.h"

enum class TPaper { A4, Letter };

// A cut to carry onto the net of its solid: the plane through three points,
// moved along its normal by ShiftTenths tenths of an edge (TaskState.h's).
struct TNetCut {
  int SolidNo = 0;
  std::array<TCutPoint, 3> Points{};
  int ShiftTenths = 0;
};

// The string over the surface to carry onto the net of its solid: its two
// ends as the cut's points are, over the shortest faces or over Faces
// (0-based, the tables' order) where they are given (TaskState.h's path).
struct TNetPath {
  int SolidNo = 0;
  TCutPoint From{}, To{};
  std::vector<int> Faces;
};

struct TNetPageOptions {
  TPaper Paper = TPaper::A4;
  double EdgeMm = 0;         // 0: the largest edge that fits
  bool Letters = false;      // each corner's letter (CornerLetters.h) inside every face at it
  bool GlueNumbers = false;  // each seam's number on its tab and inside the face it glues to
  bool FaceMark = true;      // the first face's mark
  int NetNumber = 0;         // the net: 0 the designed one, 1..NetCount a listed one (NetLayout.h's ChosenNet)
  // The section's trace on the faces it crosses, its points named with
  // their ratios (SectionTrace.h), on the net of the cut's solid.
  std::optional<TNetCut> Cut{};
  // The string on the faces it goes over, its ends named, its length in
  // the caption, on the net of the path's solid.
  std::optional<TNetPath> Path{};
};

// A short text on the net, centred on At: a corner's letter inside each
// face at it (on the line from the corner to the face's centre), so that
// the folded model is lettered; a seam's number on its tab and just inside
// the face whose edge the tab is glued to.
struct TNetLabel {
  TPoint2D At;
  std::string Text;
};

struct TNetPage {
  double WidthMm = 0, HeightMm = 0;
  double EdgeMm = 0;
  std::vector<TNetSegment> Cuts;            // solid lines
  std::vector<TNetSegment> Folds;           // dashed lines
  std::vector<std::vector<TPoint2D>> Tabs;  // the tabs, to be shaded
  std::vector<TNetSegment> Mark;            // the face mark
  std::vector<TNetLabel> Letters;           // when asked for
  double LetterMm = 0;                      // the letters' size
  std::vector<TNetLabel> Numbers;           // the seams', when asked for
  double NumberMm = 0;
  // A cut's: the section's trace on a net (a chain line), its outline in
  // the views (visible and hidden), the names and ratios of its points.
  std::vector<TNetSegment> Trace;
  std::vector<TNetSegment> Section, SectionHidden;
  std::vector<TNetLabel> Points;
  double PointMm = 0;
  // The string's: its pieces on the net, its ends' names, and its length
  // line for the caption ("" without one).
  std::vector<TNetSegment> Path;
  std::vector<TNetLabel> PathEnds;
  std::string PathWords;
  double PathMm = 0;  // its length on the sheet
  int NetNumber = 0;                        // the net laid, as the options chose it
  TPoint2D CaptionAt;                       // the caption's first baseline, left
  double CaptionLineMm = 0;                 // from one caption line to the next
};

// The margin on every side of the sheet, and the room kept for the caption.
inline constexpr double NetMarginMm = 10;
inline constexpr double NetCaptionMm = 16;
inline constexpr double NetCaptionLineMm = 5.5;  // from one caption line to the next

// How every format draws the page: cut lines and the face mark solid, fold
// lines thinner and dashed, tabs shaded light grey (0 black, 1 white), the
// caption in the Japanese font the program ships with.
inline constexpr double NetCutWidthMm = 0.3;
inline constexpr double NetFoldWidthMm = 0.2;
inline constexpr double NetFoldDashMm[2] = {2, 1.5};  // on, off
inline constexpr double NetTabGrey = 0.9;
inline constexpr double NetCaptionSizeMm = 4.2;
inline constexpr const char* NetCaptionFont = "IPAPGothic";
// A letter's size for the edge, within these bounds, its middle this share
// of the way from its corner to the face's centre, and its baseline this
// share of its size below its middle (a capital's half height).
inline constexpr double NetLetterEdgeShare = 0.12;
inline constexpr double NetLetterMinMm = 2.5, NetLetterMaxMm = 6;
inline constexpr double NetLetterInset = 0.32;
inline constexpr double NetLetterDrop = 0.35;
// The section's pens, in its own colour (0xRRGGBB) so that it is neither
// cut nor folded: on a net a chain line, thicker than a cut line, which
// reads as neither in grey too; in the views solid where seen and dashed
// as the hidden edges where not. Its points' names a little smaller than
// the corners' letters.
inline constexpr unsigned NetSectionColour = 0xd01818;
inline constexpr double NetTraceWidthMm = 0.45;
inline constexpr double NetTraceDashMm[4] = {5, 1.2, 0.5, 1.2};
inline constexpr double NetSectionWidthMm = 0.4;
inline constexpr double NetPointShare = 0.8;
// The string's pen: a solid line in a colour of its own, blue, which prints
// apart from the section's red and from black; its ends' names in it.
inline constexpr unsigned NetPathColour = 0x1f5fcf;
inline constexpr double NetPathWidthMm = 0.45;
// A seam's number: its size for the edge within the letters' bounds, and how
// far inside its face from the edge's middle, for the edge.
inline constexpr double NetNumberEdgeShare = 0.1;
inline constexpr double NetNumberInset = 0.12;

// An edge asked for that does not fit the sheet; says the largest that does.
class ENetDoesNotFit : public std::runtime_error {
public:
  ENetDoesNotFit(double Asked, double Largest);
  double Largest;
};

// A sheet to print: the page and its caption's lines.
struct TNetSheet {
  TNetPage Page;
  std::vector<std::string> Caption;
};

// Solid 1..5's net on the sheet, turned to take the most room; throws
// ENetDoesNotFit when the edge asked for is longer than the largest.
TNetPage LayOutNetPage(int SolidNo, const TNetPageOptions& Options);

// The caption's lines in a language: the solid's name (and a listed net's
// number of how many), its V, E and F, and the edge length; with a cut, a
// line saying how its trace is drawn.
std::vector<std::string> NetCaption(int SolidNo, double EdgeMm, bool English);
// The caption's line of the edge: "edge 40.0 mm", "辺の長さ 40.0 mm".
std::string NetEdgeWords(double EdgeMm, bool English);
// A listed net's number of how many the solid has: "net 3 of 11", "展開図 3（11 通りのうち）".
std::string NetNumberWords(int SolidNo, int NetNumber, bool English);
std::vector<std::string> NetCaption(const TNetPage& Page, int SolidNo, bool English);
// The caption's line of the string: its colour, its length exactly and on
// the sheet.
std::string NetPathLine(const TNetPage& Page, bool English);

// The page as an SVG document with the caption's lines: the one SVG of a
// net, which the web page shows and prints and the window and vorn-render
// save; DrawSheet on an SVG painter, the drawing cairo's PDF and PNG are
// (NetPrint.cpp).
std::string NetPageSvg(const TNetPage& Page, const std::vector<std::string>& Caption);
