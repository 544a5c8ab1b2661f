// The output file: whole or nothing, never anything but a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "MessageText.h"
#include "OutputFile.h"
#include "PictureDecode.h"
#include "TempFolder.h"

namespace {

std::string ReadText(const std::string& path) {
  const std::vector<std::uint8_t> b = ReadFileBytes(path);
  return {b.begin(), b.end()};
}

TEST(OutputFile, AppearsOnlyWhenCommitted) {
  TTempFolder dir;
  const std::string path = dir / "a.png";
  std::string big(200000, 'x');  // more than the buffer holds
  {
    TOutputFile file(path);
    file.Write("abc", 3);
    file.Write(big.data(), big.size());
    // Written so far under a hidden temporary name beside the target.
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(dir.Names().size(), 1u);
    EXPECT_EQ(dir.Names().begin()->front(), '.');
    file.Commit();
    EXPECT_THROW(file.Write("x", 1), EWriteError);
  }
  EXPECT_EQ(ReadText(path), "abc" + big);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"a.png"});
}

TEST(OutputFile, AbandonedFilesLeaveTheOldOneAsItWas) {
  TTempFolder dir;
  const std::string path = dir / "a.png";
  std::ofstream(path) << "old";
  {
    TOutputFile file(path);
    file.Write("new", 3);
  }  // never committed
  {
    TOutputFile file(path);
    file.Write("new", 3);
    file.Abort();
    file.Abort();
    EXPECT_THROW(file.Commit(), EWriteError);
  }
  EXPECT_EQ(ReadText(path), "old");
  EXPECT_EQ(dir.Names(), std::set<std::string>{"a.png"});
}

TEST(OutputFile, ReplacedFileKeepsItsPermissions) {
  TTempFolder dir;
  const std::string path = dir / "a.png";
  std::ofstream(path) << "old";
  ASSERT_EQ(chmod(path.c_str(), 0604), 0);
  TOutputFile file(path);
  file.Write("new", 3);
  file.Commit();
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0604u);
  EXPECT_EQ(ReadText(path), "new");
}

// Refusals name the file and the reason on one line, and touch nothing.
TEST(OutputFile, RefusesAnythingButARegularFile) {
  TTempFolder dir;
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((dir / "folder").c_str(), 0700), 0);
  ASSERT_EQ(symlink("fifo", (dir / "to-fifo").c_str()), 0);
  ASSERT_EQ(symlink("to-fifo", (dir / "to-to-fifo").c_str()), 0);
  const struct {
    std::string Path;
    std::string Says;
  } rows[] = {
      {dir / "fifo", "it is a FIFO, not a regular file"},
      {dir / "folder", "it is a directory, not a regular file"},
      {dir / "folder/", "it is a directory, not a regular file"},
      {dir / "to-fifo", "a symbolic link to a FIFO, not to a regular file"},
      {dir / "to-to-fifo", "a symbolic link to a FIFO, not to a regular file"},
      {dir / "missing/a.png", "No such file or directory"},
      {dir / "fifo/a.png", "Not a directory"},
      {"", "no file name"},
  };
  const std::set<std::string> before = dir.Names();
  for (const auto& r : rows) {
    try {
      TOutputFile file(r.Path);
      ADD_FAILURE() << r.Path << " was opened";
    } catch (const EWriteError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot write " + QuotedForMessage(r.Path) + ": " + r.Says);
    }
  }
  EXPECT_EQ(dir.Names(), before);
}

