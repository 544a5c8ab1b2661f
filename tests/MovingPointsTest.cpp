// The moving points exactly: reading a point and writing it back, where it
// is at a time (at the corners exactly, standing at its end), the figure's
// measure against one worked out directly in decimals, and the graph of
// examination problems with their known pieces, every piece's written
// formula read back and compared with the figure at random times in it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "ExactFormEval.h"
#include "MotionWork.h"
#include "MovingPoints.h"

namespace {

TMotionState MotionOf(int SolidNo, std::vector<std::string> Points, const std::string& Figure, std::int64_t Edge = 0) {
  TMotionState m;
  m.SolidNo = SolidNo;
  for (const std::string& words : Points) {
    const TMovingPointText p = ReadMovingPoint(SolidNo, words);
    EXPECT_EQ(p.Error, "") << words;
    m.Points[static_cast<std::size_t>(m.PointCount++)] = p.Point;
  }
  m.EdgeLength = Edge;
  if (Edge > 0) m.Unit = {'c', 'm', 0};
  std::copy(Figure.begin(), Figure.end(), m.Figure.begin());
  return m;
}

TEST(MovingPoints, ReadAPointAndWriteItBack) {
  struct TCase {
    int Solid;
    const char* Text;
    const char* Words;  // as written back
    std::int64_t Top, Bottom;
    int Corners;
  };
  const TCase cases[] = {
      {2, "P:A-B-C-D", "P:A-B-C-D", 1, 1, 4},   {2, "P:A-B-C-D@2", "P:A-B-C-D@2", 2, 1, 4},
      {2, "Q:E-F@1/2", "Q:E-F@1/2", 1, 2, 2},   {2, "R:A-E@0.25", "R:A-E@1/4", 1, 4, 2},
      {2, "p:a-b-f@6/4", "P:A-B-F@3/2", 3, 2, 3}, {2, " P : A - B @ 1e-1 ", "P:A-B@1/10", 1, 10, 2},
      {4, "U:A-B-C", "U:A-B-C", 1, 1, 3},       {1, "P:A-B-C-A-D", "P:A-B-C-A-D", 1, 1, 5},
  };
  for (const TCase& c : cases) {
    const TMovingPointText p = ReadMovingPoint(c.Solid, c.Text);
    ASSERT_EQ(p.Error, "") << c.Text;
    EXPECT_EQ(p.Point.SpeedNumerator, c.Top) << c.Text;
    EXPECT_EQ(p.Point.SpeedDenominator, c.Bottom) << c.Text;
    EXPECT_EQ(p.Point.CornerCount, c.Corners) << c.Text;
    EXPECT_EQ(MovingPointWords(c.Solid, p.Point), c.Words) << c.Text;
    EXPECT_EQ(ReadMovingPoint(c.Solid, c.Words).Point, p.Point) << c.Text;
  }
}

TEST(MovingPoints, RefuseWhatIsNoPointSayingWhy) {
  struct TCase {
    int Solid;
    const char* Text;
    const char* Says;
  };
  const TCase cases[] = {
      {2, "A:B-C", "none of the cube's corners"},
      {4, "P:A-B", "none of the dodecahedron's corners"},
      {2, "P:A-C", "no edge of the cube joins A and C"},
      {2, "P:A-A", "no edge of the cube joins A and A"},
      {2, "P:A-B@0", "positive number, not 0"},
      {2, "P:A-B@0/5", "positive number, not 0"},
      {2, "P:A-B@-1", "positive number, not -1"},
      {2, "P:A-B@x", "not 'x'"},
      {2, "P:A-B@1/0", "not '1/0'"},
      {2, "P:A-B@1e99", "not '1e99'"},
      {2, "P:A-B-C-D-A-B-C-D-A-B-C-D-A", "at most 12 corners"},
      {2, "P:A-X", "'X' is no corner of the cube (A to H)"},
      {2, "P:A", "two corners or more"},
      {2, "PA-B", "P:A-B-C-D"},
      {2, ":A-B", "P:A-B-C-D"},
      {2, "PQ:A-B", "one letter"},
      {2, "P:A--B", "P:A-B-C-D"},
      {2, "", "P:A-B-C-D"},
      // What was typed is shown as every message shows a value: a byte of
      // no character and what steers direction escaped.
      {2, "P:A-B@\xE3" "1/2", "not '\\xE3" "1/2'"},
      {2, "P:A-\xE3", "'\\xE3' is no corner"},
      {2, "P:A-B@2\u202e", "not '2\\u202e'"},
  };
  for (const TCase& c : cases) {
    const TMovingPointText p = ReadMovingPoint(c.Solid, c.Text);
    EXPECT_NE(p.Error.find(c.Says), std::string::npos) << c.Text << ": " << p.Error;
  }
}

TEST(MovingPoints, ReadTimesExactly) {
  const std::pair<const char*, TRational> good[] = {{"2.5", TRational(5, 2)}, {"1e-1", TRational(1, 10)},
                                                    {"7/3", TRational(7, 3)}, {"0", TRational(0)},
                                                    {".5", TRational(1, 2)},  {"12", TRational(12)}};
  for (const auto& [text, value] : good) {
    TRational t = -1;
    EXPECT_TRUE(ReadExactTime(text, t)) << text;
    EXPECT_EQ(t, value) << text;
  }
  for (const char* text : {"-1", "abc", "1/0", "", "1e999", "2.5.1", "1/-2", "e5", "3 s"}) {
    TRational t = 7;
    EXPECT_FALSE(ReadExactTime(text, t)) << text;
    EXPECT_EQ(t, 7) << text;
  }
}

// At every corner of its chain exactly on time, between them the fraction
// exactly, and standing at the last one after.
TEST(MovingPoints, ReachTheCornersOnTimeAndStayAtTheEnd) {
  struct TCase {
    const char* Point;
    std::int64_t Edge;
    TRational Time;
    char From, To;
    std::int64_t Top, Bottom;
  };
  const TCase cases[] = {
      {"P:A-B-C-D", 0, 0, 'A', 0, 0, 0},         {"P:A-B-C-D", 0, 1, 'B', 0, 0, 0},
      {"P:A-B-C-D", 0, TRational(3, 2), 'B', 'C', 1, 2}, {"P:A-B-C-D", 0, 3, 'D', 0, 0, 0},
      {"P:A-B-C-D", 0, 10, 'D', 0, 0, 0},        {"P:A-B-C-D@2", 6, 3, 'B', 0, 0, 0},
      {"P:A-B-C-D@2", 6, 4, 'B', 'C', 1, 3},     {"P:A-B-C-D@1/3", 0, 5, 'B', 'C', 2, 3},
      {"P:A-E@1/2", 6, 12, 'E', 0, 0, 0},        {"P:A-E@1/2", 6, TRational(-1), 'A', 0, 0, 0},
  };
  const TCornerLetters& letters = CornerLetters(2);
  for (const TCase& c : cases) {
    const TMotionState m = MotionOf(2, {c.Point}, "", c.Edge);
    const TCutPoint at = MovingPointAt(m, 0, c.Time);
    const std::string row = std::string(c.Point) + " at " + c.Time.str();
    EXPECT_EQ(at.From, letters.VertexOf(c.From)) << row;
    EXPECT_EQ(at.To, c.To == 0 ? 0 : letters.VertexOf(c.To)) << row;
    EXPECT_EQ(at.Numerator, c.Top) << row;
    EXPECT_EQ(at.Denominator, c.Bottom) << row;
    if (c.To != 0) {
      EXPECT_DOUBLE_EQ(at.Fraction, static_cast<double>(c.Top) / static_cast<double>(c.Bottom)) << row;
    }
  }
  // The end: the last point's; a run goes there once and stands.
  TMotionState m = MotionOf(2, {"P:A-B-C-D", "Q:E-F@1/4"}, "", 6);
  EXPECT_EQ(MotionEnd(m), 24);
  m.Run = 48;
  for (const auto& [tick, time] : {std::pair{0.0, TRational(0)}, {12.0, TRational(6)}, {48.0, TRational(24)},
                                   {60.0, TRational(24)}, {-1.0, TRational(0)}, {0.5, TRational(1, 4)}}) {
    m.Tick = tick;
    EXPECT_EQ(MotionTimeNow(m), time) << tick;
  }
  m.Run = 0, m.AtNumerator = 7, m.AtDenominator = 3;
  EXPECT_EQ(MotionTimeNow(m), TRational(7, 3));
}

// The places in decimals, from the tables' exact corners and the place's fraction.
TPoint3D PlaceOf(const TMotionState& m, char Letter, const TRational& Time) {
  const TExactSolid& s = ExactSolid(m.SolidNo);
  for (int k = 0; k < m.PointCount; ++k)
    if (m.Points[static_cast<std::size_t>(k)].Name == Letter) {
      const TCutPoint p = MovingPointAt(m, k, Time);
      return p.To == 0 ? s.At(p.From) : Mix(1 - p.Fraction, s.At(p.From), p.Fraction, s.At(p.To));
    }
  return s.At(CornerLetters(m.SolidNo).VertexOf(Letter));
}

// A segment's length, a triangle's area or a tetrahedron's volume,
// directly; a polygon of four or a pyramid of more corners as the figure's.
double DirectMeasure(const TMotionState& m, const TRational& Time) {
  const std::string letters = m.Figure.data();
  std::vector<TPoint3D> p;
  for (char c : letters) p.push_back(PlaceOf(m, c, Time));
  const double edge = ExactSolid(m.SolidNo).Edge, length = m.EdgeLength > 0 ? static_cast<double>(m.EdgeLength) : 1;
  const double scale = length / edge;
  if (p.size() == 2) return std::sqrt(Dot(Minus(p[1], p[0]), Minus(p[1], p[0]))) * scale;
  const TPoint3D n = Cross(Minus(p[1], p[0]), Minus(p[2], p[0]));
  if (p.size() == 3) return std::sqrt(Dot(n, n)) / 2 * scale * scale;
  if (p.size() > 4 || FigureAt(m, Time).Kind == TFigureKind::Area) return FigureAt(m, Time).Measure.Value;
  return std::abs(Dot(n, Minus(p[3], p[0]))) / 6 * scale * scale * scale;
}

// A piece's written formula at x: x put in as the fraction it is, the rest
// read as the exact forms are.
std::optional<long double> FormulaAt(const std::string& Formula, const TRational& x) {
  if (Formula.rfind("y = ", 0) != 0) return std::nullopt;
  const std::string value = "(" + x.str() + ")";
  std::string text;
  for (std::size_t i = 4; i < Formula.size();) {
    if (Formula[i] != 'x') {
      text += Formula[i++];
      continue;
    }
    ++i;
    int power = 1;
    for (const auto& [sign, p] : {std::pair{"²", 2}, {"³", 3}, {"⁴", 4}})
      if (Formula.compare(i, std::strlen(sign), sign) == 0) power = p, i += std::strlen(sign);
    for (int k = 0; k < power; ++k) text += value;
  }
  return TExactFormReader::ValueOf(text);
}

struct TGraphCase {
  int Solid;
  std::vector<std::string> Points;
  const char* Figure;
  std::int64_t Edge;
  TFigureKind Kind;
  std::vector<std::pair<TRational, TRational>> Pieces;
  std::vector<const char*> Formulas;
};

// Examination problems worked out by hand, the cube ABCD-EFGH of edge 6 cm
// and P leaving A at 1 cm/s: P-EFGH keeps 72 cm³; AEP grows as 3x on AB and
// then as 3√(36 + (x - 6)²); with Q leaving A along A-D-C at 2 cm/s the
// tetrahedron AEPQ is 2x² till Q reaches D, 6x till both reach B and C, and
// shrinks as 72 - 6x while P runs on to C.
const TGraphCase ExamCases[] = {
    {2, {"P:A-B-C"}, "PEFGH", 6, TFigureKind::Volume, {{0, 12}}, {"y = 72"}},
    {2, {"P:A-B-C"}, "AEP", 6, TFigureKind::Area, {{0, 6}, {6, 12}}, {"y = 3x", "y = 3√(x² - 12x + 72)"}},
    {2,
     {"P:A-B-C", "Q:A-D-C@2"},
     "AEPQ",
     6,
     TFigureKind::Volume,
     {{0, 3}, {3, 6}, {6, 12}},
     {"y = 2x²", "y = 6x", "y = -6x + 72"}},
    {2, {"P:A-B-C"}, "EP", 6, TFigureKind::Length, {{0, 6}, {6, 12}}, {"y = √(x² + 36)", "y = √(x² - 12x + 108)"}},
    // The square ABCD cut off by AP: the triangle ABP on AB is none, then
    // half of the square's side times BP.
    {2, {"P:A-B-C-D"}, "ABP", 0, TFigureKind::Area, {{0, 1}, {1, 2}, {2, 3}}, {"y = 0", "y = (1/2)x - 1/2", "y = 1/2"}},
    // P and Q run towards each other along AB: the triangle of A, C and
    // the one farther from A, which changes from Q to P when they are
    // equally far, at 2/3 s.
    {2,
     {"P:A-B", "Q:B-A@1/2"},
     "ACPQ",
     0,
     TFigureKind::Area,
     {{0, TRational(2, 3)}, {TRational(2, 3), 1}, {1, 2}},
     {"y = -(1/4)x + 1/2", "y = (1/2)x", "y = 1/2"}},
    // In edges a second on the unit tetrahedron: ABCP with P on D's edges.
    {1, {"P:A-D-B"}, "BCP", 0, TFigureKind::Area, {{0, 1}, {1, 2}}, {}},
};

TEST(MotionGraph, GivesTheExaminationsPiecesAndFormulas) {
  for (const TGraphCase& c : ExamCases) {
    const TMotionState m = MotionOf(c.Solid, c.Points, c.Figure, c.Edge);
    const TMotionGraph g = MotionGraphOf(m);
    ASSERT_EQ(g.Error, "") << c.Figure;
    EXPECT_EQ(g.Kind, c.Kind) << c.Figure;
    ASSERT_EQ(g.Pieces.size(), c.Pieces.size()) << c.Figure;
    for (std::size_t i = 0; i < c.Pieces.size(); ++i) {
      EXPECT_EQ(g.Pieces[i].From, c.Pieces[i].first) << c.Figure << " " << i;
      EXPECT_EQ(g.Pieces[i].To, c.Pieces[i].second) << c.Figure << " " << i;
      if (i < c.Formulas.size()) {
        EXPECT_EQ(g.Pieces[i].Formula, c.Formulas[i]) << c.Figure << " " << i;
      }
    }
    EXPECT_EQ(FigureAt(m, 0).Kind, c.Kind) << c.Figure;
  }
}

// Every piece's formula, read back, is the figure's measure at random
// rational times in the piece, and that the measure worked out directly.
TEST(MotionGraph, FormulasAreTheFigureAtRandomTimes) {
  std::vector<TGraphCase> cases(std::begin(ExamCases), std::end(ExamCases));
  cases.push_back({3, {"P:A-B-C", "Q:F-C-D@1/2"}, "APQ", 0, TFigureKind::Area, {}, {}});
  cases.push_back({5, {"P:A-B-C"}, "PDE", 0, TFigureKind::Area, {}, {}});
  cases.push_back({4, {"U:A-B-C"}, "UFKT", 10, TFigureKind::Volume, {}, {}});
  cases.push_back({5, {"P:A-B-G", "Q:L-K@2"}, "PQ", 3, TFigureKind::Length, {}, {}});
  cases.push_back({1, {"P:A-B-C", "Q:D-A"}, "CDPQ", 2, TFigureKind::Volume, {}, {}});
  std::mt19937 random(40);
  for (const TGraphCase& c : cases) {
    const TMotionState m = MotionOf(c.Solid, c.Points, c.Figure, c.Edge);
    const TMotionGraph g = MotionGraphOf(m);
    ASSERT_EQ(g.Error, "") << c.Figure;
    EXPECT_EQ(g.Pieces.front().From, 0) << c.Figure;
    EXPECT_EQ(g.Pieces.back().To, MotionEnd(m)) << c.Figure;
    for (std::size_t i = 0; i < g.Pieces.size(); ++i) {
      const TGraphPiece& piece = g.Pieces[i];
      if (i > 0) {
        EXPECT_EQ(piece.From, g.Pieces[i - 1].To) << c.Figure;
      }
      ASSERT_FALSE(piece.Formula.empty()) << c.Figure << " " << i;
      for (int k = 0; k < 6; ++k) {
        const int top = static_cast<int>(random() % 1000);
        const TRational t = piece.From + (piece.To - piece.From) * TRational(top, 999);
        const std::string row = std::string(c.Figure) + " at " + t.str() + ": " + piece.Formula;
        const TFigureAt f = FigureAt(m, t);
        ASSERT_EQ(f.Error, "") << row;
        const double direct = DirectMeasure(m, t);
        const double tolerance = 1e-9 * std::max(1.0, direct);
        EXPECT_NEAR(f.Measure.Value, direct, tolerance) << row;
        const std::optional<long double> exact = TExactFormReader::ValueOf(f.Measure.Exact);
        ASSERT_TRUE(exact) << row << " " << f.Measure.Exact;
        EXPECT_NEAR(static_cast<double>(*exact), direct, tolerance) << row << " " << f.Measure.Exact;
        const std::optional<long double> formula = FormulaAt(piece.Formula, t);
        ASSERT_TRUE(formula) << row;
        EXPECT_NEAR(static_cast<double>(*formula), direct, tolerance) << row;
        EXPECT_NEAR(PieceValueAt(piece, t.convert_to<double>()), direct, tolerance) << row;
      }
    }
    // The samples run from 0 to the end on the line, the largest their top.
    double top = 0;
    for (const auto& [x, y] : g.Samples) top = std::max(top, y);
    EXPECT_EQ(g.YMax, top) << c.Figure;
    EXPECT_EQ(g.Samples.front()[0], 0) << c.Figure;
    EXPECT_EQ(g.Samples.back()[0], MotionEnd(m).convert_to<double>()) << c.Figure;
  }
}

// The golden solids' measures are in Q(√5): the forms written read back to
// the decimals.
TEST(MotionGraph, GoldenSolidsWriteTheirMeasuresInTheFieldOfRootFive) {
  struct TCase {
    int Solid;
    const char* Point;
    const char* Figure;
    TRational Time;
    const char* Exact;
  };
  const TCase cases[] = {
      // The icosahedron's face ABC at the time P reaches C: √3/4.
      {5, "P:A-B-C", "ABP", 2, "√3/4"},
      // The dodecahedron's diagonal AC of the pentagon ABCDE, φ = (1 + √5)/2.
      {4, "U:A-B-C", "AU", 2, "(1 + √5)/2"},
  };
  for (const TCase& c : cases) {
    const TMotionState m = MotionOf(c.Solid, {c.Point}, c.Figure);
    const TFigureAt f = FigureAt(m, c.Time);
    EXPECT_EQ(f.Measure.Exact, c.Exact) << c.Figure;
    const std::optional<long double> value = TExactFormReader::ValueOf(f.Measure.Exact);
    ASSERT_TRUE(value) << c.Figure;
    EXPECT_NEAR(static_cast<double>(*value), f.Measure.Value, 1e-12) << c.Figure;
    EXPECT_NEAR(f.Measure.Value, DirectMeasure(m, c.Time), 1e-12) << c.Figure;
  }
}

TEST(MovingFigure, RefusesLettersItCannotMeasure) {
  const std::pair<const char*, const char*> cases[] = {
      {"AX", "'X' is neither a corner (A to H) nor a moving point"},
      {"AA", "the letter A is twice"},
      {"P", "two letters or more"},
      {"Q", "'Q' is neither a corner (A to H) nor a moving point"},
      {"A\xEFP", "letters only"},  // a byte of a character, never quoted alone
      {"A1", "letters only"},
  };
  for (const auto& [figure, says] : cases) {
    const TMotionState m = MotionOf(2, {"P:A-B"}, figure);
    EXPECT_NE(FigureAt(m, 0).Error.find(says), std::string::npos) << figure << ": " << FigureAt(m, 0).Error;
    EXPECT_NE(MotionGraphOf(m).Error, "") << figure;
  }
  // A figure that collapses is measure 0, not an error; no figure no graph.
  const TMotionState flat = MotionOf(2, {"P:A-B"}, "ABP");
  EXPECT_EQ(FigureAt(flat, TRational(1, 2)).Measure.Exact, "0");
  EXPECT_EQ(FigureAt(MotionOf(2, {"P:A-B"}, ""), 0).Kind, TFigureKind::None);
  EXPECT_NE(MotionGraphOf(MotionOf(2, {"P:A-B"}, "")).Error, "");
  // A motion of bytes no dialog makes is refused, not followed.
  TMotionState bad = MotionOf(2, {"P:A-B"}, "AEP");
  bad.Points[0].SpeedDenominator = 0;
  EXPECT_NE(FigureAt(bad, 1).Error, "");
  EXPECT_NE(MotionGraphOf(bad).Error, "");
  bad.Points[0].SpeedDenominator = 1, bad.Points[0].Corners[1] = 7;
  EXPECT_NE(MotionGraphOf(bad).Error, "");
  bad.SolidNo = 9;
  EXPECT_NE(MotionGraphOf(bad).Error, "");
  EXPECT_EQ(MotionEnd(bad), 0);
}

// The figure's corners and faces for drawing: a triangle its one face, a
// tetrahedron four outward ones.
TEST(MovingFigure, GivesItsCornersAndFaces) {
  const TMotionState triangle = MotionOf(2, {"P:A-B-C"}, "AEP", 6);
  const TFigureAt t = FigureAt(triangle, 3);
  ASSERT_EQ(t.Corners.size(), 3u);
  ASSERT_EQ(t.Faces.size(), 1u);
  EXPECT_EQ(t.Faces[0].size(), 3u);
  EXPECT_EQ(t.Measure.Exact, "9");
  const TMotionState solid = MotionOf(2, {"P:A-B-C", "Q:A-D-C@2"}, "AEPQ", 6);
  const TFigureAt v = FigureAt(solid, 2);
  EXPECT_EQ(v.Measure.Exact, "8");
  ASSERT_EQ(v.Faces.size(), 4u);
  TPoint3D centre{};
  for (const TPoint3D& p : v.Corners) centre = Mix(1, centre, 0.25, p);
  for (const std::vector<int>& f : v.Faces) {
    ASSERT_EQ(f.size(), 3u);
    const TPoint3D a = v.Corners[static_cast<std::size_t>(f[0])];
    const TPoint3D n = Cross(Minus(v.Corners[static_cast<std::size_t>(f[1])], a), Minus(v.Corners[static_cast<std::size_t>(f[2])], a));
    EXPECT_GT(Dot(n, Minus(a, centre)), 0);
  }
}

TEST(MotionGraph, AxesSayTheUnits) {
  const TMotionGraph cm = MotionGraphOf(MotionOf(2, {"P:A-B-C"}, "PEFGH", 6));
  EXPECT_EQ(cm.AxisX, "x（秒）");
  EXPECT_EQ(cm.AxisY, "y（cm³）");
  EXPECT_EQ(cm.AxisXEnglish, "x (s)");
  EXPECT_EQ(cm.AxisYEnglish, "y (cm³)");
  EXPECT_EQ(MotionGraphOf(MotionOf(2, {"P:A-B-C"}, "AEP", 6)).AxisY, "y（cm²）");
  EXPECT_EQ(MotionGraphOf(MotionOf(2, {"P:A-B-C"}, "EP", 6)).AxisYEnglish, "y (cm)");
  EXPECT_EQ(MotionGraphOf(MotionOf(2, {"P:A-B-C"}, "AEP")).AxisY, "y");
}

TEST(MotionGraph, CsvHasEveryTenthAndEveryCorner) {
  const TMotionState m = MotionOf(2, {"P:A-B-C", "Q:A-D-C@2"}, "AEPQ", 6);
  const TMotionGraph g = MotionGraphOf(m);
  for (bool english : {false, true}) {
    const std::string csv = MotionGraphCsv(m, g, english);
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < csv.size();) {
      const std::size_t end = csv.find('\n', at);
      rows.push_back(csv.substr(at, end - at));
      at = end + 1;
    }
    EXPECT_EQ(rows.front(), english ? "x (s),y (cm³) exact,y (cm³) decimal" : "x（秒）,y（cm³）の厳密な値,y（cm³）の小数");
    ASSERT_EQ(rows.size(), 122u);
    EXPECT_EQ(rows[1], "0,0,0");
    EXPECT_EQ(rows[16], "1.5,9/2,4.5");
    EXPECT_EQ(rows[31], "3,18,18");
    EXPECT_EQ(rows.back(), "12,0,0");
  }
  // Rows at a coarser step for a long motion, never many more than a thousand.
  const TMotionState slow = MotionOf(2, {"P:A-B-C-D-A-B-C-D-A-B-C-D@1/1000"}, "AEP", 6);
  const std::string csv = MotionGraphCsv(slow, MotionGraphOf(slow), true);
  EXPECT_LT(std::count(csv.begin(), csv.end(), '\n'), 1200);
  EXPECT_NE(csv.find("\n66000,"), std::string::npos);
}

}  // namespace

