// The task dialogs and the help under a real window manager: openbox on an
// Xvfb of this test's own (its display chosen by Xvfb, -displayfd), at the
// screen size VORN_SCREEN and the scale QT_SCALE_FACTOR that CTest gives.
// Each task dialog's frame, title bar included, lies on the screen's
// available area and off the panel, the window maximized or not, in both
// languages; Enter in the cut applies the points and keeps them, also over
// closing and opening again; the window, its buttons and the help fit the
// screen, and where the designed window fits it is the designed size.
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QGuiApplication>
#include <xcb/xcb.h>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <cstdlib>

#include "GuiTestUtil.h"
#include "Language.h"
#include "PanelForm.h"
#include "Panel.h"
#include "TextbookActions.h"
#include "ViewMenu.h"

namespace {

// What the window manager puts around a window is known once it has told
// its frame; the test waits for it, generously.
constexpr int Settle = 20000;

bool Framed(const QWidget& Window) { return Window.frameGeometry() != Window.geometry(); }

QRect Room(const QWidget& Window) { return Window.screen()->availableGeometry(); }

QRect GlobalRect(const QWidget& Widget) { return {Widget.mapToGlobal(QPoint(0, 0)), Widget.size()}; }

QString Where(const QRect& R) {
  return QStringLiteral("%1x%2+%3+%4").arg(R.width()).arg(R.height()).arg(R.x()).arg(R.y());
}

// Where the X server has the window manager's frame around Window, in
// device pixels: the top window holding it, below the root.
QRect ServerFrame(const QWidget& Window) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11->connection();
  auto frame = static_cast<xcb_window_t>(Window.winId());
  for (;;) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr);
    if (tree == nullptr) return {};
    const bool top = tree->parent == tree->root;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (top) break;
    frame = parent;
  }
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr);
  if (g == nullptr) return {};
  const QRect r(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
  std::free(g);
  return r;
}

QRect InDevicePixels(const QRect& R, qreal Ratio) {
  return {QPoint(qRound(R.x() * Ratio), qRound(R.y() * Ratio)), QSize(qRound(R.width() * Ratio), qRound(R.height() * Ratio))};
}

}  // namespace

class TDialogsOnScreenTest : public TFormTest {
  Q_OBJECT

public:
  TDialogsOnScreenTest() : TFormTest(false) {}

private slots:
  void cleanupTestCase() { UseLanguage(TLanguage::Japanese); }
  void aTaskDialogStandsOnTheScreenOffThePanel_data();
  void aTaskDialogStandsOnTheScreenOffThePanel();
  void enterAppliesTheCutAndKeepsThePoints();
  void theWindowAndTheHelpFitTheScreen_data();
  void theWindowAndTheHelpFitTheScreen();

private:
  // A fresh window in the language, maximized or restored as the window
  // manager has made it, its frame known.
  [[nodiscard]] bool ShowWindow(bool English, bool Maximized);
  // Whether Window's frame lies on the screen's available area, and the
  // server has it where Qt does.
  [[nodiscard]] bool OnScreen(const QWidget& Window);
};

bool TDialogsOnScreenTest::ShowWindow(bool English, bool Maximized) {
  if (!UseLanguage(English ? TLanguage::English : TLanguage::Japanese)) return false;
  // The first window waits while the window manager settles in.
  if (!ShowForm() && !QTest::qWaitForWindowExposed(FForm.get(), 3 * Settle)) {
    qWarning("the window was not exposed");
    return false;
  }
  TFormVorn& f = *FForm;
  if (!Maximized) {
    // The window manager gives a window mapped maximized back its
    // maximized size; restored, it has its own.
    f.showNormal();
    f.resize(f.minimumSize());
    // Where openbox restores it is its own; the window stands in the
    // screen's middle, as it starts.
    const QRect room = Room(f);
    f.move(room.left() + std::max(1, (room.width() - f.minimumWidth()) / 2 - 10),
           room.top() + std::max(1, (room.height() - f.minimumHeight()) / 2 - 20));
  }
  const bool shown = QTest::qWaitFor(
      [&] {
        if (!Framed(f) || f.isMaximized() != Maximized) return false;
        if (!Maximized && f.size() != f.minimumSize()) return false;
        // Maximized: the window manager has given it the screen's room.
        return !Maximized || f.frameGeometry().width() >= Room(f).width() - 2;
      },
      Settle);
  if (!shown)
    qWarning("the window stands at %s (frame %s), %s", qPrintable(Where(f.geometry())),
             qPrintable(Where(f.frameGeometry())), f.isMaximized() ? "maximized" : "not maximized");
  return shown;
}

bool TDialogsOnScreenTest::OnScreen(const QWidget& Window) {
  // The server's frame, as the window manager made it, in its own pixels
  // (Qt's, in the window's pixels, is rounded).
  const QRect server = ServerFrame(Window), screen = InDevicePixels(Room(Window), Window.devicePixelRatioF());
  if (!screen.contains(server)) {
    qWarning("%s: the server has its frame at %s, off %s", qPrintable(Window.objectName()), qPrintable(Where(server)),
             qPrintable(Where(screen)));
    return false;
  }
  return true;
}

