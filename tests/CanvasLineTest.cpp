// Lines on the canvas: end pixels, pen modes, clipping, dashes and gaps.
#include <gtest/gtest.h>

#include <random>

#include "CanvasTestUtil.h"
#include "LineRaster.h"
#include "PixelOps.h"

namespace {

constexpr TColor Red = 0x0000FF, Blue = 0xFF0000, Grey = 0x404040;

struct LineCase {
  TPoint From, To;
};

void PrintTo(const LineCase& l, std::ostream* os) {
  *os << "(" << l.From.X << "," << l.From.Y << ")-(" << l.To.X << "," << l.To.Y << ")";
}

class LineOctants : public ::testing::TestWithParam<LineCase> {};

// One row per octant and axis: the start pixel is drawn, the end pixel is
// not, and a one-pixel line has exactly max(|dx|, |dy|) pixels, connected.
TEST_P(LineOctants, ThinPenLeavesEndPixelOut) {
  const auto [from, to] = GetParam();
  TCanvas c(40, 40);
  Fill(c, clBlack);
  c.Pen.SetColor(Red);
  c.MoveTo(from.X, from.Y);
  c.LineTo(to.X, to.Y);
  EXPECT_EQ(c.Pixel(from.X, from.Y), Red);
  EXPECT_EQ(c.Pixel(to.X, to.Y), clBlack);
  const PixelSet drawn = PixelsNot(c, clBlack);
  EXPECT_EQ(static_cast<std::int64_t>(drawn.size()),
            std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)));
  EXPECT_EQ(c.PenPos(), to);
}

INSTANTIATE_TEST_SUITE_P(Canvas, LineOctants,
                         ::testing::Values(LineCase{{20, 20}, {35, 24}}, LineCase{{20, 20}, {24, 35}},
                                           LineCase{{20, 20}, {16, 35}}, LineCase{{20, 20}, {5, 24}},
                                           LineCase{{20, 20}, {5, 16}}, LineCase{{20, 20}, {16, 5}},
                                           LineCase{{20, 20}, {24, 5}}, LineCase{{20, 20}, {35, 16}},
                                           LineCase{{20, 20}, {35, 20}}, LineCase{{20, 20}, {20, 2}},
                                           LineCase{{20, 20}, {33, 33}}, LineCase{{3, 3}, {3, 4}}));

TEST(CanvasLine, WidePenIncludesBothEndsAndZeroLengthDrawsNothing) {
  TCanvas c(40, 40);
  Fill(c, clBlack);
  c.Pen.SetColor(Red);
  c.Pen.SetWidth(3);
  c.MoveTo(10, 10);
  c.LineTo(30, 20);
  EXPECT_EQ(c.Pixel(10, 10), Red);
  EXPECT_EQ(c.Pixel(30, 20), Red);
  EXPECT_EQ(c.Pixel(31, 21), Red);  // the round end reaches past the centre line
  TCanvas d(40, 40);
  Fill(d, clBlack);
  d.Pen.SetWidth(5);
  d.MoveTo(10, 10);
  d.LineTo(10, 10);
  d.Pen.SetWidth(1);
  d.LineTo(10, 10);
  EXPECT_TRUE(PixelsNot(d, clBlack).empty());
}

TEST(CanvasLine, WidthsZeroAndOneDrawTheSameAndNegativeWidthIsIgnored) {
  TCanvas a(30, 30), b(30, 30);
  Fill(a, clBlack), Fill(b, clBlack);
  a.Pen.SetWidth(0);
  b.Pen.SetWidth(1);
  for (TCanvas* c : {&a, &b}) {
    c->Pen.SetColor(Red);
    c->MoveTo(2, 3);
    c->LineTo(27, 19);
  }
  EXPECT_EQ(FirstDifference(a, b), "");
  a.Pen.SetWidth(4);
  a.Pen.SetWidth(-1);
  EXPECT_EQ(a.Pen.Width(), 4);
}

