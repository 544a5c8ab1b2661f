// The viewer program as a user starts it: --help and --version answer with
// no display, an unknown option is a one-line error, no display is one line
// and status 1 (no abort, no core), and a machine without a Japanese font is
// told which package to install while the window still starts.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "Version.h"

namespace {

struct TRun {
  int Status = -1;
  bool Crashed = false;
  QString Out, Err;
};

// The environment of a machine with no display at all, or with the one given.
QProcessEnvironment Environment(const QTemporaryDir& Home, const char* Platform) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  if (Platform != nullptr) env.insert("QT_QPA_PLATFORM", Platform);
  env.insert("XDG_RUNTIME_DIR", Home.path());
  return env;
}

TRun RunVorn(const QStringList& Args, const QProcessEnvironment& Env) {
  QProcess p;
  p.setProcessEnvironment(Env);
  p.start(QStringLiteral(VORN_PATH), Args);
  p.closeWriteChannel();
  TRun r;
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.Crashed = p.exitStatus() != QProcess::NormalExit;
  r.Status = p.exitCode();
  r.Out = QString::fromUtf8(p.readAllStandardOutput());
  r.Err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

TEST(ViewerStart, HelpAndVersionNeedNoDisplay) {
  QTemporaryDir home;
  const QProcessEnvironment none = Environment(home, nullptr);
  for (const char* option : {"--help", "-h"}) {
    const TRun r = RunVorn({option}, none);
    EXPECT_EQ(r.Status, 0) << option;
    EXPECT_TRUE(r.Out.startsWith("Usage: vorn")) << r.Out.toStdString();
    EXPECT_TRUE(r.Out.contains("--version") && r.Out.contains("--lang") && r.Out.contains("QT_QPA_PLATFORM=offscreen"));
  }
  for (const char* option : {"--version", "-v"}) {
    const TRun r = RunVorn({option}, none);
    EXPECT_EQ(r.Status, 0) << option;
    EXPECT_EQ(r.Out, "vorn " VORN_VERSION "\n");
  }
}

TEST(ViewerStart, WithoutADisplaySaysSoInOneLine) {
  QTemporaryDir home;
  // None named, and one named where no X server runs.
  QProcessEnvironment gone = Environment(home, nullptr);
  gone.insert("DISPLAY", ":1234");
  for (const QProcessEnvironment& env : {Environment(home, nullptr), gone}) {
    const TRun r = RunVorn({}, env);
    EXPECT_FALSE(r.Crashed);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Err.count('\n'), 1) << r.Err.toStdString();
    EXPECT_TRUE(r.Err.startsWith("vorn: cannot open a display")) << r.Err.toStdString();
    EXPECT_TRUE(r.Err.contains("DISPLAY") && r.Err.contains("QT_QPA_PLATFORM=offscreen")) << r.Err.toStdString();
  }
}

// A platform named but not to be had: the toolkit's reason is shown, and
// the program still ends with status 1, not an abort.
TEST(ViewerStart, AWindowSystemThatFailsSaysWhy) {
  QTemporaryDir home;
  const TRun r = RunVorn({}, Environment(home, "no-such-platform"));
  EXPECT_FALSE(r.Crashed);
  EXPECT_EQ(r.Status, 1);
  EXPECT_TRUE(r.Err.contains("no-such-platform")) << r.Err.toStdString();
  EXPECT_TRUE(r.Err.endsWith("vorn: cannot start the window system (the reason is above)\n")) << r.Err.toStdString();
}

