#include "SaveFileName.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

#include "Language.h"

std::string FileSystemName(const QString& Path) { return QFile::encodeName(Path).toStdString(); }

namespace {

// ".pdf" of "PDF (*.pdf)": the first pattern's suffix.
QString SuffixOfFilter(const QString& Filter) {
  static const QRegularExpression pattern(QStringLiteral("\\*(\\.[^ )]+)"));
  return pattern.match(Filter).captured(1);
}

}  // namespace

QString AskSaveFileName(QWidget& Parent, const QString& Title, const QString& Filters,
                        const std::function<bool(const std::string&)>& Known) {
  QString filter;
  QString path = QFileDialog::getSaveFileName(&Parent, Title, QString(), Filters, &filter);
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
