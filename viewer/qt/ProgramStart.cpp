#include "ProgramStart.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "AppIcon.h"
#include "ChosenView.h"
#include "FormVorn.h"
#include "Language.h"
#include "MessageText.h"
#include "TemporaryFiles.h"
#include "TimerSlack.h"
#include "ViewNames.h"
#include "Version.h"

namespace {

const char* const HelpText =
    "Usage: vorn [OPTION]... [LINK]\n"
    "Shows the five regular solids turning in space: tetrahedron, cube, octahedron,\n"
    "dodecahedron and icosahedron, as outlines seen from an eye that circles them.\n"
    "\n"
    "  --lang LANG     the language of the captions, menus and messages: ja for\n"
    "                  Japanese (the default) or en for English; without it, the\n"
    "                  VORN_LANG environment variable, if set\n"
    "\n"
    "The view to start with, as vorn-render takes it (the panel shows it, and it\n"
    "can be changed there as ever):\n"
    "%s"
    "  --perspective   perspective projection rather than parallel\n"
    "  --look-at X,Y,Z the point looked at, each from -1.00 to 1.00\n"
    "  --axes          the axes shown\n"
    "  --lat DEG, --lon DEG  the orbit's angles of the first frame, 0 to 359\n"
    "  --zoom F        the picture zoomed by F, 0.25 to 8\n"
    "  --letters       the corners' letters\n"
    "  --cut P,Q,R     the solid cut through three points (A, or AB:0.25), with\n"
    "                  --cut-shift E (edges, -1.5 to 1.5) and --cut-away NAME\n"
    "                  (dotted or hidden); --piece NAME both pieces (both) or\n"
    "                  one alone (1, the one holding A, or 2), --cut-apart E\n"
    "                  the pieces E edges apart (0 to 1), --cut-apart-run N\n"
    "                  apart and back, N ticks each way\n"
    "  --views         the front and top views, turned by --turn DEG\n"
    "  --morph T       the truncation family at T (0 to 1), running there and\n"
    "                  back with --morph-run N ticks each way\n"
    "  --dual          the dual's edges over the solid\n"
    "  --unfold T      the solid opening into its net, from T open (0 to 1)\n"
    "  --net-number N  the net printed and unfolded: N of the solid's nets as\n"
    "                  vorn-render --nets lists them (0: the designed net)\n"
    "  LINK            a link of the Vorn page (its address, or the part after\n"
    "                  '?'): the view it shows, standing still where it says\n"
    "                  stopped; options given beside it change it further\n"
    "\n"
    "  -h, --help      show this help and exit\n"
    "  -v, --version   show the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME or -style NAME, are taken too.\n"
    "\n"
    "Vorn needs a display: DISPLAY names the X server to show on (or\n"
    "WAYLAND_DISPLAY a Wayland compositor); QT_QPA_PLATFORM=offscreen runs it with\n"
    "no display at all, showing nothing.\n";

// The help's lines for the options that take a name, their names from the
// table vorn-render reads them by, wrapped at 80 columns.
std::string NamedOptionsHelp() {
  std::string lines;
  const auto option = [&](const std::string& Head, const std::string& Names) {
    std::string line = Head;
    for (std::size_t at = 0; at < Names.size();) {
      const std::size_t end = std::min(Names.find(' ', at), Names.size());
      const std::string word = Names.substr(at, end - at);
      if (line.size() > Head.size() && line.size() + 1 + word.size() > 80) {
        lines += line + "\n";
        line = std::string(Head.size(), ' ') + word;
      } else {
        line += (line.size() > Head.size() ? " " : "") + word;
      }
      at = end + 1;
    }
    lines += line + "\n";
  };
  option("  --solid NAME    ", NameList(SolidNames()));
  option("  --outline LIST  ", NameList(OutlineNames()) + ", dual, comma-separated");
  option("  --color NAME    ", NameList(ColorNames()));
  option("  --fill NAME     ", NameList(FillNames()));
  return lines;
}

bool Asks(int argc, char* argv[], const char* Short, const char* Long) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], Short) == 0 || std::strcmp(argv[i], Long) == 0) return true;
  return false;
}

// While the application object starts, the toolkit's words are held back:
// when no display can be had, one line says what is missing instead of the
// plugin loader's advice, and the program ends with status 1, not an abort.
// When a display or a platform was named, though, the failure is another
// one (a plugin or library missing), and the toolkit's words say which.
QtMessageHandler PreviousHandler = nullptr;
QStringList HeldBack;
bool WindowSystemNamed = false;

void StartHandler(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (Type != QtFatalMsg) {
    HeldBack << qFormatLogMessage(Type, Context, Text);
    return;
  }
  // A named X display that is not there is still a display missing.
  const bool noDisplay =
      !WindowSystemNamed || HeldBack.join(QLatin1Char('\n')).contains(QLatin1String("could not connect to display"));
  if (!noDisplay) {
    for (const QString& line : HeldBack) std::fprintf(stderr, "%s\n", qPrintable(line));
    std::fprintf(stderr, "%s\nvorn: cannot start the window system (the reason is above)\n",
                 qPrintable(qFormatLogMessage(Type, Context, Text)));
  } else {
    std::fputs("vorn: cannot open a display: set DISPLAY to a running X server, or set "
               "QT_QPA_PLATFORM=offscreen to run without one\n",
               stderr);
  }
  std::fflush(stderr);
  _exit(1);
}

