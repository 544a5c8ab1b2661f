// The letters a textbook names a solid's corners by. A, B, C, … go around
// the first face (the one with the face mark) in its order for the solids
// with a face opposite or a corner on top of it: the tetrahedron (A, B, C
// the first face, D the top), the cube (A, B, C, D around the first face;
// E, F, G, H the corners joined to A, B, C, D by an edge, in that order) and
// the dodecahedron (A…E the first face, F…J joined to them, K…O the next
// ring, P…T the opposite face). The octahedron and the icosahedron start at
// a corner, the first face's first: the octahedron A, then B, C, D, E
// around it and F opposite; the icosahedron A, B…F around it, G…K the next
// ring, L opposite. Each ring is lettered in the first face's turning sense
// seen from outside above it, starting where the ring before started.
#pragma once

#include <string>
#include <vector>

#include "Point3D.h"

struct TCornerLetters {
  std::vector<int> Vertex;  // the vertex number lettered 'A' + i

  // The letter of a vertex of the solid ('\0' for another).
  char LetterOf(int VertexNo) const;
  // The vertex lettered Letter (A… in either case), 0 for a letter the solid has not.
  int VertexOf(char Letter) const;
};

// Solid 1..5 (a number outside raises the range error).
const TCornerLetters& CornerLetters(int SolidNo);

// The axis the lettering's rings stand on, from the solid's centre through
// the first ring (the first face's centre, or its first corner), and the
// direction across it where each ring's turning starts.
struct TLetteringAxis {
  TPoint3D Up, Start;
};
TLetteringAxis LetteringAxis(int SolidNo);

// A face (0-based, the tables' order) by its corners' letters, from the
// earliest round the way of the earlier neighbour ("ABCD", "ABFE",
// "ADHE"): the one name of a face everywhere the program writes one.
std::string FaceLetters(int SolidNo, int Face);
// The face whose corners are lettered Letters, in any order round it and
// in either case ("abfe", "EFBA"); -1 where no face has exactly those.
int FaceNamed(int SolidNo, const std::string& Letters);
