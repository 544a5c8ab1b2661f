// The solid itself in the picture menu, beside the picture actions:
// 展開図を保存… asks for the paper, the edge, numbered seams, the face
// mark, copies and all five solids (NetDialog.h), then writes the nets to
// print, cut and fold (PDF, SVG or PNG by the name's suffix; several sheets
// as one PDF; the caption in the program's language; lettered while the
// corners are); 展開する opens the solid into its net
// and folds it back, tick after tick, until unticked; この立体について shows
// the shown solid's facts (with the truncated and midpoint outlines' counts
// when they are drawn).
#pragma once

#include <QObject>

#include "NetChoice.h"
#include "SolidPrintAction.h"
#include "ViewerShell.h"

class QAction;
class QString;

class TSolidActions : public QObject {
public:
  explicit TSolidActions(const TViewerShell& Shell);

  QAction* SaveNetAction;
  // 3Dプリント用に保存…, beside it.
  TSolidPrintAction* SolidPrint;
  QAction* UnfoldAction;  // checkable
  // The tick as the tasks shown say (a link's).
  void FollowTasks();
  QAction* FactsAction;

  // What the actions do once a name is chosen; each reports its failures in
  // the error box and answers whether the file was written.
  bool SaveNetTo(const QString& Path);
  // The choice the next net is saved with: the last one asked for.
  TNetChoice NetChoice;
  void SetUnfolding(bool On);
  // The facts as the box shows them.
  QString FactsText() const;

private:
  TViewerShell FShell;
};
