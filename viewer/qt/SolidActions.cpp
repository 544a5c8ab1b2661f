#include "SolidActions.h"

#include <QAction>
#include <QMessageBox>
#include <stdexcept>

#include "HandlerGuard.h"
#include "ImageHost.h"
#include "Language.h"
#include "NetPage.h"
#include "NetPrint.h"
#include "PictureMenu.h"
#include "SaveFileName.h"
#include "SolidWords.h"
#include "Viewer.h"

namespace {

bool English() { return LanguageInForce() == TLanguage::English; }

}  // namespace

TSolidActions::TSolidActions(const TViewerShell& Shell) : QObject(&Shell.Window), FShell(Shell) {
  AddPictureMenuSeparator(FShell);
  SaveNetAction = AddPictureMenuItem(FShell, TTexts::tr("展開図を保存…"));
  UnfoldAction = AddPictureMenuItem(FShell, TTexts::tr("展開する"));
  UnfoldAction->setCheckable(true);
  FactsAction = AddPictureMenuItem(FShell, TTexts::tr("この立体について"));

  connect(SaveNetAction, &QAction::triggered, this, [this] {
    const QString path =
        AskSaveFileName(FShell.Window, TTexts::tr("展開図を保存"),
                        TTexts::tr("PDF (*.pdf);;SVG (*.svg);;PNG 画像 (*.png)"),
                        [](const std::string& Name) { return NetFormatOfName(Name).has_value(); });
    if (!path.isEmpty()) SaveNetTo(path);
  });
  connect(UnfoldAction, &QAction::toggled, this, [this](bool On) { RunGuarded([&] { SetUnfolding(On); }); });
  connect(FactsAction, &QAction::triggered, this, [this] {
    RunGuarded([this] {
      QMessageBox box(QMessageBox::Information, TTexts::tr("この立体について"), FactsText(), QMessageBox::Ok,
                      &FShell.Window);
      box.exec();
    });
  });
}

bool TSolidActions::SaveNetTo(const QString& Path) {
  return RunGuarded([&] {
    const std::string name = FileSystemName(Path);
    const std::optional<TNetFormat> format = NetFormatOfName(name);
    if (!format) throw std::runtime_error(TTexts::tr("展開図は .pdf、.svg か .png の名前で保存します").toStdString());
    const int solid = FShell.Viewer.View.SolidNo;
    const TNetPage page = LayOutNetPage(solid, {});
    WriteNetFile(page, NetCaption(solid, page.EdgeMm, English()), name, *format, 150);
  });
}

void TSolidActions::SetUnfolding(bool On) {
  TViewer& viewer = FShell.Viewer;
  viewer.SetUnfolding(On);
  // Turned off, the designed frame shows again at once, also while stopped.
  if (viewer.Image.HasPicture()) viewer.Redraw();
}

QString TSolidActions::FactsText() const {
  const TViewSettings& view = FShell.Viewer.View;
  return QString::fromStdString(::FactsText(view.SolidNo, English(), view.ShapeModes.Contains(TShapeMode::Truncated),
                                            view.ShapeModes.Contains(TShapeMode::Midpoint)));
}
