// A net on a sheet: the paper's size, every edge the length asked for, all
// inside the margins and above the caption, the largest edge by default and
// a clear refusal of one that does not fit; its SVG holds the same lines;
// the one drawing of a sheet paints every part of it, once, in its pen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <map>

#include "ExactCorners.h"
#include "NetPage.h"
#include "SheetDrawing.h"
#include "SolidFacts.h"
#include "ViewsPage.h"

namespace {

double Length(const TNetSegment& s) { return std::hypot(s.To.X - s.From.X, s.To.Y - s.From.Y); }

TEST(NetPage, EveryEdgeAsLongAsAskedAndInsideTheMargins) {
  for (const TPaper paper : {TPaper::A4, TPaper::Letter})
    for (int solid = 1; solid <= 5; ++solid) {
      const TNetPage largest = LayOutNetPage(solid, {paper, 0});
      EXPECT_EQ(largest.WidthMm, paper == TPaper::A4 ? 210 : 215.9);
      EXPECT_EQ(largest.HeightMm, paper == TPaper::A4 ? 297 : 279.4);
      for (const double edge : {largest.EdgeMm, 20.0}) {
        const TNetPage page = LayOutNetPage(solid, {paper, edge});
        EXPECT_EQ(page.EdgeMm, edge);
        const TSolidFacts facts = FactsOf(solid);
        // Every edge of the solid: a fold, or a seam's two sides, one folding under its tab.
        EXPECT_EQ(static_cast<int>(page.Folds.size()), facts.Counts.E);
        EXPECT_EQ(page.Tabs.size(), static_cast<std::size_t>(facts.Counts.E - facts.Counts.F + 1));
        for (const TNetSegment& s : page.Folds) EXPECT_NEAR(Length(s), edge, 1e-9) << "solid " << solid;
        const auto inside = [&](const TPoint2D& p) {
          return p.X >= NetMarginMm - 1e-9 && p.X <= page.WidthMm - NetMarginMm + 1e-9 && p.Y >= NetMarginMm - 1e-9 &&
                 p.Y <= page.HeightMm - NetMarginMm - NetCaptionMm + 1e-9;
        };
        for (const auto* lines : {&page.Folds, &page.Cuts, &page.Mark})
          for (const TNetSegment& s : *lines) EXPECT_TRUE(inside(s.From) && inside(s.To)) << "solid " << solid;
      }
      // A tenth of a millimetre more than the largest does not fit.
      try {
        LayOutNetPage(solid, {paper, largest.EdgeMm + 0.1});
        ADD_FAILURE() << "solid " << solid << " fits a larger edge";
      } catch (const ENetDoesNotFit& e) {
        EXPECT_EQ(e.Largest, largest.EdgeMm);
        EXPECT_NE(std::string(e.what()).find("the largest that does is"), std::string::npos);
      }
    }
  // The cube's cross fills the sheet's height: four edges and a tab of a
  // fifth of an edge at either end in the 261 mm above the caption.
  EXPECT_NEAR(LayOutNetPage(2, {}).EdgeMm, 59.3, 1e-9);
}

// Lettered, the net folds into a lettered model: each corner's letter stands
// once on every face at it, and at either end of a fold the faces that meet
// there show one letter, so that the letters agree across every fold.
TEST(NetPage, LetteredTheFoldedModelIsLetteredEverywhere) {
  for (int solid = 1; solid <= 5; ++solid) {
    EXPECT_TRUE(LayOutNetPage(solid, {}).Letters.empty());
    const TNetPage page = LayOutNetPage(solid, {TPaper::A4, 0, true});
    const TSolidShape& shape = ExactSolid(solid).Shape;
    ASSERT_EQ(page.Letters.size(), shape.Faces.size() * static_cast<std::size_t>(shape.Corners)) << solid;
    std::map<std::string, int> count;
    for (const TNetLabel& l : page.Letters) ++count[l.Text];
    ASSERT_EQ(count.size(), shape.Vertices.size()) << solid;
    for (const auto& [letter, n] : count) EXPECT_EQ(n, shape.FacesAtCorner) << solid << " " << letter;
    // A letter lies this far from its corner.
    const double circumradius = page.EdgeMm / (2 * std::sin(M_PI / shape.Corners));
    const double reach = NetLetterInset * circumradius * 1.01;
    for (const TNetSegment& fold : page.Folds)
      for (const TPoint2D& end : {fold.From, fold.To}) {
        std::map<std::string, int> near;
        for (const TNetLabel& l : page.Letters)
          if (std::hypot(l.At.X - end.X, l.At.Y - end.Y) < reach) ++near[l.Text];
        // A hinge joins two faces there, a seam's folding side one.
        EXPECT_EQ(near.size(), 1u) << solid;
      }
    EXPECT_GE(page.LetterMm, NetLetterMinMm);
    EXPECT_LE(page.LetterMm, NetLetterMaxMm);
  }
  const TNetPage cube = LayOutNetPage(2, {TPaper::A4, 40, true});
  const std::string svg = NetPageSvg(cube, NetCaption(2, cube.EdgeMm, false));
  EXPECT_NE(svg.find("text-anchor=\"middle\""), std::string::npos);
  EXPECT_NE(svg.find(">H</text>"), std::string::npos);
}

// Numbered seams: each number twice, once on its tab (inside the tab's
// outline) and once inside the face the tab is glued to, the inset from the
// middle of the edge it glues to; the face mark only where asked for.
TEST(NetPage, EverySeamNumberedTwiceOnItsTabAndOnTheFaceItGluesTo) {
  for (int solid = 1; solid <= 5; ++solid) {
    TNetPageOptions options;
    options.GlueNumbers = true;
    options.FaceMark = false;
    const TNetPage page = LayOutNetPage(solid, options);
    EXPECT_TRUE(page.Mark.empty());
    EXPECT_FALSE(LayOutNetPage(solid, {}).Mark.empty());
    const std::size_t seams = page.Tabs.size();
    ASSERT_EQ(page.Numbers.size(), 2 * seams) << solid;
    for (std::size_t k = 0; k < seams; ++k) {
      const TNetLabel& onTab = page.Numbers[2 * k];
      const TNetLabel& onFace = page.Numbers[2 * k + 1];
      EXPECT_EQ(onTab.Text, std::to_string(k + 1));
      EXPECT_EQ(onFace.Text, std::to_string(k + 1));
      // Inside the tab: on the inner side of each of its four edges, as its
      // corners turn.
      const std::vector<TPoint2D>& tab = page.Tabs[k];
      double turn = 0;
      for (std::size_t i = 0; i < 4; ++i) {
        const TPoint2D a = tab[i], b = tab[(i + 1) % 4];
        const double side = (b.X - a.X) * (onTab.At.Y - a.Y) - (b.Y - a.Y) * (onTab.At.X - a.X);
        if (turn == 0) turn = side;
        EXPECT_GT(side * turn, 0) << solid << " seam " << k + 1;
      }
      // The face's number is the inset in from a cut edge's middle.
      bool found = false;
      for (const TNetSegment& cut : page.Cuts) {
        const TPoint2D m = {(cut.From.X + cut.To.X) / 2, (cut.From.Y + cut.To.Y) / 2};
        found = found || std::abs(std::hypot(m.X - onFace.At.X, m.Y - onFace.At.Y) - NetNumberInset * page.EdgeMm) < 1e-6;
      }
      EXPECT_TRUE(found) << solid << " seam " << k + 1;
    }
  }
  TNetPageOptions numbered;
  numbered.GlueNumbers = true;
  const TNetPage cube = LayOutNetPage(2, numbered);
  const std::string svg = NetPageSvg(cube, NetCaption(2, cube.EdgeMm, false));
  for (int k = 1; k <= 7; ++k) {
    const std::string text = ">" + std::to_string(k) + "</text>";
    std::size_t count = 0;
    for (std::size_t at = svg.find(text); at != std::string::npos; at = svg.find(text, at + 1)) ++count;
    EXPECT_EQ(count, 2u) << k;
  }
}

TEST(NetPage, SvgHoldsTheLinesAndTheCaption) {
  const TNetPage page = LayOutNetPage(2, {TPaper::A4, 40});
  const std::string svg = NetPageSvg(page, NetCaption(2, page.EdgeMm, false));
  EXPECT_NE(svg.find("width=\"210.000mm\" height=\"297.000mm\""), std::string::npos);
  EXPECT_NE(svg.find("正六面体（立方体）"), std::string::npos);
  EXPECT_NE(svg.find("頂点 8、辺 12、面 6"), std::string::npos);
  EXPECT_NE(svg.find("辺の長さ 40.0 mm"), std::string::npos);
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
  EXPECT_EQ(NetCaption(2, 40, true), (std::vector<std::string>{"cube", "V = 8, E = 12, F = 6", "edge 40.0 mm"}));
}

// What a painter was asked to paint, in order, each call as one line.
class TRecordingPainter final : public TSheetPainter {
public:
  std::vector<std::string> Calls;
  void Paper(double WidthMm, double HeightMm) override { Add("paper " + Point({WidthMm, HeightMm})); }
  void FillPolygon(const std::vector<TPoint2D>& Corners, double Grey) override {
    std::string call = "fill " + std::to_string(Grey);
    for (const TPoint2D& p : Corners) call += " " + Point(p);
    Add(call);
  }
  void StrokeSegments(const std::vector<TNetSegment>& Segments, const TSheetPen& Pen) override {
    std::string call = "stroke " + std::to_string(Pen.WidthMm) + " dash";
    for (const double d : Pen.DashMm) call += " " + std::to_string(d);
    for (const TNetSegment& s : Segments) call += " " + Point(s.From) + " " + Point(s.To);
    Add(call);
  }
  void Text(TPoint2D At, const std::string& Text, const TSheetType& Type) override {
    Add("text " + Point(At) + " " + std::to_string(Type.SizeMm) +
        (Type.Anchor == TSheetAnchor::Middle ? " middle " : " start ") + Type.Font + " " + Text);
  }

private:
  static std::string Point(TPoint2D p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }
  void Add(std::string call) { Calls.push_back(std::move(call)); }
};

// Every format paints one drawing: the sheet first, the tabs shaded under
// the lines, the folds dashed and thinner than the cuts and the face mark,
// the texts last (a letter or a number centred on its place, the caption's
// lines from its start a line apart), each part of the page exactly once.
TEST(NetPage, TheOneDrawingPaintsEveryPartOnceInItsPen) {
  TNetPageOptions options;
  options.Letters = options.GlueNumbers = true;
  const TNetPage net = LayOutNetPage(4, options), views = LayOutViewsPage(2, 20, TPaper::Letter);
  for (const TNetPage* page : {&net, &views}) {
    const std::vector<std::string> caption = {"first line", "second"};
    TRecordingPainter painter;
    DrawSheet(*page, caption, painter);
    TRecordingPainter expected;
    expected.Paper(page->WidthMm, page->HeightMm);
    for (const std::vector<TPoint2D>& tab : page->Tabs) expected.FillPolygon(tab, NetTabGrey);
    expected.StrokeSegments(page->Folds, {NetFoldWidthMm, NetFoldDashMm});
    expected.StrokeSegments(page->Cuts, {NetCutWidthMm, {}});
    expected.StrokeSegments(page->Mark, {NetCutWidthMm, {}});
    for (const auto& [labels, size] :
         {std::pair{&page->Letters, page->LetterMm}, std::pair{&page->Numbers, page->NumberMm}})
      for (const TNetLabel& l : *labels)
        expected.Text({l.At.X, l.At.Y + NetLetterDrop * size}, l.Text,
                      {size, TSheetAnchor::Middle, NetCaptionFont, ""});
    for (std::size_t k = 0; k < caption.size(); ++k)
      expected.Text({page->CaptionAt.X, page->CaptionAt.Y + page->CaptionLineMm * static_cast<double>(k)},
                    caption[k], {NetCaptionSizeMm, TSheetAnchor::Start, NetCaptionFont, ""});
    EXPECT_EQ(painter.Calls, expected.Calls);
  }
  EXPECT_FALSE(net.Letters.empty() || net.Numbers.empty() || net.Tabs.empty());
  EXPECT_GT(NetCutWidthMm, NetFoldWidthMm);
}

}  // namespace
