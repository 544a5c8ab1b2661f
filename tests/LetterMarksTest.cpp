// The corners' letters over the picture: only letters (and their leaders)
// added, in the solid's colours; none for the corners a cut leaves out;
// at every pose of every solid no two letters close and no line of the
// solid or its dual through a letter; lettered where the unfolding and the
// family at 0 have the solid's corners; without them the designed frame.
// And the glyphs they are drawn with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CanvasTestUtil.h"
#include "ColorCodes.h"
#include "CornerLetters.h"
#include "ExactCorners.h"
#include "ExactCut.h"
#include "FrameTestUtil.h"
#include "LetterGlyphs.h"
#include "LetterMarks.h"
#include "Section.h"
#include "Tasks.h"
#include "Words.h"
#include "SolidTables.h"

namespace {

struct TBoxI {
  std::int32_t X0, Y0, X1, Y1;  // inclusive
  bool Contains(double x, double y) const { return x >= X0 && x <= X1 && y >= Y0 && y <= Y1; }
};

TBoxI BoxOf(const TLetterPlace& p, std::int32_t Scale, std::int32_t Grow = 0) {
  return {p.Left - Grow, p.Top - Grow, p.Left + GlyphWidth * Scale - 1 + Grow, p.Top + GlyphHeight * Scale - 1 + Grow};
}

// Whether the segment from A to B passes through Box, by points a tenth of
// a pixel apart (the plain reference for the placing's own test).
bool Crosses(TPoint A, TPoint B, const TBoxI& Box) {
  const double length = std::hypot(B.X - A.X, B.Y - A.Y);
  const int steps = static_cast<int>(length * 10) + 1;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    if (Box.Contains(A.X + t * (B.X - A.X), A.Y + t * (B.Y - A.Y))) return true;
  }
  return false;
}

std::array<TCutPoint, 3> CutPoints(int SolidNo, const char* Letters) {
  std::array<TCutPoint, 3> points;
  for (std::size_t i = 0; i < 3; ++i) points[i] = ReadCutPoint(SolidNo, std::string(1, Letters[i])).Point;
  return points;
}

// Each corner's letter beside the solid: the frame with letters differs from
// the designed one only by pixels of the solid's bright and dim colour, and
// by about as many as the letters (and a few leaders) have; letters off,
// the designed frame is back.
TEST(LetterMarks, OnlyLettersInTheSolidsColoursAreAdded) {
  for (int solid = 1; solid <= 5; ++solid) {
    TFrameFixture lettered, designed;
    for (TFrameFixture* f : {&lettered, &designed}) {
      f->SelectSolid(solid);
      f->View.ColorNo = 3;
      f->View.OrbitLat = 33;
    }
    lettered.SetTasksBy([](TTaskState& t) { t.Letters = true; });
    lettered.Redraw();
    designed.Redraw();
    int added = 0;
    for (std::int32_t y = 0; y < 500; ++y)
      for (std::int32_t x = 0; x < 525; ++x) {
        const TColor c = lettered.Pixel(x, y);
        if (c == designed.Pixel(x, y)) continue;
        ++added;
        EXPECT_TRUE(c == CodeToColor(3) || c == CodeToColor(11)) << solid << " at " << x << ", " << y;
      }
    // A letter has 10 to 20 glyph pixels, each 2 × 2; some fall on lines already there.
    const int corners = static_cast<int>(CornerLetters(solid).Vertex.size());
    EXPECT_GT(added, corners * 20) << solid;
    EXPECT_LT(added, corners * 100) << solid;
    lettered.SetTasksBy([](TTaskState& t) { t.Letters = false; });
    lettered.Redraw();
    designed.Redraw();
    EXPECT_EQ(FirstDifference(lettered.Image.Canvas(), designed.Image.Canvas()), "") << solid;
  }
}

