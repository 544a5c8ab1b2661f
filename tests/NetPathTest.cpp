// The string over the surface on a net: a piece on each face it goes over,
// each piece ending where the face's copy on the net has the edge point it
// crosses, so that the pieces of two faces glued along that edge meet at
// the same point of it when folded; the pieces together as long as the
// string. On the printed sheet, its pieces in its own colour, its ends
// named and its exact length in the caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CornerLetters.h"
#include "NetLayout.h"
#include "NetPage.h"
#include "NetPath.h"
#include "NetTrace.h"
#include "PathUnfolded.h"
#include "SolidNet.h"
#include "SurfacePath.h"

namespace {

struct TPathRow {
  int Solid;
  const char *From, *To;
  std::vector<std::string> Faces;  // by their letters; none: the shortest
};

const TPathRow PathRows[] = {
    {2, "A", "G", {}},          {2, "AB:1/3", "GH:1/2", {}}, {2, "A", "G", {"ABCD", "BCGF"}},  {1, "A", "BC:1/4", {}},
    {3, "A", "F", {}},          {3, "AB:1/2", "EF:1/3", {}}, {4, "A", "T", {}},      {4, "AB:1/2", "ST:1/3", {}},
    {5, "A", "L", {}},          {5, "AB:1/5", "KL:1/2", {}},
};

TSurfacePath PathOf(const TPathRow& r) {
  const TCutPoint from = ReadCutPoint(r.Solid, r.From).Point, to = ReadCutPoint(r.Solid, r.To).Point;
  std::vector<int> faces;
  for (const std::string& name : r.Faces) faces.push_back(FaceNamed(r.Solid, name));
  return faces.empty() ? ShortestSurfacePath(r.Solid, from, to) : SurfacePathOver(r.Solid, from, to, faces);
}

double Distance(TPoint2D a, TPoint2D b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

TEST(NetPath, PiecesEndOnTheEdgesAndMeetAcrossTheGluedOnes) {
  for (const TPathRow& r : PathRows) {
    const TSurfacePath path = PathOf(r);
    ASSERT_EQ(path.Error, "") << r.Solid << " " << r.From << " " << r.To;
    // The designed net and a listed one, where the string crosses other
    // seams (of the small solids, whose nets are listed at once).
    for (const int number : {0, r.Solid <= 3 ? 2 : 0}) {
      const TNet net = ChosenNet(r.Solid, number);
      const std::string context = std::to_string(r.Solid) + " " + r.From + " " + r.To + " net " + std::to_string(number);
      const std::vector<TNetPathSide> sides = PathOnNet(net, path);
      ASSERT_EQ(sides.size(), path.Faces.size()) << context;
      double length = 0;
      for (std::size_t i = 0; i < sides.size(); ++i) {
        EXPECT_EQ(net.Faces[sides[i].NetFace].Face, path.Faces[i]) << context;
        length += Distance(sides[i].Segment.From, sides[i].Segment.To);
        if (i + 1 == sides.size()) continue;
        // The crossing as a point of its edge, on either face's copy.
        const TPathCrossing& c = path.Crossings[i];
        const TTracePoint onEdge{c.From, c.To, c.Fraction.Value};
        EXPECT_LT(Distance(sides[i].Segment.To, NetPointOf(net, sides[i].NetFace, onEdge)), 1e-9) << context << " " << i;
        EXPECT_LT(Distance(sides[i + 1].Segment.From, NetPointOf(net, sides[i + 1].NetFace, onEdge)), 1e-9)
            << context << " " << i;
      }
      EXPECT_NEAR(length, path.Length.Value, 1e-9) << context;
    }
  }
}

TEST(NetPath, TheSheetDrawsItInItsColourWithItsEndsAndLength) {
  TNetPageOptions options;
  options.Path = TNetPath{2, ReadCutPoint(2, "A").Point, ReadCutPoint(2, "G").Point, {}};
  const TNetPage page = LayOutNetPage(2, options);
  EXPECT_EQ(page.Path.size(), 2u);
  ASSERT_EQ(page.PathEnds.size(), 2u);
  EXPECT_EQ(page.PathEnds[0].Text, "A");
  EXPECT_EQ(page.PathEnds[1].Text, "G");
  double length = 0;
  for (const TNetSegment& s : page.Path) length += Distance(s.From, s.To);
  EXPECT_NEAR(length, std::sqrt(5.0) * page.EdgeMm, 1e-6);
  const std::vector<std::string> japanese = NetCaption(page, 2, false), english = NetCaption(page, 2, true);
  EXPECT_NE(japanese.back().find("AG = √5 ≈ 2.236"), std::string::npos) << japanese.back();
  EXPECT_NE(english.back().find("The blue line is the string: AG = √5 ≈ 2.236"), std::string::npos) << english.back();
  const std::string svg = NetPageSvg(page, english);
  EXPECT_NE(svg.find("#1f5fcf"), std::string::npos);
  // Its caption line takes room: the net is no larger than without it.
  EXPECT_LE(page.EdgeMm, LayOutNetPage(2, {}).EdgeMm);
  // Another solid's string is none of this net's.
  options.Path->SolidNo = 3;
  EXPECT_TRUE(LayOutNetPage(2, options).Path.empty());
  EXPECT_EQ(NetCaption(LayOutNetPage(2, options), 2, false).size(), NetCaption(LayOutNetPage(2, {}), 2, false).size());
}

// The faces unfolded: the string one straight segment, each crossing's
// mark on it and on a side of the faces, in order from the start; the
// whole inside the drawing.
TEST(PathUnfolded, TheLineIsStraightThroughTheCrossings) {
  const auto offLine = [](TPoint2D p, const TNetSegment& s) {
    const TPoint2D d = Minus(s.To, s.From), w = Minus(p, s.From);
    return std::abs(d.X * w.Y - d.Y * w.X) / std::hypot(d.X, d.Y);
  };
  const auto along = [](TPoint2D p, const TNetSegment& s) {
    const TPoint2D d = Minus(s.To, s.From), w = Minus(p, s.From);
    return (d.X * w.X + d.Y * w.Y) / (d.X * d.X + d.Y * d.Y);
  };
  for (const TPathRow& r : PathRows) {
    const TSurfacePath path = PathOf(r);
    const std::string context = std::to_string(r.Solid) + " " + r.From + " " + r.To;
    const TPathUnfolded d = LayOutPathUnfolded(path, {"S", "E"}, 90, 56);
    ASSERT_EQ(d.Marks.size(), path.Crossings.size()) << context;
    EXPECT_EQ(d.Ends[0].Text, "S");
    EXPECT_NEAR(Distance(d.Line.From, d.Line.To) / Distance(d.Edges[0].From, d.Edges[0].To), path.Length.Value, 1e-9)
        << context;
    double before = 0;
    for (const std::vector<TPoint2D>& mark : d.Marks) {
      const TPoint2D c = Times(0.5, Plus(mark[0], mark[2]));
      EXPECT_LT(offLine(c, d.Line), 1e-9) << context;
      const double t = along(c, d.Line);
      EXPECT_GT(t, before) << context;
      EXPECT_LT(t, 1) << context;
      before = t;
      EXPECT_TRUE(std::any_of(d.Edges.begin(), d.Edges.end(), [&](const TNetSegment& e) {
        const double u = along(c, e);
        return offLine(c, e) < 1e-9 && u > 0 && u < 1;
      })) << context;
    }
    for (const TNetSegment& e : d.Edges)
      for (const TPoint2D p : {e.From, e.To})
        EXPECT_TRUE(p.X >= 0 && p.X <= 90 && p.Y >= 0 && p.Y <= 56) << context;
    EXPECT_NE(PathUnfoldedSvg(d).find("#1f5fcf"), std::string::npos);
  }
}

// The sheet of the faces unfolded: the string's line as long as the string
// at the sheet's edge, a fold between each face and the next, all inside
// the margins, its length exact in the caption; too long an edge refused
// with the largest that fits.
TEST(PathUnfolded, TheSheetHasTheStringAtItsLengthAndTheFacesFolded) {
  for (const TPathRow& r : PathRows) {
    const TSurfacePath path = PathOf(r);
    const std::string context = std::to_string(r.Solid) + " " + r.From + " " + r.To;
    const TNetSheet sheet = PathUnfoldedSheet(path, {"S", "E"}, TPaper::A4, 0, false);
    const TNetPage& page = sheet.Page;
    ASSERT_EQ(page.Path.size(), 1u) << context;
    EXPECT_NEAR(Distance(page.Path[0].From, page.Path[0].To), path.Length.Value * page.EdgeMm, 1e-6) << context;
    EXPECT_EQ(page.Folds.size(), path.Faces.size() - 1) << context;
    for (const std::vector<TNetSegment>* lines : {&page.Cuts, &page.Folds})
      for (const TNetSegment& l : *lines)
        for (const TPoint2D p : {l.From, l.To})
          EXPECT_TRUE(p.X >= NetMarginMm - 1e-9 && p.X <= page.WidthMm - NetMarginMm + 1e-9 && p.Y >= NetMarginMm - 1e-9)
              << context;
    EXPECT_NE(sheet.Caption[2].find("SE = " + path.Length.Exact), std::string::npos) << sheet.Caption[2];
    EXPECT_THROW(PathUnfoldedSheet(path, {"S", "E"}, TPaper::A4, page.EdgeMm + 1, true), ENetDoesNotFit) << context;
  }
}

}  // namespace
