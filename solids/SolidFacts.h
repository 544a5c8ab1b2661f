// The facts of a regular solid, for the window's この立体について and
// vorn-render --facts: counted from the solid tables (corners, edges,
// faces, faces at a corner) and worked out from its Schläfli symbol {p, q}
// (angles, radii, area and volume for edge 1), with the exact forms beside
// the decimals; and what the truncated and midpoint outlines drawn from it
// count.
#pragma once

#include <string>

struct TCounts {
  int V = 0, E = 0, F = 0;
};

struct TSolidFacts {
  int SolidNo = 0;
  int P = 0;              // corners of a face: the face is a regular p-gon
  int Q = 0;              // faces at each corner
  TCounts Counts;         // of the solid
  int Euler = 0;          // V - E + F
  double Dihedral = 0;    // radians
  double Circumradius = 0, Midradius = 0, Inradius = 0, Area = 0, Volume = 0;  // edge 1
  // The exact forms, as a mathematician writes them.
  const char* DihedralExact = "";
  const char* CircumradiusExact = "";
  const char* MidradiusExact = "";
  const char* InradiusExact = "";
  const char* AreaExact = "";
  const char* VolumeExact = "";
  int Dual = 0;           // the solid {q, p}
  TCounts Truncated;      // the outline with every corner cut off, counted as drawn
  TCounts Midpoint;       // the outline of the edges' midpoints joined, counted as drawn
};

// Solid 1..5 (a number outside raises the range error).
TSolidFacts FactsOf(int SolidNo);