bool NamesAWindowSystem(int argc, char* argv[]) {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return true;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "-platform", 9) == 0 || std::strncmp(argv[i], "--platform", 10) == 0) return true;
  return false;
}

}  // namespace

bool HasJapaneseFont() { return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty(); }

namespace {

// A one-line usage error and the status that goes with it.
int Usage(const QString& Text) {
  std::fprintf(stderr, "vorn: %s (see --help)\n", qPrintable(Text));
  return 2;
}

void WarnWithoutJapaneseFont() {
  if (HasJapaneseFont()) return;
  std::fputs("vorn: warning: no installed font has Japanese glyphs, so the captions will show as boxes; "
             "install one, such as Debian's fonts-ipafont-gothic\n",
             stderr);
}

void WarnWithoutQtJapanese() {
  if (QtSpeaksJapanese()) return;
  std::fputs("vorn: warning: Qt's Japanese translations are not installed, so its dialogs and buttons will "
             "speak English; install Debian's qt6-translations-l10n\n",
             stderr);
}

}  // namespace

namespace {

// Qt's own options, which the application object takes out of the command
// line (with one dash or two): those followed by a value, and the others.
constexpr const char* QtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                              "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                              "display", "geometry", "title", "icon", "name", "visual",
                                              "style", "stylesheet"};
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};

struct TViewerArguments {
  QString Lang;      // as given with --lang, empty when not given
  TChosenView View;  // the view's settings given
  QString Error;     // a usage error, empty when there is none
};

// The view's options, as vorn-render has them: those that take a value, and
// the flags.
constexpr const char* ViewOptionsWithValue[] = {"solid", "outline", "color", "fill", "look-at", "lat", "lon",
                                               "zoom", "cut", "cut-shift", "cut-away", "piece", "cut-apart",
                                               "cut-apart-run", "turn", "morph", "morph-run", "unfold",
                                               "net-number"};
constexpr const char* ViewFlags[] = {"perspective", "axes", "letters", "views", "dual"};

// An argument as a one-line message shows it: quoted, with control
// characters and bytes that are not UTF-8 escaped.
QString Quoted(const char* Argument) { return QString::fromStdString(QuotedForMessage(Argument)); }

