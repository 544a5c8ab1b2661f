// The canvas's fast paths draw exactly what its plain reference routines
// draw: seeded random cases on two canvases, one drawing each way; a
// failing case is printed so that it can become a table row.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "CanvasTestUtil.h"
#include "FillBounds.h"
#include "RowCheck.h"

namespace {

// Two canvases with the same random picture, one drawing with the fast
// paths and one with the reference routines.
struct TCanvasPair {
  TCanvas Fast, Reference;

  TCanvasPair(std::int32_t width, std::int32_t height, std::mt19937& rng) : Fast(width, height), Reference(width, height) {
    Reference.UseReferenceRoutines(true);
    // A few colours in patches, so that pen modes meet varied pixels and
    // fills find ragged regions.
    const TColor palette[4] = {clBlack, 0x0000FF, 0x123456, clWhite};
    for (std::int32_t y = 0; y < height; ++y)
      for (std::int32_t x = 0; x < width; ++x) {
        const TColor c = palette[rng() % 8 < 5 ? static_cast<std::uint32_t>(x / 7 + y / 5) % 2 : rng() % 4];
        Fast.SetPixel(x, y, c), Reference.SetPixel(x, y, c);
      }
    Fast.TakeChangedRect(), Reference.TakeChangedRect();
  }

  // Where the two differ in pixels or in the changed rectangle, or a pixel
  // word that is not opaque, as text; empty when all is well.
  std::string Difference() {
    std::string d = FirstDifference(Fast, Reference);
    for (const TCanvas* c : {&Fast, &Reference})
      for (std::int32_t y = 0; d.empty() && y < c->Height(); ++y)
        for (std::int32_t x = 0; x < c->Width(); ++x)
          if ((c->ScanLine(y)[x] >> 24) != 0xFF) {
            d = "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") has the top byte " +
                std::to_string(c->ScanLine(y)[x] >> 24);
            break;
          }
    const TRect a = Fast.TakeChangedRect(), b = Reference.TakeChangedRect();
    if (d.empty() && !(a == b)) {
      std::ostringstream os;
      os << "changed rect (" << a.Left << ", " << a.Top << ", " << a.Right << ", " << a.Bottom << ") vs ("
         << b.Left << ", " << b.Top << ", " << b.Right << ", " << b.Bottom << ")";
      d = os.str();
    }
    return d;
  }
};

struct TLineCase {
  std::int32_t Width, Height;
  TPoint From, To;
  std::int32_t PenWidth;
  TPenMode Mode;
  TPenStyle Style;
  TBrushStyle Brush;
};

std::string Describe(const TLineCase& l) {
  std::ostringstream os;
  os << "canvas " << l.Width << "x" << l.Height << ", line (" << l.From.X << ", " << l.From.Y << ") - (" << l.To.X
     << ", " << l.To.Y << "), width " << l.PenWidth << ", mode " << static_cast<int>(l.Mode) << ", style "
     << static_cast<int>(l.Style) << ", brush " << static_cast<int>(l.Brush);
  return os.str();
}

// Coordinates mostly in and around the picture, where the fast paths and
// their limits lie, sometimes far away.
std::int32_t RandomCoordinate(std::mt19937& rng, std::int32_t size) {
  switch (rng() % 8) {
    case 0: return static_cast<std::int32_t>(rng());
    case 1: return static_cast<std::int32_t>(rng() % 2001) - 1000;
    case 2: return static_cast<std::int32_t>(rng() % 7) - 3 + (rng() % 2 ? size : 0);
    default: return static_cast<std::int32_t>(rng() % static_cast<std::uint32_t>(size + 8)) - 4;
  }
}

// Hosts show the pixel words as they are: Qt's RGB32, 0xFFRRGGBB, while
// colours in and out of the canvas keep red in the low byte.
TEST(CanvasPixels, WordsAreInTheDisplaysOrder) {
  TCanvas c(3, 1);
  c.SetPixel(0, 0, 0x0000FF);  // red
  c.SetPixel(1, 0, 0x123456);
  EXPECT_EQ(c.ScanLine(0)[0], 0xFFFF0000u);
  EXPECT_EQ(c.ScanLine(0)[1], 0xFF563412u);
  EXPECT_EQ(c.ScanLine(0)[2], 0xFFFFFFFFu);  // a new canvas is white
  EXPECT_EQ(c.Pixel(1, 0), 0x123456u);
}

