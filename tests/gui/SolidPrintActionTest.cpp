// 3Dプリント用に保存… in the window: the shown solid at the edge asked for,
// as 3MF or STL by the name's suffix, the same bytes vorn-render's core
// makes; a name it cannot write shows the error box and leaves nothing.
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "BinaryStl.h"
#include "GuiTestUtil.h"
#include "RadioGroup.h"
#include "SolidActions.h"
#include "SolidToPrint.h"

class TSolidPrintActionTest : public TFormTest {
  Q_OBJECT

private slots:
  void theShownSolidAtTheEdgeAsked();
  void whatCannotBeWrittenShowsTheErrorBox();
};

void TSolidPrintActionTest::theShownSolidAtTheEdgeAsked() {
  QTemporaryDir dir;
  QTest::mouseClick(FForm->RdoMensuu->Button(3), Qt::LeftButton);
  TSolidPrintAction& action = *FForm->SolidActions->SolidPrint;
  QVERIFY(FForm->KivoImage1Host->actions().contains(action.SaveAction));
  action.EdgeMm = 32;
  QVERIFY(action.SaveTo(dir.filePath(QStringLiteral("dodecahedron.stl"))));
  QFile stl(dir.filePath(QStringLiteral("dodecahedron.stl")));
  QVERIFY(stl.open(QIODevice::ReadOnly));
  const TSolidToPrint print = SolidToPrint(4, std::nullopt, 32, false);
  const std::vector<std::uint8_t> want = BinaryStl(print.Mesh, print.Title);
  QCOMPARE(stl.readAll(), QByteArray(reinterpret_cast<const char*>(want.data()), static_cast<qsizetype>(want.size())));
  QVERIFY(action.SaveTo(dir.filePath(QStringLiteral("dodecahedron.3MF"))));
  QFile threeMf(dir.filePath(QStringLiteral("dodecahedron.3MF")));
  QVERIFY(threeMf.open(QIODevice::ReadOnly));
  QVERIFY(threeMf.read(2) == QByteArray("PK"));  // a package: a zip file
}

void TSolidPrintActionTest::whatCannotBeWrittenShowsTheErrorBox() {
  QTemporaryDir dir;
  TSolidPrintAction& action = *FForm->SolidActions->SolidPrint;
  TBoxCatcher catcher;
  QVERIFY(!action.SaveTo(dir.filePath(QStringLiteral("cube.obj"))));
  QVERIFY(!action.SaveTo(dir.filePath(QStringLiteral("missing/cube.stl"))));
  QCOMPARE(catcher.Count, 2);
  QVERIFY(QDir(dir.path()).isEmpty());
}

QTEST_MAIN(TSolidPrintActionTest)
#include "SolidPrintActionTest.moc"
