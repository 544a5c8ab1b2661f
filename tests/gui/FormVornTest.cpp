// The main window: its state right after start, the layout and captions,
// and what the handlers do to the view settings, the timer and the buttons.
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <memory>
#include <thread>

#include "CheckListBox.h"
#include "FormVorn.h"
#include "GuiTestUtil.h"
#include "ImageHost.h"
#include "Panel.h"
#include "PanelForm.h"
#include "RadioGroup.h"
#include "UpDown.h"

// The data functions carry TShapeModes as a test column, which goes through Qt's meta-type system.
// The macro specialises a Qt template, so it stands at global scope and cannot move into the
// unnamed namespace below.
Q_DECLARE_METATYPE(TShapeModes)

namespace {

// The text of the coordinate edits, written with '.' for the system's separator.
QString Local(QString Text) { return Text.replace(QLatin1Char('.'), QLocale::system().decimalPoint()); }

}  // namespace

// Qt Test calls the private slots by name and pairs a slot with the one of the same name ending in
// _data, running it once per row. The fixture's init and cleanup run around each row too, so every
// row starts from a new window with the start settings and nothing set by one row reaches the
// next.
class TFormVornTest : public TFormTest {
  Q_OBJECT

private slots:
  void stateRightAfterStart();
  void madeFromThePanelTable();
  void layoutAsStored_data();
  void layoutAsStored();
  void surfaceFillsTheRestAndExitSitsAtTheBottom();
  void captionsAreJapaneseGlyphs();
  void tabOrder();
  void radioGroupsSetTheSettings_data();
  void radioGroupsSetTheSettings();
  void projectionSwitch();
  void axisSwitch();
  void outlineModes_data();
  void outlineModes();
  void upDownsMoveThePointLookedAt_data();
  void upDownsMoveThePointLookedAt();
  void stopAndRotate();
  void speedSetsTheInterval();
  void exitClosesTheWindow();

private:
  // Sends a real click to the button, so the group's own signal and the form's handler run as they
  // do for a user. Index counts from 0, as ItemIndex does.
  void Click(TRadioGroup* Group, int Index) { QTest::mouseClick(Group->Button(Index), Qt::LeftButton); }
};

