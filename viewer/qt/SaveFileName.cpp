#include "SaveFileName.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include "Language.h"
#include "NameOnlyIcons.h"

std::string FileSystemName(const QString& Path) { return QFile::encodeName(Path).toStdString(); }

namespace {

// ".pdf" of "PDF (*.pdf)": the first pattern's suffix.
QString SuffixOfFilter(const QString& Filter) {
  // Captures from the dot up to a space or a closing bracket, so "GIF (*.gif)" gives ".gif".
  static const QRegularExpression pattern(QStringLiteral("\\*(\\.[^ )]+)"));
  return pattern.match(Filter).captured(1);
}

}  // namespace

QString AskSaveFileName(QWidget& Parent, const QString& Title, const QString& Filters,
                        const std::function<bool(const std::string&)>& Known) {
  // Qt's own dialog, told files by their names alone (NameOnlyIcons.h).
  QFileDialog dialog(&Parent, Title, QString(), Filters);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setIconProvider(&NameOnlyIcons());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString filter = dialog.selectedNameFilter();
  QString path = dialog.selectedFiles().front();
  if (path.isEmpty() || Known(FileSystemName(path))) return path;
  path += SuffixOfFilter(filter.isEmpty() ? Filters : filter);
  if (QFileInfo::exists(path) &&
      QMessageBox::question(&Parent, Title,
                            TTexts::tr("%1 はすでにあります。置き換えますか?").arg(QFileInfo(path).fileName()),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return {};
  return path;
}

QString SheetFilters() { return TTexts::tr("PDF (*.pdf);;SVG (*.svg);;PNG 画像 (*.png)"); }

QString SheetSuffixNeeded() { return TTexts::tr("名前は .pdf、.svg か .png で終えます"); }
