#include "LinkActions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include "HandlerGuard.h"
#include "PictureMenu.h"
#include "Version.h"
#include "Viewer.h"

TLinkActions::TLinkActions(const TViewerShell& Shell, std::function<TChosenView()> PanelView)
    : QObject(&Shell.Window), FShell(Shell), FPanelView(std::move(PanelView)) {
  CopyLinkAction = AddPictureMenuItem(FShell, TMenuCommand::CopyLink);
  connect(CopyLinkAction, &QAction::triggered, this,
          [this] { RunGuarded([this] { QGuiApplication::clipboard()->setText(LinkText()); }); });
}

QString TLinkActions::LinkText() const {
  TChosenView view = FPanelView();
  view.Stopped = !FShell.Running();
  ReadShownTasks(view, FShell.Viewer, *view.Stopped);
  return QString::fromStdString(LinkToHandOver(VORN_PAGE_ADDRESS, LinkOfView(view)));
}