namespace {

// Motions of any bytes, as a saved animation or a fuzzer may hand over: a
// clear error or a graph over the whole run, never a crash or a hang.
TEST(MotionGraph, AnyMotionIsRefusedOrGraphedWhole) {
  std::mt19937 random(7);
  const auto pick = [&](int from, int to) { return from + static_cast<int>(random() % static_cast<unsigned>(to - from + 1)); };
  int graphed = 0;
  for (int round = 0; round < 200; ++round) {
    TMotionState m;
    // Each field mostly one a dialog makes, now and then any.
    const auto rarely = [&] { return pick(0, 9) == 0; };
    m.SolidNo = rarely() ? pick(0, 6) : pick(1, 5);
    m.PointCount = rarely() ? pick(-1, 4) : pick(1, 2);
    const int solid = std::clamp(m.SolidNo, 1, 5);
    for (std::size_t k = 0; k < m.Points.size(); ++k) {
      TMovingPoint& p = m.Points[k];
      p.Name = static_cast<char>(rarely() ? pick('A', 'Z') : 'U' + static_cast<int>(k));
      p.CornerCount = rarely() ? pick(-1, 13) : pick(2, 4);
      // Mostly a chain along the solid's edges, now and then any corners.
      const TCornerLetters& letters = CornerLetters(solid);
      int at = letters.Vertex[static_cast<std::size_t>(pick(0, static_cast<int>(letters.Vertex.size()) - 1))];
      for (int& c : p.Corners) {
        c = at;
        const TSolidShape& shape = ExactSolid(solid).Shape;
        const TSolidEdge& e = shape.Edges[static_cast<std::size_t>(pick(0, static_cast<int>(shape.Edges.size()) - 1))];
        // The next corner: along an edge from this one where the edge drawn has it.
        int next = 0;
        for (const TSolidEdge& d : shape.Edges)
          if ((d.A == at || d.B == at) && (next == 0 || pick(0, 2) == 0)) next = d.A == at ? d.B : d.A;
        at = pick(0, 29) == 0 ? pick(0, 30) : e.A == at ? e.B : next;
      }
      p.SpeedNumerator = rarely() ? pick(-1, 5) : pick(1, 3), p.SpeedDenominator = rarely() ? pick(-1, 4) : pick(1, 2);
    }
    m.EdgeLength = pick(-1, 3) * 3;
    m.Unit = {'c', 'm', 0};
    const int letters = pick(0, MaxFigureLetters);
    for (int i = 0; i < letters; ++i) m.Figure[static_cast<std::size_t>(i)] = static_cast<char>(pick(0, 3) == 0 ? pick('U', 'V') : pick('A', 'H'));
    m.Run = pick(-1, 3), m.Tick = pick(-2, 4), m.AtNumerator = pick(-1, 9), m.AtDenominator = pick(-1, 3);
    const std::string row = "round " + std::to_string(round);
    const TRational now = MotionTimeNow(m);
    EXPECT_GE(now, 0) << row;
    for (int k = -1; k <= MaxMovingPoints; ++k) MovingPointAt(m, k, now);
    for (const TMovingPoint& p : m.Points) MovingPointWords(m.SolidNo, p);
    const TFigureAt f = FigureAt(m, now);
    const TMotionGraph g = MotionGraphOf(m);
    const std::string csv = MotionGraphCsv(m, g, false);
    EXPECT_FALSE(csv.empty()) << row;
    if (!g.Error.empty()) continue;
    ++graphed;
    EXPECT_EQ(f.Error, "") << row;
    ASSERT_FALSE(g.Pieces.empty()) << row;
    EXPECT_EQ(g.Pieces.front().From, 0) << row;
    EXPECT_EQ(g.Pieces.back().To, MotionEnd(m)) << row;
    EXPECT_LE(now, MotionEnd(m) + (m.Run > 0 ? 0 : 9)) << row;
    for (const auto& [x, y] : g.Samples) EXPECT_TRUE(std::isfinite(y) && y >= 0) << row;
  }
  EXPECT_GT(graphed, 8);
}

}  // namespace
