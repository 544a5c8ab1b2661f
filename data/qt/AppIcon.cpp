/*
 * Builds one icon from three embedded PNG sizes, named by AppId.
 */
#include "AppIcon.h"

QIcon AppIcon() {
  QIcon icon;
  for (int size : {48, 128, 256})
    icon.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(AppId)),
                 QSize(size, size));
  return icon;
}
