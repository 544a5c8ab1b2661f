// The control kinds the window is built from: radio group, check-list box,
// up-down, panel, and the fixed-point number text.
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <set>

#include "CheckListBox.h"
#include "FloatFormat.h"
#include "GuiTestUtil.h"
#include "Panel.h"
#include "RadioGroup.h"
#include "UpDown.h"

namespace {

// Captions are the numbers themselves, so Items(3) gives "0", "1", "2" and a count of 0 gives an
// empty list.
QStringList Items(int Count) {
  QStringList items;
  for (int i = 0; i < Count; ++i) items << QString::number(i);
  return items;
}

// The rank of v among the distinct values of all.
int Rank(int v, const std::set<int>& all) { return static_cast<int>(std::distance(all.begin(), all.find(v))); }

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table first, and the slot of the same name without the suffix then runs once per
// row, reading the row through QFETCH by column name and type.
class TControlsTest : public QObject {
  Q_OBJECT

private slots:
  void radioGroupFillsColumnByColumn_data();
  void radioGroupFillsColumnByColumn();
  void radioGroupClicksOnlyWhenTheUserPicksAnotherItem();
  void checkListBoxReportsEveryMarkTheUserToggles();
  void checkListBoxLooksAndFocus();
  void upDownSteps_data();
  void upDownSteps();
  void panelPlacesAndAlignsInsideItsEdges_data();
  void panelPlacesAndAlignsInsideItsEdges();
  void fixedPointText_data();
  void fixedPointText();
};

void TControlsTest::radioGroupFillsColumnByColumn_data() {
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("columns");
  QTest::addColumn<int>("height");
  // "column,row" of every item in item order.
  QTest::addColumn<QStringList>("cells");
  // The rows per column are the count divided by the columns, rounded up: 5 in 2 gives 3 rows, so
  // items 0 to 2 fill column 0 and items 3 and 4 start column 1.
  QTest::newRow("solids: 5 in 2") << 5 << 2 << 62 << QStringList{"0,0", "0,1", "0,2", "1,0", "1,1"};
  QTest::newRow("colours: 6 in 3") << 6 << 3 << 52 << QStringList{"0,0", "0,1", "1,0", "1,1", "2,0", "2,1"};
  QTest::newRow("fills: 3 in 3") << 3 << 3 << 35 << QStringList{"0,0", "1,0", "2,0"};
  // Seven items in three columns again need 3 rows, which leaves item 6 alone in the last column.
  QTest::newRow("7 in 3: short last column") << 7 << 3 << 80
                                              << QStringList{"0,0", "0,1", "0,2", "1,0", "1,1", "1,2", "2,0"};
}

void TControlsTest::radioGroupFillsColumnByColumn() {
  QFETCH(int, count);
  QFETCH(int, columns);
  QFETCH(int, height);
  QFETCH(QStringList, cells);
  TRadioGroup group(Items(count), columns, nullptr);
  group.resize(184, height);
  group.show();
  // The distinct x and y positions are gathered over all items first. The rank of a button's x
  // among them is then its column and the rank of its y its row, so the check holds for whatever
  // pixel spacing the group uses, as long as items of one column share exactly one x and items of
  // one row one y.
  std::set<int> xs, ys;
  for (int i = 0; i < count; ++i) {
    const QRect r = group.Button(i)->geometry();
    QVERIFY2(group.rect().contains(r), qPrintable(QStringLiteral("item %1 outside the box").arg(i)));
    xs.insert(r.x());
    ys.insert(r.y());
  }
  for (int i = 0; i < count; ++i) {
    const QRect r = group.Button(i)->geometry();
    QCOMPARE(QStringLiteral("%1,%2").arg(Rank(r.x(), xs)).arg(Rank(r.y(), ys)), cells[i]);
  }
}

void TControlsTest::radioGroupClicksOnlyWhenTheUserPicksAnotherItem() {
  TRadioGroup group(Items(6), 3, nullptr);
  group.resize(184, 52);
  group.SetItemIndex(0);
  group.show();
  QVERIFY(QTest::qWaitForWindowExposed(&group));
  std::vector<int> seen;  // ItemIndex as each Click sees it
  connect(&group, &TRadioGroup::Click, [&] { seen.push_back(group.ItemIndex()); });

  // Neither this call nor the click after it may reach the handler: the first changes the item
  // from code, and the second picks the item that is already selected.
  group.SetItemIndex(2);  // from code
  QCOMPARE(group.ItemIndex(), 2);
  QTest::mouseClick(group.Button(2), Qt::LeftButton);  // the selected one again
  QVERIFY(seen.empty());

  QTest::mouseClick(group.Button(4), Qt::LeftButton);
  QCOMPARE(seen, std::vector<int>{4});

  // The group is one tab stop, its selected item; arrows pick the neighbours.
  for (int i = 0; i < group.Count(); ++i)
    QCOMPARE(bool(group.Button(i)->focusPolicy() & Qt::TabFocus), i == 4);
  // A widget gets the keyboard focus only in the active window, so activation has to come before
  // setFocus.
  QApplication::setActiveWindow(&group);
  QVERIFY(QTest::qWaitForWindowActive(&group));
  group.Button(4)->setFocus();
  // With 6 items in 3 columns, items 4 and 5 share the last column, so Down moves from 4 to the
  // one below it, and this counts as a pick by the user.
  QTest::keyClick(group.Button(4), Qt::Key_Down);
  QCOMPARE(seen, (std::vector<int>{4, 5}));
  QVERIFY(group.Button(5)->isChecked());
}

void TControlsTest::checkListBoxReportsEveryMarkTheUserToggles() {
  TCheckListBox list({"a", "b", "c"}, nullptr);
  list.resize(184, 60);
  list.show();
  QVERIFY(QTest::qWaitForWindowExposed(&list));
  QApplication::setActiveWindow(&list);
  list.setFocus();
  std::vector<std::vector<bool>> seen;  // the marks as each ClickCheck sees them
  connect(&list, &TCheckListBox::ClickCheck, [&] { seen.push_back({list.Checked(0), list.Checked(1), list.Checked(2)}); });

  list.SetChecked(0, true);  // from code: silent
  QVERIFY(seen.empty());
  ToggleMark(&list, 1, false);
  ToggleMark(&list, 2, true);
  ToggleMark(&list, 0, true);
  // Each entry shows the marks after its toggle. Item 0 is set in the first entry because the
  // silent SetChecked left it on, and the last toggle clears it again.
  const std::vector<std::vector<bool>> want = {{true, true, false}, {true, true, true}, {false, true, true}};
  QCOMPARE(seen, want);
}

void TControlsTest::checkListBoxLooksAndFocus() {
  TCheckListBox list({"a", "b", "c"}, nullptr);
  list.resize(184, 60);
  list.show();
  // Three rows of 20 fill the list's 60 pixels exactly, at full width and with no offset for a
  // frame.
  for (int i = 0; i < list.Count(); ++i) QCOMPARE(list.visualItemRect(list.item(i)), QRect(0, 20 * i, 184, 20));
  QCOMPARE(list.frameShape(), QFrame::NoFrame);
  QVERIFY(!(list.focusPolicy() & Qt::TabFocus));
  QCOMPARE(list.viewport()->palette().color(QPalette::Base), list.palette().color(QPalette::Button));
}

void TControlsTest::upDownSteps_data() {
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("increment");
  QTest::addColumn<int>("start");
  QTest::addColumn<QString>("presses");  // u: upper arrow, d: lower arrow
  QTest::addColumn<QList<int>>("changes");  // positions Changing reported
  QTest::newRow("up three, down one") << -100 << 100 << 1 << 0 << "uuud" << QList<int>{1, 2, 3, 2};
  // From 98 the first two presses report 99 and 100, the next two change nothing and report
  // nothing, and the press down reports 99.
  QTest::newRow("stops at the top, no wrap") << -100 << 100 << 1 << 98 << "uuuud" << QList<int>{99, 100, 99};
  QTest::newRow("stops at the bottom, no wrap") << -100 << 100 << 1 << -99 << "dddu" << QList<int>{-100, -99};
  // From 5 the steps are 9, then 13 cut to 10. The third press up is silent, and going down counts
  // from 10: 6, then 2.
  QTest::newRow("a step past the end lands on it") << 0 << 10 << 4 << 5 << "uuudd" << QList<int>{9, 10, 6, 2};
}

void TControlsTest::upDownSteps() {
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, increment);
  QFETCH(int, start);
  QFETCH(QString, presses);
  QFETCH(QList<int>, changes);
  TUpDown upDown(nullptr);
  upDown.resize(12, 24);
  upDown.SetRange(static_cast<std::int16_t>(min), static_cast<std::int16_t>(max));
  upDown.SetIncrement(static_cast<std::int16_t>(increment));
  // Set before the handler is connected, so the start position cannot appear among the reported
  // changes.
  upDown.SetPosition(static_cast<std::int16_t>(start));
  upDown.show();
  QList<int> seen;
  connect(&upDown, &TUpDown::Changing, [&](std::int16_t position) {
    // A failed QCOMPARE returns from this lambda alone. The test is still marked as failed, but
    // the remaining presses go on.
    QCOMPARE(upDown.Position(), position);  // reported after the step
    seen << position;
  });
  // The upper arrow is the upper half.
  QVERIFY(upDown.UpButton()->geometry().bottom() < upDown.DownButton()->geometry().top());
  for (QChar c : presses)
    QTest::mouseClick(c == QLatin1Char('u') ? upDown.UpButton() : upDown.DownButton(), Qt::LeftButton);
  QCOMPARE(seen, changes);
  QVERIFY(!(upDown.focusPolicy() & Qt::TabFocus));
}

