// The views of one piece of a cut alone: exactly the piece's edges (the
// exact cut's, ExactCut.h), each seen or hidden as its two faces say, the
// section's sides among them; on the sheet as on screen; and the views of
// the whole solid, as cut or with both pieces, as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ExactCorners.h"
#include "ExactCut.h"
#include "FrameTestUtil.h"
#include "PieceViews.h"
#include "Tasks.h"
#include "ViewsFrame.h"
#include "ViewsPage.h"
#include "ViewsSheet.h"

namespace {

struct TCutCase {
  int SolidNo;
  const char* Points[3];
  int ShiftTenths;
};

// A table over the five solids: corners, points on edges, a plane moved, a
// plane through a corner and one holding an edge.
const TCutCase Cuts[] = {
    {1, {"AB:0.5", "AC:0.5", "BD:0.5"}, 0},  // the tetrahedron's square
    {1, {"A", "BC:0.5", "BD:0.5"}, 0},        // through a corner
    {2, {"B", "D", "E"}, 0},                  // the cube's triangle
    {2, {"BC:0.5", "CD:0.5", "DH:0.5"}, 0},   // its hexagon
    {2, {"AB:1/3", "BC:0.5", "CG:1:2"}, 0},   // a pentagon
    {2, {"A", "B", "G"}, 0},                  // holding two edges
    {2, {"B", "D", "E"}, 3},                  // moved
    {3, {"AB:0.5", "AC:0.25", "F"}, 0},
    {3, {"A", "B", "F"}, 0},
    {4, {"AB:0.5", "FK:0.3", "PQ:0.5"}, 0},
    {4, {"A", "C", "E"}, -2},
    {5, {"A", "CD:0.5", "GH:0.5"}, 0},
    {5, {"AB:0.5", "BC:0.5", "GH:0.5"}, -2},
};

std::string Named(const TCutState& c) {
  std::string name = "solid " + std::to_string(c.SolidNo) + " cut ";
  for (const TCutPoint& p : c.Points) name += CutPointWords(c.SolidNo, p) + " ";
  return name + "shift " + std::to_string(c.ShiftTenths);
}

TCutState StateOf(const TCutCase& c) {
  TCutState cut;
  cut.SolidNo = c.SolidNo;
  for (std::size_t i = 0; i < 3; ++i) {
    const TCutPointText point = ReadCutPoint(c.SolidNo, c.Points[i]);
    EXPECT_EQ(point.Error, "") << c.Points[i];
    cut.Points[i] = point.Point;
  }
  cut.ShiftTenths = c.ShiftTenths;
  return cut;
}

// The table and cuts through three points on edges at random (fixed seed),
// each cut named when it fails.
std::vector<TCutState> AllCuts() {
  std::vector<TCutState> cuts;
  for (const TCutCase& c : Cuts) cuts.push_back(StateOf(c));
  std::mt19937 random(20270104);
  for (int solid = 1; solid <= 5; ++solid) {
    const TExactSolid& s = ExactSolid(solid);
    std::uniform_int_distribution<std::size_t> edge(0, s.Shape.Edges.size() - 1);
    std::uniform_int_distribution<int> tenth(1, 9);
    for (int found = 0; found < 6;) {
      TCutState cut;
      cut.SolidNo = solid;
      for (TCutPoint& p : cut.Points) {
        const TSolidEdge& e = s.Shape.Edges[edge(random)];
        const int t = tenth(random);
        p = {e.A, e.B, t / 10.0, t, 10};
      }
      if (SectionOfCut(cut)) cuts.push_back(cut), ++found;
    }
  }
  return cuts;
}

// A face's outward normal of length 1, from all its corners (Newell's).
TPoint3D OutwardOf(const TCutPiece& Piece, const std::vector<int>& Face) {
  TPoint3D n;
  for (std::size_t i = 0; i < Face.size(); ++i)
    n = Plus(n, Cross(Piece.Points[static_cast<std::size_t>(Face[i])],
                      Piece.Points[static_cast<std::size_t>(Face[(i + 1) % Face.size()])]));
  return Unit(n);
}

// An edge of the exact piece: its ends and the faces on either side.
struct TExactEdge {
  TPoint3D From, To;
  std::vector<int> Faces;
};

std::vector<TExactEdge> EdgesOf(const TCutPiece& Piece) {
  std::map<std::pair<int, int>, TExactEdge> edges;
  for (std::size_t f = 0; f < Piece.Faces.size(); ++f) {
    const std::vector<int>& face = Piece.Faces[f];
    for (std::size_t i = 0; i < face.size(); ++i) {
      const int a = face[i], b = face[(i + 1) % face.size()];
      TExactEdge& e = edges[{std::min(a, b), std::max(a, b)}];
      e.From = Piece.Points[static_cast<std::size_t>(a)];
      e.To = Piece.Points[static_cast<std::size_t>(b)];
      e.Faces.push_back(static_cast<int>(f));
    }
  }
  std::vector<TExactEdge> out;
  for (const auto& [ends, e] : edges) out.push_back(e);
  return out;
}

bool Near(const std::array<double, 2>& a, const std::array<double, 2>& b) {
  return std::hypot(a[0] - b[0], a[1] - b[1]) < 1e-7;
}

// A line of the views as the test compares them.
struct TSeen {
  std::array<double, 2> From, To;
  bool Hidden, Section;
};

// Each view's lines are the exact piece's edges projected, one for one,
// each hidden where both its faces turn away, the section's sides those at
// the section face; every corner of the piece is an end of some line.
void ExpectTheExactPiece(const TCutState& Cut, const TTwoViews& Views, const TCutPiece& Piece, const TPieceViews& Seen,
                         const std::string& Label) {
  EXPECT_EQ(Seen.EdgeCount, static_cast<std::size_t>(Piece.EdgeCount)) << Label;
  const std::vector<TExactEdge> edges = EdgesOf(Piece);
  ASSERT_EQ(edges.size(), static_cast<std::size_t>(Piece.EdgeCount)) << Label;
  for (const bool front : {true, false}) {
    const std::string view = Label + (front ? " front" : " top");
    const auto project = [&](const TPoint3D& p) {
      return front ? FrontPointOf(Views, Cut.SolidNo, p) : TopPointOf(Views, Cut.SolidNo, p);
    };
    const TPoint3D eye = front ? Views.Toward : Views.Up;
    std::vector<TSeen> lines;
    const auto take = [&](const auto& list, std::size_t count, bool section) {
      for (std::size_t k = 0; k < count; ++k) lines.push_back({list[k].From, list[k].To, list[k].Hidden, section});
    };
    take(front ? Seen.Front : Seen.Top, front ? Seen.FrontCount : Seen.TopCount, false);
    take(front ? Seen.Section.Front : Seen.Section.Top, front ? Seen.Section.FrontCount : Seen.Section.TopCount, true);
    std::size_t shown = 0;
    for (const TExactEdge& e : edges) {
      const std::array<double, 2> a = project(e.From), b = project(e.To);
      if (std::hypot(a[0] - b[0], a[1] - b[1]) <= 1e-9) continue;  // seen end-on
      ++shown;
      ASSERT_EQ(e.Faces.size(), 2u) << view;
      const bool hidden = std::all_of(e.Faces.begin(), e.Faces.end(), [&](int f) {
        return Dot(OutwardOf(Piece, Piece.Faces[static_cast<std::size_t>(f)]), eye) < -1e-9;
      });
      const bool section = e.Faces[0] == Piece.SectionFace || e.Faces[1] == Piece.SectionFace;
      const auto match = std::find_if(lines.begin(), lines.end(), [&](const TSeen& l) {
        return (Near(l.From, a) && Near(l.To, b)) || (Near(l.From, b) && Near(l.To, a));
      });
      ASSERT_NE(match, lines.end()) << view << ": an edge of the piece is missing";
      EXPECT_EQ(match->Hidden, hidden) << view;
      EXPECT_EQ(match->Section, section) << view;
      lines.erase(match);
    }
    EXPECT_TRUE(lines.empty()) << view << ": " << lines.size() << " lines the piece has not";
    EXPECT_GT(shown, 0u) << view;
    const auto ends = [&](const std::array<double, 2>& p) {
      const auto inList = [&](const auto& list, std::size_t count) {
        for (std::size_t k = 0; k < count; ++k)
          if (Near(list[k].From, p) || Near(list[k].To, p)) return true;
        return false;
      };
      return front ? inList(Seen.Front, Seen.FrontCount) || inList(Seen.Section.Front, Seen.Section.FrontCount)
                   : inList(Seen.Top, Seen.TopCount) || inList(Seen.Section.Top, Seen.Section.TopCount);
    };
    for (const TPoint3D& corner : Piece.Points) EXPECT_TRUE(ends(project(corner))) << view << ": a corner not drawn";
  }
}

}  // namespace