void TFormVornTest::stateRightAfterStart() {
  TFormVorn& f = *FForm;
  // The fixture does not set this global pointer, so making the form must do it, anew for each
  // window.
  QCOMPARE(FormVorn, &f);
  // The one start table every front end starts from (the design's values
  // follow, field by field).
  QVERIFY(f.View == StartViewSettings());
  QCOMPARE(f.View.SolidNo, 2);
  QCOMPARE(f.View.FaceStart, 12);
  QCOMPARE(f.View.ShapeModes, TShapeModes{TShapeMode::Regular});
  QCOMPARE(f.View.ColorNo, 1);
  QCOMPARE(f.View.PaintNo, 0);
  QCOMPARE(f.View.LookAt.X, 0.0);
  QCOMPARE(f.View.LookAt.Y, 0.0);
  QCOMPARE(f.View.LookAt.Z, 0.0);
  QCOMPARE(f.View.AxisOn, false);
  QCOMPARE(f.View.OrbitLon, 60);
  QVERIFY(f.KivoImage1.Parallel());
  QCOMPARE(f.KivoImage1.Zoom().X, 4.0);
  QCOMPARE(f.KivoImage1.Zoom().Y, 4.0);
  QVERIFY(f.Timer1->isActive());
  QCOMPARE(f.Timer1->interval(), 50);
  // Qt's default coarse timer may be off by about five percent of its interval. The precise type
  // keeps to milliseconds, which matters for steady frames at short intervals.
  QCOMPARE(f.Timer1->timerType(), Qt::PreciseTimer);
  QVERIFY(!f.BtnKaiten->isEnabled());
  QVERIFY(f.BtnTeishi->isEnabled());
  // The controls show what the settings hold.
  QCOMPARE(f.RdoMensuu->ItemIndex(), 1);
  // Group items count from 0 while ColorNo counts from 1, so item 0 stands for colour 1. PaintNo
  // counts from 0 and equals its item.
  QCOMPARE(f.RdoColor->ItemIndex(), 0);
  QCOMPARE(f.RdoPaint->ItemIndex(), 0);
  QCOMPARE(f.RdoTouei->ItemIndex(), 0);
  QVERIFY(f.ClbKatachi->Checked(0) && !f.ClbKatachi->Checked(1) && !f.ClbKatachi->Checked(2));
  QVERIFY(!f.ChkAxis->isChecked());
  for (QLineEdit* e : {f.EdtObjectX, f.EdtObjectY, f.EdtObjectZ}) {
    QCOMPARE(e->text(), QStringLiteral("0.00"));
    QVERIFY(e->isReadOnly());
  }
  QCOMPARE(f.BarSpeed->value(), 50);
  QCOMPARE(f.windowTitle(), QStringLiteral("\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000Vorn"));
  // The window opens maximised, so its current geometry says nothing about the stored size. That
  // is read from normalGeometry below, and tests that need a known size call showNormal first.
  QVERIFY(f.windowState() & Qt::WindowMaximized);
  // Restored, it has the stored client size, about the screen's centre
  // (centred with the stored outer size, whose frame this platform lacks).
  QCOMPARE(f.normalGeometry().size(), QSize(711, 500));
  // The tolerance is on the horizontal and vertical offsets added together: an offset of (-4,
  // -19), for instance, counts as 23 and passes.
  const QPoint off = f.normalGeometry().center() - f.screen()->availableGeometry().center();
  QVERIFY2(off.manhattanLength() <= 40, qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
}

// Every row of the designed panel's table is a control of the window, of
// its kind, at its stored place where it keeps no side, with its caption,
// items, start value and hint.
void TFormVornTest::madeFromThePanelTable() {
  TFormVorn& f = *FForm;
  for (const TControlForm& form : PanelForm()) {
    const QString name = QString::fromLatin1(form.Name);
    // The table also has a row for the window itself, which findChild would not return because it
    // searches descendants, so that row is matched to the form directly.
    auto* control = form.Kind == TControlKind::Form ? &f : f.findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, form.Name);
    QCOMPARE(control->objectName(), name);
    if (form.Hint != nullptr) QCOMPARE(control->toolTip(), QString::fromUtf8(form.Hint));
    QStringList items;
    for (const char* item : form.Items) items << QString::fromUtf8(item);
    switch (form.Kind) {
      case TControlKind::RadioGroup: {
        auto* group = qobject_cast<TRadioGroup*>(control);
        QVERIFY2(group != nullptr, form.Name);
        // The count is compared before the texts because a failed QCOMPARE leaves the function,
        // which keeps items[i] within the list in the loop that follows.
        QCOMPARE(group->Count(), items.size());
        for (int i = 0; i < group->Count(); ++i) QCOMPARE(group->Button(i)->text(), items[i]);
        QCOMPARE(group->ItemIndex(), form.Start);
        break;
      }
      case TControlKind::CheckListBox:
        // Compares pointers: a check-list row must be the very control that the form's member
        // names, so a second such row in the table would fail here.
        QCOMPARE(f.ClbKatachi, control);
        QCOMPARE(f.ClbKatachi->Count(), items.size());
        for (int i = 0; i < items.size(); ++i) QCOMPARE(f.ClbKatachi->item(i)->text(), items[i]);
        break;
      case TControlKind::Label: QCOMPARE(qobject_cast<QLabel*>(control)->text(), QString::fromUtf8(form.Caption)); break;
      case TControlKind::Button:
        QCOMPARE(qobject_cast<QPushButton*>(control)->text(), QString::fromUtf8(form.Caption));
        break;
      case TControlKind::UpDown: {
        auto* upDown = qobject_cast<TUpDown*>(control);
        QVERIFY2(upDown != nullptr, form.Name);
        QCOMPARE(upDown->Position(), form.Start);
        break;
      }
      case TControlKind::TrackBar: {
        auto* bar = qobject_cast<QSlider*>(control);
        QCOMPARE(bar->minimum(), form.Min);
        QCOMPARE(bar->maximum(), form.Max);
        QCOMPARE(bar->value(), form.Start);
        QCOMPARE(bar->pageStep(), form.PageSize);
        QCOMPARE(bar->tickInterval(), form.TickFrequency);
        break;
      }
      // A check box has no position, so its Start is read as a flag: 0 is unmarked, anything else
      // marked.
      case TControlKind::CheckBox: QCOMPARE(qobject_cast<QCheckBox*>(control)->isChecked(), form.Start != 0); break;
      case TControlKind::Form: QCOMPARE(f.windowTitle(), QString::fromUtf8(form.Caption)); break;
      case TControlKind::Panel: QVERIFY(qobject_cast<TPanel*>(control) != nullptr); break;
      case TControlKind::Picture: QCOMPARE(control, f.KivoImage1Host); break;
      case TControlKind::Edit: QCOMPARE(qobject_cast<QLineEdit*>(control)->text(), QString::fromUtf8(form.Caption)); break;
    }
    // An aligned control gets its place from the side it keeps and the window's size, so its
    // stored numbers need not match its geometry. The window itself starts maximised and is left
    // out for a similar reason.
    if (form.Align != TControlAlign::None || form.Kind == TControlKind::Form) continue;
    // Relative to the parent's client area, and cut to it, as placed.
    QRect client(QPoint(), control->parentWidget()->size());
    // A panel's borders take room from its children, so its ClientRect is used in place of the
    // whole widget. Its top left corner is the offset between stored places and Qt's widget
    // coordinates.
    if (auto* panel = qobject_cast<TPanel*>(control->parentWidget()); panel != nullptr) client = panel->ClientRect();
    // Moving the client area to (0, 0) puts it in the same coordinates as the table before the
    // cut. In the speed panel it is 180 x 39, so a bar placed at top 9 keeps at most 39 - 9 = 30
    // pixels of height.
    const QRect place = QRect(form.Left, form.Top, form.Width, form.Height).intersected(client.translated(-client.topLeft()));
    QVERIFY2(control->geometry().translated(-client.topLeft()) == place, form.Name);
  }
}