void TControlsTest::panelPlacesAndAlignsInsideItsEdges_data() {
  QTest::addColumn<int>("outer");  // TBevelCut
  QTest::addColumn<int>("inner");
  QTest::addColumn<int>("borderWidth");
  QTest::addColumn<bool>("single");
  QTest::addColumn<QRect>("placed");   // a child placed at (0, 0, 20, 10)
  QTest::addColumn<QRect>("topAligned");  // a child 10 high aligned to the top
  // The bevel takes 1 pixel on each side of the aligned child, 100 - 2 = 98 wide, but does not
  // shift a placed one.
  QTest::newRow("raised outer bevel") << int(TBevelCut::Raised) << int(TBevelCut::None) << 0 << false
                                      << QRect(0, 0, 20, 10) << QRect(1, 1, 98, 10);
  // Bevel and border width add up: 1 + 1 = 2 on each side, which leaves 96.
  QTest::newRow("lowered inner, border width 1") << int(TBevelCut::None) << int(TBevelCut::Lowered) << 1 << false
                                                 << QRect(0, 0, 20, 10) << QRect(2, 2, 96, 10);
  // The single border takes 2 pixels and moves placed children too. With the bevel the aligned
  // child is inset by 3, leaving 94.
  QTest::newRow("single border and raised bevel") << int(TBevelCut::Raised) << int(TBevelCut::None) << 0 << true
                                                  << QRect(2, 2, 20, 10) << QRect(3, 3, 94, 10);
}

