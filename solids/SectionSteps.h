// How a section is found by hand, step by step, as a textbook teaches it
// with three rules: two points on one face are joined (同じ面上の2点は結ぶ);
// on parallel faces the cut lines are parallel (平行な面には平行な切り口);
// where neither helps, a line on a face and an edge are extended to meet
// (辺を延長して交点を求める), the point found lying on the plane of the face
// beyond that edge. Each step uses only points known from the steps before
// it, and at the end the sides drawn are exactly the section's (CutSolid's).
// The points are named as SectionTrace.h names them beside a net: the given
// ones P, Q, R, the found ones S, T, U, … (a corner by its letter); the
// helpers outside the solid X, Y, Z.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "CornerLetters.h"
#include "Point3D.h"
#include "Section.h"

enum class TStepRule { Join, Parallel, Extend };

// A point of the construction, on ExactSolid's unit sphere's coordinates.
struct TStepPoint {
  std::string Name;   // "P", "S", "B" for a corner, "X" for a helper
  TPoint3D At;
  // The edge it lies on, its earlier letter first ("BF"), and the ratio it
  // divides it in from that letter, exactly ("1:2", "1 : x"); both "" for a
  // corner and for a helper.
  std::string Edge, Ratio;
  int Corner = 0;       // the vertex number where it is a corner of the solid
  bool Helper = false;  // outside the solid, where lines were extended to meet
  int Step = -1;        // the step that found it, -1 for a point given
};

struct TSectionStep {
  TStepRule Rule = TStepRule::Join;
  // Join, parallel: the face the line is drawn on. Extend: the face whose
  // line is extended, -1 where a line through two points is extended.
  int Face = -1;
  // Parallel: the face whose side the line runs parallel to, a face
  // parallel to this one or one whose side runs parallel to this face's
  // plane. Extend: the face in whose plane the helper lies.
  int Other = -1;
  // Extend: the edge extended, its corner away from the helper first (0 0
  // where a line through two points meets a face's plane).
  std::array<int, 2> Edge{};
  std::vector<std::size_t> Uses;  // the known points it starts from, into TSectionSteps::Points
  // The line drawn: join and parallel the section's side (and on to a
  // helper it starts from); extend the extended edge (or line), which may
  // run outside the solid.
  TPoint3D From, To;
  // Extend: the line it is brought to meet, on the face (or in its plane).
  TPoint3D AlongFrom, AlongTo;
  std::vector<std::size_t> Sides;  // CutSolid's sides it draws, side k from Corners[k] to Corners[k + 1]
  std::vector<std::size_t> Found;  // the points it finds, into TSectionSteps::Points
  std::string Words, EnglishWords;
};

struct TSectionSteps {
  std::string Error;  // why there is no section, as ExactCutOf says it
  TCutProblem Problem = TCutProblem::None;
  TSection Section;
  std::vector<TStepPoint> Points;  // the given first, then in the order found
  std::vector<TSectionStep> Steps;
};

// The construction of the section of solid 1..5 (another raises the range
// error) by the plane through the three points; for a plane through a face,
// the single step that says so. Error says why there is none: a point no
// corner or on no edge, the points on one line.
TSectionSteps SectionSteps(int SolidNo, const std::array<TCutPoint, 3>& Points);

// The steps as numbered lines ("1. 面ABCD上の2点P, Qを結ぶ").
std::string SectionStepsText(const TSectionSteps& Steps, bool English);
// "steps": [{"rule": "join", "words": …, "face": "ABCD", "uses": ["P", "Q"],
// "from": [x, y, z], "to": […], "point": "S" or null, "points": [{"name":
// "S", "edge": "BF", "ratio": "1:2", "helper": false}], "sides": [0], and
// for a parallel "parallelTo": "EFGH", for an extension "edge": "CB",
// "plane": "BCGF", "along": {"from": …, "to": …}}, …]: a member for an object.
std::string SectionStepsJson(const TSectionSteps& Steps, bool English);