// The expected places are written out here and not taken from PanelForm, so a changed number in
// that table fails this test even though madeFromThePanelTable would still agree with it. The rows
// also cover aligned controls, which that test passes over.
void TFormVornTest::layoutAsStored_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("place");  // relative to the parent's client area
  // The groups and panels of the left column sit flush, each starting where the one above ends: 1
  // + 62 = 63, 63 + 60 = 123, and so on to 270 + 29 = 299. A new height for one therefore changes
  // the top of those below it.
  QTest::newRow("RdoMensuu") << "RdoMensuu" << QRect(1, 1, 184, 62);
  QTest::newRow("ClbKatachi") << "ClbKatachi" << QRect(1, 63, 184, 60);
  QTest::newRow("RdoColor") << "RdoColor" << QRect(1, 123, 184, 52);
  QTest::newRow("RdoPaint") << "RdoPaint" << QRect(1, 175, 184, 35);
  QTest::newRow("PnlAxis") << "PnlAxis" << QRect(1, 210, 184, 27);
  QTest::newRow("ChkAxis") << "ChkAxis" << QRect(8, 6, 17, 17);
  QTest::newRow("LblAxis") << "LblAxis" << QRect(40, 8, 60, 12);
  QTest::newRow("RdoTouei") << "RdoTouei" << QRect(1, 237, 184, 33);
  QTest::newRow("PnlObject") << "PnlObject" << QRect(1, 270, 184, 29);
  QTest::newRow("LblObject") << "LblObject" << QRect(1, 1, 32, 27);
  QTest::newRow("EdtObjectX") << "EdtObjectX" << QRect(40, 4, 40, 20);
  QTest::newRow("EdtObjectY") << "EdtObjectY" << QRect(84, 4, 40, 20);
  QTest::newRow("EdtObjectZ") << "EdtObjectZ" << QRect(128, 4, 40, 20);
  // The up-downs overlap their edits, and the numbers here expect that: the X edit runs from 40 to
  // 80 while its up-down starts at 72, and the Y edit runs to 124 while its up-down starts at 112.
  QTest::newRow("UpdObjectX") << "UpdObjectX" << QRect(72, 4, 12, 24);
  QTest::newRow("UpdObjectY") << "UpdObjectY" << QRect(112, 4, 12, 24);
  QTest::newRow("UpdObjectZ") << "UpdObjectZ" << QRect(160, 4, 12, 24);
  QTest::newRow("PnlSpeed") << "PnlSpeed" << QRect(1, 299, 184, 43);
  // Inside the single border the client area is 180 x 39; the bar is cut to it.
  QTest::newRow("LblSpeedMin") << "LblSpeedMin" << QRect(1, 1, 20, 37);
  QTest::newRow("LblSpeedMax") << "LblSpeedMax" << QRect(155, 1, 24, 37);
  QTest::newRow("BarSpeed") << "BarSpeed" << QRect(32, 9, 113, 30);
  QTest::newRow("BtnKaiten") << "BtnKaiten" << QRect(9, 3, 48, 24);
  QTest::newRow("BtnTeishi") << "BtnTeishi" << QRect(66, 3, 48, 24);
  QTest::newRow("ButtonClose") << "ButtonClose" << QRect(128, 3, 48, 24);
}

