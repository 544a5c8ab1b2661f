// A solid's net laid out on a sheet of paper to print, cut and fold: cut
// lines solid, fold lines dashed, a glue tab on each seam, the face mark on
// the first face, and room for a caption under the net; and the pens every
// format draws it with (SheetDrawing.h draws it once for all: the SVG below,
// which the window, vorn-render and the web page all write, and cairo's PDF
// and PNG). Lengths in millimetres, y down the page.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "SolidNet.h"

enum class TPaper { A4, Letter };

struct TNetPageOptions {
  TPaper Paper = TPaper::A4;
  double EdgeMm = 0;         // 0: the largest edge that fits
  bool Letters = false;      // each corner's letter (CornerLetters.h) inside every face at it
  bool GlueNumbers = false;  // each seam's number on its tab and inside the face it glues to
  bool FaceMark = true;      // the first face's mark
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
  TPoint2D CaptionAt;                       // the caption's first baseline, left
  double CaptionLineMm = 0;                 // from one caption line to the next
};

// The margin on every side of the sheet, and the room kept for the caption.
inline constexpr double NetMarginMm = 10;
inline constexpr double NetCaptionMm = 16;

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

// The caption's lines in a language: the solid's name, its V, E and F, and
// the edge length.
std::vector<std::string> NetCaption(int SolidNo, double EdgeMm, bool English);

// The page as an SVG document with the caption's lines: the one SVG of a
// net, which the web page shows and prints and the window and vorn-render
// save; DrawSheet on an SVG painter, the drawing cairo's PDF and PNG are
// (NetPrint.cpp).
std::string NetPageSvg(const TNetPage& Page, const std::vector<std::string>& Caption);
