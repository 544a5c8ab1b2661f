// The section's construction on the picture (StepsFrame.h): the given
// points alone at step 0, each step's line where it should be, and at the
// last step the cut itself, pixel for pixel; a guess shows the points alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasTestUtil.h"
#include "ColorCodes.h"
#include "FrameTestUtil.h"
#include "RunErrors.h"
#include "SectionSteps.h"

namespace {

struct TStepsCase {
  int SolidNo;
  std::array<const char*, 3> Points;
};

// The textbook's cuts: the cube's triangle BDE a step a side, its pentagon
// that needs an edge extended, the midpoints' hexagon, and the octahedron's.
const TStepsCase Cases[] = {
    {2, {"B", "D", "E"}},
    {2, {"AB:0.5", "AD:0.5", "G"}},
    {2, {"BC:0.5", "CD:0.5", "DH:0.5"}},
    {3, {"AB:0.5", "AD:0.5", "F"}},
};

std::string Named(const TStepsCase& c) {
  return std::to_string(c.SolidNo) + ":" + c.Points[0] + "," + c.Points[1] + "," + c.Points[2];
}

TCutState CutOf(const TStepsCase& c) {
  TCutState cut;
  cut.SolidNo = c.SolidNo;
  for (std::size_t k = 0; k < 3; ++k) cut.Points[k] = ReadCutPoint(c.SolidNo, c.Points[k]).Point;
  return cut;
}

struct TStepsFixture : TFrameFixture {
  TStepsFixture(const TStepsCase& c, int lat) {
    View.SelectSolid(c.SolidNo);
    View.OrbitLat = lat;
    View.OrbitLon = 20;
  }
  void Show(const TCutState& Cut) {
    SetTasksBy([&](TTaskState& t) { t.Cut = Cut; });
    Redraw();
  }
};

bool Near(TPoint A, TPoint B, int Reach) { return std::abs(A.X - B.X) <= Reach && std::abs(A.Y - B.Y) <= Reach; }

TEST(StepsFrame, TheLastStepIsTheCutAndEveryStepBeforeItIsNot) {
  for (const TStepsCase& c : Cases)
    for (int lat : {0, 40, 130, 250}) {
      TCutState cut = CutOf(c);
      const TSectionSteps steps = SectionSteps(c.SolidNo, cut.Points);
      ASSERT_EQ(steps.Error, "") << Named(c);
      const int count = static_cast<int>(steps.Steps.size());
      TStepsFixture finished(c, lat);
      finished.Show(cut);
      for (int k = 0; k <= count; ++k) {
        cut.StepShown = k;
        TStepsFixture at(c, lat);
        at.Show(cut);
        const std::string difference = FirstDifference(at.Image.Canvas(), finished.Image.Canvas());
        if (k == count)
          EXPECT_EQ(difference, "") << Named(c) << " lat " << lat;
        else
          EXPECT_NE(difference, "") << Named(c) << " lat " << lat << " step " << k;
      }
    }
}

// Step 0, and a guess at any step, is the whole solid as designed but for
// the given points' rings and names: no side of the section anywhere.
TEST(StepsFrame, StepZeroAndAGuessShowTheGivenPointsAlone) {
  for (const TStepsCase& c : Cases)
    for (int lat : {0, 40, 130}) {
      TCutState cut = CutOf(c);
      cut.StepShown = 0;
      TStepsFixture first(c, lat);
      first.Show(cut);
      // The designed frame after one before it, whose brush it starts from.
      TStepsFixture designed(c, lat);
      designed.Redraw();
      designed.Redraw();
      std::vector<TPoint> given;
      const TSectionSteps steps = SectionSteps(c.SolidNo, cut.Points);
      for (const TStepPoint& p : steps.Points)
        if (p.Step < 0) given.push_back(first.PixelOf(p.At.X, p.At.Y, p.At.Z));
      int changed = 0, astray = 0;
      const TCanvas& a = first.Image.Canvas();
      const TCanvas& b = designed.Image.Canvas();
      for (std::int32_t y = 0; y < a.Height(); ++y)
        for (std::int32_t x = 0; x < a.Width(); ++x) {
          if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
          ++changed;
          bool near = false;
          for (const TPoint& g : given) near = near || Near({x, y}, g, 32);
          astray += near ? 0 : 1;
        }
      EXPECT_GT(changed, 0) << Named(c) << " lat " << lat;
      EXPECT_EQ(astray, 0) << Named(c) << " lat " << lat;
      for (int k : {-1, 1, 2}) {
        cut.StepShown = k;
        cut.Guess = true;
        TStepsFixture guess(c, lat);
        guess.Show(cut);
        EXPECT_EQ(FirstDifference(guess.Image.Canvas(), a), "") << Named(c) << " lat " << lat << " step " << k;
      }
    }
}

// Each side drawn lies where the section's side is, bright where its face
// is seen; each extension reaches its helper, marked there.
TEST(StepsFrame, EachStepDrawsItsLineAndMarksWhatItFinds) {
  const TColor white = CodeToColor(7);
  for (const TStepsCase& c : Cases)
    for (int lat : {0, 40, 130}) {
      TCutState cut = CutOf(c);
      const TSectionSteps steps = SectionSteps(c.SolidNo, cut.Points);
      TStepsFixture designed(c, lat);
      designed.Redraw();
      designed.Redraw();
      for (std::size_t k = 0; k < steps.Steps.size(); ++k) {
        const TSectionStep& step = steps.Steps[k];
        cut.StepShown = static_cast<int>(k) + 1;
        TStepsFixture at(c, lat);
        at.Show(cut);
        const std::string where = Named(c) + " lat " + std::to_string(lat) + " step " + std::to_string(k + 1);
        // Every side it draws is there, changing the designed picture.
        const std::vector<TPoint3D>& corners = steps.Section.Corners;
        for (std::size_t side : step.Sides) {
          const TPoint3D mid = Mix(0.5, corners[side], 0.5, corners[(side + 1) % corners.size()]);
          const TPoint p = at.PixelOf(mid.X, mid.Y, mid.Z);
          int changed = 0;
          for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) changed += at.Pixel(p.X + dx, p.Y + dy) != designed.Pixel(p.X + dx, p.Y + dy);
          EXPECT_GT(changed, 0) << where << " side " << side;
        }
        for (std::size_t found : step.Found) {
          const TPoint3D& p = steps.Points[found].At;
          EXPECT_TRUE(at.ColoursNear(at.PixelOf(p.X, p.Y, p.Z), 2).contains(white)) << where;
        }
      }
    }
}

// A step past the last, before the given points, or for a plane moved off
// them is refused and changes nothing.
TEST(StepsFrame, AStepOutOfTheConstructionIsRefused) {
  for (const TStepsCase& c : Cases) {
    TCutState cut = CutOf(c);
    const int count = static_cast<int>(SectionSteps(c.SolidNo, cut.Points).Steps.size());
    TStepsFixture viewer(c, 0);
    viewer.Show(cut);
    const TTaskState before = viewer.Tasks();
    for (const auto& [step, shift, guess] : {std::tuple{count + 1, 0, false}, std::tuple{-2, 0, false},
                                             std::tuple{1, 1, false}, std::tuple{-1, 2, true}}) {
      TCutState wrong = cut;
      wrong.StepShown = step;
      wrong.ShiftTenths = shift;
      wrong.Guess = guess;
      EXPECT_THROW(viewer.SetTasksBy([&](TTaskState& t) { t.Cut = wrong; }), ERangeError) << Named(c) << " " << step;
      EXPECT_EQ(viewer.Tasks(), before) << Named(c);
    }
  }
}

}  // namespace