// Whether the server's frame around Window leaves Panel free.
bool OffThePanel(const QWidget& Window, const QWidget& Panel) {
  const QRect panel = InDevicePixels(GlobalRect(Panel), Window.devicePixelRatioF());
  if (!ServerFrame(Window).intersects(panel)) return true;
  qWarning("%s: the server has its frame at %s, over the panel at %s", qPrintable(Window.objectName()),
           qPrintable(Where(ServerFrame(Window))), qPrintable(Where(panel)));
  return false;
}

void TDialogsOnScreenTest::aTaskDialogStandsOnTheScreenOffThePanel_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<bool>("english");
  QTest::addColumn<bool>("maximized");
  for (const char* dialog : {"cut", "views", "family", "move"})
    for (const bool english : {false, true})
      for (const bool maximized : {true, false})
        QTest::addRow("%s %s %s", dialog, english ? "en" : "ja", maximized ? "maximized" : "restored")
            << QString::fromLatin1(dialog) << english << maximized;
}

void TDialogsOnScreenTest::aTaskDialogStandsOnTheScreenOffThePanel() {
  QFETCH(QString, dialog);
  QFETCH(bool, english);
  QFETCH(bool, maximized);
  QVERIFY(ShowWindow(english, maximized));
  TFormVorn& f = *FForm;
  TTextbookActions& tasks = *f.Textbook;
  const auto opened = [&]() -> QWidget* {
    if (dialog == QLatin1String("cut")) return tasks.CutDialog();
    if (dialog == QLatin1String("views")) return tasks.ViewsDialog();
    if (dialog == QLatin1String("move")) return tasks.MotionDialog();
    return tasks.FamilyDialog();
  };
  (dialog == QLatin1String("cut")     ? tasks.CutAction
   : dialog == QLatin1String("views") ? tasks.ViewsAction
   : dialog == QLatin1String("move")  ? tasks.MotionAction
                                      : tasks.FamilyAction)
      ->trigger();
  QWidget* shown = opened();
  QVERIFY(shown != nullptr);
  const QRect panel = GlobalRect(*f.PnlMain);
  const auto placed = [&] {
    return shown->isVisible() && Framed(*shown) && Room(f).contains(shown->frameGeometry()) &&
           !shown->frameGeometry().intersects(panel);
  };
  QVERIFY2(QTest::qWaitFor(placed, Settle),
           qPrintable(QStringLiteral("frame %1, room %2, panel %3")
                          .arg(Where(shown->frameGeometry()), Where(Room(f)), Where(panel))));
  // It stays there once the window manager is done with it.
  QTest::qWait(500);
  QVERIFY2(placed(), qPrintable(Where(shown->frameGeometry())));
  QVERIFY(OnScreen(*shown));
  QVERIFY(OffThePanel(*shown, *f.PnlMain));
  // The window itself has not moved for it.
  QCOMPARE(GlobalRect(*f.PnlMain), panel);
  shown->close();
}

// Enter in a field applies the points as typed and leaves the dialog open;
// closed and opened again on the same solid, the fields have them back,
// points that cut and points that do not.
void TDialogsOnScreenTest::enterAppliesTheCutAndKeepsThePoints() {
  QVERIFY(ShowWindow(false, true));
  TFormVorn& f = *FForm;
  for (const QStringList& points : {QStringList{"B", "D", "E"}, QStringList{"B", "Z", "E"}}) {
    f.Textbook->CutAction->trigger();
    TCutDialog* cut = f.Textbook->CutDialog();
    QVERIFY(cut != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(cut));
    for (std::size_t k = 0; k < 3; ++k) {
      cut->Points[k]->setFocus();
      cut->Points[k]->setText(points[static_cast<int>(k)]);
      QTest::keyClick(cut->Points[k], Qt::Key_Return);
      QVERIFY(cut->isVisible());
    }
    const bool cuts = points[1] == QLatin1String("D");
    QCOMPARE(f.Viewer.Tasks().Cut.has_value(), cuts);
    QTest::keyClick(cut->Points[2], Qt::Key_Enter);
    QVERIFY(cut->isVisible());
    QTest::keyClick(cut->Points[2], Qt::Key_Escape);
    QTRY_VERIFY(f.Textbook->CutDialog() == nullptr);
    QVERIFY(!f.Viewer.Tasks().Cut);
    f.Textbook->CutAction->trigger();
    cut = f.Textbook->CutDialog();
    QVERIFY(cut != nullptr);
    for (std::size_t k = 0; k < 3; ++k) QCOMPARE(cut->Points[k]->text(), points[static_cast<int>(k)]);
    QCOMPARE(f.Viewer.Tasks().Cut.has_value(), cuts);
    cut->close();
  }
}

