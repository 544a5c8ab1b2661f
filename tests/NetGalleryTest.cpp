// The gallery's pages of nets: how many a page and pages a solid, the
// numbers in order, every corner inside its cell and clear of its margin,
// the faces of edge one all scaled alike; a random page reproducible and of
// different nets; bad pages and cells refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "NetGallery.h"
#include "NetTrees.h"
#include "RunErrors.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

struct TGalleryCase {
  int SolidNo;
  int Faces, CornersPerFace;
  int Pages;
  int OnLastPage;
};

// 43 380 = 3 615 pages of 12.
const TGalleryCase Cases[] = {
    {1, 4, 3, 1, 2}, {2, 6, 4, 1, 11}, {3, 8, 3, 1, 11}, {4, 12, 5, 3615, 12}, {5, 20, 3, 3615, 12}};

// The sanitizer build, some ten times slower, lists the big solids in the
// nets' own tests only (NetTreesTest.cpp) and the dodecahedron here once.
std::vector<TGalleryCase> Checked() {
  std::vector<TGalleryCase> cases;
  for (const TGalleryCase& c : Cases)
    if (!Sanitized || c.Pages == 1) cases.push_back(c);
  return cases;
}

// Every corner inside the cell less its margin; all the faces' sides of one
// length (each net is scaled as a whole) and the net touching the margin on
// two opposite sides at least (fitted, not merely inside).
void ExpectFitted(const TNetThumb& Thumb, const TGalleryCase& c, double Cell, double Margin) {
  SCOPED_TRACE("solid " + std::to_string(c.SolidNo) + " net " + std::to_string(Thumb.Number));
  ASSERT_EQ(Thumb.CornersPerFace, c.CornersPerFace);
  ASSERT_EQ(Thumb.Corners.size(), static_cast<std::size_t>(c.Faces * c.CornersPerFace));
  double left = Cell, right = 0, top = Cell, bottom = 0;
  for (const TPoint2D& p : Thumb.Corners) {
    EXPECT_GE(p.X, Margin - 1e-9);
    EXPECT_LE(p.X, Cell - Margin + 1e-9);
    EXPECT_GE(p.Y, Margin - 1e-9);
    EXPECT_LE(p.Y, Cell - Margin + 1e-9);
    left = std::min(left, p.X), right = std::max(right, p.X), top = std::min(top, p.Y), bottom = std::max(bottom, p.Y);
  }
  const double room = Cell - 2 * Margin;
  EXPECT_TRUE(std::abs(right - left - room) < 1e-9 || std::abs(bottom - top - room) < 1e-9);
  const std::size_t n = static_cast<std::size_t>(c.CornersPerFace);
  const double side = std::hypot(Thumb.Corners[1].X - Thumb.Corners[0].X, Thumb.Corners[1].Y - Thumb.Corners[0].Y);
  for (std::size_t f = 0; f < Thumb.Corners.size(); f += n) {
    double area = 0;
    for (std::size_t k = 0; k < n; ++k) {
      const TPoint2D a = Thumb.Corners[f + k], b = Thumb.Corners[f + (k + 1) % n];
      EXPECT_NEAR(std::hypot(b.X - a.X, b.Y - a.Y), side, 1e-9);
      area += a.X * b.Y - b.X * a.Y;
    }
    // Counter-clockwise as seen, with y down: a negative signed area.
    EXPECT_LT(area, 0) << "face " << f / n;
  }
}

TEST(NetGallery, PagesHoldEveryNetInOrderFittedInItsCell) {
  constexpr double cell = 120, margin = 6;
  for (const TGalleryCase& c : Checked()) {
    ASSERT_EQ(NetGalleryPages(c.SolidNo), c.Pages) << "solid " << c.SolidNo;
    const TNetGalleryPage first = NetGalleryPage(c.SolidNo, 0, cell, margin);
    const TNetGalleryPage last = NetGalleryPage(c.SolidNo, c.Pages - 1, cell, margin);
    EXPECT_EQ(first.Nets.size(), static_cast<std::size_t>(std::min(NetCount(c.SolidNo), NetGalleryPageSize)));
    EXPECT_EQ(last.Nets.size(), static_cast<std::size_t>(c.OnLastPage));
    for (const TNetGalleryPage* page : {&first, &last}) {
      EXPECT_EQ(page->SolidNo, c.SolidNo);
      EXPECT_EQ(page->Pages, c.Pages);
      EXPECT_EQ(page->NetCount, NetCount(c.SolidNo));
      EXPECT_FALSE(page->Random);
      for (std::size_t k = 0; k < page->Nets.size(); ++k) {
        const int number = page->Page * NetGalleryPageSize + static_cast<int>(k) + 1;
        EXPECT_EQ(page->Nets[k].Number, number);
        EXPECT_EQ(NetGalleryPageOf(c.SolidNo, number), page->Page);
        ExpectFitted(page->Nets[k], c, cell, margin);
      }
    }
    EXPECT_EQ(last.Nets.back().Number, NetCount(c.SolidNo));
  }
}

