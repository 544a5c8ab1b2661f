#include "PictureMenu.h"

#include <QAction>

#include "ImageHost.h"

QAction* AddPictureMenuItem(const TViewerShell& Shell, const QString& Text, const QKeySequence& Keys) {
  auto* action = new QAction(Text, &Shell.Window);
  if (!Keys.isEmpty()) {
    action->setShortcut(Keys);
    action->setShortcutContext(Qt::WindowShortcut);
    Shell.Window.addAction(action);
  }
  Shell.Picture.addAction(action);
  return action;
}

void AddPictureMenuSeparator(const TViewerShell& Shell) {
  auto* separator = new QAction(&Shell.Window);
  separator->setSeparator(true);
  Shell.Picture.addAction(separator);
}
