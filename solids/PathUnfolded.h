// The faces a string over the surface goes over, unfolded into one plane,
// with the string the straight line it is there (SurfacePath.h's flat
// chain): the faces outlined, their corners lettered, the line in the
// string's colour, the edges' points it crosses marked, its ends named.
// One drawing for the dialogs of the window and the page and for paper,
// painted by any sheet painter (SheetPainter.h). Millimetres, y down.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "NetPage.h"
#include "SheetPainter.h"
#include "SurfacePath.h"

struct TPathUnfolded {
  double WidthMm = 0, HeightMm = 0;
  std::vector<TNetSegment> Edges;            // every face's sides
  TNetSegment Line;                          // the string, from its start to its end
  std::vector<std::vector<TPoint2D>> Marks;  // a small square at each crossing, filled
  std::vector<TNetLabel> Letters;            // each corner's letter inside each face at it
  std::array<TNetLabel, 2> Ends;             // the ends' names, beside them
  double LetterMm = 0;
};

// The path's chain fitted in WidthMm by HeightMm with a margin round it,
// the ends named Names; a path with an error has nothing drawn.
TPathUnfolded LayOutPathUnfolded(const TSurfacePath& Path, const std::array<std::string, 2>& Names, double WidthMm,
                                 double HeightMm);
// Paints it on a sheet of its size (Paper first).
void DrawPathUnfolded(const TPathUnfolded& Drawing, TSheetPainter& Painter);
// As an SVG document, the page's.
std::string PathUnfoldedSvg(const TPathUnfolded& Drawing);

// A sheet to print of the faces unfolded at the largest edge that fits
// (or EdgeMm), the faces' shared sides as folds and their other sides as
// cut lines, the corners lettered, the string in its colour with its ends
// named; the caption the solid's name, the faces, the string's length
// exactly and on the sheet, and the edge. A path with an error raises the
// range error; an edge too long throws ENetDoesNotFit.
TNetSheet PathUnfoldedSheet(const TSurfacePath& Path, const std::array<std::string, 2>& Names, TPaper Paper,
                            double EdgeMm, bool English);
