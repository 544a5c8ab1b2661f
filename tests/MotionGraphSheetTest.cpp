// The graph as an examination draws it, by its properties: inside its box,
// the curve through the samples, a tick and a guide for every corner's
// time, every piece's formula written, the time shown on the curve with
// its value; the same graph at twice the size is twice as large; the sheet
// painted from that layout.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "MotionGraphSheet.h"
#include "SvgSheetPainter.h"

namespace {

TMotionState MotionOf(std::vector<std::string> Points, const std::string& Figure, std::int64_t Edge, int SolidNo = 2) {
  TMotionState m;
  m.SolidNo = SolidNo;
  for (const std::string& words : Points)
    m.Points[static_cast<std::size_t>(m.PointCount++)] = ReadMovingPoint(SolidNo, words).Point;
  m.EdgeLength = Edge;
  m.Unit = {'c', 'm', 0};
  std::copy(Figure.begin(), Figure.end(), m.Figure.begin());
  return m;
}

struct TCase {
  std::vector<std::string> Points;
  const char* Figure;
  TRational Now;
  const char* NowWords;
};
const TCase Cases[] = {
    {{"P:A-B-C", "Q:A-D-C@2"}, "AEPQ", TRational(5, 2), "x = 5/2, y = 25/2"},
    {{"P:A-B-C"}, "AEP", 8, "x = 8, y = 6√10"},
    {{"P:A-B-C"}, "PEFGH", 20, "x = 12, y = 72"},
    {{"P:A-B-C-D-A-B-C-D-A-B-C-D@1/7"}, "ACP", 0, "x = 0, y = 0"},
};

bool Has(const TGraphLayout& g, const std::string& Text) {
  return std::any_of(g.Texts.begin(), g.Texts.end(), [&](const TGraphText& t) { return t.Text == Text; });
}

double DistanceToCurve(const TGraphLayout& g, TPoint2D p) {
  double best = 1e9;
  for (const TGraphLine& l : g.Lines) {
    if (l.Stroke != TGraphStroke::Curve) continue;
    const double dx = l.To.X - l.From.X, dy = l.To.Y - l.From.Y;
    const double t = std::clamp(((p.X - l.From.X) * dx + (p.Y - l.From.Y) * dy) / std::max(1e-12, dx * dx + dy * dy), 0.0, 1.0);
    best = std::min(best, std::hypot(p.X - l.From.X - t * dx, p.Y - l.From.Y - t * dy));
  }
  return best;
}

TEST(MotionGraphSheet, LaysOutTheGraphAsAnExaminationDrawsIt) {
  for (const TCase& c : Cases)
    for (bool english : {false, true})
      for (const auto& [w, h] : {std::pair{160.0, 100.0}, {90.0, 70.0}, {400.0, 240.0}}) {
        const TMotionGraph graph = MotionGraphOf(MotionOf(c.Points, c.Figure, 6));
        ASSERT_EQ(graph.Error, "");
        const TGraphLayout g = MotionGraphLayout(graph, c.Now, english, w, h);
        const std::string row = std::string(c.Figure) + (english ? " en " : " ja ") + std::to_string(w);
        const auto inside = [&](TPoint2D p) { return p.X >= 0 && p.X <= w && p.Y >= 0 && p.Y <= h; };
        for (const TGraphLine& l : g.Lines) EXPECT_TRUE(inside(l.From) && inside(l.To)) << row;
        for (const TGraphText& t : g.Texts) EXPECT_TRUE(inside(t.At)) << row << " " << t.Text << " " << t.At.X << "," << t.At.Y;
        // The curve: one segment a sample's step, left to right.
        std::size_t curve = 0;
        double x = -1;
        for (const TGraphLine& l : g.Lines)
          if (l.Stroke == TGraphStroke::Curve) {
            ++curve;
            EXPECT_GE(l.From.X, x - 1e-9) << row;
            EXPECT_GE(l.To.X, l.From.X - 1e-9) << row;
            x = l.From.X;
          }
        EXPECT_EQ(curve + 1, graph.Samples.size()) << row;
        EXPECT_TRUE(Has(g, "O")) << row;
        EXPECT_TRUE(Has(g, english ? graph.AxisXEnglish : graph.AxisX)) << row;
        EXPECT_TRUE(Has(g, english ? graph.AxisYEnglish : graph.AxisY)) << row;
        EXPECT_TRUE(Has(g, graph.Times.back().str())) << row;
        // Every formula beside its piece where there are few; a crowded
        // graph leaves them to the facts.
        if (graph.Pieces.size() <= 3) {
          for (const TGraphPiece& p : graph.Pieces) EXPECT_TRUE(Has(g, p.Formula)) << row << " " << p.Formula;
        }
        // Guides drop from every corner's point above the axis.
        const auto guides = std::count_if(g.Lines.begin(), g.Lines.end(), [](const TGraphLine& l) { return l.Stroke == TGraphStroke::Guide; });
        std::size_t raised = 0;
        for (std::size_t i = 0; i < graph.Times.size(); ++i)
          if (graph.Values[i].Value > 0 && graph.Times[i] > 0) raised += 2;
        EXPECT_EQ(static_cast<std::size_t>(guides), raised) << row;
        // The time shown: its dot on the curve, its words in the mark's colour.
        ASSERT_EQ(g.Dots.size(), 1u) << row;
        EXPECT_TRUE(g.Dots[0].Now);
        EXPECT_LT(DistanceToCurve(g, g.Dots[0].At), 1e-4 * w) << row;  // the samples' chords
        const auto now = std::find_if(g.Texts.begin(), g.Texts.end(), [](const TGraphText& t) { return t.Now; });
        ASSERT_NE(now, g.Texts.end()) << row;
        EXPECT_EQ(now->Text, c.NowWords) << row;
      }
}

// Twice the box, every place twice as far: one layout for every size.
TEST(MotionGraphSheet, ScalesWithItsBox) {
  const TMotionGraph graph = MotionGraphOf(MotionOf({"P:A-B-C", "Q:A-D-C@2"}, "AEPQ", 6));
  const TGraphLayout a = MotionGraphLayout(graph, 4, false, 160, 100), b = MotionGraphLayout(graph, 4, false, 320, 200);
  ASSERT_EQ(a.Lines.size(), b.Lines.size());
  ASSERT_EQ(a.Texts.size(), b.Texts.size());
  for (std::size_t i = 0; i < a.Lines.size(); ++i) {
    EXPECT_NEAR(2 * a.Lines[i].From.X, b.Lines[i].From.X, 1e-9);
    EXPECT_NEAR(2 * a.Lines[i].To.Y, b.Lines[i].To.Y, 1e-9);
  }
  for (std::size_t i = 0; i < a.Texts.size(); ++i) {
    EXPECT_EQ(a.Texts[i].Text, b.Texts[i].Text);
    EXPECT_NEAR(2 * a.Texts[i].At.X, b.Texts[i].At.X, 1e-9);
    EXPECT_NEAR(2 * a.Texts[i].Size, b.Texts[i].Size, 1e-9);
  }
  // A graph with an error, or no box, lays out nothing.
  TMotionGraph none;
  none.Error = "no figure";
  EXPECT_TRUE(MotionGraphLayout(none, 0, false, 160, 100).Lines.empty());
  EXPECT_TRUE(MotionGraphLayout(graph, 0, false, 0, 100).Texts.empty());
}

// The value by the pieces' formulas is the figure's, exactly, at random times.
TEST(MotionGraphSheet, ValuesByThePiecesAreTheFigures) {
  std::mt19937 random(42);
  std::vector<TMotionState> motions;
  for (const TCase& c : Cases) motions.push_back(MotionOf(c.Points, c.Figure, 6));
  // The golden solids' and the tetrahedron's, whose volumes keep √2 outside the field.
  motions.push_back(MotionOf({"P:A-B-C"}, "PDE", 0, 5));
  motions.push_back(MotionOf({"U:A-B-C"}, "UFKT", 10, 4));
  motions.push_back(MotionOf({"P:A-B-C", "Q:D-A"}, "CDPQ", 2, 1));
  for (const TMotionState& m : motions) {
    const std::string letters = m.Figure.data();
    const TMotionGraph graph = MotionGraphOf(m);
    const TRational end = MotionEnd(m);
    for (int k = 0; k < 12; ++k) {
      const TRational t = end * TRational(static_cast<int>(random() % 1000), 999);
      const TExactMeasure by = GraphValueAt(graph, t), figure = FigureAt(m, t).Measure;
      EXPECT_NEAR(by.Value, figure.Value, 1e-9 * std::max(1.0, figure.Value)) << letters << " " << t;
      EXPECT_EQ(by.Exact, figure.Exact) << letters << " " << t;
    }
  }
}

TEST(MotionGraphSheet, PaintsTheLayoutOnASheet) {
  const TMotionGraph graph = MotionGraphOf(MotionOf({"P:A-B-C", "Q:A-D-C@2"}, "AEPQ", 6));
  TSvgSheetPainter svg;
  DrawMotionGraph(svg, graph, TRational(5, 2), false, 160, 100);
  const std::string doc = svg.Document();
  EXPECT_EQ(doc.rfind("<svg", 0), 0u);
  EXPECT_NE(doc.find("width=\"160.000mm\""), std::string::npos);
  for (const char* words : {"y = 2x²", "y = 6x", "y = -6x + 72", "x（秒）", "y（cm³）", "x = 5/2, y = 25/2"})
    EXPECT_NE(doc.find(words), std::string::npos) << words;
  EXPECT_NE(doc.find("#d01818"), std::string::npos);
  EXPECT_NE(doc.find("stroke-dasharray"), std::string::npos);
}

}  // namespace
