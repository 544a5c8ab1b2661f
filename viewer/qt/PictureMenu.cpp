/*
 * Turns an entry of the menu's table into an action owned by the window and appends it to the
 * picture, so the order of calls is the order of the menu.
 */
#include "PictureMenu.h"

#include <QAction>
#include <QKeySequence>

#include "ImageHost.h"
#include "Language.h"

QAction* AddPictureMenuItem(const TViewerShell& Shell, TMenuCommand Command) {
  const TMenuItem& item = PictureMenuItem(Command);
  if (item.GroupStart) {
    auto* separator = new QAction(&Shell.Window);
    separator->setSeparator(true);
    Shell.Picture.addAction(separator);
  }
  auto* action = new QAction(Translated(item.Text), &Shell.Window);
  action->setCheckable(item.Checkable);
  if (*item.Keys != '\0') {
    action->setShortcut(QKeySequence(QString::fromLatin1(item.Keys), QKeySequence::PortableText));
    action->setShortcutContext(Qt::WindowShortcut);
    // Qt ties a shortcut to the widgets that hold its action, so the window holds it too.
    Shell.Window.addAction(action);
  }
  Shell.Picture.addAction(action);
  return action;
}
