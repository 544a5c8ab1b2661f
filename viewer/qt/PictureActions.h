// Pictures out of the main window: the drawing area's context menu with
// 画像を保存… (Ctrl+S), 画像をコピー (Ctrl+C) and アニメーションを保存…
// (Ctrl+Shift+S). A saved picture is the picture as shown, as PNG or GIF by
// its name's suffix, written whole or not at all; the animation is one
// circle of the orbit from the current angles and settings, drawn on a
// surface of its own while the window goes on, with a progress dialog that
// can cancel. Every failure shows the error box and loses nothing.
#pragma once

#include <QObject>

#include "ViewerShell.h"

class QAction;
class QString;

class TPictureActions : public QObject {
public:
  explicit TPictureActions(const TViewerShell& Shell);

  QAction* SaveAction;
  QAction* CopyAction;
  QAction* ExportAction;

  // What the actions do once a file name is chosen. Each reports its own
  // failures in the error box and answers whether a file was written (not
  // when cancelled or failed).
  bool SavePictureTo(const QString& Path);
  bool ExportAnimationTo(const QString& Path);
  void CopyPicture();

private:
  // A file name from the save dialog, with ".png" or ".gif" added when it
  // has no picture's suffix (AskSaveFileName); empty when cancelled.
  QString AskName(const QString& Title, const QString& Filters);

  TViewerShell FShell;
};