// The same with a display and without one: a wrong command line is told
// before anything looks for a display.
TEST(ViewerStart, UnknownArgumentsAreOneLineErrors) {
  QTemporaryDir home;
  const struct {
    QStringList Args;
    const char* Error;
  } cases[] = {
      {{"--bogus"}, "vorn: unknown option '--bogus' (see --help)\n"},
      {{"-style", "fusion", "picture.png"}, "vorn: unexpected argument 'picture.png' (see --help)\n"},
      {{"--platform", "offscreen", "-reverse", "--style=fusion", "x"}, "vorn: unexpected argument 'x' (see --help)\n"},
      {{"--platform=offscreen"}, "vorn: unknown option '--platform=offscreen' (see --help)\n"},
      {{"-platform"}, "vorn: '-platform' needs a value (see --help)\n"},
      {{"--lang", "fr"}, "vorn: unknown language 'fr': ja or en (see --help)\n"},
      {{"--lang"}, "vorn: --lang needs a language, ja or en (see --help)\n"},
      {{"--lang="}, "vorn: --lang needs a language, ja or en (see --help)\n"},
      {{"--lang=en", "--lang", "ja"}, "vorn: --lang given twice (see --help)\n"},
      {{"--bo\x1b[2Jgus"}, "vorn: unknown option '--bo\\x1B[2Jgus' (see --help)\n"},
      // The view's settings, as vorn-render's options.
      {{"--solid", "7"}, "vorn: --solid: expected one of tetrahedron, cube, octahedron, dodecahedron, icosahedron, 4, 6, "
                         "8, 12, 20, got '7' (see --help)\n"},
      {{"--look-at=0,0,2"}, "vorn: --look-at: expected X,Y,Z each from -1.00 to 1.00, got '0,0,2' (see --help)\n"},
      {{"--color"}, "vorn: --color needs a value (see --help)\n"},
      {{"--axes", "--perspective", "--axes"}, "vorn: --axes given twice (see --help)\n"},
      {{"--perspective=no"}, "vorn: --perspective takes no value (see --help)\n"},
      {{"--solid", "cube", "--speed", "5"}, "vorn: unknown option '--speed' (see --help)\n"},
      // The tasks' options, and a link: one, whose cut must be of its solid.
      {{"--zoom", "9"}, "vorn: --zoom: expected a factor from 0.25 to 8, or fit, got '9' (see --help)\n"},
      {{"--letters=1"}, "vorn: --letters takes no value (see --help)\n"},
      {{"--solid", "4", "--cut", "E,F,G"},
       "vorn: --cut: the points E,F,G cut nothing of the solid, or are none of its corners or edges (see --help)\n"},
      {{"?solid=cube", "solid=octahedron"}, "vorn: unexpected argument 'solid=octahedron' (see --help)\n"},
  };
  for (const char* platform : {"offscreen", static_cast<const char*>(nullptr)})
    for (const auto& c : cases) {
      const TRun r = RunVorn(c.Args, Environment(home, platform));
      EXPECT_EQ(r.Status, 2) << c.Error << (platform ? " offscreen" : " no display");
      EXPECT_EQ(r.Err, c.Error) << (platform ? " offscreen" : " no display");
    }
}

// In English the captions need no Japanese font, so none is asked for; a
// language from the environment that is no language is an error too.
TEST(ViewerStart, LanguageFromTheEnvironment) {
  QTemporaryDir home;
  QProcessEnvironment env = Environment(home, "offscreen");
  env.insert("VORN_LANG", "xx");
  const TRun r = RunVorn({}, env);
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "vorn: unknown language 'xx': ja or en (see --help)\n");
  // --lang wins over the environment: the window starts and runs.
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(VORN_PATH), {"--lang", "en"});
  EXPECT_FALSE(p.waitForFinished(1500)) << p.readAllStandardError().toStdString();
  p.kill();
  p.waitForFinished();
  // So does a link's, as the page takes it; a link's that is none is left out.
  QProcess linked;
  linked.setProcessEnvironment(env);
  linked.start(QStringLiteral(VORN_PATH), {"?solid=cube&lang=fr&lang=en"});
  EXPECT_FALSE(linked.waitForFinished(1500)) << linked.readAllStandardError().toStdString();
  linked.kill();
  linked.waitForFinished();
  const TRun bad = RunVorn({"?lang=fr"}, env);
  EXPECT_EQ(bad.Err, "vorn: unknown language 'xx': ja or en (see --help)\n");
}

TEST(ViewerStart, WithoutAJapaneseFontNamesThePackageAndStarts) {
  QTemporaryDir home;
  // A font configuration that knows no fonts at all.
  QFile conf(home.filePath("fonts.conf"));
  ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
  conf.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><cachedir>" +
             home.filePath("cache").toUtf8() + "</cachedir></fontconfig>\n");
  conf.close();
  QProcessEnvironment env = Environment(home, "offscreen");
  env.insert("FONTCONFIG_FILE", conf.fileName());
  QProcess p;
  p.setProcessEnvironment(env);
  p.setReadChannel(QProcess::StandardError);
  p.start(QStringLiteral(VORN_PATH), {});
  QString err;
  while (!err.contains('\n') && p.waitForReadyRead(20000)) err += QString::fromUtf8(p.readAllStandardError());
  EXPECT_TRUE(err.contains("warning: no installed font has Japanese glyphs")) << err.toStdString();
  EXPECT_TRUE(err.contains("fonts-ipafont-gothic")) << err.toStdString();
  // It still starts: the window keeps running until it is closed.
  EXPECT_FALSE(p.waitForFinished(500));
  p.kill();
  p.waitForFinished();
}

}  // namespace
