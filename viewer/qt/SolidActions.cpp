#include "SolidActions.h"

#include <QAction>
#include <QMessageBox>
#include <stdexcept>

#include "HandlerGuard.h"
#include "ImageHost.h"
#include "Language.h"
#include "NetPrint.h"
#include "PictureMenu.h"
#include "SaveFileName.h"
#include "ShownSolid.h"
#include "Viewer.h"
#include "Words.h"

namespace {

bool English() { return LanguageInForce() == TLanguage::English; }

}  // namespace

TSolidActions::TSolidActions(const TViewerShell& Shell) : QObject(&Shell.Window), FShell(Shell) {
  SaveNetAction = AddPictureMenuItem(FShell, TMenuCommand::SaveNet);
  UnfoldAction = AddPictureMenuItem(FShell, TMenuCommand::Unfold);
  FactsAction = AddPictureMenuItem(FShell, TMenuCommand::Facts);

  connect(SaveNetAction, &QAction::triggered, this, [this] {
    const QString path =
        AskSaveFileName(FShell.Window, Translated(TWords::NetTitle),
                        SheetFilters(),
                        [](const std::string& Name) { return NetFormatOfName(Name).has_value(); });
    if (!path.isEmpty()) SaveNetTo(path);
  });
  connect(UnfoldAction, &QAction::toggled, this, [this](bool On) { RunGuarded([&] { SetUnfolding(On); }); });
  connect(FactsAction, &QAction::triggered, this, [this] {
    RunGuarded([this] {
      QMessageBox box(QMessageBox::Information, FactsAction->text(), FactsText(), QMessageBox::Ok, &FShell.Window);
      box.exec();
    });
  });
}

bool TSolidActions::SaveNetTo(const QString& Path) {
  return RunGuarded([&] {
    const std::string name = FileSystemName(Path);
    const std::optional<TNetFormat> format = NetFormatOfName(name);
    if (!format) throw std::runtime_error(SheetSuffixNeeded().toStdString());
    const TNetSheet sheet = ShownSolidNet(FShell.Viewer, English());
    WriteNetFile(sheet.Page, sheet.Caption, name, *format, 150);
  });
}

void TSolidActions::SetUnfolding(bool On) { FShell.Viewer.ShowUnfolding(On); }

QString TSolidActions::FactsText() const {
  return QString::fromStdString(ShownSolidFacts(FShell.Viewer, English()));
}