// The cube cut through B, D and E: with the part cut away left out, A has
// no letter and nothing is added where A's letter would stand; dotted, A's
// letter is dim, as that part is. B, D and E, corners of the section too,
// keep theirs; the section's own corners (on edges) have none.
TEST(LetterMarks, TheCornersCutAwayHaveNoneWhenLeftOutAndDimOnesWhenDotted) {
  const std::array<TCutPoint, 3> points = CutPoints(2, "BDE");
  const TPoint3D a = Vertices(CornerLetters(2).VertexOf('A'));
  const TSection section = CutSolid(2, points).Section;
  for (int lat = 0; lat < 360; lat += 30)
    for (const TCutAway away : {TCutAway::Hidden, TCutAway::Dotted}) {
      TFrameFixture cut, plain;
      for (TFrameFixture* f : {&cut, &plain}) {
        f->View.OrbitLat = lat;
        f->SetTasksBy([&](TTaskState& t) { t.Cut = TCutState{2, points, 0, away}; });
      }
      cut.SetTasksBy([](TTaskState& t) { t.Letters = true; });
      cut.Redraw();
      plain.Redraw();
      const TLetterPlaces places = PlaceLetters(cut.View, cut.Image, {&section, away});
      std::string letters;
      for (const TLetterPlace& p : places.Places()) {
        letters += p.Letter;
        if (p.Letter == 'A') {
          EXPECT_FALSE(p.Front) << lat;
        }
      }
      EXPECT_EQ(letters.find('A') == std::string::npos, away == TCutAway::Hidden) << lat << ": " << letters;
      EXPECT_EQ(letters.size(), away == TCutAway::Hidden ? 7u : 8u) << lat << ": " << letters;
      if (away == TCutAway::Dotted) continue;
      // Where A's letter stood uncut, only another letter's pixels.
      const TPoint at = cut.PixelOf(a.X, a.Y, a.Z);
      const TPoint centre = cut.PixelOf(0, 0, 0);
      const double dx = at.X - centre.X, dy = at.Y - centre.Y, length = std::hypot(dx, dy);
      const double reach = 1.1 * GlyphHeight * places.Scale;
      const std::int32_t cx = at.X + static_cast<std::int32_t>(std::lround(dx / length * reach));
      const std::int32_t cy = at.Y + static_cast<std::int32_t>(std::lround(dy / length * reach));
      for (std::int32_t y = cy - places.Scale * GlyphHeight; y <= cy + places.Scale * GlyphHeight; ++y)
        for (std::int32_t x = cx - places.Scale * GlyphWidth; x <= cx + places.Scale * GlyphWidth; ++x) {
          if (x < 0 || y < 0 || x >= 525 || y >= 500 || cut.Pixel(x, y) == plain.Pixel(x, y)) continue;
          bool another = false;
          for (const TLetterPlace& p : places.Places())
            another = another || BoxOf(p, places.Scale).Contains(x, y) ||
                      (p.Leader && Crosses(p.From, p.To, {x - 1, y - 1, x + 1, y + 1}));
          EXPECT_TRUE(another) << lat << " at " << x << ", " << y;
        }
    }
}

