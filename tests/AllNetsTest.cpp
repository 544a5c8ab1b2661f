// Any net chosen by number: NetOf's designed net as the shared layout of its
// tree, every listed net printed and folded up on screen and lettered where
// folding brings its corners together, the class's sheets (all nets, the
// quiz and its answers, the corners' cards and theirs), and the chosen net
// in the tasks and the link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ChosenView.h"
#include "ClassSheets.h"
#include "CornerLetters.h"
#include "NetLayout.h"
#include "NetPage.h"
#include "NetTrees.h"
#include "RunErrors.h"
#include "Section.h"
#include "SolidNet.h"
#include "SolidShape.h"
#include "SolidTables.h"
#include "TaskState.h"
#include "Unfolding.h"
#include "Viewer.h"

namespace {

bool Same(TPoint2D a, TPoint2D b) { return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-6; }

double Distance(const TPoint3D& a, const TPoint3D& b) { return std::hypot(a.X - b.X, a.Y - b.Y, a.Z - b.Z); }

// The nets the tests fold: every one of the small solids and a few of the
// big ones, the first, the last and some between.
std::vector<std::pair<int, int>> NetsToFold() {
  std::vector<std::pair<int, int>> nets;
  for (int solid = 1; solid <= 3; ++solid)
    for (int n = 0; n <= NetCount(solid); ++n) nets.push_back({solid, n});
  for (int solid = 4; solid <= 5; ++solid)
    for (const int n : {0, 1, 2, 777, 21690, 43380}) nets.push_back({solid, n});
  return nets;
}

TEST(AllNets, TheDesignedNetIsTheSharedLayoutOfItsTree) {
  for (int solid = 1; solid <= 5; ++solid) {
    SCOPED_TRACE(solid);
    const TNet net = NetOf(solid);
    const TNet laid = LaidOut(DesignedNetTree(solid));
    EXPECT_GE(NetNumberOf(DesignedNetTree(solid)), 1);
    // The same faces where they were, in the designed order; the same
    // seams, tabs and box, placed by the one rule.
    ASSERT_EQ(net.Faces.size(), laid.Faces.size());
    for (const TNetFace& f : net.Faces) {
      const auto same = std::find_if(laid.Faces.begin(), laid.Faces.end(), [&](const TNetFace& g) { return g.Face == f.Face; });
      ASSERT_NE(same, laid.Faces.end());
      EXPECT_EQ(same->Corners.size(), f.Corners.size());
      for (std::size_t j = 0; j < f.Corners.size(); ++j) {
        EXPECT_EQ(same->Corners[j].X, f.Corners[j].X);
        EXPECT_EQ(same->Corners[j].Y, f.Corners[j].Y);
      }
      EXPECT_EQ(std::minmax(same->HingeA, same->HingeB), std::minmax(f.HingeA, f.HingeB));
      if (f.Parent >= 0) {
        EXPECT_EQ(net.Faces[static_cast<std::size_t>(f.Parent)].Face, laid.Faces[static_cast<std::size_t>(same->Parent)].Face);
      }
    }
    ASSERT_EQ(net.Seams.size(), laid.Seams.size());
    for (std::size_t k = 0; k < net.Seams.size(); ++k) {
      EXPECT_EQ(net.Seams[k].TabSide, laid.Seams[k].TabSide);
      for (std::size_t c = 0; c < 4; ++c) EXPECT_TRUE(Same(net.Seams[k].Tab[c], laid.Seams[k].Tab[c]));
    }
    EXPECT_EQ(net.Folds.size(), laid.Folds.size());
    EXPECT_EQ(net.Left, laid.Left);
    EXPECT_EQ(net.Bottom, laid.Bottom);
    EXPECT_EQ(ChosenNet(solid, 0).Faces.size(), net.Faces.size());
    EXPECT_EQ(ChosenNet(solid, 0).Faces[1].Face, net.Faces[1].Face);
  }
}

// Unfolded by the net's hinges, every face is where the tables put it at 0;
// at 1 the corners lie as the laid net has them (every distance the net's,
// by the tables' edge), and the places of each corner are the ones
// MeetingCorners finds, which are where the letters go as it folds.
TEST(AllNets, EveryNetUnfoldsIntoItsLayoutAndFoldsBackShut) {
  for (const auto& [solid, number] : NetsToFold()) {
    SCOPED_TRACE("solid " + std::to_string(solid) + " net " + std::to_string(number));
    const TSolidShape shape = ShapeOf(solid);
    const TNet net = ChosenNet(solid, number);
    const TUnfoldPoses folded = UnfoldPoses(solid, 0, number), open = UnfoldPoses(solid, 1, number);
    std::vector<TPoint3D> at;
    std::vector<TPoint2D> flat;
    std::vector<int> vertex;
    for (const TNetFace& f : net.Faces) {
      const std::vector<int>& corners = shape.Faces[static_cast<std::size_t>(f.Face)];
      for (std::size_t j = 0; j < corners.size(); ++j) {
        const TPoint3D p = Vertices(corners[j]);
        ASSERT_LT(Distance(folded.Face[f.Face].Apply(p), p), 1e-12);
        at.push_back(open.Face[f.Face].Apply(p));
        flat.push_back(f.Corners[j]);
        vertex.push_back(corners[j]);
      }
    }
    const double edge = Distance(Vertices(shape.Edges[0].A), Vertices(shape.Edges[0].B));
    for (std::size_t i = 0; i < at.size(); i += 3)
      for (std::size_t j = i + 1; j < at.size(); j += 2) {
        const double d2 = std::hypot(flat[i].X - flat[j].X, flat[i].Y - flat[j].Y);
        ASSERT_NEAR(Distance(at[i], at[j]) / edge, d2, 2e-2 * (1 + d2)) << i << " " << j;
      }
    for (const TMeetingCorner& corner : MeetingCorners(net)) {
      std::vector<TPoint3D> places;
      for (std::size_t i = 0; i < at.size(); ++i)
        if (vertex[i] == corner.Vertex &&
            std::none_of(places.begin(), places.end(), [&](const TPoint3D& q) { return Distance(q, at[i]) < 0.1 * edge; }))
          places.push_back(at[i]);
      EXPECT_EQ(places.size(), corner.Points.size()) << corner.Letter;
    }
  }
}

// Printed, any net has its letters on every face, a tab on every seam and
// each seam's number twice, its number in the caption; and the cut's trace.
TEST(AllNets, EveryNetPrintsWithTabsLettersNumbersAndTheCutsTrace) {
  for (const auto& [solid, number] : NetsToFold()) {
    SCOPED_TRACE("solid " + std::to_string(solid) + " net " + std::to_string(number));
    const TSolidShape shape = ShapeOf(solid);
    TNetPageOptions options;
    options.NetNumber = number;
    options.Letters = true;
    options.GlueNumbers = true;
    const TNetPage page = LayOutNetPage(solid, options);
    const std::size_t faces = shape.Faces.size(), seams = shape.Edges.size() - faces + 1;
    EXPECT_EQ(page.Tabs.size(), seams);
    EXPECT_EQ(page.Numbers.size(), 2 * seams);
    EXPECT_EQ(page.Letters.size(), faces * static_cast<std::size_t>(shape.Corners));
    EXPECT_EQ(page.Folds.size(), faces - 1 + seams);
    const std::vector<std::string> caption = NetCaption(page, solid, true);
    EXPECT_EQ(caption[0].find("net "), number == 0 ? std::string::npos : caption[0].size() - NetNumberWords(solid, number, true).size());
    // A cut through three corners of the first face's neighbours.
    if (solid == 2 && number > 0) {
      TTaskState tasks;
      TCutState cut;
      cut.SolidNo = 2;
      cut.Points = {ReadCutPoint(2, "B").Point, ReadCutPoint(2, "D").Point, ReadCutPoint(2, "E").Point};
      tasks.Cut = cut;
      ChooseNet(tasks, 2, number);
      TNetPageOptions withCut;
      withCut.Cut = TNetCut{2, cut.Points, 0};
      withCut.NetNumber = NetNumberOn(tasks, 2);
      EXPECT_EQ(LayOutNetPage(2, withCut).Trace.size(), 3u);
    }
  }
  TNetPageOptions wrong;
  wrong.NetNumber = 12;
  EXPECT_THROW(LayOutNetPage(2, wrong), ERangeError);
}

TEST(AllNets, TheChosenNetBelongsToItsSolid) {
  TTaskState tasks;
  EXPECT_EQ(NetNumberOn(tasks, 2), 0);
  ChooseNet(tasks, 2, 7);
  EXPECT_EQ(NetNumberOn(tasks, 2), 7);
  EXPECT_EQ(NetNumberOn(tasks, 3), 0);  // another solid shows its designed net
  ChooseNet(tasks, 1, 3);               // the tetrahedron has two
  EXPECT_EQ(NetNumberOn(tasks, 1), 0);
  ChooseNet(tasks, 2, 0);
  EXPECT_EQ(tasks.NetNumber, 0);
  TViewer viewer;
  ChooseNet(tasks, 2, 12);
  EXPECT_ANY_THROW(viewer.SetTasks(tasks));
  tasks.NetNumber = -1;
  EXPECT_ANY_THROW(viewer.SetTasks(tasks));
  ChooseNet(tasks, 4, MaxNetNumber);
  viewer.SetTasks(tasks);
  EXPECT_EQ(NetNumberOn(viewer.Tasks(), 4), MaxNetNumber);
  EXPECT_EQ(MaxNetNumber, std::max(NetCount(4), NetCount(5)));
}

// The link carries net=N for its solid, and leaves out a net its solid has not.
TEST(AllNets, TheLinkCarriesTheChosenNet) {
  TChosenView view = ViewOfLink("solid=cube&net=7&unfold=0.5&stopped");
  ASSERT_TRUE(view.Net);
  EXPECT_EQ(*view.Net, 7);
  EXPECT_NE(LinkOfView(view).find("net=7"), std::string::npos);
  EXPECT_EQ(ViewOfLink(LinkOfView(view)).Net, view.Net);
  EXPECT_EQ(LinkOfView(ViewOfLink(LinkOfView(view))), LinkOfView(view));
  EXPECT_FALSE(ViewOfLink("solid=cube&net=12").Net);
  EXPECT_FALSE(ViewOfLink("solid=cube&net=-1").Net);
  EXPECT_FALSE(ViewOfLink("solid=cube&net=x").Net);
  EXPECT_EQ(ViewOfLink("solid=dodecahedron&net=43380").Net, 43380);
  EXPECT_EQ(LinkOfView(ViewOfLink("solid=cube&net=0")).find("net"), std::string::npos);

  TViewer viewer;
  viewer.SelectSolid(2);
  SetChosenTasks(viewer, view, false);
  EXPECT_EQ(NetNumberOn(viewer.Tasks(), 2), 7);
  TChosenView shown;
  ReadShownTasks(shown, viewer, true);
  EXPECT_EQ(shown.Net, 7);
}

TEST(AllNets, AllTheNetsOfASmallSolidOnOneSheet) {
  for (int solid = 1; solid <= 5; ++solid) {
    SCOPED_TRACE(solid);
    if (solid >= 4) {
      EXPECT_NE(ClassSheetProblem(solid, TClassSheet::AllNets, true), "");
      EXPECT_NE(ClassSheetProblem(solid, TClassSheet::Quiz, false), "");
      EXPECT_THROW(ClassSheets(solid, TClassSheet::AllNets, TPaper::A4, 0, true), std::invalid_argument);
      continue;
    }
    const std::vector<TNetSheet> sheets = ClassSheets(solid, TClassSheet::AllNets, TPaper::A4, 0, false);
    ASSERT_EQ(sheets.size(), 1u);
    const TNetPage& page = sheets[0].Page;
    ASSERT_EQ(page.Numbers.size(), static_cast<std::size_t>(NetCount(solid)));
    for (std::size_t k = 0; k < page.Numbers.size(); ++k) EXPECT_EQ(page.Numbers[k].Text, std::to_string(k + 1));
    const TSolidShape shape = ShapeOf(solid);
    EXPECT_EQ(page.Folds.size(), page.Numbers.size() * (shape.Faces.size() - 1));
    for (const TNetSegment& s : page.Cuts) {
      EXPECT_GE(std::min(s.From.X, s.To.X), NetMarginMm - 1e-9);
      EXPECT_LE(std::max(s.From.X, s.To.X), page.WidthMm - NetMarginMm + 1e-9);
      EXPECT_LE(std::max(s.From.Y, s.To.Y), page.CaptionAt.Y);
    }
  }
}

// The quiz's nets fold up into the solid as their numbers say, the others
// do not; the same shapes in the same order every time; two pages.
TEST(AllNets, TheQuizMixesNetsWithShapesThatFoldToNothing) {
  for (int solid = 1; solid <= 3; ++solid) {
    SCOPED_TRACE(solid);
    const std::vector<TQuizItem> items = QuizItems(solid);
    std::size_t nets = 0, others = 0;
    for (const TQuizItem& item : items) {
      ASSERT_EQ(item.Faces.size(), ShapeOf(solid).Faces.size());
      const std::optional<TNetTree> tree = FoldedTree(solid, item.Faces);
      EXPECT_EQ(tree.has_value(), item.NetNumber > 0);
      if (tree) {
        EXPECT_EQ(NetNumberOf(*tree), item.NetNumber);
      }
      ++(item.NetNumber > 0 ? nets : others);
    }
    EXPECT_EQ(nets, std::min<std::size_t>(QuizNets, static_cast<std::size_t>(NetCount(solid))));
    EXPECT_EQ(others, solid == 1 ? 1u : static_cast<std::size_t>(QuizNonNets));
    const std::vector<TQuizItem> again = QuizItems(solid);
    ASSERT_EQ(again.size(), items.size());
    for (std::size_t k = 0; k < items.size(); ++k) EXPECT_EQ(again[k].NetNumber, items[k].NetNumber);
    for (const bool english : {false, true}) {
      const std::vector<TNetSheet> sheets = ClassSheets(solid, TClassSheet::Quiz, TPaper::A4, 0, english);
      ASSERT_EQ(sheets.size(), 2u);
      for (const TNetSheet& sheet : sheets) {
        ASSERT_EQ(sheet.Page.Numbers.size(), items.size());
        for (std::size_t k = 0; k < items.size(); ++k) EXPECT_EQ(sheet.Page.Numbers[k].Text, MarkWords(k, english));
      }
      EXPECT_TRUE(sheets[0].Page.Points.empty());
      EXPECT_EQ(sheets[1].Page.Points.size(), items.size());
    }
  }
  EXPECT_EQ(MarkWords(0, false), "ア");
  EXPECT_EQ(MarkWords(2, true), "3");
  EXPECT_THROW(QuizItems(4), std::invalid_argument);
}

// A card's answers are the marks at the lettered corner's other places,
// as MeetingCorners has them; every outline place of a corner is marked.
TEST(AllNets, TheCornersCardsAnswersAreWhereFoldingBringsTheCornerTogether) {
  for (const auto& [solid, number] : std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {4, 9}, {5, 43380}}) {
    SCOPED_TRACE("solid " + std::to_string(solid) + " net " + std::to_string(number));
    const std::vector<TCornerCard> cards = CornerCards(solid, number);
    EXPECT_EQ(cards.size(), number > 0 || solid >= 4 ? 1u : static_cast<std::size_t>(NetCount(solid)));
    for (const TCornerCard& card : cards) {
      const std::vector<TMeetingCorner> corners = MeetingCorners(card.Net);
      const TMeetingCorner& lettered = corners[static_cast<std::size_t>(card.Letter - 'A')];
      ASSERT_GE(lettered.Points.size(), 2u);
      EXPECT_TRUE(Same(lettered.Points[0], card.At));
      std::set<std::size_t> meeting;
      for (std::size_t p = 1; p < lettered.Points.size(); ++p) {
        const auto m = std::find_if(card.Marked.begin(), card.Marked.end(), [&](TPoint2D q) { return Same(q, lettered.Points[p]); });
        ASSERT_NE(m, card.Marked.end());
        meeting.insert(static_cast<std::size_t>(m - card.Marked.begin()));
      }
      EXPECT_EQ(std::set<std::size_t>(card.Meeting.begin(), card.Meeting.end()), meeting);
      for (const TMeetingCorner& c : corners) {
        if (c.Points.size() < 2) continue;
        for (const TPoint2D& p : c.Points) {
          EXPECT_TRUE(Same(p, card.At) || std::any_of(card.Marked.begin(), card.Marked.end(), [&](TPoint2D q) { return Same(p, q); }));
        }
      }
    }
    const std::vector<TNetSheet> sheets = ClassSheets(solid, TClassSheet::Corners, TPaper::Letter, number, true);
    const std::size_t pages = (cards.size() + 5) / 6;
    ASSERT_EQ(sheets.size(), 2 * pages);
    std::size_t cells = 0;
    for (std::size_t k = 0; k < pages; ++k) cells += sheets[k].Page.Numbers.size();
    EXPECT_EQ(cells, cards.size());
    // The answers in red: every meeting mark lettered, and a note a card.
    std::size_t red = 0, answers = 0;
    for (std::size_t k = pages; k < sheets.size(); ++k) red += sheets[k].Page.Points.size();
    for (const TCornerCard& card : cards) answers += card.Meeting.size() + 1;
    EXPECT_EQ(red, answers);
  }
}

}  // namespace
