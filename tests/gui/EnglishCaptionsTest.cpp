// The window in English (vorn --lang en): every caption, menu text and
// message is translated, and every caption fits its control, so the
// designed layout holds.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "GuiTestUtil.h"
#include "Language.h"
#include "PictureActions.h"
#include "RadioGroup.h"
#include "TextbookActions.h"

class TEnglishCaptionsTest : public TFormTest {
  Q_OBJECT

private slots:
  void initTestCase();
  void cleanupTestCase();
  void captionsAreEnglishAndFit();
  void menuAndMessagesAreEnglish();
  void textbookDialogsAreEnglish();
};

void TEnglishCaptionsTest::initTestCase() { QVERIFY(UseLanguage(TLanguage::English)); }

void TEnglishCaptionsTest::cleanupTestCase() { UseLanguage(TLanguage::Japanese); }

void TEnglishCaptionsTest::captionsAreEnglishAndFit() {
  TFormVorn& f = *FForm;
  int checked = 0;
  for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
    if (b->text().isEmpty()) continue;
    ++checked;
    QVERIFY2(!HasJapanese(b->text()), qPrintable(b->text()));
    // A radio button's text has the room right of its box, less a few
    // pixels before the next item or the frame (so that it touches
    // neither); a push button's its width less some room on either side.
    const int needs = b->fontMetrics().horizontalAdvance(b->text());
    int room = b->width() - 8;
    if (qobject_cast<QRadioButton*>(b) != nullptr) {
      QStyleOptionButton option;
      option.initFrom(b);
      option.text = b->text();
      room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, b).width() - 6;
    }
    QVERIFY2(needs <= room, qPrintable(QStringLiteral("%1: %2 > %3").arg(b->text()).arg(needs).arg(room)));
  }
  for (QLabel* l : f.findChildren<QLabel*>()) {
    ++checked;
    QVERIFY2(!HasJapanese(l->text()), qPrintable(l->text()));
    const int needs = l->fontMetrics().horizontalAdvance(l->text());
    QVERIFY2(needs <= l->width(), qPrintable(QStringLiteral("%1: %2 > %3").arg(l->text()).arg(needs).arg(l->width())));
  }
  TCheckListBox* list = f.ClbKatachi;
  const int box = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list) +
                  2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 6;
  for (int i = 0; i < list->Count(); ++i) {
    ++checked;
    const QString text = list->item(i)->text();
    QVERIFY2(!HasJapanese(text), qPrintable(text));
    QVERIFY2(box + list->fontMetrics().horizontalAdvance(text) <= list->viewport()->width(), qPrintable(text));
  }
  QCOMPARE(checked, 26);
  // The controls keep their designed places: the first radio group as stored.
  QCOMPARE(f.RdoMensuu->geometry(), QRect(1, 1, 184, 62));
}

void TEnglishCaptionsTest::menuAndMessagesAreEnglish() {
  TFormVorn& f = *FForm;
  for (QAction* a : f.KivoImage1Host->actions())
    if (!a->isSeparator()) QVERIFY2(!a->text().isEmpty() && !HasJapanese(a->text()), qPrintable(a->text()));
  QTemporaryDir dir;
  TBoxCatcher catcher;
  QVERIFY(!f.Pictures->SavePictureTo(dir.filePath("picture.jpg")));
  QVERIFY(!f.Pictures->ExportAnimationTo(dir.filePath("circle.png")));
  QCOMPARE(catcher.Count, 2);
  QVERIFY2(!HasJapanese(catcher.Text), qPrintable(catcher.Text));
  // The export's progress dialog, looked at and cancelled.
  QString label, button;
  QTimer look;
  connect(&look, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<QProgressDialog*>(w); p != nullptr && p->isVisible()) {
        label = p->labelText();
        if (auto* cancel = p->findChild<QPushButton*>()) button = cancel->text();
        p->cancel();
      }
  });
  look.start(1);
  QVERIFY(!f.Pictures->ExportAnimationTo(dir.filePath("circle.gif")));
  QVERIFY(!label.isEmpty() && !HasJapanese(label));
  QVERIFY2(!HasJapanese(button), qPrintable(button));
}

// The cut's and the views' dialogs: every label, button and word English,
// the section's words too.
void TEnglishCaptionsTest::textbookDialogsAreEnglish() {
  TFormVorn& f = *FForm;
  f.Textbook->CutAction->trigger();
  f.Textbook->CutDialog()->Points[0]->setText(QStringLiteral("B"));
  f.Textbook->CutDialog()->Points[1]->setText(QStringLiteral("D"));
  f.Textbook->CutDialog()->Points[2]->setText(QStringLiteral("E"));
  f.Textbook->CutDialog()->Apply();
  QVERIFY(f.Textbook->CutDialog()->Words->text().contains(QStringLiteral("equilateral triangle")));
  f.Textbook->ViewsAction->trigger();
  for (QDialog* dialog : {static_cast<QDialog*>(f.Textbook->CutDialog()), static_cast<QDialog*>(f.Textbook->ViewsDialog())}) {
    QVERIFY2(!HasJapanese(dialog->windowTitle()), qPrintable(dialog->windowTitle()));
    for (QLabel* l : dialog->findChildren<QLabel*>()) QVERIFY2(!HasJapanese(l->text()), qPrintable(l->text()));
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) QVERIFY2(!HasJapanese(b->text()), qPrintable(b->text()));
    for (QWidget* w : dialog->findChildren<QWidget*>()) QVERIFY2(!HasJapanese(w->toolTip()), qPrintable(w->toolTip()));
  }
}

QTEST_MAIN(TEnglishCaptionsTest)
#include "EnglishCaptionsTest.moc"
