// 展開図の一覧… in the window: the cube's eleven nets on one page, pressing
// the third chooses net 3 for printing and the unfolding, いつもの展開図 the
// designed one again; the dodecahedron's browsed a page at a time, by
// number and at random; another solid selected while it is open shows its
// nets; one task dialog at a time. Each drawing is painted inside its
// button, none blank.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "GuiTestUtil.h"
#include "NetTrees.h"
#include "RadioGroup.h"
#include "TextbookActions.h"

class TNetGalleryTest : public TFormTest {
  Q_OBJECT

private slots:
  void choosingTheCubesThirdNetSetsItsNumber();
  void theDodecahedronsNetsByPageNumberAndChance();
  void anotherSolidAndAnotherDialog();

private:
  TNetGalleryDialog& Opened() {
    FForm->Textbook->NetGalleryAction->trigger();
    TNetGalleryDialog* dialog = FForm->Textbook->NetGalleryDialog();
    if (dialog == nullptr) qFatal("no gallery");
    return *dialog;
  }
};

namespace {

bool Shows(const QWidget* Widget) { return Widget != nullptr && Widget->isVisible(); }

// Whether the button's icon has drawn pixels (an outline, a fill).
bool Drawn(const QToolButton& Button) {
  const QImage image = Button.icon().pixmap(Button.iconSize()).toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) return true;
  return false;
}

}  // namespace

void TNetGalleryTest::choosingTheCubesThirdNetSetsItsNumber() {
  TFormVorn& f = *FForm;
  QCOMPARE(f.View.SolidNo, 2);
  TNetGalleryDialog& gallery = Opened();
  QVERIFY(Shows(&gallery));
  const QList<QToolButton*> nets = gallery.Nets();
  QCOMPARE(nets.size(), 11);
  QVERIFY(!Shows(gallery.Browse));
  for (int k = 0; k < nets.size(); ++k) {
    QCOMPARE(nets[k]->text(), QString::number(k + 1));
    QVERIFY(!nets[k]->accessibleName().isEmpty());
    QVERIFY(Drawn(*nets[k]));
  }
  QVERIFY(!gallery.Designed->isEnabled());
  QTest::mouseClick(nets[2], Qt::LeftButton);
  QCOMPARE(f.Viewer.Tasks().NetNumber, 3);
  QCOMPARE(NetNumberOn(f.Viewer.Tasks(), 2), 3);
  QVERIFY(nets[2]->isChecked());
  QVERIFY(gallery.Chosen->text().contains(QStringLiteral("3")));
  QVERIFY(gallery.Designed->isEnabled());
  // Closed, the choice stays; opened again, it is ticked.
  gallery.close();
  QCOMPARE(NetNumberOn(f.Viewer.Tasks(), 2), 3);
  TNetGalleryDialog& again = Opened();
  QVERIFY(again.Nets()[2]->isChecked());
  QTest::mouseClick(again.Designed, Qt::LeftButton);
  QCOMPARE(NetNumberOn(f.Viewer.Tasks(), 2), 0);
  for (QToolButton* b : again.Nets()) QVERIFY(!b->isChecked());
}

void TNetGalleryTest::theDodecahedronsNetsByPageNumberAndChance() {
  TFormVorn& f = *FForm;
  QTest::mouseClick(f.RdoMensuu->Button(3), Qt::LeftButton);
  QCOMPARE(f.View.SolidNo, 4);
  TNetGalleryDialog& gallery = Opened();
  QVERIFY(Shows(gallery.Browse));
  QCOMPARE(gallery.Nets().size(), 12);
  QVERIFY(!gallery.Previous->isEnabled());
  QTest::mouseClick(gallery.Next, Qt::LeftButton);
  QCOMPARE(gallery.Shown().Page, 1);
  QCOMPARE(gallery.Nets().front()->text(), QStringLiteral("13"));
  gallery.Number->setValue(NetCount(4));
  QTest::mouseClick(gallery.Go, Qt::LeftButton);
  QCOMPARE(gallery.Nets().back()->text(), QString::number(NetCount(4)));
  QVERIFY(!gallery.Next->isEnabled());
  QTest::mouseClick(gallery.Nets().back(), Qt::LeftButton);
  QCOMPARE(NetNumberOn(f.Viewer.Tasks(), 4), NetCount(4));
  gallery.ShowRandom(7);
  QCOMPARE(gallery.Nets().size(), 12);
  QVERIFY(gallery.Shown().Random);
  const int drawn = gallery.Nets()[5]->text().toInt();
  QTest::mouseClick(gallery.Nets()[5], Qt::LeftButton);
  QCOMPARE(NetNumberOn(f.Viewer.Tasks(), 4), drawn);
}

void TNetGalleryTest::anotherSolidAndAnotherDialog() {
  TFormVorn& f = *FForm;
  TNetGalleryDialog& gallery = Opened();
  QTest::mouseClick(f.RdoMensuu->Button(0), Qt::LeftButton);
  QCOMPARE(gallery.Nets().size(), 2);
  QTest::mouseClick(gallery.Nets()[1], Qt::LeftButton);
  QCOMPARE(NetNumberOn(f.Viewer.Tasks(), 1), 2);
  // The cut's dialog takes the place of the gallery.
  f.Textbook->CutAction->trigger();
  QVERIFY(Shows(f.Textbook->CutDialog()));
  QTRY_VERIFY(!Shows(f.Textbook->NetGalleryDialog()));
  QCOMPARE(NetNumberOn(f.Viewer.Tasks(), 1), 2);
}

QTEST_MAIN(TNetGalleryTest)
#include "NetGalleryTest.moc"