TEST(CanvasFastPaths, LinesDrawWhatTheReferenceDraws) {
  std::mt19937 rng(1401);
  const std::int32_t widths[] = {0, 1, 1, 2, 2, 2, 3};
  for (int round = 0; round < 1500; ++round) {
    const std::int32_t w = 1 + static_cast<std::int32_t>(rng() % 48), h = 1 + static_cast<std::int32_t>(rng() % 48);
    TCanvasPair pair(w, h, rng);
    for (int n = 0; n < 6; ++n) {
      const TLineCase l{w,
                        h,
                        {RandomCoordinate(rng, w), RandomCoordinate(rng, h)},
                        {RandomCoordinate(rng, w), RandomCoordinate(rng, h)},
                        widths[rng() % std::size(widths)],
                        static_cast<TPenMode>(rng() % PenModeCount),
                        static_cast<TPenStyle>(rng() % PenStyleCount),
                        rng() % 2 ? TBrushStyle::Solid : static_cast<TBrushStyle>(rng() % BrushStyleCount)};
      const TColor pen = static_cast<TColor>(rng() & 0xFFFFFF), gap = static_cast<TColor>(rng() & 0xFFFFFF);
      for (TCanvas* c : {&pair.Fast, &pair.Reference}) {
        c->Pen.SetWidth(l.PenWidth);
        c->Pen.SetMode(l.Mode);
        c->Pen.SetStyle(l.Style);
        c->Pen.SetColor(pen);
        c->Brush.SetColor(gap);
        c->Brush.SetStyle(l.Brush);
        c->MoveTo(l.From.X, l.From.Y);
        c->LineTo(l.To.X, l.To.Y);
      }
      const std::string d = pair.Difference();
      ASSERT_EQ(d, "") << "round " << round << ": " << Describe(l);
    }
  }
}

struct TFillCase {
  std::int32_t Width, Height;
  TPoint At;
  TColor Key;
  TFillStyle Style;
  TBrushStyle Brush;
  TColor BrushColor;
  bool Bounded;
};

std::string Describe(const TFillCase& f) {
  std::ostringstream os;
  os << "canvas " << f.Width << "x" << f.Height << ", fill at (" << f.At.X << ", " << f.At.Y << ") key " << std::hex
     << f.Key << " brush colour " << f.BrushColor << std::dec << ", style " << static_cast<int>(f.Style) << ", brush "
     << static_cast<int>(f.Brush) << (f.Bounded ? ", bounded" : "");
  return os.str();
}

// Fills of both styles with every brush over ragged pictures, one after the
// other on the same pair (later fills meet the marks of earlier ones), some
// kept inside a random outline; now and then a clear of the whole picture.
TEST(CanvasFastPaths, FillsPaintWhatTheReferencePaints) {
  std::mt19937 rng(1402);
  TFillBounds bounds;
  for (int round = 0; round < 300; ++round) {
    const std::int32_t w = 1 + static_cast<std::int32_t>(rng() % 90), h = 1 + static_cast<std::int32_t>(rng() % 70);
    TCanvasPair pair(w, h, rng);
    for (int n = 0; n < 12; ++n) {
      TFillCase f{w,
                  h,
                  {RandomCoordinate(rng, w), RandomCoordinate(rng, h)},
                  0,
                  rng() % 3 ? TFillStyle::Surface : TFillStyle::Border,
                  static_cast<TBrushStyle>(rng() % BrushStyleCount),
                  rng() % 3 ? 0x00FF00u : pair.Fast.Pixel(f.At.X, f.At.Y),
                  rng() % 3 == 0};
      f.Key = rng() % 4 ? pair.Fast.Pixel(f.At.X, f.At.Y) : clWhite;
      if (f.Bounded) {
        TPoint corners[4];
        const auto count = 1 + rng() % 4;
        for (std::size_t k = 0; k < count; ++k) corners[k] = {RandomCoordinate(rng, w), RandomCoordinate(rng, h)};
        bounds.SetConvexOutline(corners, count, static_cast<std::int32_t>(rng() % 3), h);
      }
      for (TCanvas* c : {&pair.Fast, &pair.Reference}) {
        c->Brush.SetColor(f.BrushColor);
        c->Brush.SetStyle(f.Brush);
        c->FloodFill(f.At.X, f.At.Y, f.Key, f.Style, f.Bounded ? &bounds : nullptr);
      }
      ASSERT_EQ(pair.Difference(), "") << "round " << round << ", fill " << n << ": " << Describe(f);
      if (rng() % 8 == 0) {
        const TColor clear = rng() % 2 ? clBlack : static_cast<TColor>(rng() & 0xFFFFFF);
        Fill(pair.Fast, clear), Fill(pair.Reference, clear);
        pair.Fast.TakeChangedRect(), pair.Reference.TakeChangedRect();
      }
    }
  }
}

