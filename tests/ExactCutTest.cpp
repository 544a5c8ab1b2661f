// The cut worked out exactly: the solids' exact corners, the textbook's
// cuts with their known volumes and measures, and over random planes of
// every solid the two pieces closed, convex, adding up to the solid, with
// every written form its decimal and every decimal CutSolid's.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <numeric>
#include <random>
#include <set>

#include "CornerLetters.h"
#include "ExactCorners.h"
#include "ExactCut.h"
#include "ExactFormEval.h"
#include "RunErrors.h"
#include "SectionWords.h"
#include "SolidFacts.h"
#include "SurdCorners.h"

namespace {

// The exact corners are the tables' up to a turn and a scale: every pair's
// dot product the same, every edge of the tables one of the exact edge's
// length and no other pair that near, the first face turning the same way.
TEST(SurdCorners, AreTheTablesCornersTurnedWithTheirEdgesExactlyEqual) {
  for (int n = 1; n <= 5; ++n) {
    const TExactSolid& table = ExactSolid(n);
    const TSurdSolid& exact = SurdSolid(n);
    std::set<std::pair<int, int>> edges;
    for (const TSolidEdge& e : table.Shape.Edges) edges.insert({e.A, e.B});
    for (int a : table.Shape.Vertices)
      for (int b : table.Shape.Vertices) {
        const double scale = exact.Scale * exact.Scale;
        EXPECT_NEAR(static_cast<double>(DecimalOf(Dot(exact.At(a), exact.At(b)))) * scale, Dot(table.At(a), table.At(b)),
                    1e-12)
            << n << " " << a << " " << b;
        if (a >= b) continue;
        const TExactPoint d = Minus(exact.At(a), exact.At(b));
        EXPECT_EQ(Dot(d, d) == exact.EdgeSquare, edges.count({a, b}) == 1) << n << " " << a << " " << b;
      }
    const std::vector<int>& f = table.Shape.Faces.front();
    const TExactPoint normal = Cross(Minus(exact.At(f[1]), exact.At(f[0])), Minus(exact.At(f[2]), exact.At(f[0])));
    EXPECT_EQ(Sign(Dot(normal, exact.At(f[0]))), 1) << n;
  }
}

std::array<TCutPoint, 3> PointsOf(int SolidNo, const std::array<const char*, 3>& Words) {
  std::array<TCutPoint, 3> points;
  for (std::size_t i = 0; i < 3; ++i) {
    const TCutPointText p = ReadCutPoint(SolidNo, Words[i]);
    EXPECT_EQ(p.Error, "") << Words[i];
    points[i] = p.Point;
  }
  return points;
}

// The cuts a textbook asks about, edge 1, with what it knows of them.
TEST(ExactCut, TheTextbooksCutsHaveTheirKnownVolumesAndMeasures) {
  const struct {
    int SolidNo;
    std::array<const char*, 3> Points;
    int ShiftTenths;
    const char *First, *Second, *Ratio, *FirstName, *SecondName;
    const char *Measure, *Value;  // "area", "perimeter" or "side" (some side), exactly
  } rows[] = {
      {2, {"B", "D", "E"}, 0, "1/6", "5/6", "1:5", "三角錐", "七面体", "area", "√3/2"},
      {2, {"AB:0.5", "BC:0.5", "GH:0.5"}, 0, "1/2", "1/2", "1:1", "七面体", "七面体", "area", "3√3/4"},
      {2, {"A", "C", "G"}, 0, "1/2", "1/2", "1:1", "三角柱", "三角柱", "perimeter", "2 + 2√2"},
      {2, {"GC:0.75", "FB:0", "AD:0.5"}, 0, "", "", "", "", "", "side", "√89/8"},
      {2, {"AB:0.25", "AD:0.25", "AE:0.25"}, 0, "1/384", "383/384", "1:383", "三角錐", "七面体", "area", "√3/32"},
      {2, {"A", "C", "FG:0.5"}, 0, "7/24", "17/24", "7:17", "三角錐台", "七面体", "area", "9/8"},
      {2, {"A", "B", "C"}, -5, "1/2", "1/2", "1:1", "直方体", "直方体", "area", "1"},
      {2, {"AB:0.5", "AD:0.5", "G"}, 0, "", "", "", "", "", "area", "7√17/24"},
      {1, {"AB:0.5", "AC:0.5", "AD:0.5"}, 0, "√2/96", "7√2/96", "1:7", "三角錐", "三角錐台", "area", "√3/16"},
      {3, {"B", "C", "D"}, 0, "√2/6", "√2/6", "1:1", "正四角錐", "正四角錐", "area", "1"},
      {5, {"B", "C", "D"}, 0, "(5 + √5)/24", "(25 + 9√5)/24", "1 : 4 + √5", "正五角錐", "十六面体", "area",
       "√(25 + 10√5)/4"},
      {4, {"A", "C", "H"}, 0, "(10 + 5√5)/12", "(35 + 16√5)/12", "1 : (10 + 3√5)/5", "七面体", "十面体", "perimeter",
       "(9 + 3√5)/2"},
  };
  for (const auto& r : rows) {
    const std::string row = std::string(r.Points[0]) + "," + r.Points[1] + "," + r.Points[2];
    const TExactCut cut = ExactCutOf(r.SolidNo, PointsOf(r.SolidNo, r.Points), r.ShiftTenths);
    ASSERT_EQ(cut.Error, "") << row;
    ASSERT_EQ(cut.Pieces.size(), 2u) << row;
    if (*r.First) {
      EXPECT_EQ(cut.Pieces[0].Volume.Exact, r.First) << row;
      EXPECT_EQ(cut.Pieces[1].Volume.Exact, r.Second) << row;
      EXPECT_EQ(cut.VolumeRatio, r.Ratio) << row;
      EXPECT_EQ(cut.Pieces[0].Name, r.FirstName) << row;
      EXPECT_EQ(cut.Pieces[1].Name, r.SecondName) << row;
    }
    const std::string measure = r.Measure;
    if (measure == "area") {
      EXPECT_EQ(cut.Area.Exact, r.Value) << row;
    } else if (measure == "perimeter") {
      EXPECT_EQ(cut.Perimeter.Exact, r.Value) << row;
    } else {
      EXPECT_TRUE(std::any_of(cut.Sides.begin(), cut.Sides.end(), [&](const TExactMeasure& m) { return m.Exact == r.Value; }))
          << row;
    }
  }
  // The cube's corner cut: the piece at A is the pyramid A, E, B, D; the
  // section's corners and the edges cut as the points say.
  const TExactCut corner = ExactCutOf(2, PointsOf(2, {"B", "D", "E"}));
  EXPECT_EQ(corner.Pieces[0].Corners, (std::vector<std::string>{"A", "E", "B", "D"}));
  EXPECT_EQ(corner.Pieces[0].EnglishName, "triangular pyramid");
  EXPECT_EQ(CornerDistance(corner, CornerLetters(2).VertexOf('A')).Exact, "√3/3");
  EXPECT_EQ(CornerDistance(corner, CornerLetters(2).VertexOf('G')).Exact, "2√3/3");
  EXPECT_TRUE(corner.Meets.empty());
  const TFaceAngle angle = SectionFaceAngle(corner, 0);
  EXPECT_EQ(angle.Cos.Exact, "√3/3");
  EXPECT_NEAR(angle.Degrees, std::acos(1 / std::sqrt(3.0)) * 180 / std::numbers::pi, 1e-12);
  const TExactCut third = ExactCutOf(2, PointsOf(2, {"AB:1/3", "AD:1:2", "AE:2/3"}));
  ASSERT_EQ(third.Meets.size(), 3u);
  EXPECT_EQ(third.Meets[0].Edge, "AB");
  EXPECT_EQ(third.Meets[0].Ratio, "1:2");
  EXPECT_EQ(third.Meets[2].Ratio, "2:1");
  EXPECT_EQ(third.Corners.size(), 3u);
  EXPECT_TRUE(std::count(third.Corners.begin(), third.Corners.end(), "AB:1/3") == 1);
  // A plane through a face: the solid is the one piece.
  const TExactCut face = ExactCutOf(2, PointsOf(2, {"A", "B", "C"}));
  ASSERT_EQ(face.Pieces.size(), 1u);
  EXPECT_EQ(face.Pieces[0].Volume.Exact, "1");
  EXPECT_EQ(face.Pieces[0].Name, "立方体");
  EXPECT_EQ(face.VolumeRatio, "");
}

// The facts in words and as JSON: every measure exact, none left out.
TEST(ExactCut, TheFactsSayEveryMeasureExactlyWithThePieces) {
  const TExactCut corner = ExactCutOf(2, PointsOf(2, {"B", "D", "E"}));
  const std::string ja = SectionFactsText(corner, false) + PiecesFactsText(corner, false);
  for (const char* line : {"切断面の周：3√2 ≈ 4.242641\n", "切断面の頂点（順に）：E、B、D\n", "立体1：三角錐（頂点 4、辺 6、面 4）\n",
                           "立体1の頂点：A、E、B、D\n", "立体2の体積：5/6 ≈ 0.833333\n", "体積の比：1:5\n"})
    EXPECT_NE(ja.find(line), std::string::npos) << line << "\n" << ja;
  const std::string en = PiecesFactsText(ExactCutOf(2, PointsOf(2, {"AB:1/3", "AD:1/3", "AE:1/3"})), true);
  for (const char* line : {"piece 1: triangular pyramid (V = 4, E = 6, F = 4)\n", "piece 1's volume: 1/162 ≈ 0.006173\n",
                           "ratio of the volumes: 1:161\n", "edges divided: AB 1:2, AD 1:2, AE 1:2\n"})
    EXPECT_NE(en.find(line), std::string::npos) << line << "\n" << en;
  const struct {
    int SolidNo;
    std::array<const char*, 3> Points;
    int ShiftTenths;
  } cuts[] = {{2, {"B", "D", "E"}, 0}, {2, {"AB:0.5", "AD:0.5", "G"}, 3}, {4, {"A", "C", "H"}, 0},
              {5, {"AB:1/3", "C", "HI:0.5"}, -2}, {1, {"AB:0.5", "AC:0.5", "AD:0.5"}, 1}};
  for (const auto& c : cuts) {
    const TExactCut cut = ExactCutOf(c.SolidNo, PointsOf(c.SolidNo, c.Points), c.ShiftTenths);
    ASSERT_EQ(cut.Error, "") << c.Points[0];
    const std::string json = CutMembersJson(cut, true);
    EXPECT_EQ(json.find("null"), std::string::npos) << json;
    EXPECT_EQ(json.rfind("\"section\": {", 0), 0u) << json;
    std::size_t keys = 0;
    for (const char* key : {"\"corners\"", "\"shape\"", "\"sides\"", "\"sidesExact\"",
                            "\"perimeter\"", "\"perimeterExact\"", "\"area\"", "\"areaExact\"", "\"cornerNames\"",
                            "]},\n  \"pieces\"", ",\n  \"volumeRatio\"", ",\n  \"meets\"", ",\n  \"distances\"",
                            ",\n  \"faceAngles\""}) {
      const std::size_t at = json.find(key);
      ASSERT_NE(at, std::string::npos) << key << " " << json;
      EXPECT_GT(at, keys) << key;
      keys = at;
    }
    // Every corner's distance and every face's angle, once each.
    const std::size_t corners = CornerLetters(c.SolidNo).Vertex.size();
    const std::size_t faces = ExactSolid(c.SolidNo).Shape.Faces.size();
    const auto count = [&](const std::string& key) {
      std::size_t n = 0;
      for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) ++n;
      return n;
    };
    EXPECT_EQ(count("{\"corner\": "), corners) << json;
    EXPECT_EQ(count("{\"face\": "), faces) << json;
    // Each number with its exact twin.
    for (const char* key : {"\"volume\": ", "\"surface\": ", "\"fraction\": ", "\"distance\": ", "\"cos\": "}) {
      const std::string twin = std::string(key).substr(0, std::string(key).size() - 3) + "Exact\": \"";
      for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1))
        EXPECT_NE(json.find(twin, at), std::string::npos) << key;
    }
  }
}

