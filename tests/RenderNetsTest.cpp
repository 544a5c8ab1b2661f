// vorn-render's nets: PDF, SVG and PNG are one drawing, the SVG is the web
// page's, and the classroom's choices (all five, copies, glue numbers).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ClassSheets.h"
#include "NetPage.h"
#include "NetTrees.h"
#include "PictureDecode.h"
#include "RenderTestUtil.h"
#include "TempFolder.h"

namespace {

// A picture's grey levels (0 black .. 255 white) and its size.
struct TGrey {
  std::int32_t Width = 0, Height = 0;
  std::vector<int> Levels;
};
TGrey GreyOf(const TPicture& p) {
  TGrey g{p.Width, p.Height, {}};
  for (const TColor c : p.Pixels) g.Levels.push_back(static_cast<int>(((c & 0xFF) + ((c >> 8) & 0xFF) + (c >> 16)) / 3));
  return g;
}
// The share of pixels, over the part both cover, whose grey level differs
// by more than a quarter.
double Unlike(const TGrey& a, const TGrey& b) {
  std::size_t differ = 0, all = 0;
  for (std::int32_t y = 0; y < std::min(a.Height, b.Height); ++y)
    for (std::int32_t x = 0; x < std::min(a.Width, b.Width); ++x, ++all)
      differ += std::abs(a.Levels[static_cast<std::size_t>(y * a.Width + x)] -
                         b.Levels[static_cast<std::size_t>(y * b.Width + x)]) > 64;
  return static_cast<double>(differ) / static_cast<double>(all);
}

std::string TextOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The net as PDF and SVG, rendered by Debian's readers at 72 dots an inch,
// is the PNG vorn-render draws at that resolution (up to antialiasing), on
// an A4 page; the SVG is the web page's own.
TEST(RenderTool, NetAsPdfSvgAndPngAreOneDrawing) {
  TTempFolder dir;
  for (const char* name : {"net.pdf", "net.svg", "net.png"}) {
    std::vector<std::string> args{"--net", "--solid", "dodecahedron", "--edge", "30", "-o", dir / name};
    if (std::string(name) == "net.png") args.insert(args.end(), {"--dpi", "72"});
    const TChildRun run = Render(args);
    ASSERT_EQ(run.Status, 0) << name << ": " << run.Err;
  }
  const TNetPage page = LayOutNetPage(4, {TPaper::A4, 30});
  ASSERT_EQ(TextOf(ReadFileBytes(dir / "net.svg")), NetPageSvg(page, NetCaption(4, 30, false)));
  const TDecodedPng png = DecodePng(ReadFileBytes(dir / "net.png"));
  ASSERT_EQ(png.Error, "");
  EXPECT_EQ(png.Picture.Width, 595);  // 210 mm at 72 dots an inch
  EXPECT_EQ(png.Picture.Height, 842);
  ASSERT_EQ(std::system(("pdftoppm -r 72 -png -singlefile " + (dir / "net.pdf") + " " + (dir / "pdf")).c_str()), 0);
  ASSERT_EQ(std::system(("rsvg-convert -d 72 -p 72 " + (dir / "net.svg") + " -o " + (dir / "svg.png")).c_str()), 0);
  for (const char* rendered : {"pdf.png", "svg.png"}) {
    const TDecodedPng other = DecodePng(ReadFileBytes(dir / rendered));
    ASSERT_EQ(other.Error, "") << rendered;
    // The readers round the page's size their own way.
    ASSERT_LE(std::abs(other.Picture.Width - png.Picture.Width), 1) << rendered;
    ASSERT_LE(std::abs(other.Picture.Height - png.Picture.Height), 1) << rendered;
    EXPECT_LT(Unlike(GreyOf(png.Picture), GreyOf(other.Picture)), 0.01) << rendered;
  }
  // An edge that does not fit is refused, and nothing is written.
  const TChildRun big = Render({"--net", "--edge", "200", "-o", dir / "big.pdf"});
  EXPECT_EQ(big.Status, 2);
  EXPECT_NE(big.Err.find("the largest that does is"), std::string::npos) << big.Err;
  EXPECT_FALSE(std::filesystem::exists(dir / "big.pdf"));
}

// An edge too long for the sheets asked is told at once with the largest
// that fits them all: that edge then makes every sheet, a tenth more is
// refused again with the same largest.
TEST(RenderTool, AnEdgeTooLongIsToldTheLargestThatFitsEverySheet) {
  const std::vector<std::vector<std::string>> rows = {
      {"--net", "--solid", "all"},
      {"--net", "--solid", "all", "--paper", "letter"},
      {"--net", "--solid", "all", "--copies", "2"},
      {"--net", "--solid", "cube"},
      {"--net", "--solid", "icosahedron", "--paper", "letter"},
  };
  const std::string said = "the largest that does is ";
  for (const std::vector<std::string>& r : rows) {
    TTempFolder dir;
    const TChildRun first = Render(With(r, {"--edge", "300", "-o", dir / "a.pdf"}));
    ASSERT_EQ(first.Status, 2) << Joined(r);
    const std::size_t at = first.Err.find(said);
    ASSERT_NE(at, std::string::npos) << Joined(r) << ": " << first.Err;
    const std::string largest = first.Err.substr(at + said.size(), first.Err.find(" mm", at + said.size()) - at - said.size());
    const TChildRun fits = Render(With(r, {"--edge", largest, "-o", dir / "a.pdf"}));
    EXPECT_EQ(fits.Status, 0) << Joined(r) << " --edge " << largest << ": " << fits.Err;
    char more[32];
    std::snprintf(more, sizeof more, "%.1f", std::stod(largest) + 0.1);
    const TChildRun again = Render(With(r, {"--edge", more, "-o", dir / "b.pdf"}));
    EXPECT_EQ(again.Status, 2) << Joined(r) << " --edge " << more;
    EXPECT_NE(again.Err.find(said + largest + " mm"), std::string::npos) << Joined(r) << ": " << again.Err;
    EXPECT_FALSE(std::filesystem::exists(dir / "b.pdf")) << Joined(r);
  }
}

// Pixels darker than mid grey in the rows from Top down, within Width and
// Height (a reader may add a part pixel at the page's edge): their box and
// how many they are.
struct TInk {
  std::int32_t Left = 0, Right = -1, Top = 0, Bottom = -1;
  int Count = 0;
};
TInk InkBelow(const TGrey& g, std::int32_t Top, std::int32_t Width, std::int32_t Height) {
  TInk ink{Width, -1, Height, -1, 0};
  for (std::int32_t y = Top; y < Height; ++y)
    for (std::int32_t x = 0; x < Width; ++x)
      if (g.Levels[static_cast<std::size_t>(y * g.Width + x)] < 128) {
        ink = {std::min(ink.Left, x), std::max(ink.Right, x), std::min(ink.Top, y), std::max(ink.Bottom, y), ink.Count + 1};
      }
  return ink;
}

// Closer, at 150 dots an inch. Over the net, librsvg's pixels of the SVG are
// cairo's to a few grey levels and poppler's of the PDF to a quarter, but
// for the odd pixel at an edge: the shade, the dashes, the round caps and
// the widths are one. In the middle of every tab each shows cairo's grey.
// The caption, set by each reader's own text layout, takes cairo's room
// and about its ink.
TEST(RenderTool, NetSvgAndPdfDrawWhatCairoDraws) {
  constexpr int Dpi = 150;
  TTempFolder dir;
  for (const char* name : {"net.pdf", "net.svg", "net.png"}) {
    std::vector<std::string> args{"--net", "--solid", "12", "--edge", "30", "-o", dir / name};
    if (std::string(name) == "net.png") args.insert(args.end(), {"--dpi", std::to_string(Dpi)});
    const TChildRun run = Render(args);
    ASSERT_EQ(run.Status, 0) << name << ": " << run.Err;
  }
  const std::string dots = std::to_string(Dpi);
  ASSERT_EQ(std::system(("pdftoppm -r " + dots + " -png -singlefile " + (dir / "net.pdf") + " " + (dir / "pdf")).c_str()), 0);
  ASSERT_EQ(std::system(("rsvg-convert -d " + dots + " -p " + dots + " " + (dir / "net.svg") + " -o " + (dir / "svg.png")).c_str()), 0);
  const TDecodedPng cairo = DecodePng(ReadFileBytes(dir / "net.png"));
  ASSERT_EQ(cairo.Error, "");
  const TGrey png = GreyOf(cairo.Picture);
  const TNetPage page = LayOutNetPage(4, {TPaper::A4, 30});
  const auto dot = [](double mm) { return static_cast<std::int32_t>(mm * Dpi / 25.4); };
  const std::int32_t captionTop = dot(page.HeightMm - NetMarginMm - NetCaptionMm);
  const TInk caption = InkBelow(png, captionTop, png.Width, png.Height);
  ASSERT_GT(caption.Count, 1000);

  const struct {
    const char* Name;
    int Levels;    // a pixel differs when its grey is further off than this
    double Share;  // of the pixels over the net that may differ
  } readers[] = {
      {"svg.png", 8, 1.0 / 5000},  // librsvg draws with cairo too
      {"pdf.png", 64, 1.0 / 20000},
  };
  for (const auto& r : readers) {
    const TDecodedPng decoded = DecodePng(ReadFileBytes(dir / r.Name));
    ASSERT_EQ(decoded.Error, "") << r.Name;
    const TGrey other = GreyOf(decoded.Picture);
    ASSERT_LE(std::abs(other.Width - png.Width), 1) << r.Name;
    ASSERT_LE(std::abs(other.Height - png.Height), 1) << r.Name;
    const std::int32_t width = std::min(png.Width, other.Width);
    std::size_t differ = 0;
    for (std::int32_t y = 0; y < captionTop; ++y)
      for (std::int32_t x = 0; x < width; ++x)
        differ += std::abs(png.Levels[static_cast<std::size_t>(y * png.Width + x)] -
                           other.Levels[static_cast<std::size_t>(y * other.Width + x)]) > r.Levels;
    EXPECT_LE(static_cast<double>(differ), r.Share * width * captionTop) << r.Name;
    for (const std::vector<TPoint2D>& tab : page.Tabs) {
      TPoint2D middle;
      for (const TPoint2D& p : tab) middle = {middle.X + p.X / 4, middle.Y + p.Y / 4};
      const std::size_t at = static_cast<std::size_t>(dot(middle.Y) * other.Width + dot(middle.X));
      EXPECT_NEAR(other.Levels[at], png.Levels[static_cast<std::size_t>(dot(middle.Y) * png.Width + dot(middle.X))], 2)
          << r.Name << " at " << middle.X << ", " << middle.Y << " mm";
      EXPECT_NEAR(other.Levels[at], NetTabGrey * 255, 2) << r.Name;
    }
    const TInk ink = InkBelow(other, captionTop, width, std::min(png.Height, other.Height));
    const std::int32_t mm = dot(1);
    EXPECT_NEAR(ink.Left, caption.Left, mm) << r.Name;
    EXPECT_NEAR(ink.Right, caption.Right, mm) << r.Name;
    EXPECT_NEAR(ink.Top, caption.Top, mm) << r.Name;
    EXPECT_NEAR(ink.Bottom, caption.Bottom, mm) << r.Name;
    EXPECT_NEAR(ink.Count, caption.Count, caption.Count * 0.15) << r.Name;
  }
}

// vorn-render's SVG of a net is the web page's, byte for byte, for every
// solid, paper, edge and language, so that the two cannot drift apart.
TEST(RenderTool, NetSvgIsThePagesSvg) {
  const struct {
    const char* Solid;
    int SolidNo;
    TPaper Paper;
    double EdgeMm;  // 0: the largest that fits, left to vorn-render
    bool English;
  } cases[] = {
      {"tetrahedron", 1, TPaper::A4, 0, false},
      {"cube", 2, TPaper::Letter, 0, true},
      {"octahedron", 3, TPaper::A4, 42.5, true},
      {"12", 4, TPaper::Letter, 25, false},
      {"icosahedron", 5, TPaper::A4, 0, false},
  };
  TTempFolder dir;
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--net", "--solid", c.Solid, "--paper", c.Paper == TPaper::A4 ? "a4" : "letter",
                                     "--lang", c.English ? "en" : "ja", "-o", dir / "net.SVG"};
    if (c.EdgeMm > 0) args.insert(args.end(), {"--edge", std::to_string(c.EdgeMm)});
    const TChildRun run = Render(args);
    ASSERT_EQ(run.Status, 0) << Joined(args) << ": " << run.Err;
    const TNetPage page = LayOutNetPage(c.SolidNo, {c.Paper, c.EdgeMm});
    EXPECT_EQ(TextOf(ReadFileBytes(dir / "net.SVG")), NetPageSvg(page, NetCaption(c.SolidNo, page.EdgeMm, c.English)))
        << Joined(args);
  }
  // Nothing but the picture is left beside it.
  EXPECT_EQ(dir.Names(), std::set<std::string>{"net.SVG"});
}

