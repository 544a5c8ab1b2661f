#include "NameOnlyIcons.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

QIcon TNameOnlyIcons::icon(IconType Type) const {
  const QStyle* style = QApplication::style();
  switch (Type) {
    case Folder: return style->standardIcon(QStyle::SP_DirIcon);
    case Drive: return style->standardIcon(QStyle::SP_DriveHDIcon);
    case Computer: return style->standardIcon(QStyle::SP_ComputerIcon);
    case Trashcan: return style->standardIcon(QStyle::SP_TrashIcon);
    default: return style->standardIcon(QStyle::SP_FileIcon);
  }
}

QIcon TNameOnlyIcons::icon(const QFileInfo& Info) const { return icon(Info.isDir() ? Folder : File); }

QString TNameOnlyIcons::type(const QFileInfo& Info) const {
  if (Info.isDir()) return QApplication::translate("QAbstractFileIconProvider", "Folder");
  // By the name's suffix only: the bytes are never read.
  return QMimeDatabase().mimeTypeForFile(Info.fileName(), QMimeDatabase::MatchExtension).comment();
}

TNameOnlyIcons& NameOnlyIcons() {
  static TNameOnlyIcons icons;
  return icons;
}
