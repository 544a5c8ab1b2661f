// 3Dプリント用に保存… in the picture menu, beside 展開図を保存…: asks the
// edge in millimetres, then a name (3MF or STL, by its suffix), and writes
// the shown solid to print (SolidToPrint.h).
#pragma once

#include <QObject>

#include "PrintMesh.h"
#include "ViewerShell.h"

class QAction;
class QString;

class TSolidPrintAction : public QObject {
public:
  explicit TSolidPrintAction(const TViewerShell& Shell);

  QAction* SaveAction;
  // The edge the next file is saved with: the last one asked for.
  double EdgeMm = PrintEdgeMm;
  // Writes the solid to print to Path; failures go to the error box, and
  // the answer is whether the file was written.
  bool SaveTo(const QString& Path);

private:
  TViewerShell FShell;
};
