// Command-line options of the frame renderer, checked before anything is
// drawn or written.
#pragma once

#include <QString>
#include <QStringList>

#include "Point3D.h"
#include "ViewSettings.h"

struct TRenderOptions {
  int SolidNo = 2;
  TShapeModes ShapeModes{TShapeMode::Regular};
  int ColorNo = 1;
  int PaintNo = 0;
  bool Axes = false;
  bool Perspective = false;
  TPoint3D LookAt;
  int Lat = 3;  // orbit angles of the first frame drawn
  int Lon = 60;
  int Width = 525;
  int Height = 500;
  int Frames = 1;
  QString Output;
};

struct TParsedOptions {
  enum TKind { Run, Help, Error } Kind = Error;
  TRenderOptions Options;
  QString Text;  // the help text, or a one-line error naming the argument
};

// args includes the program name first, as QCoreApplication::arguments().
TParsedOptions ParseRenderOptions(const QStringList& args);

// The file of frame `index` (1-based): the output itself for one frame,
// otherwise the output with "-0001" and so on before its extension.
QString FrameFileName(const QString& output, int index, int frames);
