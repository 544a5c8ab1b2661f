// A flood fill paints exactly its 4-connected region and allocates nothing,
// whatever the region's shape: every operator new in this program is
// counted while fills run. Found by the soak: a frame refilling the cross
// hatch of earlier faces (its centre on a hatch line) outgrew the fill's seed
// stack and allocated in the middle of the run.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "CanvasTestUtil.h"
#include "CountingNew.h"

namespace {

// The region a fill from (x, y) should paint, by a plain search.
std::vector<bool> Region(const TCanvas& c, std::int32_t x, std::int32_t y, TColor key, bool surface) {
  const std::int32_t w = c.Width(), h = c.Height();
  std::vector<bool> in(static_cast<std::size_t>(w * h), false);
  auto open = [&](std::int32_t px, std::int32_t py) {
    return px >= 0 && py >= 0 && px < w && py < h && !in[static_cast<std::size_t>(py * w + px)] &&
           (c.Pixel(px, py) == key) == surface;
  };
  std::vector<TPoint> todo;
  if (open(x, y)) todo.push_back({x, y}), in[static_cast<std::size_t>(y * w + x)] = true;
  while (!todo.empty()) {
    const TPoint p = todo.back();
    todo.pop_back();
    for (const TPoint n : {TPoint{p.X - 1, p.Y}, TPoint{p.X + 1, p.Y}, TPoint{p.X, p.Y - 1}, TPoint{p.X, p.Y + 1}})
      if (open(n.X, n.Y)) todo.push_back(n), in[static_cast<std::size_t>(n.Y * w + n.X)] = true;
  }
  return in;
}

// Refilling a hatch grid: the region is the network of hatch lines, one
// seed per line crossing every row.
TEST(FillAllocations, NoneWhenRefillingAHatchGrid) {
  for (const TBrushStyle hatch : {TBrushStyle::Cross, TBrushStyle::Vertical, TBrushStyle::DiagCross}) {
    TCanvas c(525, 500);
    Fill(c, clBlack);
    c.Brush.SetColor(0x00FFFF);
    c.Brush.SetStyle(hatch);
    c.FillRect(c.ClipRect());
    const std::int32_t x = 8, y = hatch == TBrushStyle::DiagCross ? 8 : 0;  // on a hatch line
    ASSERT_EQ(c.Pixel(x, y), 0x00FFFFu);
    const std::vector<bool> region = Region(c, x, y, 0x00FFFF, true);
    c.Brush.SetColor(0x0000FF);
    c.Brush.SetStyle(TBrushStyle::Solid);
    const long before = AllocationCount();
    c.FloodFill(x, y, 0x00FFFF, TFillStyle::Surface);
    EXPECT_EQ(AllocationCount() - before, 0) << "hatch " << static_cast<int>(hatch);
    for (std::int32_t py = 0; py < c.Height(); ++py)
      for (std::int32_t px = 0; px < c.Width(); ++px)
        ASSERT_EQ(c.Pixel(px, py) == 0x0000FF, region[static_cast<std::size_t>(py * c.Width() + px)])
            << "hatch " << static_cast<int>(hatch) << ", pixel " << px << ", " << py;
  }
}

// Random pictures of two colours, dense enough for ragged regions with many
// runs per row; fills of both styles at random points.
TEST(FillAllocations, NoneAndExactRegionsOnRandomPictures) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 60; ++round) {
    TCanvas c(97, 61);
    const int percent = 35 + round % 30;
    for (std::int32_t y = 0; y < c.Height(); ++y)
      for (std::int32_t x = 0; x < c.Width(); ++x)
        c.SetPixel(x, y, static_cast<int>(rng() % 100) < percent ? clBlack : clWhite);
    const std::int32_t x = static_cast<std::int32_t>(rng() % 97), y = static_cast<std::int32_t>(rng() % 61);
    const bool surface = round % 2 == 0;
    const TColor key = surface ? c.Pixel(x, y) : clBlack;
    const std::vector<bool> region = Region(c, x, y, key, surface);
    std::vector<TColor> before;
    for (std::int32_t py = 0; py < c.Height(); ++py)
      for (std::int32_t px = 0; px < c.Width(); ++px) before.push_back(c.Pixel(px, py));
    c.Brush.SetColor(0x00FF00);
    const long allocations = AllocationCount();
    c.FloodFill(x, y, key, surface ? TFillStyle::Surface : TFillStyle::Border);
    EXPECT_EQ(AllocationCount() - allocations, 0) << "round " << round;
    for (std::int32_t py = 0; py < c.Height(); ++py)
      for (std::int32_t px = 0; px < c.Width(); ++px) {
        const auto i = static_cast<std::size_t>(py * c.Width() + px);
        ASSERT_EQ(c.Pixel(px, py), region[i] ? 0x00FF00u : before[i])
            << "round " << round << ", fill at " << x << ", " << y << ", pixel " << px << ", " << py;
      }
  }
}

// The plain fill makes its marks and seed stack when the bitmap's size
// changed; when memory runs out between the two, the next fill makes both
// again instead of marking a large bitmap beside a small stack.
TEST(FillAllocations, ThePlainFillRecoversFromAFailedStart) {
  TCanvas plain(4, 4), fast(200, 200);
  plain.UseReferenceRoutines(true);
  plain.FloodFill(0, 0, clWhite, TFillStyle::Surface);
  plain.Resize(200, 200);
  for (TCanvas* c : {&plain, &fast}) {
    Fill(*c, clBlack);
    for (std::int32_t y = 0; y < 200; y += 2)
      for (std::int32_t x = 0; x < 200; x += 2) c->SetPixel(x, y, clWhite);  // a region with many seeds
    c->Brush.SetColor(0x00FF00);
  }
  FailAllocation(2);  // the seed stack, after the marks
  EXPECT_THROW(plain.FloodFill(1, 1, clBlack, TFillStyle::Surface), std::bad_alloc);
  FailAllocation(0);
  for (TCanvas* c : {&plain, &fast}) c->FloodFill(1, 1, clBlack, TFillStyle::Surface);
  for (std::int32_t y = 0; y < 200; ++y)
    for (std::int32_t x = 0; x < 200; ++x) ASSERT_EQ(plain.Pixel(x, y), fast.Pixel(x, y)) << x << ", " << y;
}

}  // namespace
