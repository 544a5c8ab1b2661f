// Icons and type names for a file dialog told by names alone: a folder's
// icon or a file's, and the type its suffix says, without opening any file
// to look at its bytes (which a device such as /proc/kmsg answers by
// blocking for good).
#pragma once

#include <QAbstractFileIconProvider>

class TNameOnlyIcons : public QAbstractFileIconProvider {
public:
  QIcon icon(IconType Type) const override;
  QIcon icon(const QFileInfo& Info) const override;
  QString type(const QFileInfo& Info) const override;
};

// The one such provider the program's dialogs share.
TNameOnlyIcons& NameOnlyIcons();