TEST(ExactCut, BadPointsAndPlanesAreSaidAndCutNothing) {
  const TCutPoint a{CornerLetters(2).VertexOf('A'), 0, 0, 0, 0};
  const TCutPoint b{CornerLetters(2).VertexOf('B'), 0, 0, 0, 0};
  const TCutPoint c{CornerLetters(2).VertexOf('C'), 0, 0, 0, 0};
  const TCutPoint g{CornerLetters(2).VertexOf('G'), 0, 0, 0, 0};
  const TCutPoint half{a.From, b.From, 0.5, 1, 2};
  const struct {
    int SolidNo;
    std::array<TCutPoint, 3> Points;
    int ShiftTenths;
    TCutProblem Problem;
  } rows[] = {
      {2, {TCutPoint{1, 0, 0, 0, 0}, b, c}, 0, TCutProblem::NoCorner},  // vertex 1 is the tetrahedron's
      {2, {TCutPoint{a.From, g.From, 0.5, 1, 2}, b, c}, 0, TCutProblem::NoEdge},
      {2, {TCutPoint{a.From, b.From, 1.5, 3, 2}, b, c}, 0, TCutProblem::Malformed},
      {2, {TCutPoint{a.From, b.From, std::nan(""), 0, 0}, b, c}, 0, TCutProblem::Malformed},
      {2, {a, half, b}, 0, TCutProblem::OnOneLine},
      {2, {a, b, c}, 20, TCutProblem::MissesSolid},
      {2, {a, b, c}, -20, TCutProblem::MissesSolid},
      {9, {a, b, c}, 0, TCutProblem::Malformed},
  };
  for (const auto& r : rows) {
    const TExactCut cut = ExactCutOf(r.SolidNo, r.Points, r.ShiftTenths);
    EXPECT_EQ(cut.Problem, r.Problem) << cut.Error;
    EXPECT_NE(cut.Error, "");
    EXPECT_TRUE(cut.Pieces.empty() && cut.Corners.empty());
  }
  EXPECT_THROW(CornerDistance(ExactCutOf(2, {a, half, b}), a.From), ERangeError);
}