void TFormVornTest::layoutAsStored() {
  QFETCH(QString, name);
  QFETCH(QRect, place);
  auto* control = FForm->findChild<QWidget*>(name);
  QVERIFY(control != nullptr);
  QPoint origin;
  // Qt reports geometry from the parent widget's outer corner, border included. Subtracting the
  // client corner gives the place as stored; for a parent that is no TPanel the origin stays (0,
  // 0).
  if (auto* panel = qobject_cast<TPanel*>(control->parentWidget()); panel != nullptr)
    origin = panel->ClientRect().topLeft();
  QCOMPARE(control->geometry().translated(-origin), place);
}

void TFormVornTest::surfaceFillsTheRestAndExitSitsAtTheBottom() {
  // Restored and maximised sizes alike.
  for (QSize size : {QSize(711, 500), QSize(900, 640)}) {
    // Needed before the resize, because the window starts maximised and the sizes below are those
    // of a restored one.
    FForm->showNormal();
    FForm->resize(size);
    // The panel keeps its width of 186 at any window width and the drawing area takes the
    // remainder: a window of 711 leaves 711 - 186 = 525.
    QCOMPARE(FForm->PnlMain->geometry(), QRect(0, 0, 186, size.height()));
    QCOMPARE(FForm->KivoImage1Host->geometry(), QRect(186, 0, size.width() - 186, size.height()));
    // The image has a size of its own besides its host widget's. Both are checked, since an image
    // that did not follow the resize would draw for the old area.
    QCOMPARE(FForm->KivoImage1.Width(), size.width() - 186);
    QCOMPARE(FForm->KivoImage1.Height(), size.height());
    // The button panel hangs from the bottom edge with one pixel left free: at a height of 500 it
    // covers 465 up to 499.
    QCOMPARE(FForm->PnlDousa->geometry(), QRect(1, size.height() - 35, 184, 34));
  }
}

void TFormVornTest::captionsAreJapaneseGlyphs() {
  // QFontInfo reports the font the system really found, while font() only repeats what was asked
  // for, so a silent substitute shows up here.
  const QFontInfo info(FForm->font());
  QVERIFY2(QStringList({"ＭＳ Ｐゴシック", "IPAPGothic", "Noto Sans CJK JP"}).contains(info.family()),
           qPrintable(info.family()));
  QCOMPARE(info.pixelSize(), 12);
  QStringList captions;
  for (auto* b : FForm->findChildren<QAbstractButton*>()) captions << b->text();
  for (auto* l : FForm->findChildren<QLabel*>()) captions << l->text();
  for (int i = 0; i < FForm->ClbKatachi->Count(); ++i) captions << FForm->ClbKatachi->item(i)->text();
  // Buttons without a text of their own are dropped, so that the count below is of real captions.
  // The count keeps the glyph loop from passing merely because captions were not found.
  captions.removeAll(QString());
  QCOMPARE(captions.size(), 26);
  const QFontMetrics metrics(FForm->font());
  for (const QString& caption : captions)
    for (QChar c : caption) QVERIFY2(metrics.inFont(c), qPrintable(caption + QStringLiteral(": no glyph for ") + c));
}

// Follows Qt's focus chain, which is a ring, until it comes back to the stop button. The chain
// also links widgets that Tab skips, so focus policy, enabled state and visibility are checked for
// each.
void TFormVornTest::tabOrder() {
  TFormVorn& f = *FForm;
  // From the stop button round the window, every stop that Tab can reach.
  QStringList stops;
  QWidget* w = f.BtnTeishi;
  do {
    // A radio button is listed under its group's name. As a group appears once in the expected
    // list, no more than one of its buttons may accept Tab.
    const QWidget* owner = qobject_cast<QRadioButton*>(w) != nullptr ? w->parentWidget() : w;
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&f)) stops << owner->objectName();
    w = w->nextInFocusChain();
  } while (w != f.BtnTeishi);
  // BtnKaiten is missing because it is disabled while the animation runs, as it does at the start.
  // ClbKatachi is not expected as a stop either.
  QCOMPARE(stops, QStringList({"BtnTeishi", "ButtonClose", "RdoMensuu", "RdoTouei", "EdtObjectX", "EdtObjectY",
                               "EdtObjectZ", "RdoColor", "RdoPaint", "BarSpeed", "ChkAxis"}));
}

