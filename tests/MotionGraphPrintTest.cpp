// The graph's sheet written to a file: SVG, PDF and PNG whole, the PNG at
// its size with the curve in black and the time shown in its colour; a
// graph with an error or a file that cannot be written leaves what was
// there as it was.
#include <gtest/gtest.h>

#include <fstream>

#include "ByteSink.h"
#include "MotionGraphPrint.h"
#include "PictureDecode.h"
#include "TempFolder.h"

namespace {

TMotionGraph ExamGraph() {
  TMotionState m;
  m.SolidNo = 2;
  for (const char* words : {"P:A-B-C", "Q:A-D-C@2"}) m.Points[static_cast<std::size_t>(m.PointCount++)] = ReadMovingPoint(2, words).Point;
  m.EdgeLength = 6;
  m.Unit = {'c', 'm', 0};
  m.Figure = {'A', 'E', 'P', 'Q', 0};
  return MotionGraphOf(m);
}

std::string Head(const std::string& Path, std::size_t Bytes) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(Path);
  return std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(Bytes, bytes.size())));
}

TEST(MotionGraphPrint, WritesTheSheetInTheFormatItsNameAsks) {
  const TTempFolder folder;
  const TMotionGraph graph = ExamGraph();
  ASSERT_EQ(graph.Error, "");
  const std::pair<const char*, const char*> files[] = {{"graph.svg", "<svg"}, {"graph.pdf", "%PDF"}, {"graph.PNG", "\x89PNG"}};
  for (const auto& [name, head] : files) {
    const std::string path = folder / name;
    WriteMotionGraphSheet(graph, TRational(5, 2), true, path, *NetFormatOfName(path));
    EXPECT_EQ(Head(path, 4), head) << name;
  }
  const TDecodedPng png = DecodePng(ReadFileBytes(folder / "graph.PNG"));
  ASSERT_EQ(png.Error, "");
  // 160 × 100 mm at 150 dots an inch.
  EXPECT_EQ(png.Picture.Width, 945);
  EXPECT_EQ(png.Picture.Height, 591);
  std::size_t black = 0, mark = 0;
  for (std::uint32_t p : png.Picture.Pixels) {
    const unsigned r = p & 0xff, g = (p >> 8) & 0xff, b = (p >> 16) & 0xff;  // red the low byte
    black += r < 40 && g < 40 && b < 40;
    mark += r > 160 && g < 80 && b < 80;
  }
  EXPECT_GT(black, 3000u);
  EXPECT_GT(mark, 100u);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"graph.svg", "graph.pdf", "graph.PNG"}));
}

TEST(MotionGraphPrint, LeavesWhatWasThereWhereItCannotWrite) {
  const TTempFolder folder;
  const std::string path = folder / "graph.svg";
  std::ofstream(path) << "kept";
  TMotionGraph none;
  none.Error = "no figure to measure";
  EXPECT_THROW(WriteMotionGraphSheet(none, 0, false, path, TNetFormat::Svg), std::invalid_argument);
  EXPECT_THROW(WriteMotionGraphSheet(TMotionGraph{}, 0, false, path, TNetFormat::Png), std::invalid_argument);
  EXPECT_EQ(Head(path, 100), "kept");
  EXPECT_THROW(WriteMotionGraphSheet(ExamGraph(), 0, false, folder / "none/graph.pdf", TNetFormat::Pdf), EWriteError);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"graph.svg"});
}

}  // namespace
