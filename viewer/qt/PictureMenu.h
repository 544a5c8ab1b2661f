// The picture's menu (a right click on the picture), which the window's
// additions fill in turn, each with its own items of the menu's table
// (PictureMenuItems.h).
#pragma once

#include "PictureMenuItems.h"
#include "ViewerShell.h"

class QAction;

// The item of the picture's menu for Command, with the table's text in the
// language in force, a line above it where the table starts a group there,
// its keys as a shortcut anywhere in the window, and a tick where it stays
// ticked.
QAction* AddPictureMenuItem(const TViewerShell& Shell, TMenuCommand Command);