TEST(PieceViews, EachPieceAloneHasExactlyItsEdgesSeenOrHiddenAsItsFacesSay) {
  for (const TCutState& cut : AllCuts()) {
    const TSection section = *SectionOfCut(cut);
    const TExactCut exact = ExactCutOf(cut.SolidNo, cut.Points, cut.ShiftTenths);
    ASSERT_EQ(exact.Problem, TCutProblem::None) << Named(cut);
    const double first = FirstPieceSide(section);
    for (const double turn : {0.0, 20.0, -135.0}) {
      const TTwoViews views = TwoViewsOf(cut.SolidNo, turn);
      if (exact.Pieces.size() == 1) {
        // A plane holding a face: the solid whole on one side, nothing on the other.
        ExpectTheExactPiece(cut, views, exact.Pieces[0], PieceViewsOf(views, section, first), Named(cut));
        EXPECT_EQ(PieceViewsOf(views, section, -first).EdgeCount, 0u) << Named(cut);
        continue;
      }
      ASSERT_EQ(exact.Pieces.size(), 2u) << Named(cut);
      for (const std::size_t piece : {0u, 1u})
        ExpectTheExactPiece(cut, views, exact.Pieces[piece], PieceViewsOf(views, section, piece == 0 ? first : -first),
                            Named(cut) + " turn " + std::to_string(turn) + " piece " + std::to_string(piece + 1));
    }
  }
}

