// vorn-render's two views: JSON, a sheet as PDF, SVG or PNG, and the views
// on screen; with them, the lettered net as the window saves it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "FrameTestUtil.h"
#include "NetPage.h"
#include "PictureDecode.h"
#include "RenderTestUtil.h"
#include "TempFolder.h"

namespace {

// --views: JSON to standard output, or a sheet as PDF, SVG or PNG.
TEST(RenderTool, TheTwoViews) {
  const TChildRun json = Render({"--views", "--format", "json", "--solid", "cube"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_EQ(json.Out.rfind("{\n  \"solid\": \"cube\",\n  \"turn\": 0,\n  \"height\": 1.000000000000,\n  \"front\": [\n", 0), 0u)
      << json.Out;
  EXPECT_NE(json.Out.find("\"top\": ["), std::string::npos);
  TTempFolder dir;
  for (const char* name : {"v.pdf", "v.svg", "v.png"})
    ASSERT_EQ(Render({"--views", "--solid", "12", "--turn", "20", "-o", dir / name}).Status, 0) << name;
  const auto starts = [&](const char* name, const std::string& head) {
    std::ifstream in(dir / name, std::ios::binary);
    std::string bytes(head.size(), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes == head;
  };
  EXPECT_TRUE(starts("v.pdf", "%PDF"));
  EXPECT_TRUE(starts("v.svg", "<svg"));
  EXPECT_TRUE(starts("v.png", "\x89PNG"));
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--views"}, {"--views", "-o", "v.gif"}, {"--views", "--turn", "400", "-o", "v.pdf"},
        {"--turn", "10", "-o", "x.png"}, {"--views", "--facts"}, {"--views", "--color", "blue", "-o", "v.pdf"},
        {"--views", "--format", "json", "-o", "v.pdf"}, {"--views", "--dpi", "300", "-o", "v.pdf"},
        {"--views", "--format", "text"}, {"--views", "--edge", "20", "-o", "v.pdf"}}) {
    const TChildRun run = Render(wrong);
    EXPECT_EQ(run.Status, 2) << Joined(wrong);
    ExpectOneLine(run.Err);
  }
}

// --views --on-screen: the viewer's picture of the views, at a screen's
// ratio too; --net --letters: the lettered net, as the window saves it.
TEST(RenderTool, TheViewsOnScreenAndALetteredNet) {
  TTempFolder dir;
  ASSERT_EQ(Render({"--views", "--on-screen", "--solid", "12", "--turn", "30", "--color", "cyan", "--scale", "2",
                    "--size", "600x500", "-o", dir / "views.png"})
                .Status,
            0);
  TFrameFixture t(600, 500);
  t.SetPixelRatio(2);
  t.SelectSolid(4);
  t.View.ColorNo = 6;
  t.SetTasksBy([](TTaskState& tasks) { tasks.ViewsTurn = 30; });
  t.Redraw();
  EXPECT_EQ(FirstDifference(PictureOf(t.Image.Canvas()), DecodePng(ReadFileBytes(dir / "views.png")).Picture), "");
  ASSERT_EQ(Render({"--net", "--letters", "--solid", "8", "-o", dir / "net.svg"}).Status, 0);
  const TNetPage page = LayOutNetPage(3, {TPaper::A4, 0, true});
  EXPECT_EQ(ReadText(dir / "net.svg"), NetPageSvg(page, NetCaption(3, page.EdgeMm, false)));
  ASSERT_EQ(Render({"--net", "--letters", "--solid", "20", "-o", dir / "net.pdf"}).Status, 0);
}

}  // namespace