// Pulled apart or one alone, each letter stands at its corner as its piece
// has moved it (PieceShift), a corner on the plane's once with each piece
// shown apart and once where they touch; a piece not shown has no letters,
// and the part cut away, dotted, dim ones. Drawn by the tasks, the letters
// are where PlaceLetters puts them for the pieces as shown.
TEST(LetterMarks, TheLettersFollowTheirPiecesAndOnlyThePiecesShown) {
  const struct {
    int SolidNo;
    const char* Points;
    TCutPieces Pieces;
    TCutAway Away;
    double Apart;
    bool FirstShown, SecondShown;
  } rows[] = {
      // The cube by B, D and E: A's piece is the part cut away.
      {2, "BDE", TCutPieces::AsCut, TCutAway::Dotted, 0.5, true, true},
      {2, "BDE", TCutPieces::AsCut, TCutAway::Hidden, 0.5, false, true},
      {2, "BDE", TCutPieces::Both, TCutAway::Dotted, 0.5, true, true},
      {2, "BDE", TCutPieces::Both, TCutAway::Hidden, 1, true, true},
      {2, "BDE", TCutPieces::First, TCutAway::Dotted, 0.5, true, false},
      {2, "BDE", TCutPieces::Second, TCutAway::Dotted, 0.3, false, true},
      {2, "BDE", TCutPieces::First, TCutAway::Dotted, 0, true, false},
      {2, "BDE", TCutPieces::Second, TCutAway::Hidden, 0, false, true},
      {2, "BDE", TCutPieces::Both, TCutAway::Dotted, 0, true, true},
      // Through the centre, and the dodecahedron and the octahedron by corners.
      {2, "ACG", TCutPieces::Both, TCutAway::Dotted, 0.4, true, true},
      {4, "AHQ", TCutPieces::Both, TCutAway::Dotted, 0.5, true, true},
      {4, "AHQ", TCutPieces::AsCut, TCutAway::Dotted, 0.5, true, true},
      {3, "BCF", TCutPieces::First, TCutAway::Dotted, 0.5, true, false},
      {3, "BDF", TCutPieces::Second, TCutAway::Dotted, 0.6, false, true},
  };
  for (const auto& r : rows)
    for (int lat = 0; lat < 360; lat += 45) {
      const std::array<TCutPoint, 3> points = CutPoints(r.SolidNo, r.Points);
      const TSection section = CutSolid(r.SolidNo, points).Section;
      TFrameFixture f;
      f.SelectSolid(r.SolidNo);
      f.View.OrbitLat = lat;
      f.Redraw();
      const TLetteredSolid shown{&section, r.Away, -1, false, 0, r.Pieces, r.Apart};
      const TLetterPlaces places = PlaceLetters(f.View, f.Image, shown);
      const double first = FirstPieceSide(section);
      const std::string context = std::to_string(r.SolidNo) + " " + r.Points + " pieces " +
                                  std::to_string(static_cast<int>(r.Pieces)) + " apart " + std::to_string(r.Apart) +
                                  " lat " + std::to_string(lat);
      // The corners the plane passes through, as the exact cut names them.
      const std::vector<std::string> through = ExactCutOf(r.SolidNo, points).Corners;
      // The pieces shown that hold a corner, by the side of the plane they lie on.
      const auto holders = [&](char Letter, const TPoint3D& p) {
        const double s = Dot(section.Normal, p) - section.Offset;
        const bool on = std::find(through.begin(), through.end(), std::string(1, Letter)) != through.end();
        std::vector<double> sides;
        for (const double side : {first, -first})
          if ((side == first ? r.FirstShown : r.SecondShown) && (on || (s > 0) == (side > 0))) sides.push_back(side);
        // Touching, a corner of both has one letter.
        if (sides.size() == 2 && r.Apart == 0) sides.pop_back();
        return sides;
      };
      const TCornerLetters& letters = CornerLetters(r.SolidNo);
      // Both apart: the corners on the plane twice.
      if (r.FirstShown && r.SecondShown && r.Apart > 0) {
        EXPECT_GT(places.Count, letters.Vertex.size()) << context;
      }
      for (const int v : letters.Vertex) {
        const TPoint3D p = Vertices(v);
        const std::vector<double> sides = holders(letters.LetterOf(v), p);
        std::size_t count = 0;
        for (const TLetterPlace& place : places.Places()) count += place.Letter == letters.LetterOf(v);
        EXPECT_EQ(count, sides.size()) << context << ": " << letters.LetterOf(v);
        for (const double side : sides) {
          const TPoint3D moved = Plus(p, PieceShift(section, side, r.Apart));
          const TPoint at = f.PixelOf(moved.X, moved.Y, moved.Z);
          bool found = false;
          for (const TLetterPlace& place : places.Places())
            if (place.Letter == letters.LetterOf(v) && std::abs(place.Corner.X - at.X) <= 1 &&
                std::abs(place.Corner.Y - at.Y) <= 1) {
              found = true;
              // Dim on the part cut away (off the centre's side) when it is dotted.
              if (r.Pieces == TCutPieces::AsCut && side == (section.Offset >= 0 ? 1.0 : -1.0)) {
                EXPECT_FALSE(place.Front) << context << ": " << place.Letter;
              }
            }
          EXPECT_TRUE(found) << context << ": " << letters.LetterOf(v) << " on the piece at side " << side;
        }
      }
    }
  // Drawn by the tasks, what the letters add is where the placing puts them.
  const std::array<TCutPoint, 3> points = CutPoints(2, "BDE");
  const TSection section = CutSolid(2, points).Section;
  for (const TCutPieces pieces : {TCutPieces::Both, TCutPieces::Second, TCutPieces::AsCut}) {
    TFrameFixture lettered, plain;
    for (TFrameFixture* f : {&lettered, &plain})
      f->SetTasksBy([&](TTaskState& t) {
        t.Cut = TCutState{2, points, 0, TCutAway::Dotted};
        t.Cut->Pieces = pieces;
        ShowCutApartAt(*t.Cut, 0.7);
      });
    lettered.SetTasksBy([](TTaskState& t) { t.Letters = true; });
    lettered.Redraw();
    plain.Redraw();
    const TLetterPlaces places =
        PlaceLetters(lettered.View, lettered.Image, {&section, TCutAway::Dotted, -1, false, 0, pieces, 0.7});
    std::size_t changed = 0;
    for (std::int32_t y = 0; y < 500; ++y)
      for (std::int32_t x = 0; x < 525; ++x) {
        if (lettered.Pixel(x, y) == plain.Pixel(x, y)) continue;
        ++changed;
        bool placed = false;
        for (const TLetterPlace& p : places.Places())
          placed = placed || BoxOf(p, places.Scale).Contains(x, y) ||
                   (p.Leader && Crosses(p.From, p.To, {x - 1, y - 1, x + 1, y + 1}));
        ASSERT_TRUE(placed) << static_cast<int>(pieces) << " at " << x << ", " << y;
      }
    EXPECT_GT(changed, 0u) << static_cast<int>(pieces);
  }
}

