// What a 3-D print of the shown solid holds, for the window, the page and
// vorn-render alike: the regular solid, or with a cut what its pieces'
// setting shows (as cut: the part kept, the one on the centre's side that
// the picture draws bright; both pieces; or one alone). Each body lies on a
// face, a piece on its section; both pieces lie opened like a book, the
// sections down, side by side the cut's gap apart (a fifth of an edge when
// the gap is none, so that they print as two).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PrintMesh.h"
#include "TaskState.h"

struct TSolidToPrint {
  TPrintMesh Mesh;
  std::string Title;               // what the file holds, in the program's language
  std::vector<std::string> Names;  // of each body
  double VolumeMm3 = 0;            // the exact volume of what is printed
};

// Solid SolidNo (1..5) at EdgeMm millimetres an edge, cut as Cut says where
// it belongs to that solid.
TSolidToPrint SolidToPrint(int SolidNo, const std::optional<TCutState>& Cut, double EdgeMm, bool English);

// The edges a file to print may have, millimetres.
inline constexpr double MinPrintEdgeMm = 1, MaxPrintEdgeMm = 1000;