// The 16 pen modes as a truth table on the 24 colour bits, checked through a
// real one-pixel line over a known pixel.
TEST(CanvasLine, PenModeTruthTable) {
  const std::uint32_t P = 0x00F0CC, D = 0x3C5A0F, N = 0xFFFFFF;
  const std::uint32_t expected[16] = {
      0, N, D, ~D & N, P, ~P & N, (P | ~D) & N, P & ~D,
      (~P | D) & N, ~P & D, P | D, ~(P | D) & N, P & D, ~(P & D) & N, P ^ D, ~(P ^ D) & N};
  for (int m = 0; m < PenModeCount; ++m) {
    TCanvas c(4, 1);
    Fill(c, D);
    c.Pen.SetColor(P);
    c.Pen.SetMode(PenModeOf(m));
    c.MoveTo(0, 0);
    c.LineTo(1, 0);
    EXPECT_EQ(c.Pixel(0, 0), expected[m]) << "mode " << m;
    EXPECT_EQ(c.Pixel(1, 0), D) << "mode " << m;
    EXPECT_EQ(CombinePixel(PenModeOf(m), P, D), expected[m]) << "mode " << m;
  }
}

// Xor applied twice to a pixel would undo itself: after one LineTo in xor
// mode, every pixel a copy-mode line covers is flipped, and no other.
TEST(CanvasLine, EachPixelOfOneLineIsCombinedOnce) {
  for (const std::int32_t width : {1, 2, 3, 4, 7, 12}) {
    for (const LineCase& l : {LineCase{{5, 5}, {50, 17}}, LineCase{{40, 3}, {31, 55}},
                              LineCase{{-6, 30}, {70, 29}}, LineCase{{10, 50}, {50, 10}}}) {
      TCanvas copy(60, 60), xored(60, 60);
      Fill(copy, Grey), Fill(xored, Grey);
      for (TCanvas* c : {&copy, &xored}) {
        c->Pen.SetColor(Blue);
        c->Pen.SetWidth(width);
        c->MoveTo(l.From.X, l.From.Y);
      }
      xored.Pen.SetMode(TPenMode::Xor);
      copy.LineTo(l.To.X, l.To.Y);
      xored.LineTo(l.To.X, l.To.Y);
      for (std::int32_t y = 0; y < 60; ++y)
        for (std::int32_t x = 0; x < 60; ++x) {
          const bool covered = copy.Pixel(x, y) == Blue;
          ASSERT_EQ(xored.Pixel(x, y), covered ? (Grey ^ Blue) : Grey)
              << "width " << width << " at (" << x << ", " << y << ")";
        }
    }
  }
}

// Clipping never changes which pixels a line sets: the same lines drawn on a
// small canvas and, shifted, on a large one agree wherever the small one is.
TEST(CanvasLine, ClippedLineEqualsUnclippedInsideTheBitmap) {
  std::mt19937 rng(20261215);
  std::uniform_int_distribution<std::int32_t> coord(-80, 180);
  std::uniform_int_distribution<std::int32_t> widths(0, 9);
  constexpr std::int32_t Off = 200;
  for (int n = 0; n < 400; ++n) {
    const TPoint a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)};
    const std::int32_t width = widths(rng);
    TCanvas small(100, 100), large(500, 500);
    Fill(small, clBlack), Fill(large, clBlack);
    small.Pen.SetColor(Red), large.Pen.SetColor(Red);
    small.Pen.SetWidth(width), large.Pen.SetWidth(width);
    small.MoveTo(a.X, a.Y), small.LineTo(b.X, b.Y);
    large.MoveTo(a.X + Off, a.Y + Off), large.LineTo(b.X + Off, b.Y + Off);
    for (std::int32_t y = 0; y < 100; ++y)
      for (std::int32_t x = 0; x < 100; ++x)
        ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + Off, y + Off))
            << "line (" << a.X << ", " << a.Y << ") - (" << b.X << ", " << b.Y << ") width "
            << width << " at (" << x << ", " << y << ")";
  }
}