// At every 15° of latitude and longitude, for each solid plain, hatched and
// with its dual: no two letters within a glyph pixel of each other, and no
// edge of the solid (nor of its dual, when drawn) and no leader through a
// letter.
TEST(LetterMarks, NoLetterTouchesAnotherOrALineAtAnyPose) {
  struct TCase {
    bool Dual;
    int Paint;
    int Step;
  };
  const TCase cases[] = {{false, 0, 15}, {true, 0, 30}, {false, 1, 30}};
  for (const TCase& c : cases)
    for (int solid = 1; solid <= 5; ++solid) {
      const TSolidShape& shape = ExactSolid(solid).Shape;
      TFrameFixture f;
      f.SelectSolid(solid);
      f.View.PaintNo = static_cast<std::uint8_t>(c.Paint);
      for (int lat = 0; lat < 360; lat += c.Step)
        for (int lon = 0; lon < 360; lon += c.Step) {
          f.DrawAt(lat, lon);
          const TLetterPlaces places = PlaceLetters(f.View, f.Image, {nullptr, TCutAway::Dotted, -1, c.Dual});
          ASSERT_EQ(places.Count, CornerLetters(solid).Vertex.size());
          const auto pixel = [&](const TPoint3D& p) { return f.PixelOf(p.X, p.Y, p.Z); };
          const auto faceCentre = [&](int face) {
            TPoint3D s;
            for (int v : shape.Faces[static_cast<std::size_t>(face)]) s = Plus(s, Vertices(v));
            return Mix(1.0 / static_cast<double>(shape.Faces[static_cast<std::size_t>(face)].size()), s, 0, s);
          };
          const std::string at = std::to_string(solid) + " lat " + std::to_string(lat) + " lon " + std::to_string(lon);
          for (const TLetterPlace& p : places.Places()) {
            const TBoxI box = BoxOf(p, places.Scale);
            for (const TLetterPlace& q : places.Places()) {
              if (&p == &q) continue;
              const TBoxI other = BoxOf(q, places.Scale, places.Scale);
              EXPECT_FALSE(other.X0 <= box.X1 && box.X0 <= other.X1 && other.Y0 <= box.Y1 && box.Y0 <= other.Y1)
                  << at << ": " << p.Letter << " and " << q.Letter;
              if (q.Leader) {
                EXPECT_FALSE(Crosses(q.From, q.To, box)) << at << ": " << q.Letter << "'s leader through " << p.Letter;
              }
            }
            for (const TSolidEdge& e : shape.Edges) {
              EXPECT_FALSE(Crosses(pixel(Vertices(e.A)), pixel(Vertices(e.B)), box)) << at << ": an edge through " << p.Letter;
              if (c.Dual) {
                EXPECT_FALSE(Crosses(pixel(faceCentre(e.Left)), pixel(faceCentre(e.Right)), box))
                    << at << ": the dual through " << p.Letter;
              }
            }
          }
        }
    }
}

