// A solid cut by a plane (切断): the plane through three points on the
// solid's edges, each a corner ("A") or a point on an edge given by its two
// corners and the fraction of the way from the first ("AB:0.25"); the
// section, the polygon the plane cuts out, with its corners in order around
// it, and what a student is asked of it: its shape, sides, perimeter and
// area for edge 1.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Point3D.h"

#include <cstdint>

// A point of the cut: corner From (To 0), or From + Fraction·(To − From).
// The fraction as typed is kept exactly, Numerator/Denominator in lowest
// terms, for the exact lengths, areas and volumes; Denominator 0 where it
// was given as a double only, whose binary value is then the exact one.
struct TCutPoint {
  int From = 0, To = 0;  // vertex numbers
  double Fraction = 0;   // 0..1
  std::int64_t Numerator = 0, Denominator = 0;
  friend bool operator==(const TCutPoint&, const TCutPoint&) = default;
};

struct TSection {
  int SolidNo = 0;                // of the solid it cuts
  TPoint3D Normal;                // the plane's, of length 1: Dot(Normal, x) == Offset on it
  double Offset = 0;
  std::vector<TPoint3D> Corners;  // on the solid's unit sphere, in order around the section
  std::vector<double> Sides;      // Corners[i] to Corners[i + 1], for edge 1
  double Perimeter = 0, Area = 0;  // for edge 1
};

// Why a point or a plane cuts nothing, for those who word it themselves.
enum class TCutProblem { None, NoCorner, Malformed, NoEdge, OnOneLine, MissesSolid };

// "A" or "AB:0.25" of solid 1..5, its letters in either case, the fraction a
// decimal ("0.25", ".5", "5e-1"), a fraction ("1/3") or the ratio the point
// divides the edge in ("1:2", AP:PB, so a third of the way); why it is
// none in Error: what was expected ("a corner (A to H) or …"), or what the
// point is, to follow the point as given ("is no corner of the cube (A to
// H)", "is on no edge of the cube").
struct TCutPointText {
  TCutPoint Point;
  std::string Error;
  TCutProblem Problem = TCutProblem::None;
};
TCutPointText ReadCutPoint(int SolidNo, std::string_view Text);

// The section of solid 1..5 by the plane through the three points, moved by
// Shift (in edges) along its normal; Error says why there is none (the
// points on one line, the plane moved off the solid).
struct TSectionResult {
  TSection Section;
  std::string Error;
  TCutProblem Problem = TCutProblem::None;
};
TSectionResult CutSolid(int SolidNo, const std::array<TCutPoint, 3>& Points, double Shift = 0);
// The section of solid 1..5 by the plane of points x with Dot(Normal, x) ==
// Offset (Normal of length 1), as CutSolid finds it for its plane.
TSectionResult CutSolidByPlane(int SolidNo, const TPoint3D& Normal, double Offset);

// The two pieces the cut makes: the first is the one holding corner A; for
// a plane through A, the one holding the first corner by letter off the
// plane. The side of Section's plane it lies on: +1 where Dot(Normal, x) >
// Offset, -1 where less.
double FirstPieceSide(const TSection& Section);
// Where the piece on Side (+1 or -1) moves with the pieces Apart edges
// apart: half the gap along the plane's normal, away from the other piece.
TPoint3D PieceShift(const TSection& Section, double Side, double Apart);

// The section's shape in words ("正六角形", "regular hexagon"), from the
// most particular name that fits: a square before a rhombus or a rectangle,
// those before a parallelogram, that before a trapezoid.
std::string SectionShapeName(const TSection& Section, bool English);
// A point's fraction in the words a link and the dialogs use: the decimal
// where it has a short one ("0.25"), else the fraction ("1/3").
std::string FractionWords(const TCutPoint& Point);
// A cut's point in the words the dialogs, the link and the facts use: a
// corner "A", a point on an edge "AB:0.25", its From's letter first.
std::string CutPointWords(int SolidNo, const TCutPoint& Point);

// A length or an area as a mathematician writes it when it is simple (a√b/c
// with small whole a, b, c: "√2/2", "3√3/4", "1"), "" otherwise.
std::string ExactForm(double Value);
