// The two pieces of a cut on screen: the first is the one holding A; the
// piece kept alone is the cut with the part away hidden; both pieces cover
// what each draws alone; pulled apart, a piece's pixels move by its shift
// projected; the gap's run goes out to an edge and back with the clock; a
// link of a run stopped half-way brings back its very picture; and a gap or
// a run out of range is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "CanvasTestUtil.h"
#include "ChosenView.h"
#include "ColorCodes.h"
#include "CornerLetters.h"
#include "ExactCorners.h"
#include "FrameTestUtil.h"
#include "RunErrors.h"
#include "Section.h"

namespace {

struct TCutCase {
  int SolidNo;
  std::array<const char*, 3> Points;
};

// A cut of each solid that leaves two pieces of some size, and a plane
// through A.
constexpr TCutCase Cuts[] = {
    {1, {"AB:0.5", "C", "D"}}, {2, {"B", "D", "E"}},         {3, {"AB:0.5", "AC:0.5", "AD:0.5"}},
    {4, {"A", "C", "K"}},      {5, {"A", "C", "H"}},         {2, {"A", "C", "G"}},
};

std::string NameOf(const TCutCase& c) {
  return std::to_string(c.SolidNo) + ":" + c.Points[0] + "," + c.Points[1] + "," + c.Points[2];
}

TCutState CutOf(const TCutCase& c, TCutPieces Pieces = TCutPieces::AsCut, int ApartTenths = 0,
                TCutAway Away = TCutAway::Dotted) {
  TCutState cut{c.SolidNo, {}, 0, Away};
  for (std::size_t i = 0; i < 3; ++i) cut.Points[i] = ReadCutPoint(c.SolidNo, c.Points[i]).Point;
  cut.Pieces = Pieces;
  cut.ApartTenths = ApartTenths;
  return cut;
}

// A frame of the cut at the pose, on a viewer of its own.
struct TShown {
  int Lat = 33, Lon = 60;
  double Ratio = 1;
  int Fill = 0;
  bool Perspective = false;
};

void ShowCut(TFrameFixture& Viewer, const TCutState& Cut, const TShown& Shown) {
  Viewer.SetPixelRatio(Shown.Ratio);
  Viewer.SelectSolid(Cut.SolidNo);
  Viewer.View.PaintNo = static_cast<std::uint8_t>(Shown.Fill);
  if (Shown.Perspective) Viewer.Image.UsePerspective();
  Viewer.View.OrbitLat = Shown.Lat;
  Viewer.View.OrbitLon = Shown.Lon;
  Viewer.SetTasksBy([&](TTaskState& t) { t.Cut = Cut; });
  Viewer.Redraw();
}

constexpr TShown Poses[] = {
    {}, {120, 30, 1, 1}, {200, 300, 2, 2}, {77, 150, 1, 0, true}, {300, 10, 2, 1, true},
};

TEST(CutPieces, TheFirstPieceHoldsAOrTheFirstCornerOffThePlane) {
  for (const TCutCase& c : Cuts) {
    SCOPED_TRACE(NameOf(c));
    const TSection section = *SectionOfCut(CutOf(c));
    const TExactSolid& solid = ExactSolid(c.SolidNo);
    const TCornerLetters& letters = CornerLetters(c.SolidNo);
    char first = 0;
    double side = 0;
    for (char letter = 'A'; first == 0; ++letter) {
      side = Dot(section.Normal, solid.At(letters.VertexOf(letter))) - section.Offset;
      if (std::abs(side) > 1e-6) first = letter;
    }
    // A plane through A leaves it to the next corner off the plane.
    const bool throughA = std::any_of(c.Points.begin(), c.Points.end(), [](const char* p) { return p == std::string("A"); });
    EXPECT_EQ(first == 'A', !throughA);
    EXPECT_EQ(FirstPieceSide(section), side > 0 ? 1 : -1);
    // Each piece moves half the gap along the normal, away from the other.
    const TPoint3D shift = PieceShift(section, FirstPieceSide(section), 0.4);
    EXPECT_NEAR(std::sqrt(Dot(shift, shift)), 0.2 * solid.Edge, 1e-12);
    EXPECT_GT(Dot(shift, section.Normal) * side, 0);
  }
}

// The piece on the centre's side alone, together, is the cut as designed
// with the part cut away left out: pixel for pixel, at any pose and ratio.
TEST(CutPieces, ThePieceKeptAloneIsTheCutWithThePartAwayHidden) {
  for (const TCutCase& c : Cuts) {
    const TSection section = *SectionOfCut(CutOf(c));
    const bool keptFirst = FirstPieceSide(section) == (section.Offset >= 0 ? -1 : 1);
    for (const TShown& pose : Poses) {
      SCOPED_TRACE(NameOf(c) + " lat " + std::to_string(pose.Lat) + " ratio " + std::to_string(pose.Ratio));
      TFrameFixture alone(300, 200), hidden(300, 200);
      ShowCut(alone, CutOf(c, keptFirst ? TCutPieces::First : TCutPieces::Second), pose);
      ShowCut(hidden, CutOf(c, TCutPieces::AsCut, 0, TCutAway::Hidden), pose);
      EXPECT_EQ(FirstDifference(alone.Image.Canvas(), hidden.Image.Canvas()), "");
    }
  }
}

// Both pieces draw where one or the other draws alone (a face's hatch may
// stop at the other piece's lines), and unfilled nearly all of it: pulled
// apart or together alike.
TEST(CutPieces, BothPiecesCoverWhatEachDrawsAlone) {
  for (const TCutCase& c : Cuts)
    for (const int tenths : {0, 4, 10})
      for (const TShown& pose : Poses) {
        SCOPED_TRACE(NameOf(c) + " gap " + std::to_string(tenths) + " lat " + std::to_string(pose.Lat) + " fill " +
                     std::to_string(pose.Fill));
        TFrameFixture both(300, 200), first(300, 200), second(300, 200);
        ShowCut(both, CutOf(c, TCutPieces::Both, tenths), pose);
        ShowCut(first, CutOf(c, TCutPieces::First, tenths), pose);
        ShowCut(second, CutOf(c, TCutPieces::Second, tenths), pose);
        const PixelSet drawn = PixelsNot(both.Image.Canvas(), clBlack);
        PixelSet alone = PixelsNot(first.Image.Canvas(), clBlack);
        const PixelSet other = PixelsNot(second.Image.Canvas(), clBlack);
        alone.insert(other.begin(), other.end());
        EXPECT_TRUE(std::includes(alone.begin(), alone.end(), drawn.begin(), drawn.end()));
        // Unfilled, what one alone draws and both do not is only dots'
        // gaps, which the solid brush a piece alone may keep fills in its
        // colour (the designed frame's carry-over): never the section's.
        if (pose.Fill != 0) continue;
        int gaps = 0;
        for (const auto& [x, y] : alone)
          if (!drawn.contains({x, y})) {
            ++gaps;
            const TColor solid = CodeToColor(both.View.ColorNo);
            const TColor a = first.Image.Canvas().Pixel(x, y), b = second.Image.Canvas().Pixel(x, y);
            EXPECT_TRUE((a == solid || a == clBlack) && (b == solid || b == clBlack)) << x << "," << y;
          }
        EXPECT_LT(gaps, static_cast<int>(alone.size()) / 10);
      }
}

struct TBox {
  int Left = INT_MAX, Top = INT_MAX, Right = INT_MIN, Bottom = INT_MIN;
};

TBox BoxOf(const TCanvas& Canvas) {
  TBox box;
  for (const auto& [x, y] : PixelsNot(Canvas, clBlack)) {
    box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x);
    box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y);
  }
  return box;
}

