// The picture menu's view items, beside the picture actions: 大きく表示 (a
// tick, Ctrl+Shift+F) fits the solid to the picture; 表示を元に戻す
// returns the zoom to the start and the point looked at to (0, 0, 0)
// through the fields' own changing handlers, so that the panel shows it;
// ヘルプ (F1) shows what each control of the panel does and every mouse and
// key action; バージョン情報 shows the version and the licence. All in the
// program's language.
#pragma once

#include <QObject>
#include <QDialog>
#include <QPointer>
#include <array>

#include "ViewerShell.h"

class QAction;
class TUpDown;

class TViewMenu : public QObject {
public:
  // LookAtFields: the up-downs of the point looked at, X, Y and Z.
  TViewMenu(const TViewerShell& Shell, const std::array<TUpDown*, 3>& LookAtFields);

  QAction* FitAction;  // checkable
  QAction* ResetAction;
  QAction* HelpAction;
  QAction* AboutAction;

  void ResetView();
  void FitSolid(bool On);

protected:
  // The tick follows the viewer as the menu opens: the wheel leaves fitting.
  bool eventFilter(QObject* Watched, QEvent* Event) override;

public:
  // Shows the help window (one, brought to the front when open already).
  void ShowHelp();
  void ShowAbout();
  // The help window while it is open.
  QDialog* HelpWindow() const { return FHelp; }

private:
  TViewerShell FShell;
  std::array<TUpDown*, 3> FLookAt;
  QPointer<QDialog> FHelp;
};
