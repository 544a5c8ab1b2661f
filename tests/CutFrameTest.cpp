// The frame of a cut solid: the corner cut away keeps no bright edge, the
// section shows in its own colour when it faces the eye and only dim when
// it does not, and without a cut the designed frame is drawn unchanged.
#include <gtest/gtest.h>

#include "CanvasTestUtil.h"
#include "ColorCodes.h"
#include "CornerLetters.h"
#include "FrameTestUtil.h"
#include "Section.h"
#include "SolidTables.h"

namespace {

TEST(CutFrame, TheCornerCutAwayIsDimAndTheSectionShowsWhereItFacesTheEye) {
  std::array<TCutPoint, 3> points;
  for (std::size_t i = 0; i < 3; ++i) points[i] = ReadCutPoint(2, std::string(1, "BDE"[i])).Point;
  const TSection section = CutSolid(2, points).Section;
  const TPoint3D a = Vertices(CornerLetters(2).VertexOf('A'));
  int facing = 0, away = 0;
  // The section's outward side: A's.
  const double outward = Dot(section.Normal, a) > section.Offset ? 1 : -1;
  for (int lat = 0; lat < 360; lat += 30) {
    TFrameFixture cut;
    cut.DrawAt(lat, cut.View.OrbitLon);
    cut.SetCut(section);
    cut.Redraw();
    const bool front = outward * Dot(Minus(cut.View.EyePos, cut.View.LookAt), section.Normal) > 0;
    (front ? facing : away) += 1;
    if (front) {
      EXPECT_GT(cut.Count(CodeToColor(7)), 100) << lat;
      EXPECT_FALSE(cut.ColoursNear(cut.PixelOf(a.X, a.Y, a.Z), 2).contains(CodeToColor(1))) << lat;
    } else {
      EXPECT_EQ(cut.Count(CodeToColor(7)), 0) << lat;
      EXPECT_GT(cut.Count(CodeToColor(15)), 0) << lat;
    }
    // The cut gone: the designed frame, pixel for pixel, as if it had never been.
    cut.SetCut(std::nullopt);
    cut.Redraw();
    TFrameFixture designed;
    designed.DrawAt(lat, cut.View.OrbitLon);
    designed.DrawAt(lat, cut.View.OrbitLon);
    EXPECT_EQ(FirstDifference(cut.Image.Canvas(), designed.Image.Canvas()), "") << lat;
  }
  EXPECT_GT(facing, 0);
  EXPECT_GT(away, 0);
}

}  // namespace