// The cube cut through B, D and E seen from the front at no turn: the
// corner piece ABDE's and the rest's lines in each view, and hidden ones.
TEST(PieceViews, TheCubesCornerPieceAndTheRest) {
  const TSection section = *SectionOfCut(StateOf(Cuts[2]));
  const TTwoViews views = TwoViewsOf(2, 0);
  const double first = FirstPieceSide(section);
  const TPieceViews corner = PieceViewsOf(views, section, first), rest = PieceViewsOf(views, section, -first);
  EXPECT_EQ(corner.EdgeCount, 6u);   // a triangular pyramid
  EXPECT_EQ(rest.EdgeCount, 12u);    // 9 of the cube's and the triangle's 3
  EXPECT_EQ(corner.Section.FrontCount + corner.Section.TopCount, 6u);
  EXPECT_EQ(rest.Section.FrontCount + rest.Section.TopCount, 6u);
}

TEST(PieceViews, TheSheetShowsThePieceAloneAndAsCutOrBothAsBefore) {
  const TCutState cut = StateOf(Cuts[3]);
  const TSection section = *SectionOfCut(cut);
  TTaskState tasks;
  tasks.Cut = cut;
  const std::vector<std::string> caption = ViewsCaption(2, 20, 40, false);
  const TNetPage before = LayOutViewsPage(2, 20, TPaper::A4, &section);
  for (const TCutPieces both : {TCutPieces::AsCut, TCutPieces::Both}) {
    tasks.Cut->Pieces = both;
    EXPECT_EQ(NetPageSvg(LayOutViewsSheet(2, 20, TPaper::A4, tasks), caption), NetPageSvg(before, caption));
  }
  // Without a cut, or a cut of another solid: the solid's sheet.
  EXPECT_EQ(NetPageSvg(LayOutViewsSheet(2, 20, TPaper::A4, {}), caption),
            NetPageSvg(LayOutViewsPage(2, 20, TPaper::A4), caption));
  tasks.Cut->Pieces = TCutPieces::First;
  EXPECT_EQ(NetPageSvg(LayOutViewsSheet(3, 20, TPaper::A4, tasks), caption),
            NetPageSvg(LayOutViewsPage(3, 20, TPaper::A4), caption));
  const TTwoViews views = TwoViewsOf(2, 20);
  for (const TCutPieces alone : {TCutPieces::First, TCutPieces::Second}) {
    tasks.Cut->Pieces = alone;
    const TNetPage page = LayOutViewsSheet(2, 20, TPaper::A4, tasks);
    const TPieceViews piece = PieceViewsOf(views, section, ViewsPieceSide(section, alone));
    // The piece's edges, seen as cut lines and hidden as folds, the ground line beside them.
    std::size_t hidden = 0;
    for (std::size_t k = 0; k < piece.FrontCount; ++k) hidden += piece.Front[k].Hidden;
    for (std::size_t k = 0; k < piece.TopCount; ++k) hidden += piece.Top[k].Hidden;
    EXPECT_EQ(page.Folds.size(), hidden);
    EXPECT_EQ(page.Cuts.size(), piece.FrontCount + piece.TopCount - hidden + 1);
    EXPECT_EQ(page.Section.size() + page.SectionHidden.size(), piece.Section.FrontCount + piece.Section.TopCount);
    EXPECT_EQ(page.EdgeMm, before.EdgeMm);  // the piece where it stood, at the solid's size
  }
}

