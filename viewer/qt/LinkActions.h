// Handing the view over from the window: リンクをコピー puts the link of all
// that is shown (the panel's settings, the pose, the zoom and the tasks, in
// the page's words) on the clipboard, as the page's address where the build
// knows it, else as vorn's command line that opens it.
#pragma once

#include <QObject>
#include <functional>

#include "ChosenView.h"
#include "ViewerShell.h"

class QAction;
class QString;

class TLinkActions : public QObject {
public:
  // PanelView: the panel's settings as its controls show them.
  TLinkActions(const TViewerShell& Shell, std::function<TChosenView()> PanelView);

  QAction* CopyLinkAction;

  // What リンクをコピー puts on the clipboard.
  QString LinkText() const;

private:
  TViewerShell FShell;
  std::function<TChosenView()> FPanelView;
};
