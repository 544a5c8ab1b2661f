// The name a file is saved under, as the save dialog gives it.
#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

// The name as the file system takes it.
std::string FileSystemName(const QString& Path);

// Asks for a name in the save dialog (Qt's own, which tells files by their
// names alone and never reads one to guess its type); empty when cancelled. A name with a
// suffix the caller knows (Known, given the file system's name) is taken
// as it is; any other (none, or one like "cube.v2") gets the chosen
// filter's suffix. The dialog asked about replacing the name as typed, not
// that one, so the same question is asked for it here, keeping the old
// file unless told, as the dialog's own question does.
QString AskSaveFileName(QWidget& Parent, const QString& Title, const QString& Filters,
                        const std::function<bool(const std::string&)>& Known);

// The save dialog's choices for a sheet to print (a net, the views): PDF,
// SVG or PNG; and the words for a name with none of their suffixes.
QString SheetFilters();
QString SheetSuffixNeeded();