// In parallel projection a piece pulled apart is the same picture moved by
// its shift projected (to a pixel, each line rounded on its own).
TEST(CutPieces, PulledApartAPieceMovesByItsShiftProjected) {
  for (const TCutCase& c : Cuts)
    for (const TCutPieces piece : {TCutPieces::First, TCutPieces::Second})
      for (const TShown& pose : {Poses[0], Poses[1], Poses[2]}) {
        SCOPED_TRACE(NameOf(c) + (piece == TCutPieces::First ? " first" : " second") + " lat " +
                     std::to_string(pose.Lat));
        TFrameFixture together(800, 800), apart(800, 800);
        ShowCut(together, CutOf(c, piece, 0), pose);
        ShowCut(apart, CutOf(c, piece, 6), pose);
        const TSection section = *SectionOfCut(CutOf(c));
        const double side = piece == TCutPieces::First ? FirstPieceSide(section) : -FirstPieceSide(section);
        const TPoint3D shift = PieceShift(section, side, 0.6);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        apart.Image.WorldToPlane(0, 0, 0, x0, y0);
        apart.Image.WorldToPlane(shift.X, shift.Y, shift.Z, x1, y1);
        std::int32_t px0 = 0, py0 = 0, px1 = 0, py1 = 0;
        apart.Image.PlaneToPixel(x0, y0, px0, py0);
        apart.Image.PlaneToPixel(x1, y1, px1, py1);
        const TBox a = BoxOf(together.Image.Canvas()), b = BoxOf(apart.Image.Canvas());
        const int dx = px1 - px0, dy = py1 - py0;
        EXPECT_NEAR(b.Left - a.Left, dx, 1);
        EXPECT_NEAR(b.Right - a.Right, dx, 1);
        EXPECT_NEAR(b.Top - a.Top, dy, 1);
        EXPECT_NEAR(b.Bottom - a.Bottom, dy, 1);
        EXPECT_GT(std::abs(dx) + std::abs(dy), 10);
      }
}

