// What a gallery of a solid's nets shows, once for the window and the page:
// a page of nets (NetTrees.h), each a small drawing of its faces laid flat
// (NetLayout.h) fitted in a square cell, with its number. The tetrahedron's
// two and the cube's and octahedron's eleven fit on one page; the
// dodecahedron's and icosahedron's 43 380 are browsed a page at a time, by
// the page holding a number, or as a page drawn at random from a seed, the
// same seed the same page on every machine. Choosing one sets the tasks'
// NetNumber, which printing and the unfolding take.
//
// The first page of a big solid waits for its listing (NetTrees.h, once a
// solid): 0.22 s for the dodecahedron and 0.35 s for the icosahedron in a
// release build, where a page after that takes 0.3 to 0.4 ms; in the page
// the icosahedron's first page shows after some 0.5 s in Chromium and 0.55
// to 0.7 s in Firefox, a page after it in 10 to 100 ms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Point2D.h"
#include "Texts.h"

// Nets a page of a big solid; a solid with no more nets shows them all.
inline constexpr int NetGalleryPageSize = 12;

// One net in its cell: the faces' corners in the cell's coordinates (x to
// the right, y down, 0..Cell), face after face, each face CornersPerFace
// corners counter-clockwise as seen on the sheet.
struct TNetThumb {
  int Number = 0;  // 1..NetCount
  int CornersPerFace = 0;
  std::vector<TPoint2D> Corners;
};

struct TNetGalleryPage {
  int SolidNo = 0;
  int Page = 0;   // 0-based; a random page is page 0 of 1
  int Pages = 1;
  int NetCount = 0;
  double Cell = 0;  // the side of each square cell
  bool Random = false;
  std::vector<TNetThumb> Nets;
};

// How many pages the solid's nets take, NetGalleryPageSize a page (one for
// the small solids); a solid outside 1..5 raises the range error.
int NetGalleryPages(int SolidNo);
// The page that holds net Number (1..NetCount, else the range error).
int NetGalleryPageOf(int SolidNo, int Number);

// Page Page (0..Pages-1) of the solid's nets in their numbering's order,
// each fitted in a cell of side Cell (more than twice Margin) with Margin
// left free round it; out of range raises the range error.
TNetGalleryPage NetGalleryPage(int SolidNo, int Page, double Cell, double Margin = 0);
// A page of different nets drawn at random from Seed (as many as a page
// holds, all for a small solid, in the order drawn), the same on every
// machine for the same seed.
TNetGalleryPage RandomNetGalleryPage(int SolidNo, std::uint32_t Seed, double Cell, double Margin = 0);
// Net Number alone in its cell, as the gallery draws it.
TNetThumb NetThumbOf(int SolidNo, int Number, double Cell, double Margin = 0);

// The thumb as an SVG drawing of Cell by Cell pixels: the faces as one
// outlined path, in presentation attributes only (the page's
// Content-Security-Policy refuses style attributes).
std::string NetThumbSvg(const TNetThumb& Thumb, double Cell);

// The gallery's texts. %1 in a number: the net's; in the page: the page
// and %2 the pages; in the count: the nets.
struct TNetGalleryWords {
  VORN_TEXTS_CONTEXT(Vorn)

  static constexpr const char* Title = VORN_TEXT("展開図の一覧");
  static constexpr const char* Count = VORN_TEXT("展開図は %1 種類あります。");
  static constexpr const char* Net = VORN_TEXT("展開図 %1");
  static constexpr const char* PageOf = VORN_TEXT("%1 / %2 ページ");
  static constexpr const char* Previous = VORN_TEXT("前のページ");
  static constexpr const char* Next = VORN_TEXT("次のページ");
  static constexpr const char* Number = VORN_TEXT("番号");
  static constexpr const char* Go = VORN_TEXT("表示");
  static constexpr const char* Random = VORN_TEXT("ランダムに選ぶ");
  // The net the program draws when none is chosen (NetNumber 0).
  static constexpr const char* Designed = VORN_TEXT("いつもの展開図");
  static constexpr const char* Chosen = VORN_TEXT("選んでいる展開図: %1");
};
