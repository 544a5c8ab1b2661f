// Any net of a regular solid laid flat, as NetOf lays its one: the faces
// exact regular polygons of edge 1 unfolded along the tree's folds from the
// first face (face 0, centred at the origin as NetOf puts it), each seam
// with one glue tab overlapping nothing; and what folding it brings
// together: the net's corners that meet at each corner of the solid, and
// the pairs of outline edges glued to each other. Also the other way round:
// whether a flat arrangement of regular polygons (a polyomino for the cube)
// folds up into the solid, and along which tree.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "NetTrees.h"
#include "SolidNet.h"

// The faces alone, untidied: Faces with Parent and hinge corners, no folds,
// seams or box (a tree that is not a spanning tree raises the range error).
TNet LaidFlatFaces(const TNetTree& Tree);

// The whole net, turned tidy for a gallery: of the turns that put an edge of
// the net level or upright, the one with the smallest box around the faces,
// then the widest, then the least angle; the first face stays centred at
// the origin. Folds, seams with their tabs and the box as in NetOf.
TNet LaidFlat(const TNetTree& Tree);

// The whole net laid from the first face as LaidFlatFaces lays it, not
// turned: folds, seams with their tabs and the box.
TNet LaidOut(const TNetTree& Tree);

// The net of solid 1..5 chosen by number: 0 the designed net (NetOf), 1..
// NetCount the listed net laid out (LaidOut); another number raises the
// range error.
TNet ChosenNet(int SolidNo, int NetNumber);

// The folds, one glue tab on each seam and the box, onto faces laid flat
// (in any order, parents before children): the one placement NetOf and the
// listing's nets share. A tab goes on the first side where it overlaps no
// face and no tab placed before, seams in the order of ShapeOf's edges, as
// tall as it can be up to a fifth of an edge, its ends as steep as they can
// be from 50 degrees (a seam between faces meeting at a narrow angle takes
// one with its ends drawn in further).
void PlaceFoldsAndSeams(TNet& Net);

// The same turn of a net NetOf or LaidFlatFaces laid (radians): what
// LaidFlat turns by.
double TidyTurnOf(const TNet& Net);

// Whether the tree's faces lie flat with no two overlapping: the listing's
// check, in plain arrays (a tree that is not a spanning tree raises the
// range error).
bool LaysFlatWithoutOverlap(const TNetTree& Tree);
// The same for a tree known to be a spanning tree (the listing's own).
bool FlatWithoutOverlap(const TNetTree& Tree);

// Overlap (SolidNet.h) on any convex polygons without copying them: whether
// they overlap in more than an edge or a corner (by more than 1e-9).
bool ConvexOverlap(std::span<const TPoint2D> A, std::span<const TPoint2D> B);

// Whether any two faces of a laid net overlap (Overlap, each pair whose
// corner circles meet).
bool FacesOverlap(const TNet& Net);

// One corner of the solid as the net shows it: the distinct points of the
// net that folding brings together there, and how many faces meet there.
struct TMeetingCorner {
  int Vertex = 0;
  char Letter = '\0';               // its letter (CornerLetters.h)
  int Faces = 0;                    // the net faces with this corner
  std::vector<TPoint2D> Points;     // distinct (a millionth of an edge apart)
};

// Every corner of the solid, by ascending letter.
std::vector<TMeetingCorner> MeetingCorners(const TNet& Net);

// An edge of the solid the net cuts: the two outline edges that glue together.
struct TGluedEdge {
  int A = 0, B = 0;                  // vertex numbers, A < B
  std::array<TNetSegment, 2> Sides;  // Sides[0] on the face that runs A to B (From at A), Sides[1] on the other (From at B)
};

// Every cut edge, in the order of ShapeOf's edges.
std::vector<TGluedEdge> GluedEdges(const TNet& Net);

// The tree that folds a flat arrangement into the solid: Faces are regular
// polygons of edge 1 and the solid's corner count, counter-clockwise, as
// many as the solid has faces; polygons sharing a whole edge are hinged
// there. Empty when the arrangement does not fold to the solid: a polygon
// of another shape or size, overlapping polygons, pieces not hinged
// together, two polygons landing on one face, or a ring of hinged polygons.
std::optional<TNetTree> FoldedTree(int SolidNo, const std::vector<std::vector<TPoint2D>>& Faces);