void TDialogsOnScreenTest::theWindowAndTheHelpFitTheScreen_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<bool>("maximized");
  for (const bool english : {false, true})
    for (const bool maximized : {true, false})
      QTest::addRow("%s %s", english ? "en" : "ja", maximized ? "maximized" : "restored") << english << maximized;
}

void TDialogsOnScreenTest::theWindowAndTheHelpFitTheScreen() {
  QFETCH(bool, english);
  QFETCH(bool, maximized);
  QVERIFY(ShowWindow(english, maximized));
  TFormVorn& f = *FForm;
  const QRect room = Room(f);
  const QSize designed(PanelControl("FormVorn").Width, PanelControl("FormVorn").Height);
  if (room.width() >= StoredOuterWidth && room.height() >= StoredOuterHeight) {
    QCOMPARE(f.minimumSize(), designed);
    if (!maximized) QCOMPARE(f.size(), designed);
  } else {
    QVERIFY(f.minimumSize().width() <= room.width() && f.minimumSize().height() <= room.height());
  }
  QVERIFY(OnScreen(f));
  for (const QWidget* button : {static_cast<QWidget*>(f.BtnKaiten), static_cast<QWidget*>(f.BtnTeishi),
                                static_cast<QWidget*>(f.ButtonClose)})
    QVERIFY2(room.contains(GlobalRect(*button)), qPrintable(Where(GlobalRect(*button))));

  f.ViewMenu->HelpAction->trigger();
  QWidget* help = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("Help") && w->isVisible()) help = w;
  QVERIFY(help != nullptr);
  const QWidget* close = help->findChild<QDialogButtonBox*>();
  QVERIFY(close != nullptr);
  QVERIFY(QTest::qWaitFor([&] { return Framed(*help); }, Settle));
  QTest::qWait(500);
  QVERIFY(OnScreen(*help));
  QVERIFY2(room.contains(GlobalRect(*close)), qPrintable(Where(GlobalRect(*close))));
  help->close();
}

// Whether a window manager has taken the screen (it names itself on the
// root window), waiting for it generously.
bool WindowManagerRuns() {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11->connection();
  const char name[] = "_NET_SUPPORTING_WM_CHECK";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
  if (atom == nullptr) return false;
  const xcb_atom_t check = atom->atom;
  std::free(atom);
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const bool named = QTest::qWaitFor(
      [&] {
        xcb_get_property_reply_t* p =
            xcb_get_property_reply(c, xcb_get_property(c, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
        const bool set = p != nullptr && xcb_get_property_value_length(p) > 0;
        std::free(p);
        return set;
      },
      Settle);
  return named;
}

// Xvfb on a display of its own choosing, then openbox on it, before Qt
// connects; both ended with the test.
int main(int argc, char** argv) {
  const QString screen = qEnvironmentVariable("VORN_SCREEN", QStringLiteral("1366x768"));
  QTemporaryDir home;
  // Xvfb and openbox end with the test, however it ends.
  const auto endWithTest = [] { prctl(PR_SET_PDEATHSIG, SIGTERM); };
  QProcess xvfb;
  xvfb.setChildProcessModifier(endWithTest);
  xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", screen + "x24", "-nolisten", "tcp"});
  QString display;
  for (int i = 0; i < 200 && xvfb.state() != QProcess::NotRunning && !display.endsWith('\n'); ++i) {
    xvfb.waitForReadyRead(100);
    display += QString::fromLatin1(xvfb.readAllStandardOutput());
  }
  display = display.trimmed();
  if (display.isEmpty()) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  display.prepend(':');
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  // openbox keeps its settings and cache in this test's own folder.
  env.insert("HOME", home.path());
  env.insert("XDG_CONFIG_HOME", home.filePath("config"));
  env.insert("XDG_CACHE_HOME", home.filePath("cache"));
  QProcess openbox;
  openbox.setChildProcessModifier(endWithTest);
  openbox.setProcessEnvironment(env);
  // It runs its startup command once it manages windows: a window shown
  // before that may never be mapped.
  const QString ready = home.filePath("ready");
  openbox.start(QStringLiteral("openbox"), {"--sm-disable", "--startup", "touch " + ready});
  if (!openbox.waitForStarted(10000)) {
    std::fprintf(stderr, "could not start openbox (scripts/install-deps.sh installs it)\n");
    xvfb.kill();
    xvfb.waitForFinished(5000);
    return 1;
  }
  setenv("DISPLAY", display.toLocal8Bit().constData(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  int result = 1;
  {
    QApplication app(argc, argv);
    if (!QTest::qWaitFor([&] { return QFile::exists(ready); }, 3 * Settle) || !WindowManagerRuns()) {
      std::fprintf(stderr, "openbox did not take the screen\n");
      return 1;
    }
    TDialogsOnScreenTest test;
    result = QTest::qExec(&test, argc, argv);
  }
  openbox.terminate();
  openbox.waitForFinished(5000);
  xvfb.terminate();
  xvfb.waitForFinished(5000);
  return result;
}

#include "DialogsOnScreenTest.moc"
