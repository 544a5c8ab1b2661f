#include "SolidPrintAction.h"

#include <QAction>
#include <QInputDialog>
#include <stdexcept>

#include "HandlerGuard.h"
#include "Language.h"
#include "PictureMenu.h"
#include "SaveFileName.h"
#include "SolidPrintFiles.h"
#include "SolidToPrint.h"
#include "Viewer.h"
#include "Words.h"

TSolidPrintAction::TSolidPrintAction(const TViewerShell& Shell) : QObject(&Shell.Window), FShell(Shell) {
  SaveAction = AddPictureMenuItem(FShell, TMenuCommand::SaveSolidPrint);
  connect(SaveAction, &QAction::triggered, this, [this] {
    const QString title = Translated(TWords::SolidPrintTitle);
    bool given = false;
    const double edge = QInputDialog::getDouble(&FShell.Window, title, Translated(TWords::SolidPrintEdge), EdgeMm,
                                                MinPrintEdgeMm, MaxPrintEdgeMm, 1, &given);
    if (!given) return;
    EdgeMm = edge;
    const QString path = AskSaveFileName(FShell.Window, title, QStringLiteral("3MF (*.3mf);;STL (*.stl)"),
                                         [](const std::string& Name) { return SolidPrintFormatOfName(Name).has_value(); });
    if (!path.isEmpty()) SaveTo(path);
  });
}

bool TSolidPrintAction::SaveTo(const QString& Path) {
  return RunGuarded([&] {
    const TSolidToPrint print = SolidToPrint(FShell.Viewer.View.SolidNo, FShell.Viewer.Tasks().Cut, EdgeMm,
                                             LanguageInForce() == TLanguage::English);
    WriteSolidPrintFile(print.Mesh, FileSystemName(Path), print.Title, print.Names);
  });
}