// What is at the target's place when the picture is done counts: a FIFO
// or a link put there meanwhile is not replaced.
TEST(OutputFile, RefusesATargetThatChangedMeanwhile) {
  TTempFolder dir;
  const std::string path = dir / "a.png";
  const struct {
    const char* Says;
    int (*Make)(const std::string&);
  } rows[] = {
      {"it is now a FIFO, not a regular file", [](const std::string& p) { return mkfifo(p.c_str(), 0600); }},
      {"it is now a symbolic link, not a regular file",
       [](const std::string& p) { return symlink("elsewhere", p.c_str()); }},
  };
  for (const auto& r : rows) {
    std::ofstream(path) << "old";
    TOutputFile file(path);
    file.Write("new", 3);
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(r.Make(path), 0);
    try {
      file.Commit();
      ADD_FAILURE() << "committed over: " << r.Says;
    } catch (const EWriteError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot write " + QuotedForMessage(path) + ": " + r.Says);
    }
    EXPECT_EQ(dir.Names(), std::set<std::string>{"a.png"});  // no temporary file left
    ASSERT_EQ(unlink(path.c_str()), 0);
  }
}

// Runs Work in a child process as another user (nobody) when the test runs
// as root, or as the caller; the child's exit status.
template <class TWork>
int InChild(bool AsNobody, TWork&& Work) {
  const pid_t pid = fork();
  if (pid == 0) {
    constexpr uid_t Nobody = 65534;
    if (AsNobody && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(3);
    _exit(Work());
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// In a folder one may write in but not read (so not open to sync), a picture
// is written and reported written.
TEST(OutputFile, WritesInAFolderItMayNotRead) {
  TTempFolder dir;
  ASSERT_EQ(chmod(dir.Path().c_str(), 0711), 0);
  ASSERT_EQ(mkdir((dir / "drop").c_str(), 0700), 0);
  ASSERT_EQ(chmod((dir / "drop").c_str(), geteuid() == 0 ? 0333 : 0300), 0);
  const std::string path = dir / "drop/a.png";
  const int status = InChild(geteuid() == 0, [&] {
    try {
      TOutputFile file(path);
      file.Write("new", 3);
      file.Commit();
      return 0;
    } catch (const EWriteError&) {
      return 1;
    }
  });
  EXPECT_EQ(status, 0) << "(1: reported failed; 3: could not become nobody)";
  ASSERT_EQ(chmod((dir / "drop").c_str(), 0700), 0);
  EXPECT_EQ(ReadText(path), "new");
}

// A picture without write permission for its owner is refused whoever asks,
// root too; one its owner may write but the caller may not, as the system
// says.
TEST(OutputFile, RefusesAWriteProtectedPicture) {
  const struct {
    mode_t Mode;
    bool AsNobody;
    const char* Says;
  } rows[] = {{0444, true, ": it is write-protected"},
              {0444, false, ": it is write-protected"},
              {0644, true, ": Permission denied"}};
  for (const auto& r : rows) {
    if (r.AsNobody && geteuid() != 0) continue;  // needs root to become another user
    TTempFolder dir;
    const std::string path = dir / "kept.png";
    std::ofstream(path) << "old";
    ASSERT_EQ(chmod(path.c_str(), r.Mode), 0);
    ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);
    const int status = InChild(r.AsNobody, [&] {
      try {
        TOutputFile file(path);
        return 1;
      } catch (const EWriteError& e) {
        return std::string(e.what()) == "cannot write " + QuotedForMessage(path) + r.Says ? 0 : 2;
      }
    });
    EXPECT_EQ(status, 0) << std::oct << r.Mode << (r.AsNobody ? " as nobody" : " as the caller")
                         << " (1: opened; 2: another message; 3: could not become nobody)";
    EXPECT_EQ(ReadText(path), "old");
    EXPECT_EQ(dir.Names(), std::set<std::string>{"kept.png"});
  }
}

// A link is followed only when the caller or the link's folder's owner owns
// it: a link another user planted in a folder not theirs is refused and
// its target (theirs, so that only this rule speaks) stays as it was; the
// same link of the caller's is followed.
TEST(OutputFile, FollowsOnlyTrustedLinks) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
  constexpr uid_t Someone = 12345;
  const struct {
    uid_t LinkOwner;
    bool Followed;
  } rows[] = {{Someone, false}, {0, true}};
  for (const auto& r : rows) {
    TTempFolder dir, elsewhere;
    const std::string target = elsewhere / "database", link = dir / "pic.png";
    std::ofstream(target) << "precious";
    ASSERT_EQ(chown(target.c_str(), r.LinkOwner, r.LinkOwner), 0);
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), r.LinkOwner, r.LinkOwner), 0);
    try {
      TOutputFile file(link);
      file.Write("new", 3);
      file.Commit();
      EXPECT_TRUE(r.Followed) << "followed a link of uid " << r.LinkOwner;
    } catch (const EWriteError& e) {
      EXPECT_FALSE(r.Followed) << e.what();
      EXPECT_EQ(e.Problem(), TWriteProblem::LinkNotTrusted);
      EXPECT_NE(std::string(e.what()).find("symbolic link of another user"), std::string::npos) << e.what();
    }
    EXPECT_EQ(ReadText(target), r.Followed ? "new" : "precious");
    struct stat st {};
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));  // the link stays a link
    EXPECT_EQ(dir.Names(), std::set<std::string>{"pic.png"});
    EXPECT_EQ(elsewhere.Names(), std::set<std::string>{"database"});
  }
}

