// What a viewer shows, written to files: the picture as PNG or GIF equals
// its canvas, the animation's frames are the ticks the viewer would show
// next and leave the viewer as it was, a cancelled or failed write leaves
// nothing behind and an existing file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "FrameTestUtil.h"
#include "OrbitAnimation.h"
#include "OutputFile.h"
#include "PictureDecode.h"
#include "PictureFiles.h"
#include "TempFolder.h"

namespace {

// A picture worth saving, mid-run: the dodecahedron, hatched, with every
// outline, in perspective.
struct TRunningViewer : TFrameFixture {
  TRunningViewer() : TFrameFixture(173, 131) {
    SelectSolid(4);
    View.ShapeModes = {TShapeMode::Regular, TShapeMode::Truncated, TShapeMode::Midpoint};
    View.PaintNo = 1;
    View.OrbitLat = 345;
    Image.UsePerspective();
    for (int i = 0; i < 6; ++i) Tick();
  }
};

std::string ReadText(const std::string& path) {
  const std::vector<std::uint8_t> b = ReadFileBytes(path);
  return {b.begin(), b.end()};
}

TEST(PictureFiles, SavedPictureIsTheCanvas) {
  TRunningViewer v;
  TTempFolder dir;
  SavePicture(v, dir / "a.png", TPictureFormat::Png);
  SavePicture(v, dir / "a.gif", TPictureFormat::Gif);
  const TDecodedPng png = DecodePng(ReadFileBytes(dir / "a.png"));
  ASSERT_EQ(png.Error, "");
  EXPECT_EQ(FirstDifference(PictureOf(v.Image.Canvas()), png.Picture), "");
  const TDecodedGif gif = DecodeGif(ReadFileBytes(dir / "a.gif"));
  ASSERT_EQ(gif.Error, "");
  ASSERT_EQ(gif.Frames.size(), 1u);
  EXPECT_EQ(FirstDifference(PictureOf(v.Image.Canvas()), gif.Frames[0]), "");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"a.gif", "a.png"}));  // no temporary file left

  // Before the first tick there is nothing to save.
  TViewer fresh(50, 40);
  SavePicture(fresh, dir / "b.png", TPictureFormat::Png);
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"a.gif", "a.png"}));
}

TEST(PictureFiles, AnimationHoldsTheNextCircleAndLeavesTheViewer) {
  TRunningViewer v, twin;
  TTempFolder dir;
  const TViewSettings before = v.View;
  const TPicture shown = PictureOf(v.Image.Canvas());
  std::vector<int> asked;
  ASSERT_TRUE(SaveAnimation(v, dir / "circle.gif", 7, [&](int done) {
    asked.push_back(done);
    return true;
  }));
  EXPECT_EQ(asked.size(), std::size_t{TOrbitAnimation::CircleTicks});
  EXPECT_EQ(asked.back(), TOrbitAnimation::CircleTicks - 1);
  const TDecodedGif gif = DecodeGif(ReadFileBytes(dir / "circle.gif"));
  ASSERT_EQ(gif.Error, "");
  ASSERT_EQ(gif.Frames.size(), std::size_t{TOrbitAnimation::CircleTicks});
  for (std::size_t i = 0; i < gif.Frames.size(); ++i) {
    twin.Tick();
    ASSERT_EQ(FirstDifference(PictureOf(twin.Image.Canvas()), gif.Frames[i]), "") << "frame " << i + 1;
    // Viewers slow down delays shorter than GIF's shortest.
    ASSERT_EQ(gif.DelaysCs[i], 2) << "frame " << i + 1;
  }
  EXPECT_EQ(v.View.OrbitLat, before.OrbitLat);
  EXPECT_EQ(v.View.OrbitLon, before.OrbitLon);
  EXPECT_EQ(FirstDifference(shown, PictureOf(v.Image.Canvas())), "");
}

TEST(PictureFiles, CancelledAnimationLeavesTheOldFile) {
  TRunningViewer v;
  TTempFolder dir;
  std::ofstream(dir / "circle.gif") << "old";
  EXPECT_FALSE(SaveAnimation(v, dir / "circle.gif", 50, [](int done) { return done < 10; }));
  EXPECT_EQ(ReadText(dir / "circle.gif"), "old");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"circle.gif"});
}

TEST(PictureFiles, FailedWritesLoseNothing) {
  TRunningViewer v;
  TTempFolder dir;
  ASSERT_EQ(mkfifo((dir / "fifo.png").c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "folder.png");
  struct Row {
    const char* Name;
    const char* Says;
  };
  for (const Row r : {Row{"fifo.png", "not a regular file"}, Row{"folder.png", "not a regular file"},
                      Row{"missing/picture.png", "No such file or directory"}}) {
    for (const TPictureFormat format : {TPictureFormat::Png, TPictureFormat::Gif}) {
      try {
        SavePicture(v, dir / r.Name, format);
        ADD_FAILURE() << r.Name << " was written";
      } catch (const EWriteError& e) {
        EXPECT_NE(std::string(e.what()).find(r.Says), std::string::npos) << e.what();
      }
    }
    EXPECT_THROW(SaveAnimation(v, dir / r.Name, 50, [](int) { return true; }), EWriteError) << r.Name;
  }
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"fifo.png", "folder.png"}));
}

}  // namespace
