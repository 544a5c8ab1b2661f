// The solid itself in the picture menu, beside the picture actions:
// 展開図を保存… writes the shown solid's net to print, cut and fold (PDF,
// SVG or PNG by the name's suffix, A4, the largest edge that fits, the
// caption in the program's language); 展開する opens the solid into its net
// and folds it back, tick after tick, until unticked; この立体について shows
// the shown solid's facts (with the truncated and midpoint outlines' counts
// when they are drawn).
#pragma once

#include <QObject>

#include "ViewerShell.h"

class QAction;
class QString;

class TSolidActions : public QObject {
public:
  explicit TSolidActions(const TViewerShell& Shell);

  QAction* SaveNetAction;
  QAction* UnfoldAction;  // checkable
  QAction* FactsAction;

  // What the actions do once a name is chosen; each reports its failures in
  // the error box and answers whether the file was written.
  bool SaveNetTo(const QString& Path);
  void SetUnfolding(bool On);
  // The facts as the box shows them.
  QString FactsText() const;

private:
  TViewerShell FShell;
};
