// vorn-render's files: a failed write fails loudly and loses nothing, and
// only regular files are replaced.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "PictureDecode.h"
#include "RenderTestUtil.h"
#include "TempFolder.h"

namespace {

// ---- failed writes fail loudly and lose nothing ----

// What the file-size limit turns a write into, in the message.
constexpr const char* TooLarge = "File too large";

TEST(RenderTool, AFailedPictureKeepsTheOldFile) {
  TTempFolder dir;
  const std::string out = dir / "cube.png";
  WriteText(out, "the picture from before");
  // Over an existing picture, and as a new one; from a shell that ignores
  // the file-size signal, and from one that leaves it to end the program.
  for (const bool ignored : {true, false})
    for (const std::string& target : {out, dir / "new.png"}) {
      const TChildRun run = Render({"-o", target}, {100, ignored});
      EXPECT_EQ(run.Status, 1) << "signal " << run.Signal;
      ExpectOneLine(run.Err);
      EXPECT_NE(run.Err.find("cannot write '" + target + "': " + TooLarge), std::string::npos) << run.Err;
    }
  EXPECT_EQ(ReadText(out), "the picture from before");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"cube.png"});  // no temporary file left
  // And with room, the same run replaces it.
  ASSERT_EQ(Render({"-o", out}).Status, 0);
  EXPECT_EQ(DecodePng(ReadFileBytes(out)).Error, "");
}

TEST(RenderTool, AFailedSequenceKeepsTheFramesBefore) {
  TTempFolder dir;
  // From latitude 90 the frames grow at first.
  const std::vector<std::string> args = {"--solid", "icosahedron", "--outline", "regular,truncated,midpoint",
                                         "--lat", "90", "--frames", "20"};
  ASSERT_EQ(Render(With(args, {"-o", dir / "full.png"})).Status, 0);
  // A limit that the first frames (two at least) fit and a later one does not.
  std::vector<std::string> complete;
  std::uintmax_t largest = 0;
  int failing = 0;
  for (int frame = 1; frame <= 20 && failing == 0; ++frame) {
    const std::uintmax_t size = std::filesystem::file_size(dir / NumberedName("full", frame));
    if (frame > 2 && size > largest) failing = frame;
    largest = std::max(largest, size);
  }
  ASSERT_GT(failing, 2) << "no frame is larger than those before";
  std::uintmax_t limit = 0;
  for (int frame = 1; frame < failing; ++frame)
    limit = std::max(limit, std::filesystem::file_size(dir / NumberedName("full", frame)));
  WriteText(dir / NumberedName("cut", failing), "kept");

  const TChildRun run = Render(With(args, {"-o", dir / "cut.png"}), {static_cast<long long>(limit)});
  EXPECT_EQ(run.Status, 1);
  ExpectOneLine(run.Err);
  EXPECT_NE(run.Err.find(NumberedName("cut", failing) + "': " + TooLarge), std::string::npos) << run.Err;
  for (int frame = 1; frame < failing; ++frame)
    EXPECT_EQ(ReadFileBytes(dir / NumberedName("cut", frame)), ReadFileBytes(dir / NumberedName("full", frame)))
        << "frame " << frame;
  EXPECT_EQ(ReadText(dir / NumberedName("cut", failing)), "kept");
  EXPECT_FALSE(std::filesystem::exists(dir / NumberedName("cut", failing + 1)));
  EXPECT_EQ(dir.Names().size(), 20u + static_cast<std::size_t>(failing));  // nothing hidden left over
}

TEST(RenderTool, AFailedAnimationLeavesNoFile) {
  TTempFolder dir;
  const std::vector<std::string> args = {"--solid", "20", "--frames", "30"};
  ASSERT_EQ(Render(With(args, {"-o", dir / "full.gif"})).Status, 0);
  const auto size = static_cast<long long>(std::filesystem::file_size(dir / "full.gif"));
  WriteText(dir / "spin.gif", "the animation from before");
  const TChildRun run = Render(With(args, {"-o", dir / "spin.gif"}), {size / 2});
  EXPECT_EQ(run.Status, 1);
  ExpectOneLine(run.Err);
  EXPECT_NE(run.Err.find(TooLarge), std::string::npos) << run.Err;
  EXPECT_EQ(ReadText(dir / "spin.gif"), "the animation from before");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"full.gif", "spin.gif"}));
}