// Along the whole path: a link of a user who is neither root nor the caller
// may lead only to what that user owns, a folder's link as well as the
// file's; otherwise one line names the link and both owners and nothing is
// written anywhere. Root's own links, and links to their owner's own, are
// followed.
TEST(OutputFile, LinksOnTheWayLeadOnlyToWhatTheirOwnerOwns) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give links and folders to another user";
  constexpr uid_t Someone = 12345;
  const struct {
    const char* Case;
    bool FolderLink;   // the link is a folder on the way, else the file's name
    uid_t LinkOwner;
    uid_t TargetOwner;
    bool Followed;
  } rows[] = {
      {"another's folder link to root's folder", true, Someone, 0, false},
      {"another's folder link to their own folder", true, Someone, Someone, true},
      {"root's folder link to another's folder", true, 0, Someone, true},
      {"another's file link, in their folder, to root's file", false, Someone, 0, false},
      {"another's file link, in their folder, to their own file", false, Someone, Someone, true},
  };
  for (const auto& r : rows) {
    TTempFolder dir;
    // Their folder, where their link lies; the target folder, whoever's.
    ASSERT_EQ(mkdir((dir / "theirs").c_str(), 0755), 0);
    ASSERT_EQ(chown((dir / "theirs").c_str(), Someone, Someone), 0);
    ASSERT_EQ(mkdir((dir / "target").c_str(), 0755), 0);
    ASSERT_EQ(chown((dir / "target").c_str(), r.TargetOwner, r.TargetOwner), 0);
    const std::string old = dir / "target/pic.png";
    std::ofstream(old) << "precious";
    ASSERT_EQ(chown(old.c_str(), r.TargetOwner, r.TargetOwner), 0);
    const std::string link = dir / (r.FolderLink ? "theirs/sub" : "theirs/pic.png");
    ASSERT_EQ(symlink((dir / (r.FolderLink ? "target" : "target/pic.png")).c_str(), link.c_str()), 0);
    ASSERT_EQ(lchown(link.c_str(), r.LinkOwner, r.LinkOwner), 0);
    const std::string path = r.FolderLink ? link + "/pic.png" : link;
    try {
      TOutputFile file(path);
      file.Write("new", 3);
      file.Commit();
      EXPECT_TRUE(r.Followed) << r.Case;
    } catch (const EWriteError& e) {
      EXPECT_FALSE(r.Followed) << r.Case << ": " << e.what();
      EXPECT_EQ(e.Problem(), TWriteProblem::LinkNotTrusted) << r.Case;
      EXPECT_EQ(std::string(e.what()), "cannot write " + QuotedForMessage(path) + ": " + QuotedForMessage(link) +
                                           " is a symbolic link of uid 12345 to what uid 0 owns; it is not followed")
          << r.Case;
    }
    EXPECT_EQ(ReadText(old), r.Followed ? "new" : "precious") << r.Case;
    EXPECT_EQ(dir.Names(), (std::set<std::string>{"target", "theirs"})) << r.Case;
  }
}