// Nets for the classroom: a PNG tells its resolution, all five nets or
// copies of one are a PDF of a page each, numbered seams on the SVG.
TEST(RenderTool, NetsForTheClassroom) {
  TTempFolder dir;
  ASSERT_EQ(Render({"--net", "--dpi", "72", "-o", dir / "n.png"}).Status, 0);
  const std::vector<std::uint8_t> png = ReadFileBytes(dir / "n.png");
  ASSERT_GT(png.size(), 60u);
  // Right after IHDR: pHYs, 2835 dots a metre both ways, the metre as unit.
  const std::vector<std::uint8_t> phys(png.begin() + 33, png.begin() + 50);
  EXPECT_EQ(phys, (std::vector<std::uint8_t>{0, 0, 0, 9, 'p', 'H', 'Y', 's', 0, 0, 0x0B, 0x13, 0, 0, 0x0B, 0x13, 1}));
  EXPECT_EQ(DecodePng(png).Error, "");
  const auto pages = [&](const std::string& name) {
    const std::string pdf = ReadText(dir / name);
    std::size_t count = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
      count += pdf.compare(at, 12, "/Type /Pages") != 0;
    return count;
  };
  ASSERT_EQ(Render({"--net", "--solid", "all", "-o", dir / "all.pdf"}).Status, 0);
  EXPECT_EQ(pages("all.pdf"), 5u);
  ASSERT_EQ(Render({"--net", "--copies", "3", "--glue-numbers", "--letters", "-o", dir / "three.pdf"}).Status, 0);
  EXPECT_EQ(pages("three.pdf"), 3u);
  ASSERT_EQ(Render({"--net", "--glue-numbers", "--no-face-mark", "--solid", "8", "-o", dir / "n.svg"}).Status, 0);
  TNetPageOptions options;
  options.GlueNumbers = true;
  options.FaceMark = false;
  const TNetPage page = LayOutNetPage(3, options);
  EXPECT_EQ(ReadText(dir / "n.svg"), NetPageSvg(page, NetCaption(3, page.EdgeMm, false)));
  for (const std::vector<std::string>& wrong :
       {std::vector<std::string>{"--net", "--copies", "2", "-o", dir / "x.svg"},
        {"--net", "--solid", "all", "-o", dir / "x.png"},
        {"--net", "--copies", "101", "-o", dir / "x.pdf"},
        {"--solid", "all", "-o", dir / "x.png"},
        {"--copies", "2", "-o", dir / "x.png"},
        {"--glue-numbers", "-o", dir / "x.png"},
        {"--facts", "--no-face-mark"}}) {
    const TChildRun run = Render(wrong);
    EXPECT_EQ(run.Status, 2) << Joined(wrong);
    ExpectOneLine(run.Err);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.svg") || std::filesystem::exists(dir / "x.png") ||
                 std::filesystem::exists(dir / "x.pdf"));
  }
}