void TFormVornTest::radioGroupsSetTheSettings_data() {
  QTest::addColumn<QString>("group");
  QTest::addColumn<int>("item");
  QTest::addColumn<int>("solidNo");
  QTest::addColumn<int>("faceStart");
  QTest::addColumn<int>("colorNo");
  QTest::addColumn<int>("paintNo");
  // Solid numbers are the item plus 1. The face starts rise by 24 from 12 to 36, by 24 to 60 and
  // by 60 to 120, which equals faces times corners for the cube, octahedron and dodecahedron. Item
  // 1 has no row because it is selected at the start, so a click on it would prove nothing.
  QTest::newRow("tetrahedron") << "RdoMensuu" << 0 << 1 << 0 << 1 << 0;
  QTest::newRow("octahedron") << "RdoMensuu" << 2 << 3 << 36 << 1 << 0;
  QTest::newRow("dodecahedron") << "RdoMensuu" << 3 << 4 << 60 << 1 << 0;
  QTest::newRow("icosahedron") << "RdoMensuu" << 4 << 5 << 120 << 1 << 0;
  // The rows for colour and paint repeat the start values 2 and 12 for the solid, which shows that
  // these handlers leave the other settings alone.
  QTest::newRow("green") << "RdoColor" << 1 << 2 << 12 << 2 << 0;
  QTest::newRow("light blue") << "RdoColor" << 5 << 2 << 12 << 6 << 0;
  QTest::newRow("diagonal cross") << "RdoPaint" << 1 << 2 << 12 << 1 << 1;
  QTest::newRow("cross") << "RdoPaint" << 2 << 2 << 12 << 1 << 2;
}

void TFormVornTest::radioGroupsSetTheSettings() {
  QFETCH(QString, group);
  QFETCH(int, item);
  QFETCH(int, solidNo);
  QFETCH(int, faceStart);
  QFETCH(int, colorNo);
  QFETCH(int, paintNo);
  Click(FForm->findChild<TRadioGroup*>(group), item);
  QCOMPARE(FForm->View.SolidNo, solidNo);
  QCOMPARE(FForm->View.FaceStart, faceStart);
  QCOMPARE(FForm->View.ColorNo, colorNo);
  QCOMPARE(FForm->View.PaintNo, paintNo);
}

void TFormVornTest::projectionSwitch() {
  TFormVorn& f = *FForm;
  Click(f.RdoTouei, 1);
  QVERIFY(!f.KivoImage1.Parallel());
  // While stopped, a switch changes nothing on the screen.
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  // Delivers repaints still waiting from the last frame, so that the reference picture is the one
  // that stays on the screen.
  QCoreApplication::processEvents();
  const QImage before = f.KivoImage1Host->grab().toImage();
  Click(f.RdoTouei, 0);
  QVERIFY(f.KivoImage1.Parallel());
  // Gives a redraw wrongly asked for by the switch the chance to happen before the pictures are
  // compared. The setting itself has changed at once, as the check above shows.
  QCoreApplication::processEvents();
  QVERIFY(!f.Timer1->isActive());
  QCOMPARE(f.KivoImage1Host->grab().toImage(), before);
}

// The box, or its caption 座標軸表示 as a box's own caption would.
void TFormVornTest::axisSwitch() {
  for (QWidget* target : {static_cast<QWidget*>(FForm->ChkAxis), static_cast<QWidget*>(FForm->LblAxis)})
    for (bool on : {true, false}) {
      QTest::mouseClick(target, Qt::LeftButton);
      QCOMPARE(FForm->ChkAxis->isChecked(), on);
      QCOMPARE(FForm->View.AxisOn, on);
    }
  // The loop leaves the box unmarked, so a right click that was taken for a left one would mark it
  // and fail the next check.
  QTest::mouseClick(FForm->LblAxis, Qt::RightButton);
  QVERIFY(!FForm->ChkAxis->isChecked());
}