void TControlsTest::panelPlacesAndAlignsInsideItsEdges() {
  QFETCH(int, outer);
  QFETCH(int, inner);
  QFETCH(int, borderWidth);
  QFETCH(bool, single);
  QFETCH(QRect, placed);
  QFETCH(QRect, topAligned);
  TPanel panel(nullptr);
  panel.resize(100, 40);
  panel.show();
  panel.SetBevelOuter(static_cast<TBevelCut>(outer));
  panel.SetBevelInner(static_cast<TBevelCut>(inner));
  panel.SetBorderWidth(borderWidth);
  panel.SetBorderStyle(single ? TBorderStyle::Single : TBorderStyle::None);
  // Declared after the panel so that they are destroyed before it. A parent deletes the children
  // it still has, which must not happen to objects on the stack.
  QWidget placedChild(&panel), alignedChild(&panel), bottomChild(&panel), tall(&panel);
  panel.Place(&placedChild, 0, 0, 20, 10);
  QCOMPARE(placedChild.geometry(), placed);
  // Aligning to the top must override this position and the width of 7, keeping just the height of
  // 10.
  panel.Place(&alignedChild, 50, 20, 7, 10);
  panel.AlignChild(&alignedChild, TAlign::Top);
  QCOMPARE(alignedChild.geometry(), topAligned);
  // Stacked bottom ones follow the panel's height.
  panel.Place(&bottomChild, 0, 0, 5, 8);
  panel.AlignChild(&bottomChild, TAlign::Bottom);
  panel.resize(100, 60);
  // The last row of the 60-pixel panel is 59, and the inset at the bottom equals the one at the
  // top: 58, 57 and 56 for the three rows of the table.
  QCOMPARE(bottomChild.geometry().bottom(), 59 - topAligned.top());
  // What would stick out past the client area is cut off.
  panel.Place(&tall, 10, 30, 20, 100);
  // From y 30 a height of 100 would run far past the panel. The cut comes at the single border, 59
  // - 2 = 57, while bevels and border width do not move it.
  QCOMPARE(tall.geometry().bottom(), single ? 57 : 59);
}

void TControlsTest::fixedPointText_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("text");  // with '.' standing for the system's separator
  QTest::newRow("0.01") << 1 / 100.0 << "0.01";
  QTest::newRow("-0.25") << -25 / 100.0 << "-0.25";
  QTest::newRow("1.00") << 100 / 100.0 << "1.00";
  QTest::newRow("0") << 0.0 << "0.00";
  QTest::newRow("-1.00") << -100 / 100.0 << "-1.00";
  QTest::newRow("0.07 (not 0.07000000000000001)") << 7 / 100.0 << "0.07";
  // Rounding carries into the whole part, and both decimals are still written.
  QTest::newRow("rounds 0.999 up") << 0.999 << "1.00";
}

void TControlsTest::fixedPointText() {
  QFETCH(double, value);
  QFETCH(QString, text);
  QCOMPARE(FloatToStrFixed(value, 2), text.replace(QLatin1Char('.'), QLocale::system().decimalPoint()));
}

// Supplies main with a QApplication and runs the slots. The .moc include below is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TControlsTest)
#include "ControlsTest.moc"
