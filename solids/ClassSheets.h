// Sheets of nets for a class, on A4 (or letter) as NetPage.h's pages, drawn
// by SheetDrawing.h as every sheet is: all the nets of a small solid side
// by side and numbered; a quiz that mixes nets with arrangements of as many
// faces that are not nets, with an answer page; and cards that letter one
// corner of a net and mark the other places of corners, asking which of
// them meet it when folded, the answers on pages of their own.
#pragma once

#include <string>
#include <vector>

#include "NetLayout.h"
#include "NetPage.h"

enum class TClassSheet { AllNets, Quiz, Corners };

// The solids whose nets fit a sheet together (at most this many nets):
// the tetrahedron's 2, the cube's and the octahedron's 11.
inline constexpr int MaxNetsOnSheet = 12;
// How many nets and how many that are not the quiz asks about.
inline constexpr int QuizNets = 6, QuizNonNets = 6;
// The quiz's order is shuffled by this seed, the same on every machine.
inline constexpr unsigned QuizSeed = 2027;

// Why the sheet cannot be made for solid 1..5 ("" when it can), in a
// language: all the nets and the quiz are for the solids with a dozen nets
// or fewer.
std::string ClassSheetProblem(int SolidNo, TClassSheet Kind, bool English);

// One shape of a quiz: regular polygons of edge 1 (counter-clockwise) laid
// edge to edge, a net (its number) or not (0).
struct TQuizItem {
  int NetNumber = 0;
  std::vector<std::vector<TPoint2D>> Faces;
};
// The quiz's shapes in the order the sheet numbers them: QuizNets nets
// and QuizNonNets that are not (the tetrahedron's 2 and 1, all it has):
// for the cube hexominoes, for the other solids a net with one face moved
// to another edge; told apart up to turning and flipping.
std::vector<TQuizItem> QuizItems(int SolidNo);

// A card: net NetNumber (0 the designed one) laid tidy, the corner Letter
// written at the net's point At, the net's other corner points Marked in
// order (ア, イ, … or 1, 2, …), and which of them meet At when folded.
struct TCornerCard {
  int NetNumber = 0;
  TNet Net;
  char Letter = 'A';
  TPoint2D At;
  std::vector<TPoint2D> Marked;
  std::vector<std::size_t> Meeting;  // into Marked, ascending
};
// The cards: one for net NetNumber when it is above 0, else one for every
// listed net of a small solid and one for a big solid's designed net. On
// each the letter is the corner's that most places of the net meet at
// (the earliest letter of those), at its first place.
std::vector<TCornerCard> CornerCards(int SolidNo, int NetNumber);
// A mark's words: ア, イ, ウ … in Japanese, 1, 2, 3 … in English.
std::string MarkWords(std::size_t Index, bool English);

// The pages of the sheet (ClassSheetProblem's error as std::invalid_argument
// where it cannot be made): all nets one page; the quiz a page and its
// answers; the cards six a page (a card alone the whole page), then their
// answers as many pages.
std::vector<TNetSheet> ClassSheets(int SolidNo, TClassSheet Kind, TPaper Paper, int NetNumber, bool English);