// More fills than there are marks, with no clear between them: the marks
// are wiped and taken again, and every fill still ends.
TEST(CanvasFastPaths, FillsOutlastTheirMarks) {
  std::mt19937 rng(1403);
  TCanvasPair pair(40, 30, rng);
  for (int n = 0; n < 700; ++n) {
    const TPoint at{static_cast<std::int32_t>(rng() % 40), static_cast<std::int32_t>(rng() % 30)};
    const TColor key = pair.Fast.Pixel(at.X, at.Y);
    const TBrushStyle brush = n % 3 == 0 ? TBrushStyle::Solid : TBrushStyle::Cross;
    const TColor colour = n % 2 ? key : static_cast<TColor>(rng() & 0xFFFFFF);
    for (TCanvas* c : {&pair.Fast, &pair.Reference}) {
      c->Brush.SetColor(colour);
      c->Brush.SetStyle(brush);
      c->FloodFill(at.X, at.Y, key, TFillStyle::Surface);
    }
    ASSERT_EQ(pair.Difference(), "") << "fill " << n << " at (" << at.X << ", " << at.Y << ")";
  }
}

// A region whose rows split into more stretches than the fill's stack
// holds: a comb with a tooth every other column between two solid rows,
// every seventh tooth reaching the lower one. The stretches that
// find the stack full are found again over what was painted.
TEST(CanvasFastPaths, FillWiderThanItsStack) {
  const auto width = static_cast<std::int32_t>(2 * TCanvas::FillStackSegments + 101);
  std::mt19937 rng(1404);
  TCanvasPair pair(width, 6, rng);
  for (TCanvas* c : {&pair.Fast, &pair.Reference}) {
    Fill(*c, clBlack);
    for (std::int32_t x = 1; x < width; x += 2)
      for (std::int32_t y = 1; y < 5; ++y) c->SetPixel(x, y, clWhite);
    for (std::int32_t x = 0; x < width; x += 2) c->SetPixel(x, 4, (x / 2) % 7 == 0 ? clBlack : clWhite);
    c->TakeChangedRect();
    c->Brush.SetColor(0x00FF00);
    c->Brush.SetStyle(TBrushStyle::Vertical);
    c->FloodFill(0, 0, clBlack, TFillStyle::Surface);
  }
  EXPECT_EQ(pair.Difference(), "");
  const std::int32_t last = (width - 1) / 8 * 8;  // the last hatched column
  for (const std::int32_t y : {0, 3, 5}) EXPECT_EQ(pair.Fast.Pixel(last, y), 0x00FF00u) << "row " << y;
}

}  // namespace

namespace {

// Row checks: a walk over a large picture's rows, a new bitmap or a clear,
// asks every RowCheckRows rows, and one that stops it leaves the canvas as
// it was (a new size not taken).
int GRowsChecked = 0;
void StopAtTheThird() {
  if (++GRowsChecked == 3) throw std::runtime_error("stop");
}

TEST(RowCheck, ALongWalkAsksBetweenRowsAndAStopLeavesTheCanvas) {
  TCanvas canvas(10, 10);
  SetRowCheck(StopAtTheThird);
  GRowsChecked = 0;
  EXPECT_THROW(canvas.Resize(300, 1000), std::runtime_error);
  EXPECT_EQ(GRowsChecked, 3);
  EXPECT_EQ(canvas.Width(), 10);
  EXPECT_EQ(canvas.Height(), 10);
  SetRowCheck(nullptr);
  canvas.Resize(300, 1000);
  SetRowCheck(StopAtTheThird);
  GRowsChecked = 0;
  canvas.Brush.SetColor(clBlack);
  EXPECT_THROW(canvas.FillRect(canvas.ClipRect()), std::runtime_error);
  // Stopped after two checks' rows and before a third's.
  EXPECT_EQ(canvas.Pixel(0, 2 * RowCheckRows - 1), clBlack);
  EXPECT_NE(canvas.Pixel(0, 2 * RowCheckRows + 1), clBlack);
  SetRowCheck(nullptr);
  canvas.FillRect(canvas.ClipRect());
  EXPECT_EQ(canvas.Pixel(299, 999), clBlack);
}

}  // namespace
