// A view brought by a link or vorn's command line: each setting read on its
// own, bad ones left out alone, and the link of a view reads back as it.
#include <gtest/gtest.h>

#include "ChosenView.h"

namespace {

TEST(ChosenViewTest, ALinkGivesEachGoodSettingAndLeavesOutEachBadOne) {
  struct TCase {
    const char* Query;
    TChosenView Expected;
  };
  const TCase cases[] = {
      {"", {}},
      {"?lang=en", {}},
      {"?solid=icosahedron&color=Yellow&stopped",
       {.Solid = 4, .Color = 2, .Stopped = true}},
      {"solid=4&outline=truncated,midpoint&fill=cross&perspective&axes=1&speed=200&look-at=0.5,-0.25,1",
       {.Solid = 0, .Outlines = 6, .Fill = 2, .Perspective = true, .LookAt = std::array{50, -25, 100}, .Axes = true,
        .Speed = 200}},
      // Rounded to the fields' hundredths; "+" for a blank, percent escapes.
      {"look-at=0.125,-0.005,%2B.5&solid=%64odecahedron", {.Solid = 3, .LookAt = std::array{13, -1, 50}}},
      {"look-at=25e-2,-1E0,1e-400", {.LookAt = std::array{25, -100, 0}}},
      // Each of these alone is bad; the good one beside them stays.
      {"solid=7&color=red&outline=&outline=cone&look-at=1.01,0,0&look-at=0,0&look-at=1e400,0,0&look-at=1e,0,0&speed=0&speed=201"
       "&speed=-5&axes=maybe&fill=%zz&%zz=1&perspective=&unknown&=x",
       {.Color = 0, .Perspective = true}},
      // The last of a setting given twice counts.
      {"solid=cube&solid=octahedron&stopped&stopped=0", {.Solid = 2, .Stopped = false}},
  };
  for (const TCase& c : cases) EXPECT_EQ(ViewOfLink(c.Query), c.Expected) << c.Query;
}

TEST(ChosenViewTest, TheLinkOfAViewBringsItBackAndLeavesOutTheStartValues) {
  EXPECT_EQ(LinkOfView(StartChosenView()), "");
  TChosenView view = StartChosenView();
  view.Solid = 4;
  view.Outlines = 5;
  view.Color = 5;
  view.Fill = 1;
  view.Perspective = true;
  view.LookAt = std::array{-100, 5, 30};
  view.Axes = true;
  view.Speed = 1;
  view.Stopped = true;
  const std::string link = LinkOfView(view);
  EXPECT_EQ(link, "solid=icosahedron&outline=regular,midpoint&color=cyan&fill=diagcross&perspective"
                  "&look-at=-1,0.05,0.3&axes&speed=1&stopped");
  EXPECT_EQ(ViewOfLink(link), (TChosenView{.Solid = 4, .Outlines = 5, .Color = 5, .Fill = 1, .Perspective = true,
                                           .LookAt = std::array{-100, 5, 30}, .Axes = true, .Speed = 1,
                                           .Stopped = true}));
}

TEST(ChosenViewTest, AnOptionWithABadValueSaysWhatItWantedAndChangesNothing) {
  TChosenView view;
  EXPECT_EQ(ChooseSetting(view, "solid", "7"), "one of tetrahedron, cube, octahedron, dodecahedron, icosahedron, 4, 6, "
                                                 "8, 12, 20");
  EXPECT_EQ(ChooseSetting(view, "look-at", "0,0,2"), "X,Y,Z each from -1.00 to 1.00");
  EXPECT_EQ(ChooseSetting(view, "speed", "0"), "a whole number from 1 to 200");
  EXPECT_EQ(ChooseSetting(view, "size", "1"), "a setting of the view");
  EXPECT_TRUE(view.IsEmpty());
  EXPECT_EQ(ChooseSetting(view, "outline", "MIDPOINT"), "");
  EXPECT_EQ(view.Outlines, 4);
}

}  // namespace