double ValueOf(const std::string& Form, const std::string& Inputs) {
  const std::optional<long double> v = TExactFormReader::ValueOf(Form);
  EXPECT_TRUE(v.has_value()) << Inputs << ": " << Form;
  return v ? static_cast<double>(*v) : std::nan("");
}

void ExpectReadsAsItsValue(const TExactMeasure& m, const std::string& Inputs) {
  EXPECT_NEAR(ValueOf(m.Exact, Inputs), m.Value, 1e-9 * std::max(1.0, std::abs(m.Value))) << Inputs << ": " << m.Exact;
}

// "1:2" or "1 : x" as the fraction of the way it says.
double FractionOfRatio(const std::string& Ratio, const std::string& Inputs) {
  if (Ratio.rfind("1 : ", 0) == 0) return 1 / (1 + ValueOf(Ratio.substr(4), Inputs));
  const std::size_t colon = Ratio.find(':');
  const double a = ValueOf(Ratio.substr(0, colon), Inputs), b = ValueOf(Ratio.substr(colon + 1), Inputs);
  return a / (a + b);
}

// Six times a closed polyhedron's volume in decimals, from its faces.
double SixVolume(const TCutPiece& p) {
  double six = 0;
  for (const std::vector<int>& f : p.Faces)
    for (std::size_t i = 1; i + 1 < f.size(); ++i)
      six += Dot(p.Points[static_cast<std::size_t>(f[0])],
                 Cross(p.Points[static_cast<std::size_t>(f[i])], p.Points[static_cast<std::size_t>(f[i + 1])]));
  return six;
}

