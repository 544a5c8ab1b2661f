#include "SolidActions.h"

#include <QAction>
#include <QMessageBox>
#include <QSignalBlocker>
#include <stdexcept>

#include "HandlerGuard.h"
#include "ImageHost.h"
#include "Language.h"
#include "NetDialog.h"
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
  SolidPrint = new TSolidPrintAction(FShell);
  UnfoldAction = AddPictureMenuItem(FShell, TMenuCommand::Unfold);
  FactsAction = AddPictureMenuItem(FShell, TMenuCommand::Facts);

  connect(SaveNetAction, &QAction::triggered, this, [this] {
    TNetChoice start = NetChoice;
    CarryTasksOntoNet(start.Page, FShell.Viewer.Tasks(), FShell.Viewer.View.SolidNo);
    TNetDialog dialog(FShell.Window, FShell.Viewer.View.SolidNo, start);
    if (dialog.exec() != QDialog::Accepted) return;
    NetChoice = dialog.Choice();
    // Several sheets go into one PDF.
    const bool several = NetChoice.Copies > 1 || NetChoice.AllSolids;
    const QString path = AskSaveFileName(FShell.Window, Translated(TWords::NetTitle),
                                         several ? QStringLiteral("PDF (*.pdf)") : SheetFilters(),
                                         [several](const std::string& Name) {
                                           const std::optional<TNetFormat> format = NetFormatOfName(Name);
                                           return format && (!several || *format == TNetFormat::Pdf);
                                         });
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
    TNetChoice choice = NetChoice;
    CarryTasksOntoNet(choice.Page, FShell.Viewer.Tasks(), FShell.Viewer.View.SolidNo);
    const std::vector<TNetSheet> sheets = NetSheets(FShell.Viewer.View.SolidNo, choice, English());
    const std::string several = NetSheetsProblem(sheets.size(), *format == TNetFormat::Pdf, English());
    if (!several.empty()) throw std::runtime_error(several);
    WriteNetSheets(sheets, name, *format, 150);
  });
}

void TSolidActions::SetUnfolding(bool On) {
  FShell.Viewer.ChangeTasks([On](TTaskState& t) { ShowUnfoldingAt(t, On ? std::optional<double>(0) : std::nullopt); });
}

void TSolidActions::FollowTasks() {
  const QSignalBlocker quiet(UnfoldAction);
  UnfoldAction->setChecked(FShell.Viewer.Tasks().Unfolding);
}

QString TSolidActions::FactsText() const {
  return QString::fromStdString(ShownSolidFacts(FShell.Viewer, English()));
}