void TFormVornTest::outlineModes_data() {
  QTest::addColumn<bool>("byKeyboard");
  QTest::addColumn<QList<int>>("toggles");  // items toggled from the start marks {0}
  QTest::addColumn<TShapeModes>("modes");
  for (bool keyboard : {false, true}) {
    const char* how = keyboard ? "keyboard" : "mouse";
    // Taking away the only start mark leaves none, yet the modes must still hold Regular, so the
    // set of outlines to draw does not become empty.
    QTest::addRow("%s: none marked draws the regular outline", how)
        << keyboard << QList<int>{0} << TShapeModes{TShapeMode::Regular};
    // Item 1 is marked first, giving marks {0, 1}, and then item 0 is cleared, leaving {1}. The
    // order avoids passing through the state with no marks, which has its own row.
    QTest::addRow("%s: truncated alone", how) << keyboard << QList<int>{1, 0} << TShapeModes{TShapeMode::Truncated};
    QTest::addRow("%s: regular and midpoint", how)
        << keyboard << QList<int>{2} << TShapeModes{TShapeMode::Regular, TShapeMode::Midpoint};
    QTest::addRow("%s: all three", how)
        << keyboard << QList<int>{1, 2}
        << TShapeModes{TShapeMode::Regular, TShapeMode::Truncated, TShapeMode::Midpoint};
  }
}

void TFormVornTest::outlineModes() {
  QFETCH(bool, byKeyboard);
  QFETCH(QList<int>, toggles);
  QFETCH(TShapeModes, modes);
  std::vector<bool> marks = {true, false, false};
  for (int i : toggles) {
    ToggleMark(FForm->ClbKatachi, i, byKeyboard);
    marks[static_cast<std::size_t>(i)] = !marks[static_cast<std::size_t>(i)];
  }
  // In effect at once, with the marks left as the user set them.
  QCOMPARE(FForm->View.ShapeModes, modes);
  // Compared with the marks and not the modes, because the two differ when nothing is marked: the
  // mode falls back to Regular while box 0 must stay clear.
  for (int i = 0; i < 3; ++i) QCOMPARE(FForm->ClbKatachi->Checked(i), marks[static_cast<std::size_t>(i)]);
}

void TFormVornTest::upDownsMoveThePointLookedAt_data() {
  QTest::addColumn<QString>("presses");  // u: upper arrow, d: lower arrow
  QTest::addColumn<QStringList>("texts");  // the edit after each of the first presses
  QTest::addColumn<QString>("last");
  QTest::addColumn<double>("value");
  QTest::newRow("three up, one down") << "uuud" << QStringList{"0.01", "0.02", "0.03", "0.02"} << "0.02" << 0.02;
  QTest::newRow("down to -0.25") << QString(25, QLatin1Char('d')) << QStringList{"-0.01", "-0.02"} << "-0.25"
                                 << -0.25;
  // A step is 0.01, so the limit is reached after 100 presses and the other five must have no
  // effect.
  QTest::newRow("stops at 1.00") << QString(105, QLatin1Char('u')) << QStringList{} << "1.00" << 1.0;
  QTest::newRow("stops at -1.00") << QString(105, QLatin1Char('d')) << QStringList{} << "-1.00" << -1.0;
  // Shows that presses beyond the limit are not saved up: one step down from 1.00 gives 0.99 at
  // once. Were the five extra ones counted, a single press down would still show 1.00.
  QTest::newRow("back from the top") << QString(105, QLatin1Char('u')) + "d" << QStringList{} << "0.99" << 0.99;
}

