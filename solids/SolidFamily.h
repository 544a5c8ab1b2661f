// The truncation family of a regular solid, one parameter t from 0 to 1: at
// 0 the solid; up to 0.5 each corner cut at the fraction t of its edges
// (the tables' truncation ratio gives the Archimedean truncated solid, 0.5
// the edges' midpoints: the cuboctahedron or icosidodecahedron, the
// tetrahedron's octahedron); beyond, the solid's faces, now the midpoints'
// polygons, shrink about their centres (to 2 − 2t of that size) while the
// corners' faces grow, until at 1 the dual is left with its corners at the
// centres of the solid's faces, passing on the way the dual's truncation
// with regular faces. Its faces, its counts and the names at the stops, in
// both languages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ExactNumber.h"
#include "Point3D.h"
#include "SolidFacts.h"

// The stops the family is named at, rising: the solid (t = 0), its
// truncation (the truncated solid, every face regular), the midpoints' solid
// (0.5), the dual's truncation (the truncated dual, every edge equal) and the
// dual (1).
enum class TFamilyStop { Solid, Truncated, Midpoints, TruncatedDual, Dual };
inline constexpr int FamilyStopCount = 5;
// A t within a millionth of a stop is that stop, however many digits it is
// written with (0.333333333333 is the tetrahedron's truncation, 1/3).
inline constexpr double FamilyStopNear = 1e-6;

// The stop's t exactly, worked out from the solid's exact corners: rational,
// or over one square root ((2 − √2)/2 the cube's truncation, (5 − √5)/10
// the dodecahedron's). Solid 1..5.
const TExactNumber& FamilyStopExact(int SolidNo, TFamilyStop Stop);
// The five stops' t as the nearest doubles, rising.
std::vector<double> FamilyStops(int SolidNo);
// The stop t lies on (within FamilyStopNear), none between.
std::optional<TFamilyStop> FamilyStopAt(int SolidNo, double T);
// t moved to a stop when it lies within Reach of one.
double SnappedToStop(int SolidNo, double T, double Reach);

// Where in the family t lies, and the weights its points are made with: a
// cut on the edge from corner P to corner Q lies at Near·Q + Far·P (the
// tables' own ratio at the truncation, so that its frame is the truncated
// outline's), a face's remains past the midpoints at Centre + Shrink·(its
// midpoint − Centre).
enum class TFamilyStage { Solid, Cut, Midpoints, Shrunk, Dual };
struct TFamilyAt {
  TFamilyStage Stage = TFamilyStage::Solid;
  double Near = 0, Far = 1;
  double Shrink = 1;
};
// For solid 1..5 at t (0 to 1; outside raises the range error); a t on a
// stop is taken as the stop.
TFamilyAt FamilyAt(int SolidNo, double T);

struct TFamilyFace {
  std::vector<TPoint3D> Corners;  // in order, counter-clockwise seen from outside
  bool OfFace = true;             // the remains of a face of the solid, or a corner's face
  int Source = 0;                 // that face (0-based) or that corner (vertex number)
  bool Regular = true;            // as the family names it
};

struct TFamilyShape {
  std::vector<TFamilyFace> Faces;
  TCounts Counts;
};
// Solid 1..5 at t, from its exact corners.
TFamilyShape FamilyShapeOf(int SolidNo, double T);

// t as the dialogs, the facts and the link write it: three decimals
// ("0.760"), or a stop's own six, no zeros past the third ("0.292893",
// "0.500"), which read back as the stop, for solid 1..5.
std::string FamilyTDigits(int SolidNo, double T);

// The shape's name at a stop (the cube's: cube, truncated cube,
// cuboctahedron, truncated octahedron, octahedron), "" between.
std::string FamilyName(int SolidNo, double T, bool English);
// Its faces by kind, as text ("正八角形 6、正三角形 8") and as the facts'
// lines (the name, the counts, the faces), or as JSON.
std::string FamilyFacesText(int SolidNo, double T, bool English);
std::string FamilyFactsText(int SolidNo, double T, bool English);
std::string FamilyJson(int SolidNo, double T, bool English);
