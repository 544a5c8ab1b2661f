// Every message in the program's language: file errors with the system's
// reason for the common causes, Qt's own dialogs and buttons, the help and
// About windows; Japanese by default, English after --lang en.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <cerrno>
#include <memory>

#include "ByteSink.h"
#include "ErrorWords.h"
#include "GuiTestUtil.h"
#include "Language.h"
#include "PictureActions.h"
#include "Version.h"
#include "ViewMenu.h"

namespace {

// The texts of every label and button of the visible top-level widget of
// the given kind, once it shows; then it is closed.
template <class TWidget>
QStringList TextsOfNext(const std::function<void()>& Open) {
  QStringList texts;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* shown = qobject_cast<TWidget*>(w);
      if (shown == nullptr || !shown->isVisible()) continue;
      texts << shown->windowTitle();
      for (const QLabel* l : shown->template findChildren<QLabel*>()) texts << l->text();
      for (const QAbstractButton* b : shown->template findChildren<QAbstractButton*>()) texts << b->text();
      for (const QTextBrowser* t : shown->template findChildren<QTextBrowser*>()) texts << t->toPlainText();
      shown->close();
    }
  });
  look.start(5);
  Open();
  // A dialog that opened and closed has given its texts; otherwise wait.
  (void)QTest::qWaitFor([&] { return !texts.isEmpty(); }, 5000);
  return texts;
}

}  // namespace

class TLanguageTest : public TFormTest {
  Q_OBJECT

public:
  // Each test makes its window once it has chosen the language.
  TLanguageTest() : TFormTest(false) {}

private slots:
  void fileErrorsSpeakTheLanguage_data();
  void fileErrorsSpeakTheLanguage();
  void aNameIsShownAsOneReadableLine();
  void aFailedSaveSaysWhyInTheLanguage_data();
  void aFailedSaveSaysWhyInTheLanguage();
  void qtDialogsSpeakTheLanguage_data();
  void qtDialogsSpeakTheLanguage();

private:
  void Prepare() override;
  void Tidy() override;
};

void TLanguageTest::Prepare() {
  QVERIFY(UseLanguage(TLanguage::Japanese));
  QVERIFY2(QtSpeaksJapanese(), "Qt's Japanese translations (qt6-translations-l10n) are missing");
}

void TLanguageTest::Tidy() { UseLanguage(TLanguage::Japanese); }

void TLanguageTest::fileErrorsSpeakTheLanguage_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<int>("error");
  QTest::addColumn<QString>("says");
  const struct {
    int Error;
    const char *Japanese, *English;
  } rows[] = {
      {ENOSPC, "ディスクに空きがありません", "No space left on device"},
      {EFBIG, "ファイルが大きすぎます", "File too large"},
      {EACCES, "書き込む権限がありません", "Permission denied"},
      {EPERM, "書き込む権限がありません", "Permission denied"},
      {EROFS, "読み取り専用のファイルシステムです", "Read-only file system"},
      {ENOENT, "そのフォルダはありません", "No such file or directory"},
      {EISDIR, "フォルダです", "Is a directory"},
      {ENAMETOOLONG, "名前が長すぎます", "File name too long"},
  };
  for (const auto& r : rows) {
    QTest::addRow("%s, ja", r.English) << false << r.Error << QStringLiteral("「/tmp/絵.png」に書き込めません: %1").arg(QString::fromUtf8(r.Japanese));
    QTest::addRow("%s, en", r.English) << true << r.Error << QStringLiteral("cannot write '/tmp/絵.png': %1").arg(QString::fromUtf8(r.English));
  }
}

void TLanguageTest::fileErrorsSpeakTheLanguage() {
  QFETCH(bool, english);
  QFETCH(int, error);
  QFETCH(QString, says);
  QVERIFY(UseLanguage(english ? TLanguage::English : TLanguage::Japanese));
  const EWriteError e("cannot write", TWriteProblem::System, "/tmp/絵.png", error);
  QCOMPARE(WriteErrorWords(e), says);
}