void TFormVornTest::upDownsMoveThePointLookedAt() {
  QFETCH(QString, presses);
  QFETCH(QStringList, texts);
  QFETCH(QString, last);
  QFETCH(double, value);
  TFormVorn& f = *FForm;
  struct TAxis {
    TUpDown* UpDown;
    QLineEdit* Edit;
    double TPoint3D::*Coordinate;
  };
  const TAxis axes[] = {{f.UpdObjectX, f.EdtObjectX, &TPoint3D::X},
                        {f.UpdObjectY, f.EdtObjectY, &TPoint3D::Y},
                        {f.UpdObjectZ, f.EdtObjectZ, &TPoint3D::Z}};
  for (const TAxis& axis : axes) {
    for (qsizetype i = 0; i < presses.size(); ++i) {
      QTest::mouseClick(presses[i] == QLatin1Char('u') ? axis.UpDown->UpButton() : axis.UpDown->DownButton(),
                        Qt::LeftButton);
      // Checks as many presses as the row lists texts for. Rows with an empty list rely on the
      // final text alone.
      if (i < texts.size()) QCOMPARE(axis.Edit->text(), Local(texts[i]));
    }
    QCOMPARE(axis.Edit->text(), Local(last));
    // QCOMPARE allows doubles a tiny relative difference, so a value reached in steps of 0.01 need
    // not equal the literal to the last bit.
    QCOMPARE(f.View.LookAt.*axis.Coordinate, value);
  }
  // Each up-down moved its own coordinate only.
  QCOMPARE(f.View.LookAt.X, value);
  QCOMPARE(f.View.LookAt.Y, value);
  QCOMPARE(f.View.LookAt.Z, value);
}

void TFormVornTest::stopAndRotate() {
  TFormVorn& f = *FForm;
  // The second round starts from the state the first one left, which shows that stopping and
  // rotating can be repeated.
  for (int round = 0; round < 2; ++round) {
    QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(f.BtnKaiten->isEnabled());
    QVERIFY(!f.BtnTeishi->isEnabled());
    // The button just pressed becomes disabled and cannot keep the focus. It must go to the other
    // button, so the keyboard can undo the step straight away.
    QCOMPARE(f.focusWidget(), f.BtnKaiten);
    QTest::mouseClick(f.BtnKaiten, Qt::LeftButton);
    QVERIFY(f.Timer1->isActive());
    QVERIFY(!f.BtnKaiten->isEnabled());
    QVERIFY(f.BtnTeishi->isEnabled());
    QCOMPARE(f.focusWidget(), f.BtnTeishi);
  }
}

void TFormVornTest::speedSetsTheInterval() {
  TFormVorn& f = *FForm;
  for (int position : {1, 200, 120}) {
    f.BarSpeed->setValue(position);
    QCOMPARE(f.Timer1->interval(), position);
  }
  // Whether a running timer's count starts again shows in its remaining
  // time: let part of the interval pass without delivering ticks, then set
  // the interval it has (the count goes on) and another one (it restarts).
  f.BarSpeed->setValue(200);
  // Sleeping blocks this thread's event loop, so no tick restarts the count. Of 200 ms at most 160
  // then remain, and the bound of 170 tells that apart from a fresh start.
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  // Called directly, because setting the slider to the value it already has emits no signal and
  // the handler would not run.
  f.BarSpeedChange();
  QVERIFY2(f.Timer1->remainingTime() <= 170, qPrintable(QString::number(f.Timer1->remainingTime())));
  // A different interval must restart the count at about 199 ms. Had the old count gone on, about
  // 159 would remain, below the bound.
  f.BarSpeed->setValue(199);
  QVERIFY2(f.Timer1->remainingTime() > 170, qPrintable(QString::number(f.Timer1->remainingTime())));
  // The user's keys move the bar; while stopped the interval waits for rotate.
  QTest::mouseClick(f.BtnTeishi, Qt::LeftButton);
  f.BarSpeed->setFocus();
  // The left arrow key lowers the bar by one step, from 199 to 198. The stopped timer takes the
  // new interval without being started by it.
  QTest::keyClick(f.BarSpeed, Qt::Key_Left);
  QCOMPARE(f.Timer1->interval(), 198);
  QVERIFY(!f.Timer1->isActive());
  QTest::mouseClick(f.BtnKaiten, Qt::LeftButton);
  QVERIFY(f.Timer1->isActive());
  QCOMPARE(f.Timer1->interval(), 198);
}

void TFormVornTest::exitClosesTheWindow() {
  // The window is closed but not destroyed, since the fixture still owns it, so it can be asked
  // whether it is visible. Closing it does not quit the application either, as ShowFreshForm turns
  // that off.
  QTest::mouseClick(FForm->ButtonClose, Qt::LeftButton);
  QVERIFY(!FForm->isVisible());
}

// Supplies main with a QApplication, which widgets need. The .moc included after it holds the
// meta-object code for the Q_OBJECT class declared in this source, and the program would not link
// without it.
QTEST_MAIN(TFormVornTest)
#include "FormVornTest.moc"