// Unfolding, every place where faces hold a corner has its letter once: at
// the start one a corner, as on the solid; open, more (the net's corners),
// each beside a corner of that letter as it has moved.
TEST(LetterMarks, TheUnfoldingsCornersAreLetteredWhereverTheyAre) {
  for (int solid = 1; solid <= 5; ++solid) {
    TFrameFixture f;
    f.SelectSolid(solid);
    f.SetTasksBy([](TTaskState& t) {
      t.Letters = true;
      ShowUnfoldingAt(t, 0);
    });
    f.Redraw();
    const std::size_t corners = CornerLetters(solid).Vertex.size();
    EXPECT_EQ(PlaceLetters(f.View, f.Image, {nullptr, TCutAway::Dotted, 0}).Count, corners) << solid;
    const TLetterPlaces open = PlaceLetters(f.View, f.Image, {nullptr, TCutAway::Dotted, 1});
    EXPECT_GT(open.Count, corners) << solid;
    // The frame shows the letters: it is not the unfolding's frame alone.
    TFrameFixture unlettered;
    unlettered.SelectSolid(solid);
    unlettered.SetTasksBy([](TTaskState& t) { ShowUnfoldingAt(t, 0); });
    unlettered.Redraw();
    EXPECT_NE(FirstDifference(f.Image.Canvas(), unlettered.Image.Canvas()), "") << solid;
  }
}

// The family has the solid's corners only at 0: lettered there as the solid
// is, and past it the family's frame alone.
TEST(LetterMarks, TheFamilyIsLetteredAtZeroOnly) {
  for (int solid = 1; solid <= 5; ++solid) {
    for (const double t : {0.0, 0.3}) {
      TFrameFixture family, expected;
      for (TFrameFixture* f : {&family, &expected}) f->SelectSolid(solid);
      family.SetTasksBy([&](TTaskState& s) {
        s.Letters = true;
        ShowFamilyAt(s, t);
      });
      expected.SetTasksBy([&](TTaskState& s) {
        s.Letters = t == 0;
        if (t != 0) ShowFamilyAt(s, t);
      });
      family.Redraw();
      expected.Redraw();
      EXPECT_EQ(FirstDifference(family.Image.Canvas(), expected.Image.Canvas()), "") << solid << " at " << t;
    }
  }
}

TEST(LetterGlyphs, ALetterIsItsGlyphsPixelsScaledAndNothingElse) {
  TCanvas canvas(40, 40);
  DrawLetter(canvas, 3, 4, 'T', clBlack, 3);
  int black = 0;
  for (std::int32_t y = 0; y < 40; ++y)
    for (std::int32_t x = 0; x < 40; ++x) black += canvas.Pixel(x, y) == clBlack;
  // T: a bar of five and a stem of six, three by three pixels each.
  EXPECT_EQ(black, 11 * 9);
  EXPECT_EQ(canvas.Pixel(3, 4), clBlack);
  EXPECT_EQ(canvas.Pixel(3 + 2 * 3, 4 + 6 * 3 + 2), clBlack);
  // Off the canvas and outside A to Z: nothing, and no fault.
  DrawLetter(canvas, -10, 38, 'W', clBlack, 4);
  DrawLetter(canvas, 0, 0, 'a', CodeToColor(1), 2);
  EXPECT_NE(canvas.Pixel(0, 0), CodeToColor(1));
}

}  // namespace

namespace {

// Where the letters, ticked, wait, the dialogs say why: on the views (no
// corners of the turning solid) and on the family past t = 0 (its own
// corners); nowhere else.
TEST(LettersWhyNot, OnTheViewsAndOnTheFamilyPastTheSolid) {
  struct TCase {
    TTaskState Tasks;
    const char* Why;
  };
  TTaskState views, family, atZero, solid, off;
  views.Letters = family.Letters = atZero.Letters = solid.Letters = true;
  views.ViewsTurn = 30;
  ShowFamilyAt(family, 0.3);
  ShowFamilyAt(atZero, 0);
  ShowFamilyAt(off, 0.3);
  for (const TCase& c : {TCase{views, TWords::LettersNotOnViews}, TCase{family, TWords::LettersOnSolidOnly},
                         TCase{atZero, nullptr}, TCase{solid, nullptr}, TCase{off, nullptr}}) {
    // By their words: a text's literal may stand at another address in each file.
    const char* why = LettersWhyNot(c.Tasks, 2);
    EXPECT_EQ(std::string(why != nullptr ? why : ""), std::string(c.Why != nullptr ? c.Why : ""));
  }
}

}  // namespace