// A name that steers direction, holds a control or a quote, or is no UTF-8
// is shown as one readable line in either language's quotes.
void TLanguageTest::aNameIsShownAsOneReadableLine() {
  for (const bool english : {false, true}) {
    QVERIFY(UseLanguage(english ? TLanguage::English : TLanguage::Japanese));
    const EWriteError e("cannot write", TWriteProblem::WriteProtected, "/tmp/a\u202Egnp.exe\n'」\xff.png", 0);
    QCOMPARE(WriteErrorWords(e).section(QStringLiteral(": "), 0, 0),
             english ? QStringLiteral("cannot write '/tmp/a\\u202egnp.exe\\x0A\\'\\u300d\\xFF.png'")
                     : QStringLiteral("「/tmp/a\\u202egnp.exe\\x0A\\'\\u300d\\xFF.png」に書き込めません"));
  }
}

void TLanguageTest::aFailedSaveSaysWhyInTheLanguage_data() {
  QTest::addColumn<bool>("english");
  QTest::addColumn<QString>("says");
  QTest::newRow("ja") << false << "に書き込めません: そのフォルダはありません";
  QTest::newRow("en") << true << "': No such file or directory";
}

void TLanguageTest::aFailedSaveSaysWhyInTheLanguage() {
  QFETCH(bool, english);
  QFETCH(QString, says);
  QVERIFY(UseLanguage(english ? TLanguage::English : TLanguage::Japanese));
  QVERIFY(ShowForm());
  QTRY_VERIFY(FForm->View.OrbitLat >= 3);
  QTemporaryDir dir;
  TBoxCatcher catcher;
  QVERIFY(!FForm->Pictures->SavePictureTo(dir.filePath(QStringLiteral("missing/picture.png"))));
  QCOMPARE(catcher.Count, 1);
  QVERIFY2(catcher.Text.contains(says), qPrintable(catcher.Text));
}

void TLanguageTest::qtDialogsSpeakTheLanguage_data() {
  QTest::addColumn<bool>("english");
  QTest::newRow("ja") << false;
  QTest::newRow("en") << true;
}

// The file dialog, a question's buttons, the help and the About box: all
// Japanese in Japanese, none in English.
void TLanguageTest::qtDialogsSpeakTheLanguage() {
  QFETCH(bool, english);
  QVERIFY(UseLanguage(english ? TLanguage::English : TLanguage::Japanese));
  QVERIFY(ShowForm());
  const auto speaks = [english](const QStringList& texts) {
    const QString all = texts.join(QLatin1Char('|'));
    return english ? !HasJapanese(all) : HasJapanese(all);
  };
  const QStringList file = TextsOfNext<QFileDialog>([&] { FForm->Pictures->SaveAction->trigger(); });
  QVERIFY2(speaks(file), qPrintable(file.join(QLatin1Char('|'))));
  // Qt's own labels of the file dialog, not only the program's title.
  QStringList own = file;
  own.removeAll(english ? QStringLiteral("Save Picture") : QStringLiteral("画像を保存"));
  QVERIFY2(speaks(own), qPrintable(own.join(QLatin1Char('|'))));

  const QStringList help = TextsOfNext<QDialog>([&] { FForm->ViewMenu->HelpAction->trigger(); });
  QVERIFY2(speaks(help), qPrintable(help.join(QLatin1Char('|'))));
  QVERIFY(help.join(QString()).contains(QStringLiteral("Ctrl+Shift+S")));
  QVERIFY(help.join(QString()).contains(english ? QStringLiteral("Reset View") : QStringLiteral("表示を元に戻す")));

  const QStringList about = TextsOfNext<QMessageBox>([&] { FForm->ViewMenu->AboutAction->trigger(); });
  QVERIFY2(about.join(QString()).contains(QStringLiteral(VORN_VERSION)), qPrintable(about.join(QLatin1Char('|'))));
  QVERIFY2(about.join(QString()).contains(QStringLiteral("MIT")), qPrintable(about.join(QLatin1Char('|'))));
  QVERIFY2(speaks(about), qPrintable(about.join(QLatin1Char('|'))));
}

QTEST_MAIN(TLanguageTest)
#include "LanguageTest.moc"