// Random planes through points of every solid's edges at fractions of
// small whole numbers, shifted and not.
TEST(ExactCut, RandomCutsOfEverySolidSplitItIntoTwoClosedConvexPiecesAddingUpExactly) {
  const char* const volumes[] = {"√2/12", "1", "√2/3", "(15 + 7√5)/4", "(15 + 5√5)/12"};
  const char* const faceAreas[] = {"√3/4", "1", "√3/4", "√(25 + 10√5)/4", "√3/4"};
  std::mt19937 random(7);
  int cuts = 0;
  for (int n = 1; n <= 5; ++n) {
    const TExactSolid& s = ExactSolid(n);
    const TCornerLetters& letters = CornerLetters(n);
    for (int trial = 0; trial < 60; ++trial) {
      std::array<TCutPoint, 3> points;
      std::string inputs = "solid " + std::to_string(n);
      for (TCutPoint& p : points) {
        const TSolidEdge& e = s.Shape.Edges[random() % s.Shape.Edges.size()];
        const int d = std::uniform_int_distribution<int>(2, 12)(random);
        const int k = std::uniform_int_distribution<int>(0, d)(random);
        const std::int64_t common = std::gcd(k, d);
        p = {e.A, e.B, static_cast<double>(k) / d, k / common, d / common};
        inputs += std::string(" ") + letters.LetterOf(e.A) + letters.LetterOf(e.B) + ":" + std::to_string(k) + "/" +
                  std::to_string(d);
      }
      const int shift = trial % 2 == 0 ? 0 : std::uniform_int_distribution<int>(-6, 6)(random);
      inputs += " shift " + std::to_string(shift);
      const TExactCut cut = ExactCutOf(n, points, shift);
      const TSectionResult doubles = CutSolid(n, points, shift / 10.0);
      EXPECT_EQ(cut.Problem == TCutProblem::None, doubles.Problem == TCutProblem::None) << inputs << " " << cut.Error;
      if (cut.Problem != TCutProblem::None || doubles.Problem != TCutProblem::None) continue;
      ++cuts;
      // The decimals are CutSolid's, corner by corner.
      const TSection& c = doubles.Section;
      ASSERT_EQ(cut.Corners.size(), c.Corners.size()) << inputs;
      for (std::size_t i = 0; i < c.Corners.size(); ++i) {
        const TPoint3D d = Minus(cut.CornerPoints[i], c.Corners[i]);
        EXPECT_LT(std::sqrt(Dot(d, d)), 1e-9) << inputs << " corner " << i;
        EXPECT_NEAR(cut.Sides[i].Value, c.Sides[i], 1e-9) << inputs;
        ExpectReadsAsItsValue(cut.Sides[i], inputs);
        // A corner's words read back where it is.
        const TCutPointText back = ReadCutPoint(n, cut.Corners[i]);
        if (back.Problem == TCutProblem::None) {
          const TPoint3D at = back.Point.To == 0 ? s.At(back.Point.From)
                                                 : Mix(1 - back.Point.Fraction, s.At(back.Point.From),
                                                       back.Point.Fraction, s.At(back.Point.To));
          const TPoint3D off = Minus(at, cut.CornerPoints[i]);
          EXPECT_LT(std::sqrt(Dot(off, off)), 1e-9) << inputs << " " << cut.Corners[i];
        } else {
          // Only a plane moved, or a golden solid's, meets an edge at no ratio of whole numbers.
          EXPECT_TRUE(shift != 0 || n >= 4) << inputs << " " << cut.Corners[i];
        }
      }
      EXPECT_NEAR(cut.Perimeter.Value, c.Perimeter, 1e-9) << inputs;
      EXPECT_NEAR(cut.Area.Value, c.Area, 1e-9) << inputs;
      ExpectReadsAsItsValue(cut.Perimeter, inputs);
      ExpectReadsAsItsValue(cut.Area, inputs);
      ASSERT_GE(cut.Pieces.size(), 1u) << inputs;
      TRootSum whole;
      std::map<int, TRootSum> faces;
      for (const TCutPiece& p : cut.Pieces) {
        whole = whole + p.Volume.Root;
        ExpectReadsAsItsValue(p.Volume, inputs);
        ExpectReadsAsItsValue(p.Surface, inputs);
        EXPECT_EQ(p.CornerCount - p.EdgeCount + p.FaceCount, 2) << inputs;
        EXPECT_EQ(p.CornerCount, static_cast<int>(p.Points.size()));
        EXPECT_EQ(p.Corners.size(), p.Points.size());
        EXPECT_FALSE(p.Name.empty() || p.EnglishName.empty());
        // Closed: every side of a face once each way round.
        std::map<std::pair<int, int>, int> sides;
        for (const std::vector<int>& f : p.Faces)
          for (std::size_t i = 0; i < f.size(); ++i) ++sides[{f[i], f[(i + 1) % f.size()]}];
        for (const auto& [side, count] : sides) {
          EXPECT_EQ(count, 1) << inputs;
          EXPECT_EQ(sides.count({side.second, side.first}), 1u) << inputs;
        }
        EXPECT_EQ(static_cast<int>(sides.size()), 2 * p.EdgeCount) << inputs;
        // Outward and convex: every corner behind or on every face.
        for (const std::vector<int>& f : p.Faces) {
          const TPoint3D& o = p.Points[static_cast<std::size_t>(f[0])];
          const TPoint3D normal = Cross(Minus(p.Points[static_cast<std::size_t>(f[1])], o),
                                        Minus(p.Points[static_cast<std::size_t>(f[2])], o));
          for (const TPoint3D& q : p.Points) EXPECT_LT(Dot(normal, Minus(q, o)), 1e-12) << inputs;
        }
        const double edge = s.Edge;
        EXPECT_NEAR(SixVolume(p) / 6 / (edge * edge * edge), p.Volume.Value, 1e-9) << inputs;
        // The surface: the section and the piece's share of the solid's faces.
        ASSERT_EQ(p.FaceAreas.size(), p.Faces.size());
        ASSERT_EQ(p.FaceOf[static_cast<std::size_t>(p.SectionFace)], -1);
        EXPECT_EQ(WrittenForm(p.FaceAreas[static_cast<std::size_t>(p.SectionFace)]), cut.Area.Exact) << inputs;
        double surface = 0;
        for (std::size_t f = 0; f < p.Faces.size(); ++f) {
          surface += static_cast<double>(DecimalOf(p.FaceAreas[f]));
          if (p.FaceOf[f] >= 0) faces[p.FaceOf[f]] = faces[p.FaceOf[f]] + p.FaceAreas[f];
        }
        EXPECT_NEAR(surface, p.Surface.Value, 1e-9) << inputs;
      }
      EXPECT_EQ(WrittenForm(whole), volumes[n - 1]) << inputs;
      // Each face of the solid shared out whole between the pieces; a face
      // the plane holds is the one piece's section.
      EXPECT_EQ(faces.size() + (cut.Pieces.size() == 1 ? 1 : 0), s.Shape.Faces.size()) << inputs;
      for (const auto& [face, area] : faces) EXPECT_EQ(WrittenForm(area), faceAreas[n - 1]) << inputs << " face " << face;
      if (cut.Pieces.size() == 2) {
        const double first = cut.Pieces[0].Volume.Value, second = cut.Pieces[1].Volume.Value;
        EXPECT_NEAR(FractionOfRatio(cut.VolumeRatio, inputs), first / (first + second), 1e-9) << inputs;
      }
      // The first piece holds corner A, or the first corner off the plane.
      // …the same side as the drawing's first piece.
      for (const TPoint3D& q : cut.Pieces[0].Points)
        EXPECT_GT(FirstPieceSide(c) * (Dot(c.Normal, q) - c.Offset), -1e-9) << inputs;
      const std::vector<std::string>& held = cut.Pieces[0].Corners;
      for (int v : letters.Vertex)
        if (std::abs(Dot(c.Normal, s.At(v)) - c.Offset) > 1e-9) {
          EXPECT_EQ(std::count(held.begin(), held.end(), std::string(1, letters.LetterOf(v))), 1) << inputs;
          break;
        }
      for (const TEdgeMeet& m : cut.Meets) {
        EXPECT_TRUE(m.Fraction.Value > 0 && m.Fraction.Value < 1) << inputs << " " << m.Edge;
        EXPECT_LT(m.Edge[0], m.Edge[1]);
        ExpectReadsAsItsValue(m.Fraction, inputs);
        EXPECT_NEAR(FractionOfRatio(m.Ratio, inputs), m.Fraction.Value, 1e-9) << inputs << " " << m.Ratio;
      }
      for (int v : s.Shape.Vertices) {
        const TExactMeasure d = CornerDistance(cut, v);
        EXPECT_NEAR(d.Value, std::abs(Dot(c.Normal, s.At(v)) - c.Offset) / s.Edge, 1e-9) << inputs;
        ExpectReadsAsItsValue(d, inputs);
      }
      for (int f = 0; f < static_cast<int>(s.Shape.Faces.size()); f += 3) {
        const TFaceAngle a = SectionFaceAngle(cut, f);
        ExpectReadsAsItsValue(a.Cos, inputs);
        EXPECT_GE(a.Degrees, 0);
        EXPECT_LE(a.Degrees, 90);
      }
    }
  }
  EXPECT_GT(cuts, 150);
}

}  // namespace