// On screen: the piece alone is drawn as the row of the views draws it, and
// differs from the solid's views; as cut and with both pieces the picture is
// the views with the trace, as before.
TEST(PieceViews, OnScreenThePieceAloneAndAsCutOrBothAsBefore) {
  const TCutState cut = StateOf(Cuts[3]);
  const TSection section = *SectionOfCut(cut);
  const auto pixels = [](TFrameFixture& viewer) {
    std::vector<TColor> out;
    for (std::int32_t y = 0; y < 300; ++y)
      for (std::int32_t x = 0; x < 300; ++x) out.push_back(viewer.Pixel(x, y));
    return out;
  };
  const auto frame = [&](std::optional<TCutPieces> pieces) {
    TFrameFixture viewer(300, 300);
    viewer.View.SolidNo = 2;
    TTaskState tasks;
    tasks.ViewsTurn = 20;
    if (pieces) {
      tasks.Cut = cut;
      tasks.Cut->Pieces = *pieces;
    }
    viewer.ShowTasks(tasks);
    viewer.Redraw();
    return pixels(viewer);
  };
  // The views' frame drawn by hand over the same surface.
  const auto direct = [&](const TSection* s, TCutPieces pieces) {
    TFrameFixture viewer(300, 300);
    viewer.View.SolidNo = 2;
    TTaskState tasks;
    tasks.ViewsTurn = 20;
    viewer.ShowTasks(tasks);
    viewer.Redraw();
    DrawViewsFrame(viewer.View, viewer.Image, TwoViewsOf(2, 20), s, pieces);
    return pixels(viewer);
  };
  const auto asCut = frame(TCutPieces::AsCut);
  EXPECT_EQ(asCut, direct(&section, TCutPieces::AsCut));
  EXPECT_EQ(frame(TCutPieces::Both), asCut);
  EXPECT_EQ(frame(std::nullopt), direct(nullptr, TCutPieces::AsCut));
  const auto first = frame(TCutPieces::First), second = frame(TCutPieces::Second);
  EXPECT_EQ(first, direct(&section, TCutPieces::First));
  EXPECT_EQ(second, direct(&section, TCutPieces::Second));
  EXPECT_NE(first, asCut);
  EXPECT_NE(second, asCut);
  EXPECT_NE(first, second);
}