// Any net by number: the listing as JSON, net N's sheet as the page lays
// it, the class's sheets a page each in a PDF or a numbered file each as
// SVG, and what they do not take refused with nothing written.
TEST(RenderTool, EveryNetByNumberAndTheClasssSheets) {
  TTempFolder dir;
  const TChildRun listing = Render({"--nets", "--solid", "cube", "--format", "json"});
  ASSERT_EQ(listing.Status, 0) << listing.Err;
  EXPECT_EQ(listing.Out, NetsJson(2) + "\n");
  ASSERT_EQ(Render({"--net", "--solid", "8", "--net-number", "5", "--lang", "en", "-o", dir / "five.svg"}).Status, 0);
  TNetPageOptions options;
  options.NetNumber = 5;
  const TNetPage page = LayOutNetPage(3, options);
  EXPECT_EQ(TextOf(ReadFileBytes(dir / "five.svg")), NetPageSvg(page, NetCaption(page, 3, true)));
  const auto pages = [&](const std::string& name) {
    const std::string pdf = TextOf(ReadFileBytes(dir / name));
    std::size_t count = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
      count += pdf.compare(at, 12, "/Type /Pages") != 0;
    return count;
  };
  const struct {
    std::vector<std::string> Args;
    std::size_t Pages;
  } sheets[] = {
      {{"--solid", "cube", "--net-sheet", "all"}, 1},
      {{"--solid", "4", "--net-sheet", "all", "--lang", "en"}, 1},
      {{"--solid", "cube", "--net-sheet", "quiz"}, 2},
      {{"--solid", "octahedron", "--net-sheet", "quiz", "--paper", "letter"}, 2},
      {{"--solid", "cube", "--net-sheet", "corners"}, 4},
      {{"--solid", "20", "--net-sheet", "corners", "--net-number", "43380"}, 2},
  };
  for (const auto& c : sheets) {
    std::vector<std::string> args = With({"--net", "-o", dir / "s.pdf"}, c.Args);
    ASSERT_EQ(Render(args).Status, 0) << Joined(args);
    EXPECT_EQ(pages("s.pdf"), c.Pages) << Joined(args);
  }
  // As SVG, a file a page, numbered as frames are.
  ASSERT_EQ(Render({"--net", "--net-sheet", "quiz", "--solid", "cube", "-o", dir / "q.svg"}).Status, 0);
  const std::vector<TNetSheet> quiz = ClassSheets(2, TClassSheet::Quiz, TPaper::A4, 0, false);
  for (std::size_t k = 0; k < quiz.size(); ++k)
    EXPECT_EQ(TextOf(ReadFileBytes(dir / ("q-000" + std::to_string(k + 1) + ".svg"))),
              NetPageSvg(quiz[k].Page, quiz[k].Caption));
  for (const std::vector<std::string>& wrong : {
           std::vector<std::string>{"--net", "--net-sheet", "all", "--solid", "12", "-o", dir / "x.pdf"},
           {"--net", "--net-sheet", "quiz", "--solid", "icosahedron", "-o", dir / "x.pdf"},
           {"--net", "--net-sheet", "every", "-o", dir / "x.pdf"},
           {"--net", "--net-sheet", "quiz", "--net-number", "2", "-o", dir / "x.pdf"},
           {"--net", "--net-sheet", "all", "--copies", "2", "-o", dir / "x.pdf"},
           {"--net-sheet", "all", "-o", dir / "x.png"},
           {"--net", "--net-number", "12", "-o", dir / "x.pdf"},
           {"--net", "--net-number", "1", "--solid", "all", "-o", dir / "x.pdf"},
           {"--net-number", "3", "-o", dir / "x.png"},
           {"--nets", "-o", dir / "x.pdf"},
           {"--nets", "--format", "text"},
           {"--nets", "--solid", "all"},
       }) {
    const TChildRun run = Render(wrong);
    EXPECT_EQ(run.Status, 2) << Joined(wrong);
    ExpectOneLine(run.Err);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.pdf") || std::filesystem::exists(dir / "x.png"));
  }
}

}  // namespace