// Root replacing another user's picture leaves it theirs, with its
// permissions, but never set-user-id or set-group-id.
TEST(OutputFile, ReplacedFileKeepsItsOwnerButNoSetIdBits) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  constexpr uid_t Someone = 12345;
  const struct {
    mode_t Before, After;
  } rows[] = {{0600, 0600}, {06755, 0755}, {04700, 0700}, {02640, 0640}};
  for (const auto& r : rows) {
    TTempFolder dir;
    const std::string path = dir / "theirs.png";
    std::ofstream(path) << "old";
    ASSERT_EQ(chown(path.c_str(), Someone, Someone + 1), 0);
    ASSERT_EQ(chmod(path.c_str(), r.Before), 0);
    {
      TOutputFile file(path);
      file.Write("new", 3);
      file.Commit();
    }
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, Someone);
    EXPECT_EQ(st.st_gid, Someone + 1);
    EXPECT_EQ(st.st_mode & 07777, r.After) << std::oct << r.Before;
    EXPECT_EQ(ReadText(path), "new");
  }
}

TEST(MessageText, NamesStayOnOneLine) {
  const struct {
    std::string Text, Quoted;
    bool Utf8;
  } rows[] = {
      {"a.png", "'a.png'", true},
      {"\xe6\x97\xa5.png", "'\xe6\x97\xa5.png'", true},
      {"a\nb\tc\x7f", "'a\\x0Ab\\x09c\\x7F'", true},
      {"\xff\xc3(", "'\\xFF\\xC3('", false},
      {"\xc2\x9b" "1m", "'\\xC2\\x9B1m'", true},  // a C1 control: steers terminals
      {"\xed\xa0\x80", "'\\xED\\xA0\\x80'", false},  // a UTF-16 surrogate
      {"\xc0\xaf", "'\\xC0\\xAF'", false},  // overlong
      {"a\\b", "'a\\\\b'", true},
      // What steers the line's direction or is not seen is shown by its number.
      {"abc\u202Egnp.exe", "'abc\\u202egnp.exe'", true},
      {"\uFEFFa.png", "'\\ufeffa.png'", true},
      {"a\u200Bb\u2066c\u2028d\u061Ce", "'a\\u200bb\\u2066c\\u2028d\\u061ce'", true},
      // A quote inside is quoted; the quote marks around stay the value's ends.
      {"it's", "'it\\'s'", true},
      {"''", "'\\'\\''", true},
      // Long values are cut after 60 characters, counted as characters.
      {std::string(60, 'a'), "'" + std::string(60, 'a') + "'", true},
      {std::string(5000, 'a'), "'" + std::string(60, 'a') + "…'", true},
      {std::string(61, 'a'), "'" + std::string(60, 'a') + "…'", true},
      {[] { std::string s; for (int i = 0; i < 100; ++i) s += "\xe6\x97\xa5"; return s; }(),
       [] { std::string s = "'"; for (int i = 0; i < 60; ++i) s += "\xe6\x97\xa5"; return s + "…'"; }(), true},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(QuotedForMessage(r.Text), r.Quoted);
    EXPECT_EQ(QuotedForMessage(r.Text, true), r.Quoted);
    EXPECT_EQ(IsUtf8(r.Text), r.Utf8) << r.Quoted;
  }
  // In a Japanese message's quotes, and inside a message's own quotes.
  for (const auto& [text, japanese, shown] :
       {std::tuple<std::string, std::string, std::string>{"a\u202Eb", "「a\\u202eb」", "a\\u202eb"},
        {"it's", "「it's」", "it\\'s"},
        {"「a」", "「「a\\u300d」", "「a\\u300d"},
        {"a\x1b[2J", "「a\\x1B[2J」", "a\\x1B[2J"},
        {std::string(61, 'a'), "「" + std::string(60, 'a') + "…」", std::string(60, 'a') + "…"}}) {
    EXPECT_EQ(QuotedForMessage(text, false), japanese);
    EXPECT_EQ(ShownForMessage(text), shown);
  }
}

}  // namespace
