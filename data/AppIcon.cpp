/*
 * Builds one icon from embedded PNGs at three pixel sizes.
 */
#include "AppIcon.h"

QIcon AppIcon() {
  QIcon icon;
  for (int size : {48, 128, 256})
    icon.addFile(QStringLiteral(":/icons/%1x%1/io.github.vorn.Vorn.png").arg(size), QSize(size, size));
  return icon;
}