// The command line checked before the application object starts, so that
// a wrong one is told as such with or without a display.
TViewerArguments ParseViewerArguments(int argc, char* argv[]) {
  TViewerArguments r;
  bool langGiven = false;
  std::optional<std::string> link;
  std::vector<std::pair<std::string, std::string>> options;
  std::set<std::string> given;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == QLatin1String("--lang") || arg.startsWith(QLatin1String("--lang="))) {
      if (langGiven) return {{}, {}, QStringLiteral("--lang given twice")};
      langGiven = true;
      if (arg != QLatin1String("--lang")) {
        r.Lang = arg.mid(7);
      } else if (i + 1 >= argc) {
        return {{}, {}, QStringLiteral("--lang needs a language, ja or en")};
      } else {
        r.Lang = QString::fromLocal8Bit(argv[++i]);
      }
      if (r.Lang.isEmpty()) return {{}, {}, QStringLiteral("--lang needs a language, ja or en")};
      if (!LanguageOfCode(r.Lang))
        return {{}, {}, QStringLiteral("unknown language %1: ja or en").arg(Quoted(r.Lang.toLocal8Bit().constData()))};
      continue;
    }
    if (arg.startsWith(QLatin1String("--"))) {
      // A setting of the view: --name VALUE, --name=VALUE, or a flag.
      const QString name = arg.mid(2).section(QLatin1Char('='), 0, 0);
      const bool joined = arg.contains(QLatin1Char('='));
      bool takesValue = false, isFlag = false;
      for (const char* option : ViewOptionsWithValue) takesValue = takesValue || name == QLatin1String(option);
      for (const char* flag : ViewFlags) isFlag = isFlag || name == QLatin1String(flag);
      if (takesValue || isFlag) {
        // vorn-render's --piece is the link's cut-piece, its --net-number the link's net.
        const std::string key = name == QLatin1String("piece")        ? "cut-piece"
                                : name == QLatin1String("net-number") ? "net"
                                                                      : name.toStdString();
        if (given.contains(key)) return {{}, {}, QStringLiteral("--%1 given twice").arg(name)};
        given.insert(key);
        if (isFlag && joined) return {{}, {}, QStringLiteral("--%1 takes no value").arg(name)};
        std::string value;
        if (joined) {
          value = arg.section(QLatin1Char('='), 1).toLocal8Bit().toStdString();
        } else if (takesValue) {
          if (i + 1 >= argc) return {{}, {}, QStringLiteral("--%1 needs a value").arg(name)};
          value = argv[++i];
        }
        const std::string wanted = ChooseSetting(r.View, key, value);
        options.emplace_back(key, value);
        if (!wanted.empty())
          return {{}, {}, QStringLiteral("--%1: expected %2, got %3")
                              .arg(name, QString::fromStdString(wanted), Quoted(value.c_str()))};
        continue;
      }
    }
    if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
      // Qt reads "--name" as "-name".
      const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
      const QString bare = name.section(QLatin1Char('='), 0, 0);
      bool known = name.startsWith(QLatin1String("qmljsdebugger="));
      for (const char* flag : QtFlagOptions) known = known || name == QLatin1String(flag);
      for (const char* option : QtOptionsWithValue) {
        if (bare != QLatin1String(option)) continue;
        // The value follows; only -style and -stylesheet take it after '='
        // too (Qt would leave "-platform=x" unread, not use it).
        const bool joined = name.contains(QLatin1Char('='));
        if (joined && bare != QLatin1String("style") && bare != QLatin1String("stylesheet")) break;
        known = true;
        if (!joined && ++i >= argc) return {{}, {}, QStringLiteral("%1 needs a value").arg(Quoted(argv[i - 1]))};
      }
      if (!known) return {{}, {}, QStringLiteral("unknown option %1").arg(Quoted(argv[i]))};
      continue;
    }
    // A link of the page: its view, as the page would show it.
    if (!link && LooksLikeLink(argv[i])) {
      link = argv[i];
      continue;
    }
    return {{}, {}, QStringLiteral("unexpected argument %1").arg(Quoted(argv[i]))};
  }
  // The link's view, and the options over it.
  if (link) {
    r.View = ViewOfLink(*link);
    for (const auto& [key, value] : options) ChooseSetting(r.View, key, value);
    // Its language too, as the page takes it, unless --lang says another;
    // one that is no language is left out, as every bad part of a link.
    const QString lang = QString::fromStdString(LanguageOfLink(*link));
    if (!langGiven && LanguageOfCode(lang)) r.Lang = lang;
  }
  if (!CutFitsSolid(r.View))
    return {{}, {}, QStringLiteral("--cut: the points %1 cut nothing of the solid, or are none of its corners or edges")
                        .arg(QString::fromStdString((*r.View.Cut)[0] + "," + (*r.View.Cut)[1] + "," + (*r.View.Cut)[2]))};
  if (!NetFitsSolid(r.View)) return {{}, {}, QStringLiteral("--net-number: %1 is none of the solid's nets").arg(*r.View.Net)};
  return r;
}

}  // namespace

int RunViewer(int argc, char* argv[]) {
  // These two answer with no display at all.
  if (Asks(argc, argv, "-h", "--help")) {
    std::printf(HelpText, NamedOptionsHelp().c_str());
    return 0;
  }
  if (Asks(argc, argv, "-v", "--version")) {
    std::printf("vorn %s\n", VORN_VERSION);
    return 0;
  }
  // A wrong command line is told as such, display or none.
  const TViewerArguments arguments = ParseViewerArguments(argc, argv);
  if (!arguments.Error.isEmpty()) return Usage(arguments.Error);
  const QString lang = arguments.Lang.isEmpty() ? qEnvironmentVariable("VORN_LANG") : arguments.Lang;
  const std::optional<TLanguage> language = lang.isEmpty() ? TLanguage::Japanese : LanguageOfCode(lang);
  if (!language)
    return Usage(QStringLiteral("unknown language %1: ja or en").arg(Quoted(lang.toLocal8Bit().constData())));

  // A picture saved past the file-size limit fails with the error box like
  // any other failed write, instead of ending the program; a signal that
  // ends it leaves no temporary file behind.
  std::signal(SIGXFSZ, SIG_IGN);
  RemoveTemporariesOnSignals();
  WindowSystemNamed = NamesAWindowSystem(argc, argv);
  PreviousHandler = qInstallMessageHandler(StartHandler);
  QApplication app(argc, argv);
  qInstallMessageHandler(PreviousHandler);
  for (const QString& line : HeldBack) std::fprintf(stderr, "%s\n", qPrintable(line));
  QApplication::setApplicationName(QStringLiteral("vorn"));
  QApplication::setApplicationVersion(QStringLiteral(VORN_VERSION));
  QApplication::setWindowIcon(AppIcon());
  QApplication::setDesktopFileName(QString::fromLatin1(AppId));

  if (!UseLanguage(*language)) {
    std::fputs("vorn: the English captions could not be loaded\n", stderr);
    return 1;
  }
  if (*language == TLanguage::Japanese) {
    WarnWithoutJapaneseFont();
    WarnWithoutQtJapanese();
  }

  // The timer of the fastest speeds wakes on time.
  UsePreciseTimerSlack();
  TFormVorn form;
  form.ShowView(arguments.View);
  form.show();
  return QApplication::exec();
}