TEST(NetGallery, ARandomPageIsTheSameForItsSeedAndOfDifferentNets) {
  // The dodecahedron in both builds; the small solids give all their nets.
  for (const TGalleryCase& c : {Cases[0], Cases[1], Cases[3]}) {
    for (const std::uint32_t seed : {0u, 1u, 20270104u, 0xFFFFFFFFu}) {
      SCOPED_TRACE("solid " + std::to_string(c.SolidNo) + " seed " + std::to_string(seed));
      const TNetGalleryPage page = RandomNetGalleryPage(c.SolidNo, seed, 80);
      const TNetGalleryPage again = RandomNetGalleryPage(c.SolidNo, seed, 80);
      EXPECT_TRUE(page.Random);
      ASSERT_EQ(page.Nets.size(), static_cast<std::size_t>(std::min(NetCount(c.SolidNo), NetGalleryPageSize)));
      std::set<int> numbers;
      for (std::size_t k = 0; k < page.Nets.size(); ++k) {
        EXPECT_EQ(page.Nets[k].Number, again.Nets[k].Number);
        EXPECT_GE(page.Nets[k].Number, 1);
        EXPECT_LE(page.Nets[k].Number, NetCount(c.SolidNo));
        EXPECT_TRUE(numbers.insert(page.Nets[k].Number).second) << page.Nets[k].Number;
        ExpectFitted(page.Nets[k], c, 80, 0);
      }
    }
    // Another seed, another page (for the big solid: all twelve alike by chance
    // would be one in far more than a million).
    if (c.Pages > 1) {
      std::vector<int> a, b;
      for (const TNetThumb& t : RandomNetGalleryPage(c.SolidNo, 1, 80).Nets) a.push_back(t.Number);
      for (const TNetThumb& t : RandomNetGalleryPage(c.SolidNo, 2, 80).Nets) b.push_back(t.Number);
      EXPECT_NE(a, b);
    }
  }
}

TEST(NetGallery, AThumbIsOnePathOfItsFacesWithoutStyle) {
  const TNetThumb thumb = NetThumbOf(2, 3, 100, 5);
  const std::string svg = NetThumbSvg(thumb, 100);
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100.00 100.00\">", 0), 0u) << svg;
  EXPECT_EQ(svg.find("style"), std::string::npos);
  EXPECT_EQ(std::count(svg.begin(), svg.end(), 'M'), 6);
  EXPECT_EQ(std::count(svg.begin(), svg.end(), 'Z'), 6);
  EXPECT_EQ(std::count(svg.begin(), svg.end(), 'L'), 18);
  EXPECT_EQ(svg.find(','), std::string::npos);
}

TEST(NetGallery, RefusesPagesNumbersAndCellsOutOfRange) {
  struct TBad {
    int SolidNo, Page;
    double Cell, Margin;
  };
  const TBad bad[] = {{0, 0, 100, 0}, {6, 0, 100, 0}, {2, 1, 100, 0}, {2, -1, 100, 0},
                      {2, 0, 10, 5}, {2, 0, 0, 0},  {2, 0, NAN, 0},  {2, 0, 100, -1}};
  for (const TBad& b : bad)
    EXPECT_THROW(NetGalleryPage(b.SolidNo, b.Page, b.Cell, b.Margin), ERangeError)
        << b.SolidNo << " " << b.Page << " " << b.Cell << " " << b.Margin;
  EXPECT_THROW(NetGalleryPageOf(2, 0), ERangeError);
  EXPECT_THROW(NetGalleryPageOf(2, 12), ERangeError);
  EXPECT_THROW(NetThumbOf(1, 3, 100), ERangeError);
  EXPECT_THROW(RandomNetGalleryPage(7, 1, 100), ERangeError);
}

}  // namespace
