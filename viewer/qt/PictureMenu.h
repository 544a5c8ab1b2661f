// The picture's menu (a right click on the picture), which the window's
// additions fill in turn.
#pragma once

#include <QKeySequence>
#include <QString>

#include "ViewerShell.h"

class QAction;

// An item of the picture's menu; with keys, a shortcut anywhere in the
// window too.
QAction* AddPictureMenuItem(const TViewerShell& Shell, const QString& Text, const QKeySequence& Keys = {});
// A line between groups of items.
void AddPictureMenuSeparator(const TViewerShell& Shell);