// A net that cannot be written, in any of its formats, keeps the old file
// of that name and leaves nothing beside it.
TEST(RenderTool, AFailedNetKeepsTheOldFile) {
  TTempFolder dir;
  for (const char* name : {"net.pdf", "net.svg", "net.png"}) {
    const std::string out = dir / name;
    WriteText(out, "the net from before");
    const TChildRun run = Render({"--net", "--solid", "8", "-o", out}, {100});
    EXPECT_EQ(run.Status, 1) << name;
    ExpectOneLine(run.Err);
    EXPECT_NE(run.Err.find("cannot write '" + out + "': " + TooLarge), std::string::npos) << run.Err;
    EXPECT_EQ(ReadText(out), "the net from before") << name;
  }
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"net.pdf", "net.png", "net.svg"}));
}

// ---- only regular files are replaced ----

TEST(RenderTool, RefusesWhatIsNotARegularFile) {
  TTempFolder dir;
  ASSERT_EQ(mkfifo((dir / "fifo.png").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((dir / "folder.png").c_str(), 0700), 0);
  const int s = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = dir / "socket.png";
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(symlink("fifo.png", (dir / "to-fifo.gif").c_str()), 0);
  ASSERT_EQ(symlink("folder.png", (dir / "to-folder.gif").c_str()), 0);
  ASSERT_EQ(symlink("nowhere.png", (dir / "dangling.png").c_str()), 0);
  const struct {
    const char* Name;
    const char* Says;
  } rows[] = {
      {"fifo.png", "it is a FIFO, not a regular file"},
      {"folder.png", "it is a directory, not a regular file"},
      {"socket.png", "it is a socket, not a regular file"},
      {"to-fifo.gif", "a symbolic link to a FIFO, not to a regular file"},
      {"to-folder.gif", "a symbolic link to a directory, not to a regular file"},
      {"dangling.png", "a symbolic link whose target cannot be reached"},
  };
  const std::set<std::string> before = dir.Names();
  for (const auto& r : rows) {
    // A picture, and for .gif an animation too.
    const bool gif = std::string(r.Name).ends_with(".gif");
    for (const std::string& frames : gif ? std::vector<std::string>{"1", "3"} : std::vector<std::string>{"1"}) {
      const TChildRun run = Render({"--frames", frames, "-o", dir / r.Name});
      EXPECT_EQ(run.Status, 1) << r.Name;
      EXPECT_NE(run.Err.find("cannot write '" + dir / r.Name + "': " + r.Says), std::string::npos) << run.Err;
      ExpectOneLine(run.Err);
    }
  }
  close(s);
  EXPECT_EQ(dir.Names(), before);
  struct stat st {};
  ASSERT_EQ(lstat((dir / "fifo.png").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(lstat((dir / "to-fifo.gif").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// A link to a picture stays a link; the picture it names is replaced.
TEST(RenderTool, WritesThroughALinkToAPicture) {
  TTempFolder dir;
  WriteText(dir / "real.png", "old");
  chmod((dir / "real.png").c_str(), 0640);
  ASSERT_EQ(symlink("real.png", (dir / "link.png").c_str()), 0);
  ASSERT_EQ(Render({"-o", dir / "link.png"}).Status, 0);
  struct stat st {};
  ASSERT_EQ(lstat((dir / "link.png").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(stat((dir / "real.png").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the picture keeps its permissions
  EXPECT_EQ(DecodePng(ReadFileBytes(dir / "real.png")).Error, "");
  EXPECT_EQ(dir.Names(), (std::set<std::string>{"link.png", "real.png"}));
}

}  // namespace