// Lines between points near the ends of the 32-bit range: the visible pixels
// are exactly those of the closed form, worked out here independently.
TEST(CanvasLine, FarLinesSetExactlyTheirVisiblePixels) {
  __extension__ typedef __int128 Int128;
  const std::int32_t M = 2147483647;
  const LineCase cases[] = {{{-M, 37}, {M, 61}},    {{-M, -M}, {M, M}},     {{M, -M}, {-M, M}},
                            {{50, -M}, {47, M}},    {{-M, 10}, {M - 1, 11}}, {{-M + 5, -M}, {M, M - 7}},
                            {{-M, 999}, {60, -999}}};
  for (const auto& [from, to] : cases) {
    TCanvas c(120, 100);
    Fill(c, clBlack);
    c.Pen.SetColor(Red);
    c.MoveTo(from.X, from.Y);
    c.LineTo(to.X, to.Y);
    const Int128 dx = Int128{to.X} - from.X, dy = Int128{to.Y} - from.Y;
    const Int128 adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const Int128 amaj = xMajor ? adx : ady, amin = xMajor ? ady : adx;
    PixelSet expected;
    // Walk the visible stretch of the major axis only.
    const std::int32_t span = xMajor ? 120 : 100;
    for (std::int32_t m = 0; m < span; ++m) {
      const Int128 start = xMajor ? from.X : from.Y;
      const int smaj = (xMajor ? dx : dy) < 0 ? -1 : 1, smin = (xMajor ? dy : dx) < 0 ? -1 : 1;
      const Int128 i = (m - start) * smaj;
      if (i < 0 || i >= amaj) continue;
      const Int128 k = (2 * i * amin + amaj) / (2 * amaj);
      const Int128 minor = Int128{xMajor ? from.Y : from.X} + smin * k;
      const Int128 x = xMajor ? m : minor, y = xMajor ? minor : m;
      if (x >= 0 && x < 120 && y >= 0 && y < 100)
        expected.insert({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
    }
    EXPECT_EQ(PixelsNot(c, clBlack), expected)
        << "(" << from.X << ", " << from.Y << ") - (" << to.X << ", " << to.Y << ")";
  }
}

// A polyline is its segments: the pen position carries each end to the next.
TEST(CanvasLine, PolylineEqualsItsSegments) {
  const TPoint pts[] = {{3, 4}, {40, 9}, {22, 38}, {3, 4}, {39, 39}};
  TCanvas poly(45, 45), segs(45, 45);
  Fill(poly, clBlack), Fill(segs, clBlack);
  poly.Pen.SetColor(Red), segs.Pen.SetColor(Red);
  poly.MoveTo(pts[0].X, pts[0].Y);
  for (std::size_t i = 1; i < std::size(pts); ++i) {
    poly.LineTo(pts[i].X, pts[i].Y);
    segs.MoveTo(pts[i - 1].X, pts[i - 1].Y);
    segs.LineTo(pts[i].X, pts[i].Y);
  }
  EXPECT_EQ(FirstDifference(poly, segs), "");
}

// Dotted gaps take the brush colour only while the brush is solid; a clear or
// hatch brush leaves them as they were.
TEST(CanvasLine, DottedGapsFollowTheBrush) {
  struct Row {
    TBrushStyle Brush;
    bool GapsPainted;
  };
  for (const Row r : {Row{TBrushStyle::Solid, true}, Row{TBrushStyle::Clear, false},
                      Row{TBrushStyle::DiagCross, false}, Row{TBrushStyle::Horizontal, false}}) {
    for (const TPenStyle style : {TPenStyle::Dot, TPenStyle::Dash, TPenStyle::DashDot, TPenStyle::DashDotDot}) {
      TCanvas c(80, 3);
      Fill(c, Grey);
      c.Brush.SetColor(clWhite);
      c.Brush.SetStyle(r.Brush);
      c.Pen.SetColor(Red);
      c.Pen.SetStyle(style);
      c.MoveTo(0, 1);
      c.LineTo(79, 1);
      int on = 0, gaps = 0, untouched = 0;
      for (std::int32_t x = 0; x < 79; ++x) {
        const TColor p = c.Pixel(x, 1);
        on += p == Red, gaps += p == clWhite, untouched += p == Grey;
      }
      EXPECT_GT(on, 0);
      EXPECT_EQ(on + gaps + untouched, 79);
      EXPECT_EQ(gaps > 0, r.GapsPainted);
      EXPECT_EQ(untouched > 0, !r.GapsPainted);
      EXPECT_EQ(c.Pixel(79, 1), Grey);  // the end pixel stays out
    }
  }
}

TEST(CanvasLine, ClearPenDrawsNothingButMoves) {
  TCanvas c(20, 20);
  Fill(c, clBlack);
  c.Pen.SetStyle(TPenStyle::Clear);
  c.Pen.SetColor(Red);
  c.LineTo(15, 12);
  EXPECT_TRUE(PixelsNot(c, clBlack).empty());
  EXPECT_EQ(c.PenPos(), (TPoint{15, 12}));
}

}  // namespace

namespace {

// The scaled one-pixel pen: a band of `scale` one-pixel lines across the
// minor axis, each pixel combined once, its dots `scale` times longer, and
// clipped like the whole line.
TEST_P(LineOctants, ScaledThinPenIsABandOfThinLines) {
  const auto [from, to] = GetParam();
  const bool xMajor = std::abs(to.X - from.X) >= std::abs(to.Y - from.Y);
  for (const std::int32_t scale : {2, 3, 4}) {
    // Xor on black: a pixel combined twice would be black again.
    TCanvas band(40, 40), lines(40, 40);
    Fill(band, clBlack), Fill(lines, clBlack);
    band.Pen.SetColor(Red);
    band.Pen.SetMode(TPenMode::Xor);
    band.Pen.SetScale(scale);
    band.MoveTo(from.X, from.Y);
    band.LineTo(to.X, to.Y);
    lines.Pen.SetColor(Red);
    for (std::int32_t d = -(scale - 1) / 2; d <= scale / 2; ++d) {
      const TPoint shift = xMajor ? TPoint{0, d} : TPoint{d, 0};
      lines.MoveTo(from.X + shift.X, from.Y + shift.Y);
      lines.LineTo(to.X + shift.X, to.Y + shift.Y);
    }
    EXPECT_EQ(FirstDifference(band, lines), "") << "scale " << scale;
  }
}

TEST(CanvasLine, ScaledDotsAreLongerAndOnlyThinPensScale) {
  TCanvas c(60, 10);
  Fill(c, clBlack);
  c.Pen.SetColor(Red);
  c.Pen.SetStyle(TPenStyle::Dot);
  c.Pen.SetScale(2);
  c.MoveTo(0, 4);
  c.LineTo(48, 4);
  for (std::int32_t x = 0; x < 48; ++x)
    for (const std::int32_t y : {4, 5}) EXPECT_EQ(c.Pixel(x, y), x % 12 < 6 ? Red : clBlack) << x << "," << y;
  EXPECT_EQ(PixelsNot(c, clBlack).size(), 48u);

  // A wide pen draws as it does at scale 1; scales out of range are held.
  TCanvas a(40, 40), b(40, 40);
  for (TCanvas* w : {&a, &b}) {
    Fill(*w, clBlack);
    w->Pen.SetWidth(3);
    w->MoveTo(4, 5);
    w->LineTo(33, 21);
  }
  b.Pen.SetScale(3);
  b.MoveTo(4, 5);
  b.LineTo(33, 21);
  EXPECT_EQ(FirstDifference(a, b), "");
  b.Pen.SetScale(0);
  EXPECT_EQ(b.Pen.Scale(), 3);
  b.Pen.SetScale(1000);
  EXPECT_EQ(b.Pen.Scale(), TPen::MaxScale);
}

TEST(CanvasLine, ScaledThinPenClipsLikeTheWholeLine) {
  // Lines that leave the picture on every side, drawn on a small canvas and
  // on a large one holding it at (20, 20).
  const LineCase cases[] = {{{-15, 3}, {30, 9}}, {{5, -12}, {9, 30}}, {{22, 3}, {-9, 11}}, {{3, 25}, {6, -4}},
                            {{-5, -5}, {25, 25}}, {{0, 0}, {19, 0}}, {{19, 0}, {19, 19}}};
  for (const LineCase& l : cases) {
    TCanvas small(20, 20), large(60, 60);
    for (TCanvas* c : {&small, &large}) {
      Fill(*c, clBlack);
      c->Pen.SetColor(Red);
      c->Pen.SetStyle(TPenStyle::DashDot);
      c->Pen.SetScale(3);
    }
    small.MoveTo(l.From.X, l.From.Y);
    small.LineTo(l.To.X, l.To.Y);
    large.MoveTo(l.From.X + 20, l.From.Y + 20);
    large.LineTo(l.To.X + 20, l.To.Y + 20);
    for (std::int32_t y = 0; y < 20; ++y)
      for (std::int32_t x = 0; x < 20; ++x)
        ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + 20, y + 20)) << x << "," << y << " of " << ::testing::PrintToString(l);
    const TRect changed = small.TakeChangedRect();
    for (const auto& [x, y] : PixelsNot(small, clBlack))
      EXPECT_TRUE(x >= changed.Left && x < changed.Right && y >= changed.Top && y < changed.Bottom) << x << "," << y;
  }
}

}  // namespace
