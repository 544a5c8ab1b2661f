// The truncation family of a regular solid, one parameter t from 0 to 1: at
// 0 the solid; up to 0.5 each corner cut at the fraction t of its edges
// (the tables' truncation ratio gives the Archimedean truncated solid, 0.5
// the edges' midpoints: the cuboctahedron or icosidodecahedron, the
// tetrahedron's octahedron); beyond, the solid's faces, now the midpoints'
// polygons, shrink about their centres (to 2 − 2t of that size) while the
// corners' faces grow, until at 1 the dual is left with its corners at the
// centres of the solid's faces. Its faces, its counts and the names at the
// stops, in both languages.
#pragma once

#include <string>
#include <vector>

#include "Point3D.h"
#include "SolidFacts.h"

// Where in the family t lies, and the weights its points are made with: a
// cut on the edge from corner P to corner Q lies at Near·Q + Far·P (the
// tables' own ratio at its stop, so that its frame is the truncated
// outline's), a face's remains past the midpoints at Centre + Shrink·(its
// midpoint − Centre).
enum class TFamilyStage { Solid, Cut, Midpoints, Shrunk, Dual };
struct TFamilyAt {
  TFamilyStage Stage = TFamilyStage::Solid;
  double Near = 0, Far = 1;
  double Shrink = 1;
};
// For a face of Corners corners at t (0 to 1; outside raises the range error).
TFamilyAt FamilyAt(int Corners, double T);

// The values of t the family is named at, rising: 0, the tables' ratio,
// 0.5 and 1. And t moved to a stop when it lies within Reach of one.
std::vector<double> FamilyStops(int SolidNo);
double SnappedToStop(int SolidNo, double T, double Reach);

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

// t as the dialogs and the facts write it: three decimals ("0.760"), or a
// stop's own four ("0.2929") for solid 1..5.
std::string FamilyTDigits(int SolidNo, double T);

// The shape's name at a stop (the cube's: truncated cube, cuboctahedron,
// octahedron), "" between.
std::string FamilyName(int SolidNo, double T, bool English);
// Its faces by kind, as text ("正八角形 6、正三角形 8") and as the facts'
// lines (the name, the counts, the faces), or as JSON.
std::string FamilyFacesText(int SolidNo, double T, bool English);
std::string FamilyFactsText(int SolidNo, double T, bool English);
std::string FamilyJson(int SolidNo, double T, bool English);