// The run pulls the pieces out to an edge and back, a tick at a time, and a
// tick back undoes a tick; still, the gap is its tenths.
TEST(CutPieces, TheGapsRunGoesOutToAnEdgeAndBackWithTheClock) {
  TFrameFixture viewer(200, 150);
  TCutState cut = CutOf(Cuts[1], TCutPieces::Both);
  ShowCutApartAt(cut, 0, 4);
  viewer.SelectSolid(2);
  viewer.SetTasksBy([&](TTaskState& t) { t.Cut = cut; });
  const double expected[] = {0.25, 0.5, 0.75, 1, 0.75, 0.5, 0.25, 0, 0.25};
  for (const double gap : expected) {
    viewer.Tick();
    EXPECT_DOUBLE_EQ(CutApartNow(*viewer.Tasks().Cut), gap);
  }
  viewer.TickBack();
  viewer.TickBack();
  EXPECT_DOUBLE_EQ(CutApartNow(*viewer.Tasks().Cut), 0.25);
  // Another solid shown: the cut, and its clock, wait.
  viewer.SelectSolid(3);
  viewer.Tick();
  EXPECT_DOUBLE_EQ(CutApartNow(*viewer.Tasks().Cut), 0.25);

  ShowCutApartAt(cut, 0.34, 0);
  EXPECT_EQ(cut.ApartTenths, 3);
  EXPECT_DOUBLE_EQ(CutApartNow(cut), 0.3);
  ShowCutApartAt(cut, 0.5, 10);
  EXPECT_DOUBLE_EQ(CutApartNow(cut), 0.5);  // a run goes on from the gap, widening
}

// A run stopped half-way: its link stands where it stands, with the very
// pixels; running, the link starts it where it started.
TEST(CutPieces, ALinkOfARunStoppedHalfWayBringsBackItsPicture) {
  for (const TCutCase& c : {Cuts[1], Cuts[3]}) {
    SCOPED_TRACE(NameOf(c));
    TFrameFixture shown(300, 200);
    TCutState cut = CutOf(c, TCutPieces::Second);
    ShowCutApartAt(cut, 0.2, 7);
    ShowCut(shown, cut, {});
    for (int tick = 0; tick < 5; ++tick) shown.Tick();
    shown.Redraw();
    TChosenView read;
    read.Solid = c.SolidNo - 1;
    ReadShownTasks(read, shown, true);
    const std::string link = LinkOfView(read);
    EXPECT_NE(link.find("cut-piece=2&cut-apart="), std::string::npos) << link;
    EXPECT_NE(link.find("&cut-apart-run=7"), std::string::npos) << link;
    TFrameFixture back(300, 200);
    back.SelectSolid(c.SolidNo);
    back.View = shown.View;
    SetChosenTasks(back, ViewOfLink(link), false);
    back.Redraw();
    EXPECT_EQ(FirstDifference(back.Image.Canvas(), shown.Image.Canvas()), "") << link;

    TChosenView running;
    running.Solid = c.SolidNo - 1;
    ReadShownTasks(running, shown, false);
    EXPECT_EQ(running.CutApart, 0.2);
  }
}

TEST(CutPieces, AGapOrARunOutOfRangeIsRefused) {
  const auto refused = [](auto Change) {
    TFrameFixture viewer(60, 40);
    TTaskState tasks;
    tasks.Cut = CutOf(Cuts[1]);
    Change(*tasks.Cut);
    try {
      viewer.SetTasks(tasks);
    } catch (const ERangeError&) {
      return viewer.Tasks() == TTaskState{};
    }
    return false;
  };
  EXPECT_TRUE(refused([](TCutState& c) { c.ApartTenths = CutApartSteps + 1; }));
  EXPECT_TRUE(refused([](TCutState& c) { c.ApartTenths = -1; }));
  EXPECT_TRUE(refused([](TCutState& c) { c.ApartRun = -1; }));
  EXPECT_TRUE(refused([](TCutState& c) { c.ApartRun = MaxCutApartRun + 1; }));
  EXPECT_TRUE(refused([](TCutState& c) { c.ApartRun = 5, c.ApartTick = 10.5; }));
  EXPECT_TRUE(refused([](TCutState& c) { c.Pieces = static_cast<TCutPieces>(4); }));
  EXPECT_FALSE(refused([](TCutState& c) { c.ApartRun = 5, c.ApartTick = 10; }));
}

}  // namespace
